/*
 * Opens the settings, user and exceptions windows over a new home base. modalScene builds the
 * shared part and calls the given lambda with the size of the modal's scroll area, so the modal
 * must exist before its list. The three methods supply the title and the list, and do their own
 * preparation first. If the home layer or the modal can not be had, the lambda is not called and
 * the scene is returned as it is.
 */
#include "Screens/SettingsWindows.h"

#include <string>

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Kestrova/Users/VQUserListNode.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "Screens/Exceptions/ExceptionsList.h"
#include "Screens/HomeBaseLayer.h"
#include "platform/engine/2d/Scene.h"

namespace {

// A modal window over a new home base, its list made for the list size.
template <typename MakeList>
stage::Scene* modalScene(const std::string& title, MakeList makeList) {
  stage::Scene* scene = HomeBaseLayer::createScene();
  auto* home = scene ? scene->getChildByTag<HomeBaseLayer*>(HomeBaseLayer::kSceneTag) : nullptr;
  if (!home) return scene;
  VQModalNode* modal = VQModalNode::createModalNode(VQDevice::getInstance()->getModalTableSize(), title, false);
  if (!modal) return scene;
  VQScrollNode* list = makeList(modal->getScrollMasked()->getContentSize());
  // A null list is skipped, and the window still opens without it.
  if (list) modal->getScrollController()->addMainViewAndSubHide(list, false);
  home->addChild(modal, 200, SettingsWindows::kModalTag);
  modal->show();
  return scene;
}

}  // namespace

stage::Scene* SettingsWindows::settingsScene() {
  const std::string path = VQSettingsHelper::currentUserVQSettingsFilePath();
  // Runs only when the user has no settings file, and before the store is created from the same
  // path.
  if (!VQFileHelper::fileExistAtPath(path)) VQSettingsHelper::checkAndCorrectExistingUserValues(path, false);
  const std::string title = VQLocalization::getString("Settings", "Settings");
  // Capturing by reference holds because modalScene calls the lambda before it returns, while
  // title and path still exist.
  return modalScene(title, [&](const stage::Size& size) -> VQScrollNode* {
    return VQSettingsScrollNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE, title, "VQSettings",
                                            VQSettingsStore::create(path), false);
  });
}

stage::Scene* SettingsWindows::usersScene() {
  const std::string title = VQLocalization::getString("Select User", "Select User");
  return modalScene(title, [&](const stage::Size& size) -> VQScrollNode* {
    return VQUserListNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE, title, false);
  });
}

stage::Scene* SettingsWindows::exceptionsScene(bool newException) {
  // The options pane that opens the list asks for the microphone first.
  if (!AppMapper::isOkToRecord()) {
    // The answer is stored as 1 or 0, and the permission is queried only while recording is not
    // already marked as allowed.
    AppMapper::setOkToRecord(VQSystemContext::getInstance()->isPermission(VQ_PERM_RECORD_AUDIO) ? 1 : 0);
  }
  // Filled in by the lambda; it stays null when modalScene returns early or the list can not be
  // made, hence the test before it is used.
  ExceptionsList* shown = nullptr;
  stage::Scene* scene = modalScene(VQLocalization::getString("Exceptions", ""), [&](const stage::Size& size) -> VQScrollNode* {
    shown = ExceptionsList::create(size, false);
    return shown;
  });
  // Done after modalScene, when the list is already in the window and the window has been told to
  // show.
  if (shown && newException) shown->addException();
  return scene;
}
