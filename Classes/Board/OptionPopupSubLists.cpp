// OptionPopup: the sub lists that leave the pane's own rows: the
// pronunciation exceptions, the settings screen with its "Reset Quizzes
// Scores" question.
#include "Board/OptionPopup.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Model/TTSModel.h"
#include "Screens/Exceptions/ExceptionsList.h"
#include "platform/engine/base/Log.h"

void OptionPopup::loadExceptionChildWithFatherRow(int) {
  pushSubList(ExceptionsList::createView(panelSize, true, viewType, false));
}

void OptionPopup::loadMoreSettings() {
  const std::string current = VQSettingsHelper::currentUserVQSettingsFilePath();
  if (!VQFileHelper::fileExistAtPath(current)) {
    const std::string defaults = VQFileHelper::bundlePathForFile("VQSettings-defaultValues.plist", "settings");
    const std::string text = VQFileHelper::readStringFile(defaults);
    // An empty copy would stand in for the settings for good: copy nothing
    // and show the screen on the store as it is.
    if (text.empty()) {
      stage::log("\n## VQERROR::OptionPopup::loadMoreSettings: can not read the defaults %s", defaults.c_str());
    } else {
      VQFileHelper::saveStringFile(current, text);
    }
  }
  VQSettingsStore* store = VQSettingsStore::create(current);
  VQSettingsScrollNode* screen = VQSettingsScrollNode::createView(
      panelSize, true, VQ_SCROLL_TITLE_CLOSE, VQLocalization::getString("More Settings", ""), "VQSettings", store, false);
  if (screen == nullptr) return;
  screen->settingsDelegate = this;
  pushSubList(screen);
}

void OptionPopup::settingsCellTouched(VQSettingsScrollNode*, VQSpecifier*) {
  stage::Node* listener = TTSModel::getInstance()->getFirstListener();
  // A question of an earlier tap is still ours to replace.
  removeChildByTag(kResetQuestionTag);
  if (listener == nullptr) return;
  VQHelp::removeByTag(listener, kResetQuestionTag);
  VQYesNoNode* question = VQYesNoNode::create(
      VQLocalization::getString("Reset Quizzes Scores", ""), VQLocalization::getString("Cancel", ""),
      VQLocalization::getString("Erase", ""),
      VQLocalization::getString("Are you sure that you want to erase and reset all quizzes scores ?", ""), false);
  if (question == nullptr) return;
  question->viewNodeDelegate = this;
  listener->addChild(question, kResetQuestionZ, kResetQuestionTag);
}

void OptionPopup::dismissByViewNode(stage::Node* node) {
  if (node == nullptr || node->getTag() != kResetQuestionTag) return;
  stage::Node* listener = TTSModel::getInstance()->getFirstListener();
  auto* question = listener != nullptr ? dynamic_cast<VQYesNoNode*>(listener->getChildByTag(kResetQuestionTag)) : nullptr;
  if (question != nullptr && question->hasSuccess()) TTSModel::getInstance()->resetAllScores();
}
