// The board's menus on a test bench: the keyboards' bench (a loaded model,
// a headless 1024 x 768 screen), a free board opened as the home screen
// opens it, and a board whose leaving and touches the tests count.
#pragma once

#include <string>

#include "../keyboard/KeyboardFixture.h"
#include "App/AppMapper.h"
#include "Board/AlphabetView.h"
#include "Board/OptionPopup.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Windows/VQPopupNode.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/TestPictures.h"

namespace menustest {

class MenuTestView : public AlphabetView {
 public:
  static MenuTestView* create() {
    auto* view = new MenuTestView();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  void backHome() override {
    ++leaves;
    if (realBackHome) AlphabetView::backHome();
  }
  bool onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event) override {
    ++touchesBegan;
    return AlphabetView::onTouchesBegan(touches, event);
  }
  bool helpShown() const { return _helpShown; }
  VQLayerColor* helpLayer() const { return _helpLayer; }
  bool firstDisplay() const { return _firstDisplay; }
  void setFirstDisplay(bool first) { _firstDisplay = first; }

  int leaves = 0;
  int touchesBegan = 0;
  bool realBackHome = false;

 private:
  MenuTestView() = default;
};

class MenusFixture : public keyboardtest::KeyboardFixture {
 protected:
  void SetUp() override {
    KeyboardFixture::SetUp();
    // Permission answers are scripted per test: none granted yet.
    host.answer(host::methods::kIsPermissionByInt, false);
    host.answer(host::methods::kRequestPermission, true);
  }

  // A board in a running scene, reset, attached to the speech, laid out.
  MenuTestView* openBoard(bool firstDisplay = false) {
    stage::Scene* scene = stage::Scene::create();
    return openBoardIn(scene, [scene](MenuTestView* view) { scene->addChild(view); }, firstDisplay);
  }
  // The same, with `place` putting the board into `scene` (a layer of its
  // own, say) before it is reset and the scene runs.
  template <typename Place>
  MenuTestView* openBoardIn(stage::Scene* scene, Place place, bool firstDisplay = false) {
    EXPECT_TRUE(model()->initAll());
    model()->firstBoardDisplay = firstDisplay;
    MenuTestView* view = MenuTestView::create();
    EXPECT_NE(view, nullptr);
    place(view);
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
    view->willBeActivated();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step(5);
    return view;
  }

  // A setting of the settings file in force (after openBoard: loading the
  // model copies the user's file over it).
  void setting(const std::string& key, const stage::Value& value) {
    stage::ValueMap settings = readPlist("VQSettingsCurrent.plist");
    settings[key] = value;
    ASSERT_TRUE(writePlist("VQSettingsCurrent.plist", settings));
    model()->updateModelWithVQSetting();
  }

  // Square pictures of the menu buttons, found before the app's.
  void useButtonPictures(int pixels) {
    const std::string folder = engine.writablePath() + "pictures/";
    std::filesystem::create_directories(folder + "ui");
    for (const char* name : {"back-button", "options-button", "erase-button", "speak-button", "back-button-question"}) {
      ASSERT_TRUE(stage::harness::writePng(folder + "ui/" + name + ".png", pixels, pixels));
    }
    stage::FileUtils::getInstance()->addSearchPath(folder, true);
  }

  // A touch down and up at a design point.
  void tapAt(const stage::Vec2& point) {
    stage::TouchInput::touchesBegan({{1, point}});
    engine.step();
    stage::TouchInput::touchesEnded({{1, point}});
    engine.step();
  }

  // The options pane shown in the board's popup, or null.
  static OptionPopup* paneOf(AlphabetView* view) {
    auto* popup = dynamic_cast<VQPopupNode*>(view->getChildByTag(AlphabetView::kOptionsPaneTag));
    if (popup == nullptr || popup->getScrollController() == nullptr) return nullptr;
    for (VQScrollNode* list : popup->getScrollController()->getViews()) {
      if (auto* pane = dynamic_cast<OptionPopup*>(list)) return pane;
    }
    return nullptr;
  }

  size_t permissionRequests() const { return host.callsTo(host::methods::kRequestPermission).size(); }
};

}  // namespace menustest
