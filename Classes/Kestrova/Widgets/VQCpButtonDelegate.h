// VQCpButtonDelegate: told when a touch ends on a VQComplexButton.
#pragma once

class VQComplexButton;

class VQCpButtonDelegate {
 public:
  virtual ~VQCpButtonDelegate() = default;
  // May remove or release the button (and what holds it).
  virtual void clicByVQCpButton(VQComplexButton* button) = 0;
};
