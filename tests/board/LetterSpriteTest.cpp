// Letter tiles: the three kinds, their case images, digraph halves, sizes,
// opacity, colours and the word groups that hold them.
#include <fstream>

#include "Board/LetterSprite.h"
#include "Board/VectorLetterSprite.h"
#include "BoardFixture.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/TestPictures.h"

namespace {

using boardtest::BoardFixture;

// Each test starts in mode 0 with a host that can answer upper-casing. A test that needs another
// mode calls setMode before it makes its tiles, since they take their colours when they are
// created.
class LetterSpriteTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    setMode(0);
    // The host upper-cases the few letters these tests use.
    host_.answer(host::methods::kToUpper, [](const host::HostArgs& args) {
      std::string text = host::asText(args.at(0));
      std::string upper;
      for (size_t i = 0; i < text.size(); ++i) {
        // "é" is the two bytes C3 A9. When both stand at i, the two bytes of "É" are added and the
        // extra step skips the second byte, so it is not copied on its own. At the last byte
        // compare sees a shorter text and simply does not match.
        if (text.compare(i, 2, "\xC3\xA9") == 0) {
          upper += "\xC3\x89";
          ++i;
        } else {
          // Bytes outside a to z pass unchanged, digits and signs included; "c" is 99 - 97 + 65 =
          // 67, which is "C".
          upper += static_cast<char>(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i]);
        }
      }
      return host::HostValue(upper);
    });
  }

  // The ASSERT needs a function that returns void, and on failure it leaves this helper, not the
  // calling test. Tiles that already exist take up the new mode through updateLetterColor.
  void setMode(int mode) {
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(
        {{"highContrastMode", stage::Value(mode)}}, engine_.writablePath() + "VQSettingsCurrent.plist"));
  }
  static LetterBO* record(const std::string& letter) { return LetterBO::create(letter, letter + ".png"); }
  // A key is itself the background picture, 80 high, so its own size and colour are those of the
  // background. A tile, below, carries its two backgrounds as children and has to be asked through
  // getFond and getFondSelected.
  static LetterSprite* key(const std::string& letter) { return LetterSprite::createWithLetter(record(letter), 1.f, 80); }
  static LetterSprite* tile(const std::string& letter) {
    return LetterSprite::createWithLetterBGSwitch(record(letter), 1.f, 115, true);
  }
  // A missing image and a hidden one both give false, so a test that needs the image to exist must
  // check that separately.
  static bool shown(LetterSprite* t, int tag) {
    stage::Node* image = t->getChildByTag(tag);
    return image != nullptr && image->isVisible();
  }
  // The result is null when there is no child with the tag or when the child is not a Sprite, so
  // callers check it before use.
  static const stage::Sprite* image(LetterSprite* t, int tag) {
    return dynamic_cast<const stage::Sprite*>(t->getChildByTag(tag));
  }

  host::testing::RecordingHost host_;
};

TEST_F(LetterSpriteTest, EachKindHasItsBaseAndItsCaseImagesAtTheCentre) {
  LetterSprite* k = key("a");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->getContentSize().height, 80.f);
  EXPECT_EQ(k->getFond(), nullptr);
  LetterSprite* t = tile("a");
  ASSERT_NE(t, nullptr);
  // A board tile's base is one design pixel; its backgrounds are children.
  EXPECT_EQ(t->getContentSize().width, 1.f);
  ASSERT_NE(t->getFond(), nullptr);
  ASSERT_NE(t->getFondSelected(), nullptr);
  EXPECT_TRUE(t->getFond()->isVisible());
  EXPECT_FALSE(t->getFondSelected()->isVisible());
  LetterSprite* hint = LetterSprite::createWithLetterWithoutBackground(record("a"), 1.f, 115);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getFond(), nullptr);
  for (LetterSprite* each : {k, t, hint}) {
    // The centre is taken from each node's own size: y is 40 for the key of 80, while x is 0.5 for
    // the board tile, whose base is one wide.
    const stage::Vec2 centre(each->getContentSize().width / 2.f, each->getContentSize().height / 2.f);
    // A new tile starts with its capital shown. The lower-case image is there from the start but
    // hidden, so changing the type only has to switch visibility.
    EXPECT_TRUE(shown(each, LetterSprite::kCapitalTag));
    EXPECT_FALSE(shown(each, LetterSprite::kLowerTag));
    // No cursive in this edition.
    EXPECT_EQ(each->getChildByTag(LetterSprite::kCapitalCursiveTag), nullptr);
    EXPECT_EQ(each->getChildByTag(LetterSprite::kLowerCursiveTag), nullptr);
    for (int tag : {LetterSprite::kCapitalTag, LetterSprite::kLowerTag}) {
      EXPECT_EQ(each->getChildByTag(tag)->getPosition(), centre);
      EXPECT_EQ(each->getChildByTag(tag)->getLocalZOrder(), 10);
    }
    EXPECT_TRUE(each->getCanBeMoved());
    EXPECT_FALSE(each->isDigraph());
    // With cascading off, colour and opacity set on the tile do not reach its children by
    // themselves. The key's black tint must not darken its letter, and setOpacity has to hand its
    // value on explicitly.
    EXPECT_FALSE(each->isCascadeColorEnabled());
    EXPECT_FALSE(each->isCascadeOpacityEnabled());
  }
  EXPECT_TRUE(logs.empty());
}

// The type picks one of four tagged children: 0 capital, 1 lower case, 2 lower-case cursive, 3
// capital cursive. Type 4 hides them all.
TEST_F(LetterSpriteTest, LetterTypeShowsOneCaseImage) {
  LetterSprite* t = tile("a");
  ASSERT_NE(t, nullptr);
  // The cursive pictures, loaded as a cursive edition would, through the
  // tile's own getters.
  ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-cursive.plist"));
  stage::Sprite* capitalCursive = t->getCapitalCursive("a");
  stage::Sprite* lowerCursive = t->getLowerCursive("a");
  ASSERT_NE(capitalCursive, nullptr);
  ASSERT_NE(lowerCursive, nullptr);
  // The tag is what ties a picture to its type: the getters and the visibility switch find the
  // child by it. Once a child has the tag, the getter returns that child whatever letter it is
  // given, as the "x" below shows.
  t->addChild(capitalCursive, 10, LetterSprite::kCapitalCursiveTag);
  t->addChild(lowerCursive, 10, LetterSprite::kLowerCursiveTag);
  // The getters now give the tile's own children.
  EXPECT_EQ(t->getCapitalCursive("x"), capitalCursive);
  struct Case {
    int type;
    bool capital, lower, capitalCursive, lowerCursive;
  };
  const Case cases[] = {
      {0, true, false, false, false}, {1, false, true, false, false}, {2, false, false, false, true},
      {3, false, false, true, false}, {4, false, false, false, false},
      {9, false, false, false, false},  // stored, nothing changes on screen
  };
  // The order of the cases matters. Type 9 leaves the screen as it was, and it follows type 4, so
  // the state it keeps is the one with everything hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    t->setLetterType(c.type);
    EXPECT_EQ(t->getCurrentLetterType(), c.type);
    EXPECT_EQ(shown(t, LetterSprite::kCapitalTag), c.capital);
    EXPECT_EQ(shown(t, LetterSprite::kLowerTag), c.lower);
    EXPECT_EQ(shown(t, LetterSprite::kCapitalCursiveTag), c.capitalCursive);
    EXPECT_EQ(shown(t, LetterSprite::kLowerCursiveTag), c.lowerCursive);
  }
}

// A sign has no separate lower-case picture, yet the tile still holds two image children showing
// the same one. Without the second child, type 1 would leave the tile blank.
TEST_F(LetterSpriteTest, DigitsAndSignsShowOnePictureInBothCases) {
  for (const char* letter : {"3", "?", "'", "-", "+"}) {
    SCOPED_TRACE(letter);
    LetterSprite* t = tile(letter);
    ASSERT_NE(t, nullptr);
    const stage::Sprite* capital = image(t, LetterSprite::kCapitalTag);
    const stage::Sprite* lower = image(t, LetterSprite::kLowerTag);
    ASSERT_NE(capital, nullptr);
    ASSERT_NE(lower, nullptr);
    // The two are separate sprites, so the part of the sheet they show is compared, not the
    // pointers.
    EXPECT_EQ(capital->getTextureRect(), lower->getTextureRect());
    t->setLetterType(1);
    EXPECT_TRUE(shown(t, LetterSprite::kLowerTag));
  }
  // A letter's two cases differ.
  LetterSprite* a = tile("a");
  EXPECT_FALSE(image(a, LetterSprite::kCapitalTag)->getTextureRect() ==
               image(a, LetterSprite::kLowerTag)->getTextureRect());
  EXPECT_TRUE(logs.empty());
}

// A digraph background 100 wide, in a folder searched before the assets.
class DigraphTest : public LetterSpriteTest {
 protected:
  // The 100 wide picture makes the expected places round numbers: a fifth of the width is 20. The
  // folder is put in front of the asset paths after the base set-up, so its file is the one found.
  void SetUp() override {
    LetterSpriteTest::SetUp();
    const std::string dir = engine_.writablePath() + "fixture/";
    ASSERT_TRUE(stage::FileUtils::getInstance()->createDirectory(dir + "keyboard"));
    ASSERT_TRUE(stage::harness::writePng(dir + "keyboard/fond-115-digraph.png", 100, 115));
    auto* files = stage::FileUtils::getInstance();
    std::vector<std::string> paths = files->getOriginalSearchPaths();
    paths.insert(paths.begin(), dir);
    files->setSearchPaths(paths);
  }
};

// The halves are placed relative to their container, not to the tile. With the container at the
// centre and a background of 100, they stand at -20 and +20, and the same holds for the board tile
// and the key.
TEST_F(DigraphTest, HalvesStandAtAFifthOfTheBackgroundWidthInContainersAtTheCentre) {
  LetterSprite* t = tile("ch");
  LetterSprite* k = LetterSprite::createWithLetter(record("ch"), 1.f, 115);
  for (LetterSprite* each : {t, k}) {
    ASSERT_NE(each, nullptr);
    EXPECT_TRUE(each->isDigraph());
    const stage::Vec2 centre(each->getContentSize().width / 2.f, each->getContentSize().height / 2.f);
    for (int tag : {LetterSprite::kCapitalTag, LetterSprite::kLowerTag}) {
      SCOPED_TRACE(tag);
      stage::Node* box = each->getChildByTag(tag);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->getPosition(), centre);
      ASSERT_EQ(box->getChildren().size(), 2u);
      EXPECT_NEAR(box->getChildren().at(0)->getPosition().x, -20.f, 1e-4);
      EXPECT_NEAR(box->getChildren().at(1)->getPosition().x, 20.f, 1e-4);
      EXPECT_EQ(box->getChildren().at(0)->getPosition().y, 0.f);
    }
    // The halves are "c" and "h" of the right case: capital C is c-115.
    const auto* c = dynamic_cast<stage::Sprite*>(each->getChildByTag(LetterSprite::kCapitalTag)->getChildren().at(0));
    const auto* lowerC = dynamic_cast<stage::Sprite*>(each->getChildByTag(LetterSprite::kLowerTag)->getChildren().at(0));
    // The rectangle in the sheet identifies the picture, so the check does not depend on both
    // sides giving the same frame object.
    EXPECT_EQ(c->getSpriteFrame()->getRect(),
              stage::SpriteFrameCache::getInstance()->getSpriteFrameByName("c-115.png")->getRect());
    EXPECT_EQ(lowerC->getSpriteFrame()->getRect(),
              stage::SpriteFrameCache::getInstance()->getSpriteFrameByName("c-m-115.png")->getRect());
  }
  // The key is the digraph background itself, so its content is 100 wide.
  EXPECT_EQ(k->getContentSize().width, 100.f);
}

TEST_F(DigraphTest, OpacityReachesBothHalvesOnceAndTheBackgrounds) {
  LetterSprite* t = tile("ch");
  ASSERT_NE(t, nullptr);
  // Type 1 makes the lower-case container the visible one, so its halves are the ones drawn when
  // the tile is visited below.
  t->setLetterType(1);
  t->setOpacity(100);
  stage::Node* box = t->getChildByTag(LetterSprite::kLowerTag);
  for (stage::Node* half : box->getChildren()) EXPECT_EQ(half->getOpacity(), 100);
  EXPECT_EQ(t->getFond()->getOpacity(), 100);
  // This renderer just collects draw commands, so the opacity can be read as it would be drawn,
  // without a window. The list is read after endFrame.
  stage::Renderer collector;
  collector.beginFrame();
  t->visit(&collector, stage::AffineTransform::IDENTITY, 0);
  collector.endFrame();
  int halves = 0;
  for (const stage::DrawCommand& command : collector.getDrawList().commands) {
    for (stage::Node* half : box->getChildren()) {
      if (command.owner != half) continue;
      ++halves;
      // The container must not apply the opacity a second time on top of the halves' own. That
      // would give 100 x 100 / 255, about 39, and a letter much fainter than its background.
      EXPECT_EQ(command.color.a, 100);  // not 100 x 100 / 255
    }
    if (command.owner == t->getFond()) {
      EXPECT_EQ(command.color.a, 100);
    }
  }
  // The count keeps the loop above from passing with nothing drawn, and shows that each half is
  // drawn once.
  EXPECT_EQ(halves, 2);
}

// getLetter(true) gives the stored text whatever is shown. The other two follow the picture: the
// capital types 0 and 3 give upper case, with both characters of a digraph raised, and types 1 and
// 2 give the stored text. Type 4 shows no picture and also gives the stored text.
TEST_F(LetterSpriteTest, LetterTextFollowsTheCaseShown) {
  struct Case {
    const char* letter;
    int type;
    const char* stored;   // getLetter(true)
    const char* shownAs;  // getLetter(false) and getLetterWithCase()
  };
  const Case cases[] = {
      {"a", 0, "a", "A"},   {"a", 1, "a", "a"},   {"a", 2, "a", "a"},   {"a", 3, "a", "A"},   {"a", 4, "a", "a"},
      {"ch", 0, "ch", "CH"}, {"ch", 1, "ch", "ch"}, {"ch", 2, "ch", "ch"}, {"ch", 3, "ch", "CH"}, {"ch", 4, "ch", "ch"},
      {"\xC3\xA9", 0, "\xC3\xA9", "\xC3\x89"}, {"\xC3\xA9", 1, "\xC3\xA9", "\xC3\xA9"},
      {"\xC3\xA9", 3, "\xC3\xA9", "\xC3\x89"}, {"\xC3\xA9", 4, "\xC3\xA9", "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.type));
    LetterSprite* t = tile(c.letter);
    ASSERT_NE(t, nullptr);
    t->setLetterType(c.type);
    EXPECT_EQ(t->getLetter(true), c.stored);
    EXPECT_EQ(t->getLetter(false), c.shownAs);
    EXPECT_EQ(t->getLetterWithCase(), c.shownAs);
  }
}

// The two backgrounds differ in nothing but visibility, and exactly one of them is shown at a
// time.
TEST_F(LetterSpriteTest, SelectedBackgroundShowsTheSamePictureAndSwitchesBack) {
  LetterSprite* t = tile("m");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getFond()->getTextureRect(), t->getFondSelected()->getTextureRect());
  EXPECT_EQ(t->getFond()->getTexture(), t->getFondSelected()->getTexture());
  EXPECT_FALSE(t->isSelectedBackgroundVisible());
  t->showSelectedBackground(true);
  EXPECT_TRUE(t->isSelectedBackgroundVisible());
  EXPECT_FALSE(t->getFond()->isVisible());
  t->showSelectedBackground(false);
  EXPECT_FALSE(t->isSelectedBackgroundVisible());
  EXPECT_TRUE(t->getFond()->isVisible());
  // A key has neither: nothing to switch.
  LetterSprite* k = key("m");
  k->showSelectedBackground(true);
  // On a key the call is accepted but leaves no mark, so a later question still answers false.
  EXPECT_FALSE(k->isSelectedBackgroundVisible());
}

// A tile with a background child is measured by that child's content times that child's scale; a
// key by its own content times its own scale. At 0.9 the key is 80 x 0.9 = 72 high and the tile
// 115 x 0.9 = 103.5, although the tile itself is scaled to 0.5.
TEST_F(LetterSpriteTest, WidthsComeFromTheBackgroundOrTheTileAtItsScale) {
  for (float scale : {1.f, 0.9f}) {
    SCOPED_TRACE(scale);
    LetterSprite* k = key("m");  // the key is its XL background of 80
    k->setScale(scale);
    EXPECT_FLOAT_EQ(k->getLetterWidth(), k->getContentSize().width * scale);
    EXPECT_FLOAT_EQ(k->getLetterHeight(), 80.f * scale);
    LetterSprite* t = tile("m");
    t->getFond()->setScale(scale);
    t->setScale(0.5f);  // the tile's own scale does not count with a background
    EXPECT_FLOAT_EQ(t->getLetterWidth(), t->getFond()->getContentSize().width * scale);
    EXPECT_FLOAT_EQ(t->getLetterHeight(), 115.f * scale);
    // The letter alone: the shown picture, unscaled.
    t->setLetterType(1);
    EXPECT_EQ(t->getOnlyLetterWidth(), t->getChildByTag(LetterSprite::kLowerTag)->getContentSize().width);
    EXPECT_EQ(t->getOnlyLetterHeight(), 115.f);
  }
  // Without a picture of the type: the background's content, else the tile's.
  LetterSprite* t = tile("m");
  // No cursive picture is loaded here, so type 2 has nothing to measure and the background stands
  // in. The key below has no background child either and falls back on its own size.
  t->setLetterType(2);
  EXPECT_EQ(t->getOnlyLetterWidth(), t->getFond()->getContentSize().width);
  LetterSprite* k = key("m");
  k->setLetterType(3);
  EXPECT_EQ(k->getOnlyLetterWidth(), k->getContentSize().width);
  EXPECT_EQ(k->getOnlyLetterHeight(), 80.f);
}

TEST_F(LetterSpriteTest, ModesColourLettersAndTintOnlyTheTiles) {
  // The mode is written before the tiles are created, so they come up already coloured.
  setMode(1);
  LetterSprite* a = key("a");
  LetterSprite* ch = tile("ch");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(a->getColor(), stage::Color3B::BLACK);
  EXPECT_EQ(fragmentOf(a->getChildByTag(LetterSprite::kCapitalTag)), "AllYellowShader.fsh");
  EXPECT_EQ(fragmentOf(a->getChildByTag(LetterSprite::kLowerTag)), "AllYellowShader.fsh");
  // On a board tile the black goes to the two background children; on a key it goes to the node
  // itself. The letters are coloured by their shader instead.
  EXPECT_EQ(ch->getFond()->getColor(), stage::Color3B::BLACK);
  EXPECT_EQ(ch->getFondSelected()->getColor(), stage::Color3B::BLACK);
  for (stage::Node* half : ch->getChildByTag(LetterSprite::kLowerTag)->getChildren()) {
    EXPECT_EQ(fragmentOf(half), "AllRedShader.fsh");  // the digraph as a whole
  }
  // The tint stays on the key; its letter keeps its own colour.
  EXPECT_EQ(a->getChildByTag(LetterSprite::kCapitalTag)->getDisplayedColor(), stage::Color3B::WHITE);
  setMode(0);
  // The colours are worked out again from the stored mode. Going back to mode 0 has to undo both
  // parts, the black tint and the letter's shader.
  a->updateLetterColor();
  EXPECT_EQ(a->getColor(), stage::Color3B::WHITE);
  EXPECT_EQ(fragmentOf(a->getChildByTag(LetterSprite::kCapitalTag)), "AllOriginal.fsh");
}

TEST_F(LetterSpriteTest, WindowDrawsYellowAAndRedBOnBlackKeysInModeOne) {
  setMode(1);
  stage::Node* root = stage::Node::create();
  LetterSprite* a = key("a");
  LetterSprite* b = key("b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  a->setLetterType(1);
  b->setLetterType(1);
  // The keys stand on either side of x = 100, so the column of a pixel tells which key it belongs
  // to.
  a->setPosition(stage::Vec2(50, 50));
  b->setPosition(stage::Vec2(150, 50));
  root->addChild(a);
  root->addChild(b);
  const desktop::RgbaImage image = draw(root, 200, 100);
  int yellow = 0, red = 0, black = 0;
  for (int y = 15; y < 85; ++y) {
    for (int x = 10; x < 190; ++x) {
      const desktop::Rgba p = at(image, static_cast<float>(x), static_cast<float>(y));
      // A pixel of the right colour on the wrong side costs a thousand: 600 yellow pixels on the
      // left and a single one on the right give -400, and the check below fails.
      if (near(p, {255, 214, 0, 255}, 40)) yellow += x < 100 ? 1 : -1000;
      if (near(p, {226, 32, 38, 255}, 40)) red += x > 100 ? 1 : -1000;
      if (near(p, {0, 0, 0, 255}, 12)) ++black;
    }
  }
  EXPECT_GT(yellow, 100);
  EXPECT_GT(red, 100);
  EXPECT_GT(black, 3000);
}

TEST_F(LetterSpriteTest, RecordIsRetainedAndMayBeSetAgain) {
  LetterBO* r = record("a");
  LetterSprite* t = tile("a");
  t->setLetterBO(r);
  const unsigned int held = r->getReferenceCount();
  // Setting the record a tile already holds must leave the count as it was. An extra retain would
  // leak the record, and an extra release would free it too early.
  t->setLetterBO(r);  // the record it already holds
  EXPECT_EQ(r->getReferenceCount(), held);
  EXPECT_EQ(t->getLetterBO()->_letter, "a");
  t->setLetterBO(nullptr);
  EXPECT_EQ(t->getLetterBO(), nullptr);
  // A tile without a record answers with empty text, so callers need not check for the record
  // first.
  EXPECT_EQ(t->getLetter(true), "");
  EXPECT_EQ(t->getLetterWithCase(), "");
}

// Whatever the letter, the factory gives a tile with a width above zero. A missing picture is
// logged and the tile goes on without it; the size then comes from the background.
TEST_F(LetterSpriteTest, BadLettersStillMakeUsableSizedTiles) {
  struct Case {
    LetterBO* record;
    const char* log;
  };
  const Case cases[] = {
      {nullptr, "Error : impossible to add capital for "},
      {record(""), "Error : impossible to add capital for "},
      {record("\xE2\x82\xAC"), "Error : impossible to add capital for \xE2\x82\xAC"},  // no picture for the euro
      {record("abc"), ""},
      {record("\xC3"), "Error : impossible to add small for \xC3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record ? c.record->_letter : "null");
    logs.clear();
    LetterSprite* t = LetterSprite::createWithLetterBGSwitch(c.record, 1.f, 115, true);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->getLetterWidth(), 0.f);
    EXPECT_GT(t->getOnlyLetterWidth(), 0.f);
    // An empty log text means that no message is checked for that case, as with "abc" on a board
    // tile.
    if (*c.log) {
      EXPECT_EQ(logsContaining(c.log), 1);
    }
    // These calls have nothing to compare; they must simply work on tiles whose case images may be
    // missing.
    t->setLetterType(1);
    t->setOpacity(10);
    t->updateLetterColor();
  }
  logs.clear();
  LetterSprite* three = key("abc");
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(logsContaining("LetterSprite::initWithLetter:: error > 2 abc"), 1);
}

TEST_F(LetterSpriteTest, FactoryWithoutItsBasePictureGivesNull) {
  // This takes away every frame but no file. A one-letter key loses its base picture and gives
  // null, while the digraph key can still load its own, until the search paths are replaced
  // further down.
  stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
  EXPECT_EQ(key("a"), nullptr);
  EXPECT_EQ(logsContaining("  > LetterSprite::initWithLetter file error fond-80-M.png"), 1);
  EXPECT_EQ(LetterSprite::createWithLetterWithoutBackground(record("a"), 1.f, 115), nullptr);
  EXPECT_EQ(key("ch") != nullptr, true);  // a digraph's background is a file
  stage::FileUtils::getInstance()->setSearchPaths({"nowhere"});
  EXPECT_EQ(key("ch"), nullptr);
  EXPECT_EQ(logsContaining("  > LetterSprite::initWithLetter file error keyboard/fond-80-digraph.png"), 1);
  EXPECT_EQ(tile("a"), nullptr);
}

TEST_F(LetterSpriteTest, GroupsRetainTheirTilesInOrder) {
  LetterSprite* c = tile("c");
  LetterSprite* a = tile("a");
  LetterSprite* t = tile("t");
  VectorLetterSprite* word = nullptr;
  {
    stage::Vector<LetterSprite*> source{c, a, t};
    word = VectorLetterSprite::createVector(source);
    word->retain();
  }
  // The source vector has gone out of scope and the pool is emptied, so a count of 1 proves that
  // the group took its own reference to each tile.
  stage::AutoreleasePool::getInstance().clear();  // only the group holds them now
  ASSERT_EQ(word->_letters.size(), 3u);
  EXPECT_EQ(word->_letters.at(0)->getLetter(true), "c");
  EXPECT_EQ(word->_letters.at(2)->getLetter(true), "t");
  EXPECT_EQ(c->getReferenceCount(), 1u);
  // Given its own tiles, the group keeps them.
  word->initVector(word->_letters);
  ASSERT_EQ(word->_letters.size(), 3u);
  EXPECT_EQ(c->getReferenceCount(), 1u);
  EXPECT_EQ(word->_letters.at(1)->getLetter(true), "a");
  // The test takes a reference of its own first. Otherwise initEmpty would drop the last one, and
  // reading the count of c afterwards would touch a freed tile.
  c->retain();
  word->initEmpty();
  EXPECT_TRUE(word->_letters.empty());
  EXPECT_EQ(c->getReferenceCount(), 1u);
  c->release();
  // A null tile is not stored, so code that walks a group need not expect one.
  word->_letters.pushBack(nullptr);
  EXPECT_TRUE(word->_letters.empty());
  VectorLetterSprite* empty = VectorLetterSprite::createVectorEmpty();
  EXPECT_TRUE(empty->_letters.empty());
  word->release();
}

}  // namespace
