// VQTestSettingsScroll: a modal window holding the generic settings screen
// on the settings in force ("VQSettingsCurrent.plist" of the user root,
// made from the defaults when it is missing), the "Font" choices with their
// pictures.
#pragma once

#include "Kestrova/Settings/VQSettingsDelegate.h"
#include "Kestrova/Windows/VQModalNode.h"

class VQSettingsScrollNode;

class VQTestSettingsScroll : public VQModalNode, public VQSettingsDelegate {
 public:
  static VQTestSettingsScroll* create(const stage::Size& size);
  bool initTestSettings(const stage::Size& size);
  void loadSelf();

  void settingsCellTouched(VQSettingsScrollNode*, VQSpecifier*) override {}
  VQSettingsScrollNode* getSettingsNode() const { return settingsNode; }

 protected:
  VQTestSettingsScroll() = default;

 private:
  VQSettingsScrollNode* settingsNode = nullptr;
  stage::Size windowSize;
};
