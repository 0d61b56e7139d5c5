// The quiz views' test bench: the keyboards' bench (built resources, a
// loaded model, the recording host, 1024 x 768) with a run of the test's own
// words handed to a view exactly as the home screen hands it over, the view
// in a running scene, and helpers that put tiles on the grid as a finished
// drop does, tap bar buttons and read what was spoken.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "../keyboard/KeyboardFixture.h"
#include "Board/Fireworks.h"
#include "Board/GridSupport.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizPlayData.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/Views/PracticeView.h"
#include "Quiz/Views/QuizView.h"
#include "Quiz/Views/ScrambledView.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/HostMethods.h"

namespace quiztest {

// Lets a test reach the view's protected state; the board's help overlay is
// stood in for by its shown flag and the bubbles.
template <class View>
class Testable : public View {
 public:
  static Testable* create() {
    auto* view = new Testable();
    return stage::finishCreate(view, view->initView());
  }
  bool initView() {
    if constexpr (std::is_base_of_v<PracticeView, View>) {
      return this->initPracticeView();
    } else if constexpr (std::is_base_of_v<ScrambledView, View>) {
      return this->initScrambledView();
    } else {
      return this->initQuizView();
    }
  }
  void showHelp() override {
    if constexpr (std::is_base_of_v<PracticeView, View>) {
      View::showHelp();
      return;
    }
    this->_helpShown = true;
    if (this->_helpLayer == nullptr) {
      this->_helpLayer = VQLayerColor::create(stage::Color4B(150, 0, 255, 0), 100, 100);
      this->addChild(this->_helpLayer, 995);
    }
    this->showHelpSprites();
  }
  int backHomes = 0;
  void backHome() override {
    ++backHomes;
    View::backHome();
  }

  // A tile of the letter put into a grid cell as a finished drop leaves it,
  // then the drop's end (the board recomputes its words first).
  LetterSprite* placeTile(const std::string& letter, int cell, int type = kLetterLowerCase, bool drop = true) {
    LetterBO* record = this->getLetterBO(letter);
    EXPECT_NE(record, nullptr) << letter;
    if (record == nullptr) return nullptr;
    LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(record, this->_letterScale, this->_tileSize, true);
    tile->setLetterType(type);
    tile->setCanBeMoved(true);
    tile->setScale(this->_letterScale);
    this->_lettersLayer->addChild(tile, this->_letterZOrder++);
    this->_lettersSpritesAdded.pushBack(tile);
    GridSupport* grid = this->getGridSupport();
    grid->assignLetterToIndex(tile, cell);
    tile->setPosition(VQDevice::getInstance()->getOrigin() + grid->getPointForIndex(cell));
    if (drop) {
      this->updateWords();
      this->letterHasEndedMoving(tile, false, false, nullptr);
    }
    return tile;
  }
  // The word's tiles from the cell on, a blank leaving its cell empty.
  void spell(const std::string& word, int from = 0) {
    int cell = from;
    for (const std::string& letter : VQHelp::lettersOfWord(word)) {
      if (letter != " ") placeTile(VQHelp::toLower(letter), cell, VQHelp::isLower(letter) ? kLetterLowerCase : kLetterCapital);
      ++cell;
    }
  }
  const stage::Vector<LetterSprite*>& tiles() const { return this->_lettersSpritesAdded; }
  const stage::Vector<LetterSprite*>& keys() const { return this->_keys; }
  float menuHeight() const { return this->_menuBarHeight; }
  float letterScale() const { return this->_letterScale; }

 private:
  Testable() = default;
};

using TestQuizView = Testable<QuizView>;

class QuizViewFixture : public keyboardtest::KeyboardFixture {
 protected:
  void SetUp() override {
    KeyboardFixture::SetUp();
    // The host upper-cases ASCII letters.
    host.answer(host::methods::kToUpper, [](const host::HostArgs& args) -> host::HostValue {
      std::string text = host::asText(args.at(0));
      for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      return text;
    });
    ASSERT_TRUE(model()->initAll());
    model()->firstQuizDisplay = false;
  }

  // A run over the words (list order), handed to a new view as the home
  // screen does; the view's scene runs and `seconds` pass.
  template <class View = TestQuizView>
  View* open(const std::vector<std::string>& words, double seconds = 2.0, const std::string& type = "default",
             bool builtIn = false) {
    QuizWordList* list = makeList(words);
    run_ = QuizPlayData::create();
    run_->setType(type);
    run_->setIsBuiltInQuiz(builtIn);
    run_->setWordList(list, false);
    run_->startRegisterActivity();
    View* view = View::create();
    EXPECT_NE(view, nullptr);
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    model()->notifyEvent(AppConstants::TTSNOTIF_RESET_GAME);
    view->setQuizPlayData(run_);
    view->willBeActivated();
    view->prepareQuizForRestart();
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(view);
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    engine.advance(seconds);
    return view;
  }

  // A list of the words named "Fixture"; `tree` keeps it among its lists
  // (so saving that tree writes it).
  QuizWordList* makeList(const std::vector<std::string>& words) {
    QuizWordList* list = QuizWordList::create();
    list->setName("Fixture");
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
    list->setWordsFromString(text);
    if (tree_ != nullptr) tree_->pushToWordLists(list);
    list_ = list;
    return list;
  }

  void setting(const std::string& key, const stage::Value& value) {
    stage::ValueMap settings = stage::FileUtils::getInstance()->getValueMapFromFile(userPath("VQSettingsCurrent.plist"));
    settings[key] = value;
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(settings, userPath("VQSettingsCurrent.plist")));
    model()->updateModelWithVQSetting();
  }

  // The texts handed to the speech engine, without the engine's tags.
  std::vector<std::string> spoken() {
    std::vector<std::string> texts;
    for (const auto& call : host.callsTo(host::methods::kStartSpeakingText)) {
      std::string text = host::asText(call.args.at(1));
      const size_t tags = text.rfind("\\ ");
      texts.push_back(tags == std::string::npos ? text : text.substr(tags + 2));
    }
    return texts;
  }
  // The host's end of the speech under way (the view's finish follows).
  void endSpeech() {
    VQTTSHelp::didFinishSpeaking(true);
    engine.advance(0.3);
  }

  static stage::Node* barItem(QuizView* view, int tag) {
    return view->getMenuBar() != nullptr ? view->getMenuBar()->getChildByTag(tag) : nullptr;
  }
  void tapBar(QuizView* view, int tag) {
    stage::Node* item = barItem(view, tag);
    ASSERT_NE(item, nullptr) << tag;
    tap(item);
  }
  // A touch that begins and ends on an empty spot of the board.
  void touchBoard(float x = 512.f, float y = 420.f) {
    stage::TouchInput::touchesBegan({{7, stage::Vec2(x, y)}});
    engine.step();
    stage::TouchInput::touchesEnded({{7, stage::Vec2(x, y)}});
    engine.step();
  }
  // The cells of one grid line.
  static int lineLength(QuizView* view) { return view->getGridSupport()->getEndOfLineIndexes().at(0) + 1; }

  QuizPlayData* run_ = nullptr;
  QuizWordList* list_ = nullptr;
  QuizList* tree_ = nullptr;
};

}  // namespace quiztest
