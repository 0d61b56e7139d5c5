// VQTwoStateButton: a picture button (VQ_BT_IMAGE_ALONE) that switches
// between an off and an on picture; the board's caps-lock key uses it. The
// off picture is the texture; the shown state's picture is drawn over it as
// the button's picture child. It starts off.
//
//   VQTwoStateButton* caps = VQTwoStateButton::create("ui/caps-off.png", "ui/caps-on.png");
//   caps->setSelected(!caps->isTwoStateSelected());
#pragma once

#include <string>

#include "Kestrova/Widgets/VQButton.h"

class VQTwoStateButton : public VQButton {
 public:
  // Null when the off picture can not be loaded.
  static VQTwoStateButton* create(const std::string& offPicture, const std::string& onPicture);

  // Nothing when the state does not change; otherwise the picture becomes
  // the on (true) or off (false) one.
  void setSelected(bool selected);
  bool isTwoStateSelected() const { return selected_; }

 protected:
  VQTwoStateButton() = default;

 private:
  bool selected_ = false;
  std::string offPicture_;
  std::string onPicture_;
};
