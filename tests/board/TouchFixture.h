// The touch tests' bench: a loaded model, a free board opened as the home
// screen opens it, in a running scene so injected touches reach its
// listener, and a board view that records the three calls of its touch
// controller (with the tile's position at the call).
#pragma once

#include <string>
#include <vector>

#include "../keyboard/KeyboardFixture.h"
#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"
#include "Board/ContourSprite.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/events/TouchInput.h"
#include "platform/host/registry/HostMethods.h"

namespace boardtest {

struct Touched {
  LetterSprite* tile;
};
struct Moved {
  LetterSprite* tile;
  bool batchFinished;
  bool fast;
};
struct Ended {
  LetterSprite* tile;
  bool speak;
  bool removed;
  size_t wordSize;  // 0: no word
  stage::Vec2 at;   // the tile's position when it was handed over
};

class TouchBoard : public AlphabetView {
 public:
  static TouchBoard* create() {
    auto* view = new TouchBoard();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  void letterHasBeenTouched(LetterSprite* tile) override {
    touched.push_back({tile});
    AlphabetView::letterHasBeenTouched(tile);
  }
  void letterHasMovedAndBatchFinishAndMovingFast(LetterSprite* tile, bool batchFinished, bool fast) override {
    moved.push_back({tile, batchFinished, fast});
    AlphabetView::letterHasMovedAndBatchFinishAndMovingFast(tile, batchFinished, fast);
  }
  void letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* word) override {
    ended.push_back({tile, speak, removed, word != nullptr ? word->_letters.size() : 0,
                     tile != nullptr ? tile->getPosition() : stage::Vec2()});
    AlphabetView::letterHasEndedMoving(tile, speak, removed, word);
  }
  // Phonics are recorded, not played.
  void playPhonic(const std::string& letter) override { phonics.push_back(letter); }
  bool forceToHideContour() override { return hideContours; }
  void setScrambling(bool on) { _scrambling = on; }
  void setViewMode(int mode) { _viewMode = mode; }
  void setAllowToRemove(bool allow) { _allowToRemoveLetters = allow; }
  const stage::Vector<LetterSprite*>& keys() const { return _keys; }
  float letterScale() const { return _letterScale; }

  std::vector<Touched> touched;
  std::vector<Moved> moved;
  std::vector<Ended> ended;
  std::vector<std::string> phonics;
  bool hideContours = false;

 private:
  TouchBoard() = default;
};

class TouchFixture : public keyboardtest::KeyboardFixture {
 protected:
  // The board at 1024 x 768 (or the frame given), automatic placement as
  // asked, the speech pipeline attached.
  TouchBoard* open(bool autoPlacement = true, stage::Size frame = stage::Size(1024, 768), float dpi = 132.f) {
    useScreen(frame, dpi);
    EXPECT_TRUE(model()->initAll());
    model()->setAutoPlacement(autoPlacement);
    // Not a first display: no help bubbles over the tiles, no spoken introduction.
    model()->firstBoardDisplay = false;
    view = TouchBoard::create();
    EXPECT_NE(view, nullptr);
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(view);
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
    view->willBeActivated();
    engine.step(5);
    grid = view->getGridSupport();
    return view;
  }
  void setting(const std::string& key, const stage::Value& value) {
    stage::ValueMap settings =
        stage::FileUtils::getInstance()->getValueMapFromFile(userPath("VQSettingsCurrent.plist"));
    settings[key] = value;
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(settings, userPath("VQSettingsCurrent.plist")));
    model()->updateModelWithVQSetting();
  }

  AlphabetTouchController* controller() const { return view->getTouchController(); }
  LetterSprite* key(const std::string& letter) const { return keyOf(view, letter); }
  // Where a key is on the window.
  stage::Vec2 keyPoint(const std::string& letter) const {
    return key(letter)->getPosition() + VQDevice::getInstance()->getOrigin();
  }
  // A cell's centre on the window.
  stage::Vec2 cellPoint(int index) const { return grid->getPointForIndex(index) + VQDevice::getInstance()->getOrigin(); }
  // A tile of that letter put into a cell by hand.
  LetterSprite* put(const std::string& letter, int index) {
    LetterSprite* tile = view->addLetterFromStringAndAt(letter, cellPoint(index));
    EXPECT_NE(tile, nullptr) << letter;
    if (tile != nullptr) {
      EXPECT_NE(grid->findPlaceForLetter(tile), stage::Vec2(-1, -1));
    }
    return tile;
  }

  void down(int id, const stage::Vec2& at) { stage::TouchInput::touchesBegan({{id, at}}); }
  void move(int id, const stage::Vec2& at) { stage::TouchInput::touchesMoved({{id, at}}); }
  void up(int id, const stage::Vec2& at) { stage::TouchInput::touchesEnded({{id, at}}); }
  // Down, moves in `steps` frames, up; the frames run between the moves.
  void drag(const stage::Vec2& from, const stage::Vec2& to, int steps = 6, int id = 1) {
    down(id, from);
    engine.step();
    for (int i = 1; i <= steps; ++i) {
      move(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      engine.step();
    }
    up(id, to);
    engine.step();
  }
  void tapKey(const std::string& letter) {
    down(1, keyPoint(letter));
    engine.step();
    up(1, keyPoint(letter));
    engine.step(12);
  }
  // Tiles made from keys by taps, automatic placement on: cells 0, 1, ...
  std::vector<LetterSprite*> spell(const std::vector<std::string>& letters) {
    for (const std::string& letter : letters) tapKey(letter);
    engine.advance(0.5);
    std::vector<LetterSprite*> tiles;
    for (size_t i = 0; i < letters.size(); ++i) tiles.push_back(grid->getLetterAtIndex(static_cast<int>(i)));
    return tiles;
  }
  std::vector<std::string> spoken() {
    std::vector<std::string> texts;
    for (const auto& call : host.callsTo(host::methods::kStartSpeakingText)) texts.push_back(host::asText(call.args.at(1)));
    return texts;
  }
  // The tiles in the letters layer and the outlines in theirs.
  size_t tilesInLayer() const { return countOf<LetterSprite>(view->getLettersLayer()); }
  size_t outlinesInLayer() const { return countOf<ContourSprite>(view->getContoursLayer()); }
  template <class T>
  static size_t countOf(stage::Node* parent) {
    size_t count = 0;
    for (stage::Node* child : parent->getChildren()) count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
    return count;
  }
  // The controller holds nothing.
  void expectControllerEmpty() const {
    EXPECT_EQ(controller()->trackedTouchCount(), 0u);
    EXPECT_EQ(controller()->heldLetterCount(), 0u);
    EXPECT_EQ(controller()->newLetterCount(), 0u);
    EXPECT_EQ(controller()->movingWordCount(), 0u);
    EXPECT_EQ(controller()->timedLetterCount(), 0u);
  }

  TouchBoard* view = nullptr;
  GridSupport* grid = nullptr;
};

}  // namespace boardtest
