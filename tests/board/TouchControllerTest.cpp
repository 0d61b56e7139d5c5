// The board's touch controller driven through the engine's touch input:
// what a finger picks, one or two fingers on keys, tiles and words, the
// speed of a move, and what a release decides (automatic placement, back to
// the key, an ordinary drop, the speak flag, tiles pulled back inside).
#include "TouchFixture.h"

namespace {

using boardtest::TouchFixture;

class TouchControllerTest : public TouchFixture {};

TEST_F(TouchControllerTest, PickingPrefersVisibleKeysThenTheTileOnTop) {
  open();
  LetterSprite* a = key("a");
  LetterSprite* b = key("b");
  const stage::Vec2 at = keyPoint("a");
  const float w = a->getLetterWidth(), h = a->getLetterHeight();
  struct Case {
    const char* name;
    stage::Vec2 point;
    LetterSprite* expected;
  };
  const Case margins[] = {
      {"centre", at, a},
      {"6 left", at + stage::Vec2(-w / 2 - 6, 0), a},
      {"6 below", at + stage::Vec2(0, -h / 2 - 6), a},
      {"7 left", at + stage::Vec2(-w / 2 - 7, 0), nullptr},
      {"1 right", at + stage::Vec2(w / 2 + 1, 0), a},
      {"1 above", at + stage::Vec2(0, h / 2 + 1), nullptr},
  };
  for (const Case& c : margins) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(controller()->checkLetterUnderPoint(c.point), c.expected);
  }
  EXPECT_NE(controller()->checkLetterUnderPoint(at + stage::Vec2(w / 2 + 2, 0)), a);

  // Overlapping keys: the first of equal z, else the higher global z.
  b->setPosition(a->getPosition());
  EXPECT_EQ(controller()->checkLetterUnderPoint(at), a);
  b->setGlobalZOrder(1);
  EXPECT_EQ(controller()->checkLetterUnderPoint(at), b);
  // Dimmed and hidden keys are skipped.
  b->setOpacity(249);
  EXPECT_EQ(controller()->checkLetterUnderPoint(at), a);
  a->setVisible(false);
  EXPECT_EQ(controller()->checkLetterUnderPoint(at), nullptr);

  // Tiles only where no key is; the tile drawn on top wins.
  LetterSprite* first = view->addLetterFromStringAndAt("m", cellPoint(9));
  LetterSprite* second = view->addLetterFromStringAndAt("n", cellPoint(9) + stage::Vec2(10, 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(controller()->checkLetterUnderPoint(cellPoint(9) + stage::Vec2(5, 0)), second);
  view->getLettersLayer()->reorderChild(first, 500);
  EXPECT_EQ(controller()->checkLetterUnderPoint(cellPoint(9) + stage::Vec2(5, 0)), first);
  ASSERT_NE(view->addLetterFromStringAndAt("o", keyPoint("c")), nullptr);
  EXPECT_EQ(controller()->checkLetterUnderPoint(keyPoint("c")), key("c"));
  EXPECT_EQ(controller()->checkLetterUnderPoint(stage::Vec2(990, 740)), nullptr);  // the bare top-right corner
}

TEST_F(TouchControllerTest, OneKeyOfABatchAndNoSecondFingerOnKeysOrLoneTiles) {
  open();
  stage::TouchInput::touchesBegan({{1, keyPoint("a")}, {2, keyPoint("b")}});
  engine.step();
  ASSERT_EQ(view->getLettersSpritesAdded().size(), 1u);
  EXPECT_EQ(view->getLettersSpritesAdded().at(0)->getLetter(true), "a");
  EXPECT_EQ(controller()->trackedTouchCount(), 1u);
  EXPECT_EQ(controller()->getKeysZOrder() + 1, key("a")->getLocalZOrder());
  stage::TouchInput::touchesEnded({{1, keyPoint("a")}, {2, keyPoint("b")}});
  engine.advance(0.5);
  expectControllerEmpty();

  // A finger holds a tile; a second one on a key or on a lone tile does
  // nothing, and its moves move nothing.
  LetterSprite* lone = view->addLetterFromStringAndAt("z", cellPoint(20));
  grid->findPlaceForLetter(lone);
  down(1, keyPoint("c"));
  engine.step();
  down(2, keyPoint("d"));
  down(3, cellPoint(20));
  engine.step();
  EXPECT_EQ(view->getLettersSpritesAdded().size(), 3u);  // a, z and c
  EXPECT_EQ(controller()->trackedTouchCount(), 1u);
  move(3, cellPoint(20) + stage::Vec2(0, -80));
  engine.step();
  EXPECT_EQ(lone->getPosition(), cellPoint(20));
  up(1, keyPoint("c"));
  up(2, keyPoint("d"));
  up(3, cellPoint(20));
  engine.advance(0.5);
  expectControllerEmpty();
}

TEST_F(TouchControllerTest, ASecondFingerOnTheHeldWordCarriesItWithTheFirst) {
  for (bool scrambling : {false, true}) {
    SCOPED_TRACE(scrambling ? "scrambling" : "free board");
    open();
    const std::vector<LetterSprite*> cat = spell({"c", "a", "t"});
    ASSERT_NE(cat[2], nullptr);
    view->setScrambling(scrambling);
    std::vector<stage::Vec2> before;
    for (LetterSprite* t : cat) before.push_back(t->getPosition());
    down(1, before[0]);
    engine.step();
    down(2, before[1]);
    engine.step();
    EXPECT_EQ(controller()->movingWordCount(), scrambling ? 0u : 1u);
    EXPECT_EQ(controller()->trackedTouchCount(), 1u);  // the grabbing finger is not tracked
    EXPECT_TRUE(controller()->isWordAlreadyTracked(cat[2]) != scrambling);
    // The grabbing finger moves nothing itself.
    move(2, before[1] + stage::Vec2(300, 0));
    engine.step();
    EXPECT_EQ(cat[1]->getPosition(), before[1]);
    const stage::Vec2 by(0, -240);
    move(1, before[0] + by);
    engine.step();
    EXPECT_EQ(cat[0]->getPosition(), before[0] + by);
    EXPECT_EQ(cat[2]->getPosition(), scrambling ? before[2] : before[2] + by);
    // The batch ends on the word's last tile.
    ASSERT_FALSE(view->moved.empty());
    EXPECT_TRUE(view->moved.back().batchFinished);
    EXPECT_EQ(view->moved.back().tile, scrambling ? cat[0] : cat[2]);
    up(1, before[0] + by);
    up(2, before[1] + stage::Vec2(300, 0));
    engine.advance(0.5);
    ASSERT_FALSE(view->ended.empty());
    EXPECT_EQ(view->ended.back().wordSize, scrambling ? 0u : 3u);
    expectControllerEmpty();
    if (!scrambling) {
      // The word landed two lines lower, in order.
      const int first = grid->currentPlace(cat[0]);
      EXPECT_EQ(grid->currentPlace(cat[1]), first + 1);
      EXPECT_EQ(grid->currentPlace(cat[2]), first + 2);
      EXPECT_GT(first, 2);
    }
    view->setScrambling(false);
    view->removeAllLettersAndMoveback(false, false);
    engine.advance(1.0);
  }
}

TEST_F(TouchControllerTest, AMoveIsFastAbove200PointsASecond) {
  open(false);
  const std::vector<LetterSprite*> tiles = {view->addLetterFromStringAndAt("m", cellPoint(12))};
  grid->findPlaceForLetter(tiles[0]);
  struct Case {
    float pointsPerFrame;  // frames of 1/60 s
    bool fast;
  };
  const Case cases[] = {{3.2f, false}, {3.4f, true}, {0.5f, false}, {30.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointsPerFrame);
    const stage::Vec2 start = tiles[0]->getPosition();
    down(1, start);
    engine.step();
    move(1, start + stage::Vec2(c.pointsPerFrame, 0));
    engine.step();
    move(1, start + stage::Vec2(2 * c.pointsPerFrame, 0));
    ASSERT_FALSE(view->moved.empty());
    EXPECT_EQ(view->moved.back().fast, c.fast);
    EXPECT_TRUE(view->moved.back().batchFinished);
    up(1, start + stage::Vec2(2 * c.pointsPerFrame, 0));
    engine.advance(0.3);
  }
}

TEST_F(TouchControllerTest, ATappedKeyTakesTheNextFreeCellWithItsOutline) {
  open();
  setting("alwaysContour", stage::Value(true));
  struct Case {
    float moved;  // points between touch and release
    bool placed;
  };
  // Released 40 points or more from the touch: an ordinary drop, here below
  // the keyboard line, so back to the key.
  const Case cases[] = {{0.f, true}, {39.f, true}, {40.f, false}};
  int next = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    view->ended.clear();
    const stage::Vec2 from = keyPoint("b");
    down(1, from);
    engine.step();
    move(1, from + stage::Vec2(c.moved, 0));
    engine.step();
    up(1, from + stage::Vec2(c.moved, 0));
    ASSERT_EQ(view->ended.size(), 1u);
    LetterSprite* tile = view->ended[0].tile;
    EXPECT_EQ(view->ended[0].removed, !c.placed);
    if (c.placed) {
      EXPECT_EQ(view->ended[0].at, cellPoint(next));
      EXPECT_EQ(grid->currentPlace(tile), next);
      ContourSprite* outline = view->getContourForLetter(tile);
      ASSERT_NE(outline, nullptr);
      EXPECT_TRUE(outline->isVisible());
      EXPECT_EQ(outline->getPosition(), cellPoint(next));
      ++next;
    } else {
      EXPECT_FALSE(view->isLetterOnBoard(tile));
    }
    engine.advance(1.5);
    expectControllerEmpty();
  }

  // A long drag drops the key's tile where it is released.
  drag(keyPoint("b"), cellPoint(17));
  ASSERT_FALSE(view->ended.empty());
  EXPECT_EQ(grid->currentPlace(view->ended.back().tile), 17);
}

TEST_F(TouchControllerTest, AFullGridTurnsATapIntoAnOrdinaryDrop) {
  open();
  for (int i = 0; i < grid->getNbCases(); ++i) {
    LetterSprite* t = view->addLetterFromStringAndAt("x", cellPoint(i));
    ASSERT_NE(grid->findPlaceForLetter(t), stage::Vec2(-1, -1));
  }
  const size_t full = view->getLettersSpritesAdded().size();
  tapKey("c");
  ASSERT_FALSE(view->ended.empty());
  EXPECT_TRUE(view->ended.back().removed);  // dropped where it was: on the keyboard
  EXPECT_EQ(view->getLettersSpritesAdded().size(), full);
}

TEST_F(TouchControllerTest, ACarriedWordWithOneTileBelowTheKeyboardGoesBackWhole) {
  open();
  // Seven tiles: the top line's six cells and the first of the next line,
  // one word running over the line's end.
  const std::vector<LetterSprite*> word = spell({"c", "a", "t", "s", "u", "p", "s"});
  ASSERT_NE(word[6], nullptr);
  ASSERT_EQ(view->findWordForSprite(word[0])->_letters.size(), 7u);
  const stage::Vec2 start = word[0]->getPosition();
  down(1, start);
  engine.step();
  down(2, word[3]->getPosition());
  engine.step();
  // Down until only the last tile is under the keyboard line.
  const float minY = static_cast<float>(view->getMinYForLetters());
  const stage::Vec2 by(0, minY - 5.f - word[6]->getPosition().y);
  ASSERT_GT(word[0]->getPosition().y + by.y, minY);
  move(1, start + by * 0.5f);
  engine.step();
  move(1, start + by);
  engine.step();
  up(1, start + by);
  up(2, word[3]->getPosition());
  ASSERT_FALSE(view->ended.empty());
  EXPECT_TRUE(view->ended.back().removed);
  EXPECT_FALSE(view->ended.back().speak);
  EXPECT_TRUE(view->getLettersSpritesAdded().empty());
  EXPECT_EQ(view->getLettersBeingRemoved().size(), 7u);
  engine.advance(1.5);
  EXPECT_TRUE(view->getLettersBeingRemoved().empty());
  EXPECT_EQ(tilesInLayer(), 0u);
  expectControllerEmpty();
}

TEST_F(TouchControllerTest, SpeakOnlyOnTouchSpeaksATapOf20PointsAtMost) {
  open(false);
  setting("speakOnlyOnTouch", stage::Value(true));
  LetterSprite* tile = view->addLetterFromStringAndAt("m", cellPoint(12));
  grid->findPlaceForLetter(tile);
  for (const auto& [distance, speak] : {std::pair{20.f, true}, {21.f, false}, {0.f, true}}) {
    SCOPED_TRACE(distance);
    const stage::Vec2 at = tile->getPosition();
    down(1, at);
    engine.step();
    move(1, at + stage::Vec2(0, distance));
    engine.step();
    up(1, at + stage::Vec2(0, distance));
    ASSERT_FALSE(view->ended.empty());
    EXPECT_EQ(view->ended.back().speak, speak);
    engine.advance(1.2);
  }
  setting("speakOnlyOnTouch", stage::Value(false));
  const stage::Vec2 at = tile->getPosition();
  drag(at, at + stage::Vec2(0, 60));
  EXPECT_TRUE(view->ended.back().speak);
}

TEST_F(TouchControllerTest, TilesLeftOutsideTheVisibleAreaArePulledBackIn) {
  // 800 x 768 shows x 112 to 912 of the design; 1024 x 600 shows y 84 to 684.
  struct Case {
    stage::Size frame;
    stage::Vec2 release;
    stage::Vec2 expected;
  };
  const Case cases[] = {
      {stage::Size(1024, 600), stage::Vec2(300, 750), stage::Vec2(300, 684)},
      {stage::Size(800, 768), stage::Vec2(60, 400), stage::Vec2(112, 400)},
      {stage::Size(800, 768), stage::Vec2(990, 400), stage::Vec2(912, 400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.release.x) + "," + std::to_string(c.release.y));
    open(false, c.frame);
    const stage::Vec2 o = VQDevice::getInstance()->getOrigin();
    LetterSprite* tile = view->addLetterFromStringAndAt("m", cellPoint(12));
    grid->findPlaceForLetter(tile);
    const stage::Vec2 from = tile->getPosition();
    down(1, from);
    engine.step();
    move(1, (from + c.release) * 0.5f);
    engine.step();
    move(1, c.release);
    engine.step();
    up(1, c.release);
    ASSERT_FALSE(view->ended.empty());
    EXPECT_FALSE(view->ended.back().removed);
    EXPECT_NEAR(view->ended.back().at.x, c.expected.x, 0.01f) << o.x;
    EXPECT_NEAR(view->ended.back().at.y, c.expected.y, 0.01f) << o.y;
    engine.advance(1.0);
  }
}

TEST_F(TouchControllerTest, BadTouchesLeaveNothingHeld) {
  open();
  const std::vector<LetterSprite*> cat = spell({"c", "a", "t"});
  // An end and a move that never began.
  up(7, cat[0]->getPosition());
  move(8, cat[0]->getPosition());
  view->onTouchesEnded({}, nullptr);
  expectControllerEmpty();
  // A third finger during a carry, two fingers on one tile, a huge move.
  down(1, cat[0]->getPosition());
  down(2, cat[1]->getPosition());
  down(3, cat[2]->getPosition());
  down(4, cat[0]->getPosition());
  engine.step();
  EXPECT_EQ(controller()->trackedTouchCount(), 1u);
  move(1, cat[0]->getPosition() + stage::Vec2(10000, 10000));
  engine.step();
  // A cancelled batch.
  stage::TouchInput::touchesCancelled({{1, stage::Vec2(10000, 10000)}, {2, {}}, {3, {}}, {4, {}}});
  engine.advance(2.0);
  expectControllerEmpty();
  for (LetterSprite* t : view->getLettersSpritesAdded()) {
    const stage::Vec2 p = t->getPosition();
    EXPECT_TRUE(p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768) << p.x << "," << p.y;
  }
}

}  // namespace
