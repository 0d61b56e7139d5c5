// VQSettingsDelegate is told when a button row ("VQButtonSpecifier") of a
// settings screen is touched; the screen's owner decides what the button does.
#pragma once

class VQSettingsScrollNode;
class VQSpecifier;

class VQSettingsDelegate {
 public:
  virtual ~VQSettingsDelegate() = default;
  virtual void settingsCellTouched(VQSettingsScrollNode* screen, VQSpecifier* specifier) = 0;
};
