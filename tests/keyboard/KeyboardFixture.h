// The keyboards' test bench: the app's built resources and a loaded model on
// a headless 1024 x 768 screen (DPI 132, so a key scale of 0.88), a keyboard
// view registered and reset as the home screen does, in a running scene so
// touches reach its buttons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../model/ModelTestSupport.h"
#include "App/AppConstants.h"
#include "Board/AbstractView.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQTwoStateButton.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/events/TouchInput.h"

namespace keyboardtest {

// A keyboard view whose protected state the tests read and set.
class TestView : public AbstractView {
 public:
  static TestView* create(bool showAlphabet = true) {
    auto* view = new TestView();
    view->_showAlphabet = showAlphabet;
    return stage::finishCreate(view, view->initAbstractView());
  }
  void hideHelp() override {
    ++hidden;
    _helpShown = false;
  }
  float gridHeight() override { return grid; }
  void setHelpShown(bool shown) { _helpShown = shown; }
  void setMenuBarHeight(float height) { _menuBarHeight = height; }
  int minYForLetters() const { return _minYForLetters; }
  float capsLockWidth() const { return _capsLockWidth; }
  float spaceWidth() const { return _spaceWidth; }
  float switchWidth() const { return _keyboardSwitchWidth; }
  const stage::Vector<LetterBO*>& records() const { return _letterRecords; }
  const stage::Vector<LetterSprite*>& keys() const { return _keys; }
  size_t keyboardCount() const { return _keyboard2LayoutedLetters.size(); }

  int hidden = 0;
  float grid = 0.f;

 private:
  TestView() = default;
};

class KeyboardFixture : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host.startActivity());
    TTSModel::resetForTesting();
    TTSInstance::resetForTesting();
    TTSInstance::setEnvironment(nullptr);
    useScreen(stage::Size(1024, 768), 132.f);
  }
  void TearDown() override {
    VQSingleton<VQNotification>::resetForTesting();
    stage::Director::getInstance()->runWithScene(stage::Scene::create());
    engine.step();
    TTSInstance::resetForTesting();
    TTSModel::resetForTesting();
    VQSystemContext::resetForTesting();
    ModelFixture::TearDown();
  }

  // The screen, as the launch sets it up (resolution folder, search paths).
  void useScreen(const stage::Size& frame, float dpi) {
    stage::Director::getInstance()->getOpenGLView()->setDPI(dpi);
    VQDevice::getInstance()->updateScreenView(frame, true);
    if (!lettersFolder_.empty()) stage::FileUtils::getInstance()->addSearchPath(lettersFolder_, true);
  }

  // A letters list of the test's own, found before the shipped one.
  void useLetters(const std::vector<std::string>& letters) {
    lettersFolder_ = engine.writablePath() + "letters/";
    std::filesystem::create_directories(lettersFolder_ + "data");
    std::ofstream out(lettersFolder_ + "data/lettersList-en.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<letters language=\"en\"><letterlist>\n";
    for (const std::string& letter : letters) {
      out << "<letterEntry letter=\"" << (letter == "'" ? "&apos;" : letter) << "\"/>\n";
    }
    out << "</letterlist></letters>\n";
    out.close();
    stage::FileUtils::getInstance()->addSearchPath(lettersFolder_, true);
  }

  TTSModel* model() { return TTSModel::getInstance(); }

  // The model loaded, the layout chosen, and a view opened as the home
  // screen opens one: listeners registered, then "TTSNOTIF_RESET_GAME".
  TestView* open(bool qwerty, bool autoPlacement, bool showAlphabet = true) {
    EXPECT_TRUE(model()->initAll());
    model()->setQwertyLayout(qwerty);
    model()->setAutoPlacement(autoPlacement);
    TestView* view = TestView::create(showAlphabet);
    EXPECT_NE(view, nullptr);
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(view);
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
    engine.step();
    return view;
  }

  static LetterSprite* keyOf(AbstractView* view, const std::string& letter) {
    for (LetterSprite* key : view->getLetterSprites()) {
      if (key->getLetterBO() != nullptr && key->getLetterBO()->_letter == letter) return key;
    }
    return nullptr;
  }
  static std::vector<std::string> lettersOf(VectorLetterSprite* keys) {
    std::vector<std::string> letters;
    if (keys == nullptr) return letters;
    for (LetterSprite* key : keys->_letters) letters.push_back(key->getLetterBO()->_letter);
    return letters;
  }
  static std::vector<std::string> visibleLetters(AbstractView* view) {
    std::vector<std::string> letters;
    for (LetterSprite* key : view->getLetterSprites()) {
      if (key->isVisible()) letters.push_back(key->getLetterBO()->_letter);
    }
    return letters;
  }
  static stage::Node* boardChild(AbstractView* view, int tag) { return view->getBoard()->getChildByTag(tag); }

  // A tap (began and ended) at a node's centre.
  void tap(stage::Node* node) {
    ASSERT_NE(node, nullptr);
    const stage::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    stage::TouchInput::touchesBegan({{1, at}});
    engine.step();
    stage::TouchInput::touchesEnded({{1, at}});
    engine.step();
  }

 private:
  std::string lettersFolder_;
};

}  // namespace keyboardtest
