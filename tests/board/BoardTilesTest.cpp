// The board's tiles through real touches: a tile sent back to the cell it
// came from or to its key, a two-letter tile back to its pair, a carried
// word with no cell, the profane word replaced, the erase, the scrambled
// view's removal, a key whose tile can not be made, and the board torn
// down in the middle of a carry or a removal.
#include "Kestrova/Device/VQDevice.h"
#include "TouchFixture.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/renderer/TextureCache.h"

namespace {

using boardtest::TouchFixture;

// Puts a live board through touches and checks where its tiles end up. A test opens a board, fills
// cells by hand or through the keys, sends finger downs, moves and lifts, and steps the engine
// clock in between so that the board's timed actions can run. The outcome is read from both sides:
// the grid says which cell holds a tile, and the view says whether the tile still belongs to the
// board. The two can run ahead of the sprite, whose move or removal takes some more time.
class BoardTilesTest : public TouchFixture {};

TEST_F(BoardTilesTest, ATileWithoutACellSpinsBackToItsCellOrToItsKey) {
  for (bool cellTaken : {false, true}) {
    SCOPED_TRACE(cellTaken ? "cell 5 taken" : "cell 5 free");
    open(false);
    LetterSprite* tile = put("m", 5);
    put("x", 12);
    down(1, cellPoint(5));
    engine.step();
    // The cell is remembered when the touch begins, while the tile is still lying in it. That
    // memory is what the way back relies on later.
    EXPECT_EQ(view->rememberedPlaceOf(tile), 5);
    move(1, (cellPoint(5) + cellPoint(12)) * 0.5f);
    engine.step();
    move(1, cellPoint(12));
    engine.step();
    // The old cell is filled while the tile is in the air, so the remembered place can no longer
    // take it back.
    if (cellTaken) put("y", 5);
    up(1, cellPoint(12));  // the cell under it is taken
    // The memory is used up by the release in both cases, so a later carry can not return to an
    // outdated cell.
    EXPECT_EQ(view->rememberedPlaceOf(tile), -1);
    if (!cellTaken) {
      // The grid gives the cell back at once, before the sprite arrives. Another tile can not slip
      // in during the flight.
      EXPECT_EQ(grid->currentPlace(tile), 5);
      engine.advance(0.25);
      EXPECT_NE(tile->getPosition(), cellPoint(5));  // on its way
      engine.advance(0.3);
      EXPECT_NEAR(tile->getPosition().x, cellPoint(5).x, 0.01f);
      EXPECT_NEAR(tile->getPosition().y, cellPoint(5).y, 0.01f);
      // The tile spins on its way, so whole turns count as upright: 360 and 720 both leave 0 here.
      EXPECT_NEAR(std::fmod(tile->getRotation(), 360.f), 0.f, 0.01f);
      EXPECT_TRUE(view->isLetterOnBoard(tile));
    } else {
      EXPECT_FALSE(view->isLetterOnBoard(tile));
      EXPECT_EQ(grid->currentPlace(tile), -1);
      // Keeps the tile alive past its removal, so that its parent can still be read after the
      // animation.
      stage::RefPtr<LetterSprite> kept(tile);
      engine.advance(1.5);
      EXPECT_EQ(tile->getParent(), nullptr);
    }
    expectControllerEmpty();
  }
}

TEST_F(BoardTilesTest, ATwoLetterTileGoesBackToBothCellsOfItsPair) {
  for (bool secondTaken : {false, true}) {
    SCOPED_TRACE(secondTaken ? "second cell taken" : "pair free");
    open(false);
    // A pair is placed by its middle, so the tile is set halfway between cells 9 and 10.
    const stage::Vec2 centre = (cellPoint(9) + cellPoint(10)) * 0.5f;
    LetterSprite* pair = view->addLetterFromStringAndAt("ch", centre);
    ASSERT_NE(pair, nullptr);
    ASSERT_TRUE(pair->isDigraph());
    // This call is more than a check: it puts the tile into both cells. The point (-1, -1) is the
    // answer when there is no place.
    ASSERT_NE(grid->findPlaceForLetter(pair), stage::Vec2(-1, -1));
    // Picked up, carried off the grid's cells, then found no cell.
    view->letterHasBeenTouched(pair);
    // Only the first cell of the pair is remembered; the second follows from it.
    EXPECT_EQ(view->rememberedPlaceOf(pair), 9);
    grid->removeLetter(pair);
    pair->setPosition(cellPoint(30));
    // Cell 9 stays free and only cell 10 is blocked. A way back that tested the first cell alone
    // would wrongly succeed here.
    if (secondTaken) put("x", 10);
    view->moveBackOnGridOrRemoveLetter(pair);
    engine.advance(0.6);
    if (secondTaken) {
      EXPECT_FALSE(view->isLetterOnBoard(pair));  // back to its key, not half into its pair
      EXPECT_EQ(grid->getLetterAtIndex(9), nullptr);
    } else {
      EXPECT_EQ(grid->getLetterAtIndex(9), pair);
      EXPECT_EQ(grid->getLetterAtIndex(10), pair);
      EXPECT_NEAR(pair->getPosition().x, centre.x, 0.01f);
      EXPECT_NEAR(pair->getPosition().y, centre.y, 0.01f);
    }
  }
}

TEST_F(BoardTilesTest, ACarriedWordThatFindsNoCellSpeaksNothing) {
  open(false);
  LetterSprite* c = put("c", 8);
  LetterSprite* a = put("a", 9);
  put("x", 16);
  put("y", 17);
  engine.advance(1.0);
  // Drops what the host recorded while the tiles were being laid out, so that the check for
  // silence covers the carry alone.
  host.clearCalls();
  down(1, cellPoint(8));
  engine.step();
  // A second finger on the neighbouring tile makes this a carry of two tiles, which the word size
  // of 2 confirms below.
  down(2, cellPoint(9));
  engine.step();
  // The word over the two taken cells one line down.
  const stage::Vec2 by = cellPoint(16) - cellPoint(8);
  move(1, cellPoint(8) + by * 0.5f);
  engine.step();
  move(1, cellPoint(8) + by);
  engine.step();
  up(1, cellPoint(8) + by);
  // The second finger lifts where it went down; the first finger alone moved the word.
  up(2, cellPoint(9));
  ASSERT_FALSE(view->ended.empty());
  EXPECT_TRUE(view->ended.back().speak);  // asked, but nothing found a cell
  EXPECT_EQ(view->ended.back().wordSize, 2u);
  EXPECT_TRUE(spoken().empty());
  engine.advance(0.6);
  EXPECT_EQ(grid->currentPlace(c), 8);
  EXPECT_EQ(grid->currentPlace(a), 9);
}

TEST_F(BoardTilesTest, AProfaneWordOfFourTilesOrMoreBecomesOops) {
  struct Case {
    std::string word;
    std::string after;
  };
  // Three tiles stay as they are, six are replaced. The short row guards the lower limit of the
  // rule.
  const Case cases[] = {{"ass", "ass"}, {"shitty", "oops"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    open(false);
    // Stops one letter early. With six letters, cells 8 to 12 are filled here and the last tile
    // goes to 8 + 6 - 1 = 13.
    for (size_t i = 0; i + 1 < c.word.size(); ++i) put(std::string(1, c.word[i]), 8 + static_cast<int>(i));
    // The last letter dropped beside the others.
    const int last = 8 + static_cast<int>(c.word.size()) - 1;
    LetterSprite* tile = view->addLetterFromStringAndAt(std::string(1, c.word.back()), cellPoint(last));
    ASSERT_NE(tile, nullptr);
    // The end of a move is reported by hand, since the last tile was added without a finger.
    view->letterHasEndedMoving(tile, false, false, nullptr);
    engine.advance(1.0);
    std::string text;
    for (int i = 8; i < 8 + static_cast<int>(c.word.size()); ++i) {
      // Empty cells are skipped, so a four-letter replacement reads correctly from a range of six
      // cells.
      if (LetterSprite* t = grid->getLetterAtIndex(i)) text += t->getLetter(true);
    }
    EXPECT_EQ(text, c.after);
    // The count shows that the old tiles are gone from the view's list and not merely out of their
    // cells.
    EXPECT_EQ(view->getLettersSpritesAdded().size(), c.after.size());
  }
}

TEST_F(BoardTilesTest, EraseStopsSpeechRemovesOutlinesAndResetsTheNextPlace) {
  open();
  setting("alwaysContour", stage::Value(true));
  spell({"c", "a", "t"});
  view->updateContour();
  ASSERT_GT(outlinesInLayer(), 0u);
  // A preset other than -1, so that the reset by the erase can be seen.
  grid->setNextIndexForAutoPlacement(10);
  host.clearCalls();
  view->eraseCallback();
  EXPECT_FALSE(host.callsTo(host::methods::kStopSpeaking).empty());
  EXPECT_EQ(outlinesInLayer(), 0u);
  EXPECT_EQ(grid->getNextIndexForAutoPlacement(), -1);
  // The tiles are listed as being removed straight away, but they leave the layer only once their
  // animation has run.
  EXPECT_EQ(view->getLettersBeingRemoved().size(), 3u);
  engine.advance(1.5);
  EXPECT_EQ(tilesInLayer(), 0u);
  // The next tap goes to the first cell again.
  tapKey("d");
  EXPECT_EQ(grid->getLetterAtIndex(0)->getLetter(true), "d");
}

TEST_F(BoardTilesTest, ATouchOnAFreeCellPresetsTheNextPlaceOnlyWithAutomaticPlacement) {
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    open(automatic);
    down(1, cellPoint(14));
    up(1, cellPoint(14));
    // The value -1 means that no cell is preset.
    EXPECT_EQ(grid->getNextIndexForAutoPlacement(), automatic ? 14 : -1);
    EXPECT_EQ(outlinesInLayer(), automatic ? 1u : 0u);
    engine.advance(0.4);
    EXPECT_EQ(outlinesInLayer(), 0u);  // the flash is gone
    if (automatic) {
      tapKey("k");
      EXPECT_EQ(grid->getLetterAtIndex(14)->getLetter(true), "k");
    }
  }
}

TEST_F(BoardTilesTest, TheWordHighlightEventKeepsOutlinesOnlyWhenAlwaysShownAndAllowed) {
  struct Case {
    bool always, hidden, animate;
    size_t outlines;
  };
  // The last row differs from the first only in the hidden flag, which wins over the always-shown
  // setting. The animate flag changes how an outline behaves, never how many there are: one for
  // each of the three tiles.
  const Case cases[] = {{true, false, true, 3}, {true, false, false, 3}, {false, false, true, 0}, {true, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.always) + std::to_string(c.hidden) + std::to_string(c.animate));
    open(false);
    setting("alwaysContour", stage::Value(c.always));
    setting("animateWrongContour", stage::Value(c.animate));
    put("c", 8);
    put("a", 9);
    put("t", 10);
    view->hideContours = c.hidden;
    view->modelChanged(AppConstants::TTSNOTIF_WORD_HIGHLIGHT);
    EXPECT_EQ(outlinesInLayer(), c.outlines);
    for (LetterSprite* t : view->getLettersSpritesAdded()) {
      if (ContourSprite* outline = view->getContourForLetter(t)) {
        EXPECT_EQ(outline->getAnimateWrong(), c.animate);
      }
    }
  }
}

TEST_F(BoardTilesTest, TheScrambledViewKeepsATileWhileItShuffles) {
  open(false);
  LetterSprite* tile = put("m", 5);
  // A tilt, so that the straightening below is visible.
  tile->setRotation(40);
  view->setViewMode(2);
  view->setScrambling(true);
  // While the view scrambles, the request to remove only straightens the tile. The same call
  // removes it once the flag is off.
  view->removeLetterAndMoveBack(tile, true);
  EXPECT_TRUE(view->isLetterOnBoard(tile));
  EXPECT_EQ(tile->getRotation(), 0.f);
  EXPECT_EQ(grid->currentPlace(tile), 5);
  view->setScrambling(false);
  view->removeLetterAndMoveBack(tile, true);
  EXPECT_FALSE(view->isLetterOnBoard(tile));
}

TEST_F(BoardTilesTest, AKeyWhoseTileCanNotBeMadeGivesNoTile) {
  open();
  // A key without a record.
  const stage::Vec2 at = keyPoint("q");
  key("q")->setLetterBO(nullptr);
  down(1, at);
  engine.step();
  up(1, at);
  engine.step();
  EXPECT_EQ(logsContaining("AlphabetView::addLetter > p_letterSprite->getLetterBO() nullptr"), 1);
  EXPECT_TRUE(view->getLettersSpritesAdded().empty());
  expectControllerEmpty();
  // The tile factory fails: its base picture can not be loaded.
  auto* files = stage::FileUtils::getInstance();
  const std::vector<std::string> paths = files->getOriginalSearchPaths();
  const std::string root = files->getResourceRoot();
  // The root, the search paths and the texture cache all have to go: a texture still in the cache
  // would be handed out without any file being read.
  files->setResourceRoot(engine.writablePath());
  files->setSearchPaths({});
  stage::TextureCache::getInstance()->removeAllTextures();
  tapKey("r");
  // The file utilities are shared by the whole process, so they are restored before the checks.
  files->setResourceRoot(root);
  files->setSearchPaths(paths);
  EXPECT_TRUE(view->getLettersSpritesAdded().empty());
  expectControllerEmpty();
}

TEST_F(BoardTilesTest, EraseOrARedrawDuringATwoFingerCarryLeavesNothingHeld) {
  for (bool redraw : {false, true}) {
    SCOPED_TRACE(redraw ? "FRAMESIZE" : "erase");
    open();
    const std::vector<LetterSprite*> cat = spell({"c", "a", "t"});
    // Copied now, because the tiles may be gone when the later touches are sent.
    const stage::Vec2 start = cat[0]->getPosition();
    down(1, start);
    engine.step();
    down(2, cat[1]->getPosition());
    engine.step();
    move(1, start + stage::Vec2(0, -50));
    engine.step();
    if (redraw) {
      view->newNotification("FRAMESIZE");
      // The redraw runs in timed steps, so it needs some frames, whereas the erase is checked at
      // once.
      engine.advance(0.1);
    } else {
      view->eraseCallback();
    }
    expectControllerEmpty();
    // The fingers are still on the glass after the carry has ended. Their late moves and lifts
    // must neither pick up a tile nor bring one back.
    move(1, start + stage::Vec2(0, -120));
    engine.step();
    up(1, start + stage::Vec2(0, -120));
    up(2, start);
    engine.advance(1.5);
    expectControllerEmpty();
    EXPECT_TRUE(view->getLettersSpritesAdded().empty());
    EXPECT_EQ(tilesInLayer(), 0u);
  }
}

TEST_F(BoardTilesTest, TheBoardMayGoWhileATileIsBeingRemoved) {
  open();
  const std::vector<LetterSprite*> cat = spell({"c", "a", "t"});
  const stage::Vec2 held = cat[1]->getPosition();
  down(1, held);
  engine.step();
  view->removeLetterAndMoveBack(cat[2], true);
  // Three frames leave the removal of the third tile under way while the finger still holds the
  // second.
  engine.step(3);
  // The home screen replaces the board mid-animation and takes over every
  // holder of the board.
  stage::Node* home = stage::Node::create();
  stage::Scene* next = stage::Scene::create();
  next->addChild(home);
  stage::Director::getInstance()->runWithScene(next);
  // The speech instance, the notifications and the model each hold the board as their view or
  // listener. All are pointed elsewhere before it goes, or they would call into a destroyed view.
  TTSInstance::getInstance()->setView(nullptr);
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(home);
  model()->addModelListener(home);
  view = nullptr;
  engine.step();
  // Emptying the pool lets go of references that are waiting for release, so the board can be
  // destroyed before the finger lifts.
  stage::AutoreleasePool::getInstance().clear();
  up(1, held);
  // There is no expectation at the end: the test passes if the late lift and the remaining
  // animation time run through without a crash.
  engine.advance(1.5);
}

}  // namespace
