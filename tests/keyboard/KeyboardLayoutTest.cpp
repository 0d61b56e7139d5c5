// Where the four keyboards put their keys, and how big the keys are.
#include <cmath>
#include <map>

#include "KeyboardFixture.h"
#include "platform/engine/base/Log.h"

namespace {

using keyboardtest::KeyboardFixture;
using keyboardtest::TestView;

// ---- Key scale ----

struct ScaleCase {
  // Becomes the test's suffix through the name lambda at the end of the suite, so it can hold
  // letters, digits and underscores but no spaces, and must differ from the other cases' names.
  const char* name;
  float frameW, frameH, dpi;
  float expected;
};

class KeyScaleTest : public ::testing::TestWithParam<ScaleCase> {
 protected:
  // A member rather than a local, so the engine is up before the test body asks the director for
  // its view and stays up until the body ends.
  stage::harness::EngineHarness engine_;
};

TEST_P(KeyScaleTest, TheScreenGivesTheKeyScale) {
  const ScaleCase& c = GetParam();
  // The device is a singleton, so it is reset before the case and again after it. Without this,
  // one case's frame and DPI could carry over into the next.
  VQSingleton<VQDevice>::resetForTesting();
  stage::Director::getInstance()->getOpenGLView()->setDPI(c.dpi);
  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(stage::Size(c.frameW, c.frameH), true);
  // DesktopDefaultDpi, traced: a 1024 x 768 frame has a diagonal of 1280 pixels, and 1280 / 132 is
  // 9.7 inches, which counts as 9 and gives 0.88.
  EXPECT_NEAR(AbstractView::keyScaleForScreen(device->computeDiagonal(), device->getWinSize()), c.expected, 1e-5);
  VQSingleton<VQDevice>::resetForTesting();
}

// Diagonals are truncated to whole inches: 10.1 counts as 10, 5.9 as 5.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeyScaleTest,
    ::testing::Values(ScaleCase{"Tablet10Inch4by3", 2048, 1536, 2560.f / 10.1f, 0.85f},
                      ScaleCase{"Phone5_9Inch4by3", 1024, 768, 1280.f / 5.9f, 1.f},
                      ScaleCase{"DesktopDefaultDpi", 1024, 768, 132.f, 0.88f},
                      ScaleCase{"TwoByOneWhateverItsSize", 2048, 1024, 150.f, 0.75f},
                      ScaleCase{"TwoByOnePhone", 1280, 640, 320.f, 0.75f},
                      ScaleCase{"Screen30InchKeepsTheSmallestScale", 2560, 1920, 3200.f / 30.f, 0.6f},
                      ScaleCase{"DpiZeroKeepsTheSmallestScale", 1024, 768, 0.f, 0.6f}),
    [](const ::testing::TestParamInfo<ScaleCase>& param) { return std::string(param.param.name); });

// Calls the scale function directly with diagonals no device would report. Tiny and NaN diagonals
// both end at the upper bound 1, a huge one at the lower bound 0.6. A window of height 0 has no
// usable aspect ratio, and its 9 inches still give 0.88.
TEST(KeyScaleBoundsTest, NoScreenGrowsOrShrinksKeysPastTheirBounds) {
  EXPECT_FLOAT_EQ(AbstractView::keyScaleForScreen(2.f, stage::Size(1024, 768)), 1.f);
  EXPECT_FLOAT_EQ(AbstractView::keyScaleForScreen(1e9f, stage::Size(1024, 768)), 0.6f);
  EXPECT_FLOAT_EQ(AbstractView::keyScaleForScreen(std::nanf(""), stage::Size(1024, 768)), 1.f);
  EXPECT_FLOAT_EQ(AbstractView::keyScaleForScreen(9.f, stage::Size(1024, 0)), 0.88f);
}

// ---- Letter keyboard ----

struct Item {
  std::string name;
  float x, y, width;
};

// The letter keyboard's keys and the visible buttons, line by line from the
// top, left to right, with the widths the spacing counts.
std::vector<std::vector<Item>> letterLines(TestView* view) {
  std::vector<Item> items;
  // Index 0 is the letter keyboard. Its list holds letter keys but not caps, space or switch, so
  // those three are added separately below.
  for (LetterSprite* key : view->getLayoutedKeyboard(0)->_letters) {
    items.push_back({key->getLetterBO()->_letter, key->getPositionX(), key->getPositionY(),
                     key->getContentSize().width});
  }
  auto addButton = [&](const char* name, int tag, float width) {
    stage::Node* button = view->getBoard()->getChildByTag(tag);
    // A button that is absent or hidden takes no part in the line. This is how the expected lines
    // can list different buttons for different layouts.
    if (button != nullptr && button->isVisible()) {
      items.push_back({name, button->getPositionX(), button->getPositionY(), width});
    }
  };
  addButton("caps", AbstractView::kCapsLockTag, view->capsLockWidth());
  addButton("space", AbstractView::kSpaceTag, view->spaceWidth());
  addButton("switch", AbstractView::kKeyboardSwitchTag, view->switchWidth());
  // Groups the items by height in tenths of a unit, so tiny float differences do not normally
  // split a line. The descending order puts the top line first, because y grows upwards: the
  // alphabetical lines at 114.048 and 40.128 get the keys 1140 and 401.
  std::map<int, std::vector<Item>, std::greater<>> byLine;
  for (const Item& item : items) byLine[static_cast<int>(std::lround(item.y * 10))].push_back(item);
  std::vector<std::vector<Item>> lines;
  for (auto& [y, line] : byLine) {
    // Items were collected keys first and buttons last, so each line has to be sorted by x before
    // neighbours can be compared.
    std::sort(line.begin(), line.end(), [](const Item& a, const Item& b) { return a.x < b.x; });
    lines.push_back(line);
  }
  return lines;
}

struct LayoutCase {
  const char* name;
  bool qwerty;
  bool autoPlacement;
  std::vector<std::vector<std::string>> lines;  // "*" stands for any key
};

std::vector<std::string> keys(int count) { return std::vector<std::string>(static_cast<size_t>(count), "*"); }
// Builds an expected line of count unnamed keys followed by named buttons: keysThen(9, {"caps"})
// is nine "*" and then "caps", ten items in all.
std::vector<std::string> keysThen(int count, std::vector<std::string> buttons) {
  std::vector<std::string> line = keys(count);
  line.insert(line.end(), buttons.begin(), buttons.end());
  return line;
}

// Takes the engine, model and view from the fixture and only the parameter from gtest's interface
// class, so the layout cases run on the same bench as the plain tests.
class LetterKeyboardTest : public KeyboardFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LetterKeyboardTest, LinesFillTheWidthWithEqualGaps) {
  const LayoutCase& c = GetParam();
  TestView* view = open(c.qwerty, c.autoPlacement);
  // The key height at this scale, 70.4. The line heights below are multiples of it.
  const float g = 0.88f * 80.f;
  const float y1 = (c.qwerty ? 2.62f : 1.62f) * g;
  EXPECT_FLOAT_EQ(view->getKeyScale(), 0.88f);
  // The lower bound for letters is the top edge of the first key line, cut to an integer: 114.048
  // + 35.2 gives 149 for the alphabetical layout, 184.448 + 35.2 gives 219 for qwerty.
  EXPECT_EQ(view->minYForLetters(), static_cast<int>(y1 + g / 2.f));

  const std::vector<std::vector<Item>> lines = letterLines(view);
  // Fatal on purpose, like the size check inside the loop: the code after them indexes both tables
  // with the same l and i, and takes front() and back() of each line.
  ASSERT_EQ(lines.size(), c.lines.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    SCOPED_TRACE("line " + std::to_string(l + 1));
    const std::vector<Item>& line = lines[l];
    ASSERT_EQ(line.size(), c.lines[l].size());
    for (size_t i = 0; i < line.size(); ++i) {
      if (c.lines[l][i] == "*") {
        // A letter key's name is one byte long, which tells it apart from "caps", "space" and
        // "switch" without fixing which letter stands here.
        EXPECT_EQ(line[i].name.size(), 1u) << line[i].name;
      } else {
        EXPECT_EQ(line[i].name, c.lines[l][i]);
      }
      EXPECT_NEAR(line[i].y, y1 - 1.05f * g * static_cast<float>(l), 0.01);
    }
    // Half a gap at each end, a whole one between neighbours.
    const float gap = 2.f * (line.front().x - line.front().width / 2.f);
    // Rules out a line of touching items, which would satisfy the equal-gap checks below with a
    // gap of 0.
    EXPECT_GT(gap, 0.f);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      // Compares edges, not centres, because the widths may differ. With half a gap at both ends,
      // n items share n gaps, so the gap is (1024 - sum of widths) / n: ten items 90 wide would
      // get 12.4.
      EXPECT_NEAR((line[i + 1].x - line[i + 1].width / 2.f) - (line[i].x + line[i].width / 2.f), gap, 0.01)
          << line[i].name << " " << line[i + 1].name;
    }
    EXPECT_NEAR(line.back().x + line.back().width / 2.f, 1024.f - gap / 2.f, 0.01);
  }
  // The keys of the other keyboards are hidden.
  for (LetterSprite* key : view->getLayoutedKeyboard(0)->_letters) EXPECT_TRUE(key->isVisible());
  // The other three keyboards are already laid out at this point, so their keys exist and have to
  // be hidden one by one.
  for (int k = 1; k < 4; ++k) {
    for (LetterSprite* key : view->getLayoutedKeyboard(k)->_letters) EXPECT_FALSE(key->isVisible());
  }
}

// The alphabetical lines hold 14 + 12 = 26 letters. The qwerty lines hold 10 + 9 + 9 = 28 keys,
// the 26 letters plus the apostrophe and the full stop. Auto placement changes the qwerty layout
// alone, where it brings in the space button.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LetterKeyboardTest,
    ::testing::Values(
        LayoutCase{"Alphabetical", false, true, {keys(14), keysThen(12, {"switch"})}},
        LayoutCase{"AlphabeticalWithoutAutoPlacement", false, false, {keys(14), keysThen(12, {"switch"})}},
        LayoutCase{"Qwerty", true, false, {keys(10), keysThen(9, {"caps"}), keysThen(9, {"switch"})}},
        LayoutCase{"QwertyWithAutoPlacement", true, true,
                   {keys(10), keysThen(9, {"caps"}), keysThen(9, {"space", "switch"})}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST_F(KeyboardFixture, AlphabeticalRowsAreInAlphabetOrder) {
  TestView* view = open(false, true);
  const std::vector<std::vector<Item>> lines = letterLines(view);
  ASSERT_EQ(lines.size(), 2u);
  std::string first, second;
  for (const Item& item : lines[0]) first += item.name;
  // The switch is written as "|" so that its place at the end of the line can be checked in the
  // same string as the letters.
  for (const Item& item : lines[1]) second += item.name == "switch" ? "|" : item.name;
  EXPECT_EQ(first, "abcdefghijklmn");
  EXPECT_EQ(second, "opqrstuvwxyz|");
}

TEST_F(KeyboardFixture, QwertyRowsFollowTheTypewriter) {
  TestView* view = open(true, true);
  // Checks the order of the key list, not positions. The rows follow one another in it, and the
  // apostrophe and full stop come after "m".
  EXPECT_EQ(lettersOf(view->getLayoutedKeyboard(0)),
            (std::vector<std::string>{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f",
                                      "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m", "'", "."}));
}

TEST_F(KeyboardFixture, MissingLettersMoveTheLaterKeysForward) {
  // No "c", no "f": line 1 ends after the 14th key found, "q".
  useLetters({"a", "b", "d", "e", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
              "v", "w", "x", "y", "z"});
  // The letters file has to be in place before this call, since open loads the model through
  // initAll.
  TestView* view = open(false, true);
  const std::vector<std::vector<Item>> lines = letterLines(view);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 14u);
  EXPECT_EQ(lines[0].back().name, "p");
  // Line 2 falls short of its end: its gap stays 0, its keys and the switch
  // touch one another from the left edge.
  ASSERT_EQ(lines[1].size(), 11u);
  EXPECT_NEAR(lines[1].front().x - lines[1].front().width / 2.f, 0.f, 0.01);
  for (size_t i = 0; i + 1 < lines[1].size(); ++i) {
    EXPECT_NEAR(lines[1][i + 1].x - lines[1][i + 1].width / 2.f, lines[1][i].x + lines[1][i].width / 2.f, 0.01);
  }
  EXPECT_EQ(lines[1].back().name, "switch");
}

TEST_F(KeyboardFixture, AnEntryNoKeyboardNamesGetsAKeyThatNoLayoutMoves) {
  useLetters({"a", "b", "c", "é"});
  TestView* view = open(false, true);
  LetterSprite* accented = keyOf(view, "é");
  ASSERT_NE(accented, nullptr);
  // The place and visibility are taken after the opening layout, then compared after a change of
  // letter case and a keyboard switch, the two events that lay out or show keys again.
  const stage::Vec2 before = accented->getPosition();
  const bool visible = accented->isVisible();
  view->modelChanged(AppConstants::TTSNOTIF_LETTER_TYPE);
  view->keyboardSwitchCallback();
  EXPECT_EQ(accented->getPosition(), before);
  EXPECT_EQ(accented->isVisible(), visible);
}

TEST_F(KeyboardFixture, LettersListWithoutLetterKeysLeavesTheKeyboardsEmpty) {
  useLetters({"1", "2", "ch", "ai"});
  TestView* view = open(false, true);
  // Each of the four entries gets a key, yet no keyboard takes one. Even "ch" and "ai" stay out of
  // the digraph keyboards when the letter keyboard has no key.
  EXPECT_EQ(view->keys().size(), 4u);
  // The four keyboards must exist even when empty, because the loop below reads each one's list.
  ASSERT_EQ(view->keyboardCount(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(view->getLayoutedKeyboard(k)->_letters.empty()) << k;
  // The reset lays out twice (new keys, then their case): one line each.
  EXPECT_EQ(logsContaining("AbstractView::layoutLetters::Error: no key for the letter keyboard"), 2);
  // The switch still answers, with nothing to show.
  view->keyboardSwitchCallback();
  EXPECT_EQ(view->getCurrentKeyboard(), 1);
}

TEST_F(KeyboardFixture, LettersListWithoutSignsLeavesTheSecondKeyboardEmpty) {
  // The plain alphabet plus three digraphs, with no digit or sign. An empty second keyboard is
  // logged but, unlike an empty letter keyboard, does not keep the digraph keyboards from being
  // filled.
  std::vector<std::string> letters = AbstractView::getAlphabet();
  letters.insert(letters.end(), {"ch", "sh", "ai"});
  useLetters(letters);
  TestView* view = open(false, true);
  EXPECT_TRUE(view->getLayoutedKeyboard(1)->_letters.empty());
  EXPECT_EQ(logsContaining("AbstractView::layoutSecondKeyboard::Error: no key for the second keyboard"), 2);
  EXPECT_EQ(lettersOf(view->getLayoutedKeyboard(2)), (std::vector<std::string>{"ch", "sh"}));
  EXPECT_EQ(lettersOf(view->getLayoutedKeyboard(3)), (std::vector<std::string>{"ai"}));
}

TEST_F(KeyboardFixture, WithoutTheAlphabetThereAreRecordsButNoKeysOrButtons) {
  TestView* view = open(false, true, false);
  // One record for each entry of the model's dictionary is made even when the view shows no
  // alphabet. What is left out is the keys, the keyboards and the three buttons.
  EXPECT_EQ(view->records().size(), model()->getLetterDict().size());
  EXPECT_TRUE(view->keys().empty());
  EXPECT_EQ(view->keyboardCount(), 0u);
  for (int tag : {AbstractView::kCapsLockTag, AbstractView::kSpaceTag, AbstractView::kKeyboardSwitchTag}) {
    EXPECT_EQ(boardChild(view, tag), nullptr) << tag;
  }
  // With no keyboards at all the switch must leave the index at 0. With four empty ones, as in the
  // test of a list without letter keys, it still moves on to 1.
  view->keyboardSwitchCallback();
  EXPECT_EQ(view->getCurrentKeyboard(), 0);
}

// ---- Second keyboard ----

std::map<std::string, LetterSprite*> byLetter(VectorLetterSprite* keys) {
  std::map<std::string, LetterSprite*> found;
  // A letter that occurred twice would keep its last key here, so tests that care about duplicates
  // compare the full list with lettersOf as well.
  for (LetterSprite* key : keys->_letters) found[key->getLetterBO()->_letter] = key;
  return found;
}

TEST_F(KeyboardFixture, AlphabeticalSecondKeyboardHasOneDashBetweenQuestionMarkAndPlus) {
  TestView* view = open(false, true);
  VectorLetterSprite* second = view->getLayoutedKeyboard(1);
  EXPECT_EQ(lettersOf(second), (std::vector<std::string>{"0", "1", "2", "3", "4", ".", "'", "-", "5", "6", "7",
                                                           "8", "9", "?", "+", "="}));
  auto keys = byLetter(second);
  LetterSprite* dash = keys.at("-");
  const float w = [](LetterSprite* k) { return k->getContentSize().width; }(dash);
  // Line 2, touching "?" on its left and "+" on its right.
  EXPECT_FLOAT_EQ(dash->getPositionY(), keys.at("?")->getPositionY());
  // Two touching keys have their centres half of each width apart, so the expected distance is the
  // sum of the two half widths.
  EXPECT_NEAR(dash->getPositionX(), keys.at("?")->getPositionX() + keys.at("?")->getContentSize().width / 2 + w / 2,
              0.01);
  EXPECT_NEAR(keys.at("+")->getPositionX(), dash->getPositionX() + w / 2 + keys.at("+")->getContentSize().width / 2,
              0.01);
  // Line 1 ends at "'": nothing stands where the dash stood first.
  LetterSprite* apostrophe = keys.at("'");
  for (LetterSprite* key : second->_letters) {
    if (key->getPositionY() == apostrophe->getPositionY()) {
      EXPECT_LE(key->getPositionX(), apostrophe->getPositionX());
    }
  }
}

TEST_F(KeyboardFixture, SecondKeyboardLinesStartAtTheMarginWithASpacerOfOneKey) {
  TestView* view = open(true, true);
  auto keys = byLetter(view->getLayoutedKeyboard(1));
  const float g = 0.88f * 80.f, y1 = 2.62f * g;
  auto width = [&](const char* letter) { return keys.at(letter)->getContentSize().width; };
  // The widest line, "5" to "9", a spacer as wide as "9", "+" and "=",
  // leaves far more than 60: the margin is 20.
  const float margin = 20.f;
  // Positions are key centres, so a line that starts at the margin has its first key at 20 plus
  // half that key's width.
  EXPECT_NEAR(keys.at("0")->getPositionX(), margin + width("0") / 2, 0.01);
  EXPECT_NEAR(keys.at("5")->getPositionX(), margin + width("5") / 2, 0.01);
  EXPECT_FLOAT_EQ(keys.at("0")->getPositionY(), y1);
  // Lines are one full key height apart here, 70.4, not the 1.05 key heights of the letter and
  // digraph keyboards.
  EXPECT_FLOAT_EQ(keys.at("5")->getPositionY(), y1 - g);
  // After the spacer the next key stands one "4" further.
  const float touching = keys.at("4")->getPositionX() + width("4") / 2 + width("-") / 2;
  // Counted from the centre of "4", the dash stands one width of "4" plus half its own width
  // further right. With both keys 60 wide that is 60 + 30 = 90, which leaves 30 open between them.
  EXPECT_NEAR(keys.at("-")->getPositionX(), touching + width("4") / 2, 0.01);
  // The keyboard is placed and scaled while it is still hidden, so switching to it later has
  // positions to show.
  for (LetterSprite* key : view->getLayoutedKeyboard(1)->_letters) {
    EXPECT_FALSE(key->isVisible());
    EXPECT_FLOAT_EQ(key->getScale(), 0.88f);
  }
}

TEST_F(KeyboardFixture, SecondKeyboardStandsUnderTheGridWhenTheViewHasOne) {
  TestView* view = open(true, true);
  view->grid = 400.f;
  view->setMenuBarHeight(60.f);
  // Setting the grid and menu bar heights moves nothing by itself. This notification makes the
  // view lay out its keys again with the new values.
  view->modelChanged(AppConstants::TTSNOTIF_LETTER_TYPE);
  auto keys = byLetter(view->getLayoutedKeyboard(1));
  const float k = 0.88f * 80.f, g = k, h = 460.f, n = 2.f;
  const float first = 768.f - h - k / 2.f;
  const float lineGap = (768.f - h - n * k) / n;
  EXPECT_NEAR(keys.at("0")->getPositionY(), first, 0.01);
  EXPECT_NEAR(keys.at("5")->getPositionY(), first - lineGap - g, 0.01);
}

// ---- Digraph keyboards ----

TEST_F(KeyboardFixture, DigraphKeyboardsHoldTheirKeysInListOrderAtFourFifthsOfTheKeyScale) {
  TestView* view = open(false, true);
  EXPECT_EQ(lettersOf(view->getLayoutedKeyboard(2)),
            (std::vector<std::string>{"ch", "sh", "th", "qu", "sc", "ck", "wh", "ph", "gn", "kn", "ng"}));
  EXPECT_EQ(lettersOf(view->getLayoutedKeyboard(3)),
            (std::vector<std::string>{"ai", "ay", "ei", "ea", "ee", "ie", "ey", "au", "aw", "eu", "ew", "ue", "oo",
                                      "ou", "ow", "oa", "oi", "oy"}));
  const float g = 0.88f * 80.f;
  for (int k : {2, 3}) {
    // The height of the first key starts the walk. From here on a key lower than y marks the start
    // of a new line.
    float previousRight = 0.f, y = view->getLayoutedKeyboard(k)->_letters.at(0)->getPositionY();
    bool lineStart = true;
    for (LetterSprite* key : view->getLayoutedKeyboard(k)->_letters) {
      SCOPED_TRACE(key->getLetterBO()->_letter);
      EXPECT_FLOAT_EQ(key->getScale(), 0.88f * 0.8f);
      EXPECT_FALSE(key->isVisible());
      // Uses the bounding box, which includes the key's own scale of 0.704, because these keys are
      // smaller than those of the other keyboards.
      const float w = key->getBoundingBox().size.width;
      if (key->getPositionY() < y - 0.01f) {
        EXPECT_NEAR(key->getPositionY(), y - 1.05f * g, 0.01);
        y = key->getPositionY();
        lineStart = true;
      }
      const float left = key->getPositionX() - w / 2.f;
      if (lineStart) {
        // The vowel lines and the consonants' first line start at the edge.
        if (k == 3 || key->getLetterBO()->_letter == "ch") {
          EXPECT_NEAR(left, 0.f, 0.01);
        }
      } else {
        // Neighbours on a line keep at least 1 unit between them. The 0.01 allows for float
        // rounding.
        EXPECT_GE(left, previousRight + 1.f - 0.01f);
      }
      EXPECT_LE(key->getPositionX() + w / 2.f, 1024.f);
      previousRight = key->getPositionX() + w / 2.f;
      lineStart = false;
    }
  }
}

struct DigraphLinesCase {
  const char* name;
  bool qwerty;
  // Height of the first line's centre for each digraph keyboard, so 1.62 means 1.62 x 70.4 =
  // 114.048.
  float consonantsY, vowelsY;  // first lines, in key heights g
};

class DigraphLinesTest : public KeyboardFixture, public ::testing::WithParamInterface<DigraphLinesCase> {};

// The digraph keyboards start on the letter keyboard's first line, unless
// their last line would fall off the screen: the vowels' three lines under
// the alphabetical layout's first line move up until the last stands whole.
TEST_P(DigraphLinesTest, EveryDigraphKeyStandsWholeOnTheScreen) {
  const DigraphLinesCase& c = GetParam();
  TestView* view = open(c.qwerty, true);
  const float g = 0.88f * 80.f;
  EXPECT_NEAR(view->getLayoutedKeyboard(2)->_letters.at(0)->getPositionY(), c.consonantsY * g, 0.01);
  // Starting at 1.62, three vowel lines would end at 1.62 - 2.1 = -0.48 key heights, below the
  // screen, so they move up to 2.55. Under qwerty they end at 2.62 - 2.1 = 0.52, above the limit
  // of 0.45, and stay where they are.
  EXPECT_NEAR(view->getLayoutedKeyboard(3)->_letters.at(0)->getPositionY(), c.vowelsY * g, 0.01);
  for (int k : {2, 3}) {
    for (LetterSprite* key : view->getLayoutedKeyboard(k)->_letters) {
      // The lowest edge allowed is 0.05 key heights, 3.52 units above the bottom of the screen.
      EXPECT_GE(key->getBoundingBox().getMinY(), 0.05f * g - 0.01f) << key->getLetterBO()->_letter;
    }
  }
}

// Vowels under the alphabetical layout: last line at 0.4 g + 0.05 g, two
// line steps of 1.05 g above it.
INSTANTIATE_TEST_SUITE_P(Layouts, DigraphLinesTest,
                         ::testing::Values(DigraphLinesCase{"Alphabetical", false, 1.62f, 0.45f + 2.1f},
                                           DigraphLinesCase{"Qwerty", true, 2.62f, 2.62f}),
                         [](const ::testing::TestParamInfo<DigraphLinesCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(KeyboardFixture, TwoSpacersInARowMoveTheNextKeyByOneKeyWidth) {
  TestView* view = open(false, true);
  VectorLetterSprite* touching = view->genericDigraphLayout({"ch", "sh"}, 100.f, 70.f, 1.f, true);
  // Read out as plain numbers before the next call, which places the keys for the same letters
  // again.
  const float touchingX = touching->_letters.at(1)->getPositionX();
  const float w = touching->_letters.at(0)->getBoundingBox().size.width;
  VectorLetterSprite* spaced = view->genericDigraphLayout({"ch", "spacer", "spacer", "sh"}, 100.f, 70.f, 1.f, true);
  // Two spacers add up to one key width, so each one counts for half a width.
  EXPECT_NEAR(spaced->_letters.at(1)->getPositionX(), touchingX + w, 0.01);
  // A name without a key places nothing and moves nothing.
  VectorLetterSprite* missing = view->genericDigraphLayout({"ch", "zz", "sh"}, 100.f, 70.f, 1.f, true);
  EXPECT_EQ(missing->_letters.size(), 2u);
  EXPECT_NEAR(missing->_letters.at(1)->getPositionX(), touchingX, 0.01);
}

}  // namespace
