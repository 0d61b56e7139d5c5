/*
 * Makes sure a current settings file exists, opens a store on it and shows that store in a
 * settings list inside a modal window. The window is its own settings delegate.
 */
#include "Kestrova/VQTest/Cpp/VQTestSettingsScroll.h"

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

VQTestSettingsScroll* VQTestSettingsScroll::create(const stage::Size& size) {
  auto* window = new VQTestSettingsScroll();
  return stage::finishCreate(window, window->initTestSettings(size));
}

bool VQTestSettingsScroll::initTestSettings(const stage::Size& size) {
  if (!initModalNode(size, "", false)) return false;
  // Stored before loadSelf, which sizes the settings list from it.
  windowSize = size;
  loadSelf();
  return true;
}

void VQTestSettingsScroll::loadSelf() {
  const std::string path = VQFileHelper::pathForFileAndInUserDir("VQSettingsCurrent.plist", true);
  // An existing file is left alone, so the defaults never replace settings already in force.
  if (!VQFileHelper::fileExistAtPath(path)) {
    const std::string defaults =
        VQFileHelper::pathForFileAndInUserDir(std::string("settings") + "/" + "VQSettings-defaultValues" + ".plist",
                                              false);
    auto* files = stage::FileUtils::getInstance();
    // The existence test comes first, so missing defaults write nothing. A failed copy is only
    // logged, and the store is still created on the same path.
    const bool copied = VQFileHelper::fileExistAtPath(defaults) &&
                        files->writeStringToFile(files->getStringFromFile(defaults), path);
    if (!copied) stage::log("  > issue while loading settings!");
  }
  VQSettingsStore* store = VQSettingsStore::create(path);
  settingsNode = VQSettingsScrollNode::createView(windowSize, false, VQ_SCROLL_TITLE_CLOSE, "VQTestScrollClassic",
                                                  "VQSettings", store, false);
  if (!settingsNode || !getScrollController()) return;
  // The choices of these keys show their pictures in their pane.
  settingsNode->iconKeys = {"Font"};
  settingsNode->settingsDelegate = this;
  // Reloaded after the icon keys and the delegate are set, so that the list is rebuilt with both
  // in place.
  settingsNode->reload();
  getScrollController()->addMainViewAndSubHide(settingsNode, false);
}
