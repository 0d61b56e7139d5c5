// The keyboard switch, caps lock and space, the letter records and sounds,
// the background, and going home.
#include "KeyboardFixture.h"
#include "Board/LetterHelper.h"
#include "Model/UserException.h"
#include "Screens/SceneFactory.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/Texture2D.h"
#include "platform/host/desktop/audio/AudioCodec.h"

namespace {

using keyboardtest::KeyboardFixture;
using keyboardtest::TestView;

// Gives the path of the picture on the switch button, cut to start at its last "keyboard/" folder
// so that the tests don't depend on where the resources lie: "/res/keyboard/keyboard-numbers.png"
// becomes "keyboard/keyboard-numbers.png". The picture is the button's first child. A missing
// button, child or texture gives an empty string, which then fails the comparison instead of
// crashing; a path without the folder comes back whole.
std::string switchIcon(AbstractView* view) {
  VQButton* button = view->getKeyboardSwitchSprite();
  if (button == nullptr || button->getChildren().empty()) return "";
  auto* icon = dynamic_cast<stage::Sprite*>(button->getChildren().front());
  if (icon == nullptr || icon->getTexture() == nullptr) return "";
  const std::string& path = icon->getTexture()->getPath();
  const size_t folder = path.rfind("keyboard/");
  return folder == std::string::npos ? path : path.substr(folder);
}

// ---- Keyboard switch ----

TEST(KeyboardOrderTest, TheSwitchCyclesWithAndWithoutDigraphKeyboards) {
  // With digraph keyboards the cycle is 0, 1, 2, 3 and back to 0; without them it is just 0 and 1.
  // A number outside the cycle in use, such as 3 without digraphs or 7, leads back to 0.
  EXPECT_EQ(AbstractView::nextKeyboardAfter(0, true), 1);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(1, true), 2);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(2, true), 3);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(3, true), 0);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(0, false), 1);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(1, false), 0);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(3, false), 0);
  EXPECT_EQ(AbstractView::nextKeyboardAfter(7, true), 0);
}

TEST_F(KeyboardFixture, EachTapOnTheSwitchShowsTheNextKeyboardAndTheIconOfTheOneAfter) {
  TestView* view = open(true, true);
  struct Step {
    int keyboard;
    const char* icon;
    bool capsVisible;
  };
  // Each row holds the state after one more tap, starting from keyboard 0. The icon announces the
  // keyboard that the next tap will bring, so the row for keyboard 1 has the consonant icon of
  // keyboard 2. Caps lock belongs to keyboard 0 alone.
  const Step steps[] = {{1, "keyboard/keyboard-digraph-consonant.png", false},
                        {2, "keyboard/keyboard-digraph-vowel.png", false},
                        {3, "keyboard/keyboard-normal.png", false},
                        {0, "keyboard/keyboard-numbers.png", true}};
  EXPECT_EQ(switchIcon(view), "keyboard/keyboard-numbers.png");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keyboard);
    tap(view->getKeyboardSwitchSprite());
    EXPECT_EQ(view->getCurrentKeyboard(), step.keyboard);
    EXPECT_EQ(view->isSecondKeyboardShown(), step.keyboard == 1);
    // The layout lists its letters in its own order, while the visible keys are compared in the
    // order of the view's sprite list. The expected letters are therefore picked out in sprite
    // order, so that only a wrong set of keys fails the check.
    EXPECT_EQ(visibleLetters(view), [&] {
      std::vector<std::string> shown = lettersOf(view->getLayoutedKeyboard(step.keyboard));
      std::vector<std::string> inListOrder;
      for (LetterSprite* key : view->getLetterSprites()) {
        const std::string& letter = key->getLetterBO()->_letter;
        if (std::find(shown.begin(), shown.end(), letter) != shown.end()) inListOrder.push_back(letter);
      }
      return inListOrder;
    }());
    EXPECT_EQ(switchIcon(view), step.icon);
    EXPECT_EQ(boardChild(view, AbstractView::kCapsLockTag)->isVisible(), step.capsVisible);
    // The icons may differ in size, so the width the view reports has to match the button again
    // after each change.
    EXPECT_FLOAT_EQ(view->switchWidth(), view->getKeyboardSwitchSprite()->getContentSize().width);
    // A press does not give the switch back a scale of its own.
    EXPECT_FLOAT_EQ(view->getKeyboardSwitchSprite()->getScale(), view->getKeyScale());
  }
}

TEST_F(KeyboardFixture, TheAlphabeticalLayoutNeverShowsCapsLock) {
  TestView* view = open(false, true);
  // Four switches pass through keyboards 1, 2, 3 and 0, so keyboard 0 is checked too, the one
  // where the other layout shows caps lock.
  for (int i = 0; i < 4; ++i) {
    view->keyboardSwitchCallback();
    EXPECT_FALSE(boardChild(view, AbstractView::kCapsLockTag)->isVisible());
    EXPECT_FALSE(boardChild(view, AbstractView::kSpaceTag)->isVisible());
  }
}

TEST_F(KeyboardFixture, TheSwitchClosesTheHelpFirstAndStillSwitches) {
  TestView* view = open(false, true);
  view->setHelpShown(true);
  tap(view->getKeyboardSwitchSprite());
  // One hide was counted, and the same tap also went on from keyboard 0 to 1.
  EXPECT_EQ(view->hidden, 1);
  EXPECT_EQ(view->getCurrentKeyboard(), 1);
}

TEST_F(KeyboardFixture, ANewLayoutKeepsTheKeyboardOnScreen) {
  TestView* view = open(false, true);
  view->keyboardSwitchCallback();
  view->keyboardSwitchCallback();
  ASSERT_EQ(view->getCurrentKeyboard(), 2);
  const std::vector<std::string> consonants = lettersOf(view->getLayoutedKeyboard(2));
  // Both events make a new layout while keyboard 2 is shown. The number, the visible keys and the
  // icon, which points to keyboard 3, must all survive it; falling back to keyboard 0 would
  // interrupt the player.
  for (const char* event : {AppConstants::TTSNOTIF_LETTER_TYPE, AppConstants::TTSNOTIF_RESET_GAME}) {
    SCOPED_TRACE(event);
    view->modelChanged(event);
    EXPECT_EQ(view->getCurrentKeyboard(), 2);
    EXPECT_EQ(visibleLetters(view), consonants);
    EXPECT_EQ(switchIcon(view), "keyboard/keyboard-digraph-vowel.png");
  }
}

TEST_F(KeyboardFixture, ASwitchBeforeAnyLayoutIsLoggedAndChangesNothing) {
  // The model is ready, but the view has had no reset event and so has no layouts to switch
  // between. The switch must then stay at 0 and log one error; the check matches the wording of
  // that message.
  EXPECT_TRUE(model()->initAll());
  TestView* view = TestView::create();
  ASSERT_NE(view, nullptr);
  view->keyboardSwitchCallback();
  EXPECT_EQ(view->getCurrentKeyboard(), 0);
  EXPECT_EQ(logsContaining("VQError::AbstractView::keyboardSwitchCallback _keyboard2LayoutedLetters is empty"), 1);
}

TEST_F(KeyboardFixture, KeysExistOnlyAfterTheReset) {
  EXPECT_TRUE(model()->initAll());
  TestView* view = TestView::create();
  // Neither a new letter type nor a new voice may create keys before the first reset, which then
  // makes one for each entry of the letter dictionary.
  view->modelChanged(AppConstants::TTSNOTIF_LETTER_TYPE);
  view->modelChanged(AppConstants::TTSNOTIF_VOICE);
  EXPECT_TRUE(view->keys().empty());
  view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
  EXPECT_EQ(view->keys().size(), model()->getLetterDict().size());
  // A second reset makes them anew, without leaving the old ones behind.
  view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
  size_t keysOnBoard = 0;
  // Counts the sprites on the board itself, since the size of keys() alone would not show old keys
  // that were still attached to it.
  for (stage::Node* child : view->getBoard()->getChildren()) keysOnBoard += dynamic_cast<LetterSprite*>(child) ? 1 : 0;
  EXPECT_EQ(keysOnBoard, model()->getLetterDict().size());
}

// ---- Caps lock ----

TEST_F(KeyboardFixture, CapsLockSwapsCapitalAndLowerCaseOfTheSameKind) {
  TestView* view = open(true, true);
  struct Case {
    LetterType before, after;
  };
  // Case changes but the writing style stays: print goes to print and cursive to cursive. Without
  // a letter type there is nothing to swap, so the tap changes nothing.
  const Case cases[] = {{kLetterLowerCase, kLetterCapital},
                        {kLetterCapital, kLetterLowerCase},
                        {kLetterCapitalCursive, kLetterLowerCursive},
                        {kLetterLowerCursive, kLetterCapitalCursive},
                        {kLetterNone, kLetterNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    model()->setLetterType(c.before);
    tap(boardChild(view, AbstractView::kCapsLockTag));
    EXPECT_EQ(model()->getLetterType(), c.after);
    // The model's event re-cased the keys.
    EXPECT_EQ(keyOf(view, "a")->getCurrentLetterType(), c.after);
  }
}

TEST_F(KeyboardFixture, CapsLockIsOnForCapitalLetters) {
  TestView* view = open(true, true);
  struct Case {
    LetterType type;
    bool on;
  };
  const Case cases[] = {{kLetterCapital, true},
                        {kLetterLowerCase, false},
                        {kLetterCapitalCursive, true},
                        {kLetterLowerCursive, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Setting the type on the model is enough: the button follows through the model's event,
    // without a call to the view.
    model()->setLetterType(c.type);
    auto* caps = dynamic_cast<VQTwoStateButton*>(boardChild(view, AbstractView::kCapsLockTag));
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(caps->isTwoStateSelected(), c.on);
    EXPECT_FLOAT_EQ(caps->getScale(), view->getKeyScale());
  }
  // No case at all leaves the button as it was.
  model()->setLetterType(kLetterNone);
  auto* caps = dynamic_cast<VQTwoStateButton*>(boardChild(view, AbstractView::kCapsLockTag));
  // Tried with both states, because an update that forced one fixed state would pass if only that
  // state were checked.
  view->setCapslockSelected(true);
  view->updateCapslockState();
  EXPECT_TRUE(caps->isTwoStateSelected());
  view->setCapslockSelected(false);
  view->updateCapslockState();
  EXPECT_FALSE(caps->isTwoStateSelected());
}

TEST_F(KeyboardFixture, CapsLockClosesTheHelpFirst) {
  TestView* view = open(true, true);
  model()->setLetterType(kLetterLowerCase);
  view->setHelpShown(true);
  // Lower case is set beforehand so that the change to capitals shows the callback did its work
  // after closing the help.
  view->capslockCallback();
  EXPECT_EQ(view->hidden, 1);
  EXPECT_EQ(model()->getLetterType(), kLetterCapital);
}

// ---- Letter records ----

TEST_F(KeyboardFixture, LettersMatchRecordsIgnoringCase) {
  TestView* view = open(false, true);
  // The records hold lower-case letters, and "B" and "Ch" find them all the same. Only case is
  // ignored, not accents: "é" has no record and gives null rather than the one for "e".
  ASSERT_NE(view->getLetterBO("B"), nullptr);
  EXPECT_EQ(view->getLetterBO("B")->_letter, "b");
  EXPECT_EQ(view->getLetterBO("Ch")->_letter, "ch");
  EXPECT_EQ(view->getLetterBO("é"), nullptr);
  EXPECT_EQ(view->records().at(0)->_imageName, "a.png");

  struct Case {
    const char* text;
    bool phonic;
  };
  // Digits and punctuation are never phonics, even as entries of the list.
  const Case cases[] = {{"a", true}, {"A", true}, {"ch", true}, {"OU", true}, {"'", true}, {"-", true},
                        {"3", false}, {"?", false}, {".", false}, {"xyz", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(view->isAPhonic(c.text), c.phonic) << c.text;
  // True only for a single digit: "12" fails by its length and "a" by not being a digit.
  EXPECT_TRUE(AbstractView::isOneLetterNumber("7"));
  EXPECT_FALSE(AbstractView::isOneLetterNumber("12"));
  EXPECT_FALSE(AbstractView::isOneLetterNumber("a"));
}

TEST_F(KeyboardFixture, ATileGoesBackToTheKeyOfItsLetter) {
  TestView* view = open(false, true);
  LetterSprite* tile = LetterSprite::createWithLetter(LetterBO::create("B", "B.png"), 1.f, 80);
  ASSERT_NE(tile, nullptr);
  // Put well away from the keys, so that returning the tile's own position could not pass for the
  // key's.
  tile->setPosition(500, 500);
  EXPECT_EQ(view->letterPositionInAlphabet(tile), keyOf(view, "b")->getPosition());
  LetterSprite* stranger = LetterSprite::createWithLetter(LetterBO::create("é", "é.png"), 1.f, 80);
  // A letter without a key may also fail to get a sprite, so this part runs only if one was made.
  // Such a tile has nowhere to go back to and keeps its place.
  if (stranger != nullptr) {
    stranger->setPosition(12, 34);
    EXPECT_EQ(view->letterPositionInAlphabet(stranger), stage::Vec2(12, 34));
  }
  // A null tile gives the origin and one log line instead of a crash.
  EXPECT_EQ(view->letterPositionInAlphabet(nullptr), stage::Vec2(0, 0));
  EXPECT_EQ(logsContaining("AbstractView::letterPositionInAlphabet > p_letter nullptr"), 1);
}

// ---- Sounds ----

TEST_F(KeyboardFixture, ALetterPlaysItsRecordingElseItsSoundFile) {
  TestView* view = open(false, true);
  // The user recorded "b".
  const std::string recording = VQDevice::getInstance()->getUserRoot() + "b.3gp";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // recording is complete before anything looks for it.
  std::ofstream(recording) << "sound";
  model()->addUserException(UserException::create("b", "", true));
  // Forgets the calls made so far, so that the list read below starts with the first playPhonic.
  host.clearCalls();
  engine.clock().setMonotonic(50.0);
  view->playPhonic("b");
  // A sound file need not bear the letters' own name: "ph" plays the file of "f". The capital "A"
  // uses the lower-case file.
  engine.clock().setMonotonic(52.0);
  view->playPhonic("ph");
  view->playPhonic("A");
  // A letter without a sound file is only asked of the host, which plays
  // nothing.
  view->playPhonic("zz");
  const auto played = host.callsTo(host::methods::kPlaySound);
  // Fatal on purpose, since the checks below index the list up to 3.
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(host::asText(played[3].args.at(1)), "base/element/zz-eng.3gp");
  // Arguments: the activity, the path, the volume, two flags.
  EXPECT_EQ(host::asText(played[0].args.at(1)), recording);
  EXPECT_EQ(host::asText(played[1].args.at(1)), "base/element/f-eng.3gp");
  EXPECT_DOUBLE_EQ(host::asReal(played[1].args.at(2)), 1.0);
  EXPECT_EQ(host::asText(played[2].args.at(1)), "base/element/a-eng.3gp");
}

TEST_F(KeyboardFixture, EveryPhonicOfTheLettersListHasASoundFile) {
  TestView* view = open(false, true);
  for (LetterBO* record : view->records()) {
    // Digits and punctuation stand in the list too but are no phonics, so no sound file is asked
    // of them.
    if (!view->isAPhonic(record->_letter)) continue;
    // File names carry no accents, so the letter is stripped of them before its path is built.
    const std::string file = "base/element/" + LetterHelper::accentRemover(record->_letter) + "-eng.3gp";
    const std::string path = stage::FileUtils::getInstance()->fullPathForFilename(file);
    // Stops the test here, because the duration below can't be read without a path.
    ASSERT_FALSE(path.empty()) << file;
    // Spoken, not silent: between a short stop and a slow word.
    const int64_t ms = host::audioFileDurationMs(path);
    EXPECT_GE(ms, 150) << file;
    EXPECT_LE(ms, 2000) << file;
  }
}

// ---- Background ----

TEST_F(KeyboardFixture, TheBackgroundGoesUnderTheBoardWithTheBoardShader) {
  TestView* view = open(false, true);
  // The background is a child of the view, beside the board and not inside it, so what puts it
  // underneath is the z order of the two, checked below.
  view->setTheBackground(model()->getFileForBackground());
  stage::Node* background = view->getChildByTag(AbstractView::kBackgroundTag);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getLocalZOrder(), AbstractView::kBackgroundZ);
  EXPECT_EQ(view->getBoard()->getLocalZOrder(), AbstractView::kBoardZUnderBackground);
  ASSERT_NE(background->getGLProgram(), nullptr);
  EXPECT_NE(background->getGLProgram()->getFragmentFile().find("AllOriginal.fsh"), std::string::npos);

  // A picture that can not be loaded leaves no background, and no crash.
  view->setTheBackground("ui/no-such-picture.png");
  EXPECT_EQ(view->getChildByTag(AbstractView::kBackgroundTag), nullptr);
}

// ---- Going home ----

TEST_F(KeyboardFixture, HomeSlidesInFromTheLeft) {
  TestView* view = open(false, true);
  stage::Scene* made = nullptr;
  // The maker notes the scene it creates, so the test can tell whether the transition leads to
  // that very scene.
  SceneFactory::setHomeSceneMaker([&made] {
    made = stage::Scene::create();
    return made;
  });
  host.clearCalls();
  view->backHome();
  engine.step();
  // The maker is set on the class and would outlast this test, while its lambda refers to a local.
  // It is removed before the ASSERT lines, which could otherwise return early and leave it in
  // place.
  SceneFactory::setHomeSceneMaker(nullptr);
  ASSERT_NE(made, nullptr);
  // While the slide runs, the transition itself is the running scene, and the home scene is only
  // reachable through it.
  auto* transition = dynamic_cast<stage::TransitionSlideInL*>(stage::Director::getInstance()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(transition->getInScene(), made);
  EXPECT_FLOAT_EQ(transition->getDuration(), 0.3f);
  EXPECT_EQ(host.callsTo(host::methods::kStopSpeaking).size(), 1u);
  // Longer than the slide's 0.3 seconds, so the transition has finished and handed over to the
  // home scene.
  engine.advance(0.5);
  EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), made);
}

// ---- Unused helpers ----

TEST_F(KeyboardFixture, KeysShakeFromTheSeededSourceAndComeBack) {
  TestView* view = open(false, true);
  LetterSprite* a = keyOf(view, "a");
  const stage::Vec2 home = a->getPosition();
  // Shakes the keys once from a given seed and returns where "a" stands after 0.1 seconds. Half a
  // second later the key must be home again within a small tolerance. Position and seed are set
  // anew on each run, so the leftover of the run before can't spoil the exact comparison of two
  // runs with the same seed.
  auto firstStep = [&](uint64_t seed) {
    a->setPosition(home);
    stage::Random::get().seed(seed);
    view->jiggleLetters();
    engine.advance(0.1);
    const stage::Vec2 shaken = a->getPosition();
    engine.advance(0.5);
    EXPECT_NEAR(a->getPositionX(), home.x, 1e-3);
    EXPECT_NEAR(a->getPositionY(), home.y, 1e-3);
    return shaken;
  };
  const stage::Vec2 first = firstStep(11);
  EXPECT_EQ(firstStep(11), first);
  // The shake goes only right and up, by at least 0 and less than 5 on each axis.
  EXPECT_GE(first.x - home.x, 0.f);
  EXPECT_LT(first.x - home.x, 5.f);
  EXPECT_GE(first.y - home.y, 0.f);
  EXPECT_LT(first.y - home.y, 5.f);
}

TEST(PointOnSpriteTest, TheHitBoxIsWidenedAroundTheSprite) {
  // This test has no fixture, so it sets up its own engine before it creates a node.
  stage::harness::EngineHarness engine;
  stage::Node* node = stage::Node::create();
  node->setContentSize(stage::Size(100, 80));
  node->setPosition(200, 300);
  // From (200 - 55, 300 - 52), 105 wide and 100 high.
  struct Case {
    float x, y;
    bool inside;
  };
  // The box runs from 145 to 250 across and from 248 to 348 upwards, and the points lie one unit
  // inside or outside its edges. Measured against a 100 x 80 box centred on the position, it is
  // widened unevenly: 5 on the left, none on the right, 12 below and 8 above.
  const Case cases[] = {{200, 300, true}, {146, 249, true}, {144, 300, false}, {249, 347, true},
                        {251, 300, false}, {200, 247, false}, {200, 349, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(AbstractView::pointOnSpriteAndSprite(stage::Vec2(c.x, c.y), node), c.inside) << c.x << "," << c.y;
  }
  // Without a node nothing can be hit, so null answers false.
  EXPECT_FALSE(AbstractView::pointOnSpriteAndSprite(stage::Vec2(0, 0), nullptr));
}

}  // namespace
