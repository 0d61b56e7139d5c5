// A board view the grid tests set up by hand: its keyboard line, letter
// scale, top-left menu block and keyboard flag, and a grid bound to it for a
// chosen window size.
#pragma once

#include "Board/AlphabetView.h"
#include "Board/GridSupport.h"
#include "BoardFixture.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"

namespace boardtest {

class GridView : public AlphabetView {
 public:
  static GridView* create() {
    auto* view = new GridView();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  int getMinYForLetters() const override { return minY; }
  stage::Size menuLeftSize() const override { return menu; }
  bool isKeyboardAlphabetView() const override { return keyboard; }
  void setLetterScale(float scale) { _letterScale = scale; }
  // Spoils the spell-check cache's order list (a cache and order of
  // different sizes).
  void spoilSpellCheckOrder() { _spellCheckOrder.pop_back(); }
  void setScales(float x, float y, float ratio) {
    _myScaleX = x;
    _myScaleY = y;
    _ratio = ratio;
  }

  int minY = 200;
  stage::Size menu;
  bool keyboard = true;

 private:
  GridView() = default;
};

class GridFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(
        {{"highContrastMode", stage::Value(0)}}, engine_.writablePath() + "VQSettingsCurrent.plist"));
    // The view makes its grid and layers for the window in force.
    VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
    ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist"));
    view_ = GridView::create();
    view_->retain();
    view_->setLetterScale(1.f);
  }
  void TearDown() override {
    stage::safeRelease(grid_);
    stage::safeRelease(view_);
    BoardFixture::TearDown();
  }

  // A grid for a window of that frame, corners shown unless asked.
  GridSupport* makeGrid(stage::Size frame = stage::Size(1024, 768), bool hideCorners = false, float padding = 0.f) {
    VQDevice::getInstance()->updateScreenView(frame, true);
    // The screen set-up empties the frame cache.
    EXPECT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist"));
    stage::safeRelease(grid_);
    grid_ = GridSupport::create(view_);
    grid_->retain();
    grid_->setHideTopLeftCase(hideCorners);
    grid_->setHideTopRightCase(hideCorners);
    grid_->setPaddingBetweenWidth(padding);
    grid_->initGrid();
    return grid_;
  }

  static LetterSprite* tile(const std::string& letter, bool movable = true) {
    LetterSprite* t = LetterSprite::createWithLetterBGSwitch(LetterBO::create(letter, letter + ".png"), 1.f, 115, true);
    EXPECT_NE(t, nullptr) << letter;
    if (t != nullptr) t->setCanBeMoved(movable);
    return t;
  }
  // The window point of a cell's centre.
  stage::Vec2 windowPoint(int index) const {
    return grid_->getPointForIndex(index) + VQDevice::getInstance()->getOrigin();
  }
  // A tile put into its cell by hand (a two-letter tile into the pair that
  // starts there, as a drop between the two would).
  LetterSprite* put(const std::string& letter, int index, bool movable = true) {
    LetterSprite* t = tile(letter, movable);
    if (t->isDigraph()) {
      t->setPosition(stage::Vec2((windowPoint(index).x + windowPoint(index + 1).x) / 2.f, windowPoint(index).y));
      EXPECT_NE(grid_->findPlaceForLetter(t), stage::Vec2(-1, -1));
    } else {
      grid_->assignLetterToIndex(t, index);
    }
    return t;
  }
  static std::string text(VectorLetterSprite* word) {
    std::string out;
    for (LetterSprite* t : word->_letters) out += t->getLetter(true);
    return out;
  }
  static std::vector<std::string> texts(const stage::Vector<VectorLetterSprite*>& words) {
    std::vector<std::string> out;
    for (VectorLetterSprite* word : words) out.push_back(text(word));
    return out;
  }

  GridView* view_ = nullptr;
  GridSupport* grid_ = nullptr;
};

}  // namespace boardtest
