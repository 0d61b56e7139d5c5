/*
 * Builds ready-made scenes, each with one window opened over a fresh home base. Each builder makes
 * the scene, finds the layer in it by tag and attaches its window there, or has the model raise
 * it. If the layer is absent, the scene goes back without a window.
 */
#include "Screens/HomeBaseWindows.h"

#include <string>

#include "App/AppMapper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Model/TTSModel.h"
#include "Screens/HomeBaseLayer.h"
#include "platform/engine/2d/Scene.h"

namespace {

// Accepts a null scene, so callers test just the returned layer.
HomeBaseLayer* homeOf(stage::Scene* scene) {
  return scene ? scene->getChildByTag<HomeBaseLayer*>(HomeBaseLayer::kSceneTag) : nullptr;
}

}  // namespace

stage::Scene* HomeBaseWindows::alertScene() {
  stage::Scene* scene = HomeBaseLayer::createScene();
  HomeBaseLayer* home = homeOf(scene);
  if (!home) return scene;
  TTSModel* model = TTSModel::getInstance();
  // The home base has to be a listener before the alert is raised below, since it is the one that
  // hosts it.
  model->addModelListener(home);
  // With the English text unchanged this reads "Word List Animals was imported successfully !".
  const std::string message =
      VQHelp::replace(VQLocalization::getString("Word List %s was imported successfully !", ""), "%s", "Animals");
  model->showAlertDialogInModel(VQLocalization::getString("Import", ""), message);
  return scene;
}

stage::Scene* HomeBaseWindows::questionScene() {
  stage::Scene* scene = HomeBaseLayer::createScene();
  HomeBaseLayer* home = homeOf(scene);
  if (!home) return scene;
  TTSModel::getInstance()->addModelListener(home);
  VQYesNoNode* question = VQYesNoNode::create(
      VQLocalization::getString("Reset Quizzes Scores", ""), VQLocalization::getString("Cancel", ""),
      VQLocalization::getString("Erase", ""),
      VQLocalization::getString("Are you sure that you want to erase and reset all quizzes scores ?", ""), false);
  // The high z of 10000 keeps the question above the home base's background, which sits at 0.
  if (question) home->addChild(question, 10000, kQuestionTag);
  return scene;
}
stage::Scene* HomeBaseWindows::helpScene() {
  stage::Scene* scene = HomeBaseLayer::createScene();
  HomeBaseLayer* home = homeOf(scene);
  if (!home) return scene;
  VQWebView* help = VQWebView::create(VQLocalization::getString("Help", ""), "", "", AppMapper::localForParentUrl());
  if (help) home->addChild(help, 200, kHelpTag);
  return scene;
}
