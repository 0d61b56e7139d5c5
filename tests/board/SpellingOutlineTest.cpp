// Outlines under the tiles and the spelling check: the verdict shown by the
// spell checker's state, the wrong outline's pulse on the stepped clock, and
// the board's answer cache with the recording host.
#include <thread>

#include "Board/ContourSprite.h"
#include "GridFixture.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace {

using boardtest::GridFixture;

// The tests change state shared beyond one test: the system context, the speech model and the
// outline's frames. What is set up here is put back in TearDown, so the order of the tests does
// not matter.
class SpellingOutlineTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // The context is reset before the activity is set, so the recording host is attached to a new
    // context and not to one that is thrown away.
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host_.startActivity());
    VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
    ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist"));
    model()->updateVoiceAndLanguageForVoice1();
    savedWorks_ = model()->spellCheckerWorks;
  }
  void TearDown() override {
    model()->spellCheckerWorks = savedWorks_;
    // The outline's frames are held statically and would outlive this test, so they are dropped
    // here. The base tear-down comes last, after the parts built on top of it are undone.
    ContourSprite::resetWrongFrames();
    VQSystemContext::resetForTesting();
    GridFixture::TearDown();
  }
  static TTSModel* model() { return TTSModel::getInstance(); }
  std::vector<std::string> asked() {
    std::vector<std::string> words;
    // The word is the second argument of the call. Repeats are kept in call order, so the size of
    // the list counts how often the host was asked.
    for (const auto& call : host_.callsTo(host::methods::kSpellCheck)) words.push_back(host::asText(call.args.at(1)));
    return words;
  }
  // A word of tiles on the view's own grid from cell `at`, each with an outline.
  std::vector<LetterSprite*> spell(const std::vector<std::string>& letters, int at) {
    std::vector<LetterSprite*> tiles;
    GridSupport* grid = view_->getGridSupport();
    for (const std::string& letter : letters) {
      LetterSprite* t = tile(letter);
      view_->getLettersLayer()->addChild(t);
      // Each letter takes the next cell, a digraph included. Words are separated by empty cells
      // between calls: "a" at 0 and "b" at 2 are two words, not "ab".
      grid->assignLetterToIndex(t, at++);
      // The outline is added after the tile has its cell, because it stands at the tile's
      // position.
      view_->addContourToLetter(t);
      tiles.push_back(t);
    }
    return tiles;
  }
  // Both halves of the rule are checked: the wrong contour is visible and the plain one hidden.
  // The outline and both its contours must exist.
  static bool wrongShown(ContourSprite* outline) {
    return outline->getWrongContour()->isVisible() && !outline->getPlainContour()->isVisible();
  }

  host::testing::RecordingHost host_;
  int savedWorks_ = -1;
};

TEST_F(SpellingOutlineTest, TheVerdictShowsOnlyWhileTheSpellCheckerWorks) {
  struct Case {
    bool ok;
    int works;
    bool wrongShown;
  };
  const Case cases[] = {{true, 1, false}, {false, 1, true}, {false, 0, false}, {false, -1, false}, {true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ok) + " " + std::to_string(c.works));
    model()->spellCheckerWorks = c.works;
    // The outline is created with the opposite verdict, so setSpellingOK has to change something
    // for the case to pass. The verdict is stored even when the checker is not working; the wrong
    // contour needs a state of 1, and both 0 and -1 show the plain one.
    ContourSprite* outline = ContourSprite::createWithSpelling(!c.ok);
    ASSERT_NE(outline, nullptr);
    outline->setSpellingOK(c.ok);
    EXPECT_EQ(outline->getSpellingOK(), c.ok);
    EXPECT_EQ(outline->getWrongContour()->isVisible(), c.wrongShown);
    EXPECT_EQ(outline->getPlainContour()->isVisible(), !c.wrongShown);
  }
}

// One cycle is 1.3 s forward and 0.65 s back, 1.95 s in all. At 1.72 the way back has run 0.42 s,
// which is 8 whole steps from frame 12, so frame 4. At 3.62 the second cycle is 1.67 s old, 0.37 s
// into its way back, so 7 steps and frame 5.
TEST_F(SpellingOutlineTest, TheWrongOutlinePulsesForwardThenBackEveryCycle) {
  model()->spellCheckerWorks = 1;
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  ContourSprite* outline = ContourSprite::createWithSpelling(false);
  ASSERT_NE(outline, nullptr);
  scene->addChild(outline);
  outline->setAnimateWrong(true);
  engine_.step();
  const stage::Vector<stage::SpriteFrame*>& frames = ContourSprite::wrongFramesForward();
  ASSERT_EQ(frames.size(), 13u);
  auto shownFrame = [&]() {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (outline->getWrongContour()->isFrameDisplayed(frames.at(i))) return static_cast<int>(i);
    }
    return -1;
  };
  // Times from the start of the pulse: forward 13 x 0.1 s, back 13 x 0.05 s.
  struct Sample {
    double at;
    int frame;
  };
  const Sample samples[] = {{0.05, 0}, {0.55, 5}, {1.25, 12}, {1.33, 12}, {1.72, 4}, {1.93, 0},
                            {2.0, 0},  {2.56, 6}, {3.62, 5}};
  // The single step above has already used one sixtieth of a second. The sample times are
  // absolute, so each advance covers just the difference from the time already reached.
  double now = 1.0 / 60.0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    engine_.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(shownFrame(), s.frame);
  }
  // Off: the pulse stops where it is.
  outline->setAnimateWrong(false);
  const int stopped = shownFrame();
  engine_.advance(0.5);
  EXPECT_EQ(shownFrame(), stopped);
}

// The two missing pictures weigh differently. Without the clear base there is no outline at all,
// while without the wrong frame the outline exists with a null wrong contour, which setSpellingOK
// has to cope with.
TEST_F(SpellingOutlineTest, WithoutTheClearFrameThereIsNoOutline) {
  stage::SpriteFrameCache::getInstance()->removeSpriteFrameByName("transparent2.png");
  EXPECT_EQ(ContourSprite::createWithSpelling(true), nullptr);
  // Without the outline frames the verdict is recorded and nothing shows.
  stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
  ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist"));
  stage::SpriteFrameCache::getInstance()->removeSpriteFrameByName("letter-contour-wrong.png");
  ContourSprite* outline = ContourSprite::createWithSpelling(false);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->getWrongContour(), nullptr);
  outline->setSpellingOK(true);
  EXPECT_TRUE(outline->getSpellingOK());
  EXPECT_FALSE(outline->getPlainContour()->isVisible());
}

// "a" passes and "b" fails without a question to the host. The number of questions follows the
// cache: 2 at first, 4 after a second update without answers, then 5, because "cat" is known by
// then and "12" is not.
TEST_F(SpellingOutlineTest, OneLetterWordsAreJudgedByTheListLongerOnesByTheHost) {
  model()->spellCheckerWorks = 1;
  std::vector<LetterSprite*> a = spell({"a"}, 0);
  std::vector<LetterSprite*> b = spell({"b"}, 2);
  std::vector<LetterSprite*> twelve = spell({"1", "2"}, 4);
  std::vector<LetterSprite*> cat = spell({"c", "a", "t"}, 8);
  view_->updateWords();
  EXPECT_FALSE(wrongShown(view_->getContourForLetter(a[0])));
  EXPECT_TRUE(wrongShown(view_->getContourForLetter(b[0])));
  // Longer words are asked, digits too, and wrong until answered.
  EXPECT_EQ(asked(), (std::vector<std::string>{"12", "cat"}));
  EXPECT_TRUE(wrongShown(view_->getContourForLetter(cat[1])));
  view_->updateWords();
  EXPECT_EQ(asked().size(), 4u);  // asked again at each recomputation
  // An answer is just stored when it arrives; the outline changes when updateWords next reads the
  // cache.
  view_->spellCheckerDid("cat", true, true);
  EXPECT_TRUE(wrongShown(view_->getContourForLetter(cat[1])));  // shown at the next check
  view_->updateWords();
  EXPECT_FALSE(wrongShown(view_->getContourForLetter(cat[1])));
  EXPECT_EQ(asked().size(), 5u);  // only "12" again
  // With the checker not working nothing is asked and every outline is plain.
  model()->spellCheckerWorks = 0;
  view_->updateWords();
  EXPECT_EQ(asked().size(), 5u);
  EXPECT_FALSE(wrongShown(view_->getContourForLetter(b[0])));
  EXPECT_FALSE(wrongShown(view_->getContourForLetter(twelve[0])));
}

TEST_F(SpellingOutlineTest, TheCacheKeepsFirstAnswersAndTheTwentyNewest) {
  EXPECT_EQ(view_->getStoredSpellCheckValue("cat"), AlphabetView::kNoAnswer);
  view_->spellCheckerDid("cat", true, true);
  // The second answer for a word is ignored, so "cat" stays right. The last argument decides
  // whether an answer is stored at all, as "dgo" shows.
  view_->spellCheckerDid("cat", false, true);
  EXPECT_EQ(view_->getStoredSpellCheckValue("cat"), 1);
  view_->spellCheckerDid("dgo", false, false);  // not stored
  EXPECT_EQ(view_->getStoredSpellCheckValue("dgo"), AlphabetView::kNoAnswer);
  EXPECT_EQ(view_->getStoredSpellCheckValue(""), AlphabetView::kNoAnswer);
  // "cat" and w1 to w19 make exactly 20, so the cache is full with nothing dropped yet.
  for (int i = 1; i < 20; ++i) view_->spellCheckerDid("w" + std::to_string(i), i % 2 == 0, true);
  EXPECT_EQ(view_->spellCheckCacheSize(), 20u);
  EXPECT_EQ(view_->getStoredSpellCheckValue("cat"), 1);
  view_->spellCheckerDid("w20", true, true);  // the 21st drops the oldest
  EXPECT_EQ(view_->spellCheckCacheSize(), 20u);
  EXPECT_EQ(view_->getStoredSpellCheckValue("cat"), AlphabetView::kNoAnswer);
  // 0 is a stored answer meaning wrong, w1 having an odd number, and must not be taken for
  // kNoAnswer.
  EXPECT_EQ(view_->getStoredSpellCheckValue("w1"), 0);
  EXPECT_EQ(view_->getStoredSpellCheckValue("w20"), 1);
  // A burst of 1,000 answers.
  for (int i = 0; i < 1000; ++i) view_->spellCheckerDid("b" + std::to_string(i), true, true);
  EXPECT_EQ(view_->spellCheckCacheSize(), 20u);
  EXPECT_EQ(view_->getStoredSpellCheckValue("b999"), 1);
  // Of b0 to b999 the last twenty remain, b980 to b999, so b979 is the newest one dropped.
  EXPECT_EQ(view_->getStoredSpellCheckValue("b979"), AlphabetView::kNoAnswer);
}

// The cache is filled to 20 first, so that storing one more has to drop the oldest and comes upon
// the spoilt order. Everything goes then, the new word "extra" included, and the words will be
// asked again.
TEST_F(SpellingOutlineTest, AnInconsistentCacheIsEmptiedWithItsLogLine) {
  for (int i = 0; i < 20; ++i) view_->spellCheckerDid("w" + std::to_string(i), true, true);
  view_->spoilSpellCheckOrder();
  logs.clear();
  view_->spellCheckerDid("extra", true, true);
  EXPECT_EQ(logsContaining("pool error, need to clear "), 1);
  EXPECT_EQ(view_->spellCheckCacheSize(), 0u);
}

TEST_F(SpellingOutlineTest, AnswersStoredFromAnotherThreadWhileTheViewLooksUp) {
  // Fifty different words in a cache of twenty mean that entries are being dropped while the other
  // thread looks words up.
  std::thread host([this]() {
    for (int i = 0; i < 2000; ++i) view_->spellCheckerDid("t" + std::to_string(i % 50), i % 3 == 0, true);
  });
  int found = 0;
  for (int i = 0; i < 2000; ++i) found += view_->getStoredSpellCheckValue("t" + std::to_string(i % 50)) >= 0 ? 1 : 0;
  // The join comes before the size is read, so no answer is still being stored. How many lookups
  // succeed depends on the timing, so no exact number is expected.
  host.join();
  EXPECT_LE(view_->spellCheckCacheSize(), 20u);
  EXPECT_GE(found, 0);
}

TEST_F(SpellingOutlineTest, OutlinesFollowTheTilesKindAndAreRemovedTogether) {
  // The scale is set before the tiles are spelled, because the outlines are sized when they are
  // added.
  view_->setLetterScale(0.9f);
  std::vector<LetterSprite*> tiles = spell({"ch", "a"}, 0);
  ContourSprite* pair = view_->getContourForLetter(tiles[0]);
  ContourSprite* one = view_->getContourForLetter(tiles[1]);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(one, nullptr);
  // A digraph's outline is stretched in width alone: 0.9 x 1.75 = 1.575 across and 0.9 in height.
  EXPECT_FLOAT_EQ(pair->getScaleX(), 0.9f * 1.75f);
  EXPECT_FLOAT_EQ(pair->getScaleY(), 0.9f);
  EXPECT_FLOAT_EQ(one->getScaleX(), 0.9f);
  EXPECT_EQ(one->getPosition(), tiles[1]->getPosition());
  EXPECT_EQ(pair->getParent(), view_->getContoursLayer());
  view_->addContourToLetter(tiles[1]);  // one outline per tile
  EXPECT_EQ(view_->getContourForLetter(tiles[1]), one);
  view_->removeContours();
  EXPECT_EQ(view_->getContourForLetter(tiles[0]), nullptr);
  EXPECT_TRUE(view_->getContoursLayer()->getChildren().empty());
  // updateContour gives every tile of every word its outline again.
  view_->updateContour();
  EXPECT_NE(view_->getContourForLetter(tiles[0]), nullptr);
  EXPECT_NE(view_->getContourForLetter(tiles[1]), nullptr);
  // A null tile is accepted and ignored.
  view_->addContourToLetter(nullptr);
}

TEST_F(SpellingOutlineTest, WordTextsFollowTheCaseRule) {
  std::vector<LetterSprite*> cat = spell({"c", "a", "t"}, 0);
  std::vector<LetterSprite*> on = spell({"o", "n"}, 9);
  // The tiles show capitals, so the lower-case "cat" below comes from the forced lower case and
  // not from the tiles.
  for (LetterSprite* t : cat) t->setLetterType(0);
  const stage::Vector<VectorLetterSprite*> words = view_->getCurrentWordsWithUpdate();
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(AlphabetView::getWordStringWithCaseAndForceLowerCase(words.at(0), true), "cat");
  EXPECT_EQ(AlphabetView::getWordsStringWithCaseAndForceLowerCase(words, true), "cat on");
  EXPECT_EQ(AlphabetView::getWordStringWithCaseAndForceLowerCase(nullptr, true), "");
  // A tile is found through the word that holds it, and the same word object is returned, not a
  // copy. A null tile belongs to no word.
  EXPECT_EQ(view_->findWordForSprite(on[1]), words.at(1));
  EXPECT_EQ(view_->findWordForSprite(nullptr), nullptr);
  // The previous words are kept at the next recomputation.
  view_->getGridSupport()->removeLetter(on[0]);
  view_->updateWords();
  EXPECT_EQ(view_->getPreviousWords().size(), 2u);
  EXPECT_EQ(view_->getCurrentWords().size(), 2u);  // "cat" and "n"
}

}  // namespace
