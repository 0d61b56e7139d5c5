/*
 * Drives the home screen through a launched app and checks what a user would see, hear or trigger
 * there: the menu and its layout, the delayed redraw, the back key, the rate star and question,
 * the slide to the board and the windows behind the buttons. Tests arrange the network state,
 * clock or settings first, then call launch(), since the home layer reads them on entry. After
 * that they move time with engine.advance() and find nodes again by tag. Calls to the host are
 * counted in hostStub, so clearCalls() marks where a count begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "App/FirstUseTime.h"
#include "Board/AlphabetView.h"
#include "AppFlowFixture.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Scenes/VQHomeLayer.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "Kestrova/Windows/VQRateAlert.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/TestPictures.h"
#include "Screens/GameLayer.h"
#include "platform/engine/2d/TransitionScene.h"

namespace {

namespace m = host::methods;

// Adds nothing to AppFlowTest; it gives these tests their own suite name and serves as the base of
// the parameterized fixtures below.
class HomeTest : public AppFlowTest {};

// The buttons that a launch shows whether or not the device is online. The marketing button and
// the rate star are left out because they depend on the network and on the session and day counts.
const std::vector<int> kButtonTags = {HomeLayer::kBoardButtonTag, HomeLayer::kPracticeButtonTag,
                                      HomeLayer::kQuizButtonTag, HomeLayer::kScrambledButtonTag,
                                      HomeLayer::kParentsButtonTag, HomeLayer::kProfilesButtonTag};

// Reaches whichever node is the notification listener at that moment, so it must follow launch(),
// which makes the home layer that listener.
void notify(const std::string& name) { VQSingleton<VQNotification>::getInstance()->notify(name); }

// A stand-in for a home window: what the redraw and the back key see.
stage::Node* openWindow(HomeLayer* layer, int tag) {
  // Callers can ignore the returned pointer and look the window up by tag, because the redraw and
  // the back key remove it from the layer.
  stage::Node* window = stage::Node::create();
  layer->addChild(window, HomeLayer::kWindowZ, tag);
  return window;
}

TEST_F(HomeTest, EnteringBuildsTheMenuAndBecomesTheScreenInFront) {
  // Must come before launch(): the marketing button checked below is present when online and
  // absent when offline.
  setOnline(true);
  launch();
  HomeLayer* layer = home();
  ASSERT_NE(layer, nullptr);
  for (int tag : kButtonTags) {
    SCOPED_TRACE(tag);
    stage::Node* child = layer->getChildByTag(tag);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isVisible());
  }
  EXPECT_TRUE(layer->getChildByTag(HomeLayer::kTitleTag)->isVisible());
  EXPECT_NE(layer->getChildByTag(HomeLayer::kBackgroundTag), nullptr);
  EXPECT_NE(layer->getChildByTag(HomeLayer::kParticleTag), nullptr);
  EXPECT_NE(layer->getChildByTag(VQHomeLayer::kMarketingTag), nullptr);
  // A first launch is neither late enough in days nor in sessions for the star.
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kRateStarTag), nullptr);
  EXPECT_EQ(VQSingleton<VQNotification>::getInstance()->getNotificationListener(), layer);
  EXPECT_EQ(TTSModel::getInstance()->getFirstListener(), layer);
  EXPECT_TRUE(TTSModel::getInstance()->resumeHomeMusic);
  // Every picture and the particle file were there.
  EXPECT_EQ(logsContaining("doBackground"), 0);
  // A picture that fails to load would still leave a node with the right tag, so the log is
  // checked as well as the children.
  EXPECT_EQ(logsContaining("can not load"), 0);
  EXPECT_EQ(logsContaining("ParticleSystemQuad"), 0);

  // Music, the chime and one greeting.
  EXPECT_EQ(played("base/background/birds-loop2.3gp"), 1u);
  EXPECT_EQ(played("base/sound/chimes_word.3gp"), 1u);
  EXPECT_EQ(spoken("Welcome To Tavrello"), 1u);
  EXPECT_FALSE(VQDevice::getInstance()->isFirstCall());
}

TEST_F(HomeTest, OfflineThereIsNoMoreAppsButton) {
  // The counterpart of the online launch above: the button is not hidden but never added, so the
  // lookup by tag gives null.
  setOnline(false);
  launch();
  EXPECT_EQ(home()->getChildByTag(VQHomeLayer::kMarketingTag), nullptr);
}

// The frame is the window size in pixels, and visible is the design size expected from it. For
// 1920x1080 the width maps to 1024, a scale of 1.875, and 1080 / 1.875 gives 576.
struct LayoutCase {
  stage::Size frame;
  stage::Size visible;
};

class HomeLayoutTest : public HomeTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HomeLayoutTest, ButtonsSitAtTheirLayoutPointsWithoutOverlapping) {
  launch();
  // The frame changes after the launch, so the positions checked are those of a screen that had to
  // follow a new size while running.
  resize(GetParam().frame);
  HomeLayer* layer = home();
  ASSERT_NE(layer, nullptr);
  VQDevice* device = VQDevice::getInstance();
  EXPECT_EQ(device->getWinSize(), GetParam().visible);
  const stage::Vec2 origin = device->getOrigin();
  // Node positions include the visible origin while the layout point does not, so the origin is
  // taken off before comparing.
  const stage::Vec2 board = layer->getChildByTag(HomeLayer::kBoardButtonTag)->getPosition() - origin;
  EXPECT_TRUE(board.fuzzyEquals(VQHelp::fromPhotoshop({232.f, 369.f}), 0.01f));
  std::vector<int> tags = kButtonTags;
  tags.push_back(HomeLayer::kTitleTag);
  for (size_t i = 0; i < tags.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a node with itself: six buttons and the
    // title give 21 pairs.
    for (size_t j = i + 1; j < tags.size(); ++j) {
      const stage::Rect a = layer->getChildByTag(tags[i])->getBoundingBox();
      const stage::Rect b = layer->getChildByTag(tags[j])->getBoundingBox();
      EXPECT_FALSE(a.intersectsRect(b)) << tags[i] << " overlaps " << tags[j];
    }
  }
  // Inside the visible area, and big enough for a finger.
  const stage::Rect visible(origin.x, origin.y, device->sizeWidth(), device->sizeHeight());
  for (int tag : tags) {
    const stage::Rect box = layer->getChildByTag(tag)->getBoundingBox();
    // Half a point of slack on each side absorbs rounding for buttons that sit flush with an edge,
    // such as the parents button at 0, 0.
    EXPECT_GE(box.getMinX(), visible.getMinX() - 0.5f) << tag;
    EXPECT_LE(box.getMaxX(), visible.getMaxX() + 0.5f) << tag;
    EXPECT_GE(box.getMinY(), visible.getMinY() - 0.5f) << tag;
    EXPECT_LE(box.getMaxY(), visible.getMaxY() + 0.5f) << tag;
    EXPECT_GE(box.size.height, 44.f) << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(FourThreeAndSixteenNine, HomeLayoutTest,
                         ::testing::Values(LayoutCase{{1024, 768}, {1024, 768}},
                                           LayoutCase{{1920, 1080}, {1024, 576}}));

TEST_F(HomeTest, UsersButtonSitsJustAboveForParentsAndNamesTheCurrentUser) {
  launch();
  HomeLayer* layer = home();
  const stage::Node* parents = layer->getChildByTag(HomeLayer::kParentsButtonTag);
  const stage::Node* users = layer->getChildByTag(HomeLayer::kProfilesButtonTag);
  const stage::Rect p = parents->getBoundingBox();
  const stage::Rect u = users->getBoundingBox();
  EXPECT_NEAR(p.getMinX(), 0.f, 0.5f);
  EXPECT_NEAR(p.getMinY(), 0.f, 0.5f);
  EXPECT_NEAR(u.getMinX(), 0.f, 0.5f);
  // With the parents button's bottom at 0, its middle plus half its height is its top edge. The
  // users button's centre lies 0.6 of its own height above that, which leaves a gap of a tenth of
  // its height: a 50-point button has its centre 30 above the edge and its bottom 5 above it.
  EXPECT_NEAR(u.getMidY(), p.getMidY() + p.size.height * 0.5f + u.size.height * 0.6f, 0.5f);
  std::vector<std::string> texts;
  // The button's children are not all labels, or may not be, so the cast picks out those with
  // text; their order does not matter.
  for (stage::Node* child : users->getChildren()) {
    if (auto* label = dynamic_cast<stage::Label*>(child)) texts.push_back(label->getString());
  }
  const std::string user = TTSModel::getInstance()->getProfiles()->getCurrentUser();
  // With an empty name the "Current User: " check below would prove nothing.
  ASSERT_FALSE(user.empty());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Users & Quiz Reports"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Current User: " + user), texts.end());
}

TEST_F(HomeTest, ATooWideTitleTakesExactlyEightTenthsOfTheWidth) {
  launch();
  // A title picture wider than 0.8 of the visible width, found first.
  const std::string folder = stage::harness::makeTempDirectory("talkboard-title");
  // The picture must lie under the same relative path as the app's own title for the search path
  // to put it first.
  std::filesystem::create_directories(folder + "menu");
  // The width of 1000 is over the limit on a 1024-point screen, where 0.8 of the width is 819.2.
  ASSERT_TRUE(stage::harness::writePng(folder + "menu/menu-title.png", 1000, 90));
  stage::FileUtils::getInstance()->addSearchPath(folder, true);
  // The title is already on screen with the old picture; this notification makes the home layer
  // rebuild it, and 0.35 s is long enough for the delayed redraw.
  notify(AppConstants::FRAMESIZE);
  engine.advance(0.35);
  const stage::Node* title = home()->getChildByTag(HomeLayer::kTitleTag);
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->getBoundingBox().size.width, 0.8f * VQDevice::getInstance()->sizeWidth(), 0.01f);
  // Top centre.
  EXPECT_NEAR(title->getPositionX(), VQDevice::getInstance()->sizeWidth() * 0.5f, 0.01f);
  EXPECT_NEAR(title->getBoundingBox().getMaxY(), VQDevice::getInstance()->sizeHeight(), 0.01f);
  std::filesystem::remove_all(folder);
}

TEST_F(HomeTest, TwoFrameSizesWithinTheDelayGiveOneRedrawThatClosesWindows) {
  launch();
  HomeLayer* layer = home();
  openWindow(layer, HomeLayer::kParentsWindowTag);
  stage::Node* background = layer->getChildByTag(HomeLayer::kBackgroundTag);
  // Changes the device's view without going through resize(), so that the test itself decides when
  // the FRAMESIZE notifications arrive.
  VQDevice::getInstance()->updateScreenView(stage::Size(1920, 1080), false);
  notify(AppConstants::FRAMESIZE);
  engine.advance(0.2);
  notify(AppConstants::FRAMESIZE);
  // By now 0.4 s have passed since the first notification but 0.2 s since the second. A timer that
  // was not restarted would have redrawn already.
  engine.advance(0.2);
  // The second change restarted the wait: nothing redrawn yet.
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kBackgroundTag), background);
  EXPECT_NE(layer->getChildByTag(HomeLayer::kParentsWindowTag), nullptr);
  // Brings the wait since the second notification to 0.35 s, so the redraw has to have happened.
  engine.advance(0.15);
  stage::Node* redrawn = layer->getChildByTag(HomeLayer::kBackgroundTag);
  // A redraw replaces the background node, so a changed pointer is the sign that one took place.
  EXPECT_NE(redrawn, background);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kParentsWindowTag), nullptr);
  EXPECT_NEAR(redrawn->getBoundingBox().size.height, 576.f, 0.5f);
  background = redrawn;
  // A further second shows that the first notification left no second redraw pending.
  engine.advance(1.0);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kBackgroundTag), background);
}

// Open holds the tags put on the layer before the key press, quits tells whether the app ends, and
// resumes is the expected number of resume calls to the host.
struct BackKeyCase {
  const char* name;
  std::vector<int> open;
  bool quits;
  size_t resumes;
};

class HomeBackKeyTest : public HomeTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(HomeBackKeyTest, ClosesTheOpenHomeWindowsOrQuits) {
  launch();
  HomeLayer* layer = home();
  ASSERT_NE(layer, nullptr);
  for (int tag : GetParam().open) openWindow(layer, tag);
  TTSModel::getInstance()->setBackgroundAudio(true);
  // The music has to be paused for a resume to reach the host. Clearing the calls afterwards drops
  // those made by the launch and by this pause.
  VQSound::getInstance()->pauseBackgroundMusic();
  hostStub.clearCalls();
  input.pressBack();
  EXPECT_EQ(stage::Director::getInstance()->isEnded(), GetParam().quits);
  EXPECT_EQ(hostStub.callsTo(m::kResumeMusic).size(), GetParam().resumes);
  // Holds for the quitting cases too: whatever was open, no window listed by getTagsForUI may
  // remain.
  for (int tag : HomeLayer::getTagsForUI()) EXPECT_EQ(layer->getChildByTag(tag), nullptr) << tag;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HomeBackKeyTest,
    ::testing::Values(
        BackKeyCase{"NothingOpen", {}, true, 0},
        BackKeyCase{"ForParents", {HomeLayer::kParentsWindowTag}, false, 1},
        // Resumed once: the second resume finds the music playing.
        BackKeyCase{"UsersAndOtherApps", {HomeLayer::kProfilesWindowTag, HomeLayer::kOtherAppsWindowTag}, false, 1},
        // The selector and the rate question are not home windows.
        BackKeyCase{"SelectorAlone", {HomeLayer::kQuizSelectorTag}, true, 0},
        BackKeyCase{"RateQuestionAlone", {HomeLayer::kRateQuestionTag}, true, 0}),
    [](const ::testing::TestParamInfo<BackKeyCase>& test) { return std::string(test.param.name); });

// The star needs all three: a setting of 1, a fifth session and 20 days since first use. Each
// failing row breaks just one of them; for example 3 stored sessions become 4 on entry, one short.
struct StarCase {
  const char* name;
  int setting;
  int storedSessions;  // before this entry's own count
  int days;
  bool star;
};

class RateStarTest : public HomeTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateStarTest, ShowsOnlyWhenEverythingSaysSo) {
  const StarCase& c = GetParam();
  // Records the first use before the clock moves, so the days that follow count from here.
  FirstUseTime::start();
  // The extra minute keeps the day count clear of an exact boundary: 20 days become 1,728,060 s,
  // while 19 days stay well under 20.
  engine.clock().advance(c.days * 86400.0 + 60.0);
  TTSModel* model = TTSModel::getInstance();
  model->initAll();
  // Written after initAll() and before launch(), so that the home entry finds these values.
  model->setInnerSettingInt("shouldHaveRateAlert", c.setting);
  model->setInnerSettingInt("sessionNumber", c.storedSessions);
  launch();
  stage::Node* star = home()->getChildByTag(HomeLayer::kRateStarTag);
  EXPECT_EQ(star != nullptr, c.star);
  if (star) {
    EXPECT_EQ(star->getColor(), stage::Color3B(255, 244, 2));
    // The one running action shows that the star is animated and that its animation was started
    // once.
    EXPECT_EQ(star->getNumberOfRunningActions(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, RateStarTest,
                         ::testing::Values(StarCase{"Due", 1, 4, 20, true},
                                           StarCase{"AnsweredBefore", 0, 4, 20, false},
                                           StarCase{"FourthSession", 1, 3, 20, false},
                                           StarCase{"NineteenDays", 1, 4, 19, false}),
                         [](const ::testing::TestParamInfo<StarCase>& test) { return std::string(test.param.name); });

TEST_F(HomeTest, TheFreeBoardSlidesInAndTheBackKeyComesHomeWithoutASecondGreeting) {
  launch();
  TTSModel* model = TTSModel::getInstance();
  // Kept to compare after the return: coming back from the board must not count as a new session.
  const int sessions = model->getInnerSettingInt("sessionNumber");
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(spoken("Welcome To Tavrello"), 1u);
  tapChild(HomeLayer::kBoardButtonTag);
  // During a slide the transition is itself the running scene; the game scene takes its place when
  // the slide ends, which 0.4 s allows for.
  EXPECT_NE(dynamic_cast<stage::TransitionSlideInR*>(running()), nullptr);
  EXPECT_EQ(hostStub.callsTo(m::kStopMusic).size(), 1u);
  engine.advance(0.4);
  stage::Scene* game = running();
  auto* layer = game->getChildByTag<GameLayer*>(GameLayer::kSceneTag);
  ASSERT_NE(layer, nullptr);
  stage::Node* view = layer->getChildByTag(GameLayer::kViewTag);
  ASSERT_NE(view, nullptr);
  // The view has to take over all three roles from the home layer: notifications, speech events
  // and the speech instance's view.
  EXPECT_EQ(VQSingleton<VQNotification>::getInstance()->getNotificationListener(), view);
  EXPECT_EQ(model->getFirstListener(), view);
  EXPECT_EQ(static_cast<stage::Node*>(TTSInstance::getInstance()->getView()), view);

  // Makes the greeting and chime counts below cover the return alone; the first greeting was
  // already counted above.
  hostStub.clearCalls();
  input.pressBack();
  engine.step();
  EXPECT_NE(dynamic_cast<stage::TransitionSlideInL*>(running()), nullptr);
  engine.advance(0.4);
  ASSERT_NE(home(), nullptr);
  EXPECT_EQ(spoken("Welcome To Tavrello"), 0u);
  EXPECT_EQ(model->getInnerSettingInt("sessionNumber"), sessions);
  // The chime plays on every home entry.
  EXPECT_EQ(played("base/sound/chimes_word.3gp"), 1u);
  EXPECT_EQ(VQSingleton<VQNotification>::getInstance()->getNotificationListener(), home());
}

TEST_F(HomeTest, LeavingRemovesTheKeyListener) {
  launch();
  HomeLayer* layer = home();
  // Replacing the scene drops the layer, so the test holds its own reference to inspect it
  // afterwards and gives it back at the end.
  layer->retain();
  ASSERT_FALSE(stage::Director::getInstance()->getEventDispatcher()->getListenersForTarget(layer).empty());
  stage::Director::getInstance()->replaceScene(stage::Scene::create());
  engine.step();
  EXPECT_TRUE(stage::Director::getInstance()->getEventDispatcher()->getListenersForTarget(layer).empty());
  EXPECT_TRUE(layer->getChildren().empty());
  layer->release();
}

}  // namespace

namespace {

TEST_F(HomeTest, TouchesAndASecondReplacementWaitForTheSlideToEnd) {
  launch();
  tapChild(HomeLayer::kBoardButtonTag);
  auto* slide = dynamic_cast<stage::TransitionSlideInR*>(running());
  ASSERT_NE(slide, nullptr);
  // Stops partway through the slide, so that the tap and the replacement both arrive while it
  // runs.
  engine.advance(0.1);
  // A second tap on the button's place and a replacement asked mid-slide.
  input.tap(VQHelp::fromPhotoshop({232.f, 369.f}));
  stage::Scene* later = HomeLayer::createScene();
  stage::Director::getInstance()->replaceScene(later);
  engine.step();
  // The replacement is held back and not dropped: the slide stays in front now, and the requested
  // scene must still appear later.
  EXPECT_EQ(running(), slide);
  engine.advance(0.25);
  // The slide ended with the game scene, and the waiting scene came after it.
  engine.step();
  EXPECT_EQ(running(), later);
  ASSERT_NE(home(), nullptr);
  // The waiting scene comes in directly, without a transition of its own.
  EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(running()), nullptr);
}

}  // namespace

namespace {

struct RateCase {
  const char* name;
  bool yes;
};

class RateQuestionTest : public HomeTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateQuestionTest, EitherAnswerRemovesTheStarAndOnlyYesOpensTheStore) {
  FirstUseTime::start();
  // Past the 20 days the star needs; with 4 stored sessions the launch counts the fifth.
  engine.clock().advance(21 * 86400.0);
  TTSModel* model = TTSModel::getInstance();
  model->initAll();
  model->setInnerSettingInt("sessionNumber", 4);
  // The host reports that the link was opened, so the Yes answer runs its success path.
  hostStub.answer(m::kOpenIntentUrl, host::HostValue(true));
  launch();
  HomeLayer* layer = home();
  ASSERT_NE(layer->getChildByTag(HomeLayer::kRateStarTag), nullptr);
  tapChild(HomeLayer::kRateStarTag);
  auto* question = layer->getChildByTag<VQRateAlert*>(HomeLayer::kRateQuestionTag);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getLocalZOrder(), HomeLayer::kRateQuestionZ);
  EXPECT_EQ(question->viewNodeDelegate, layer);
  if (GetParam().yes) {
    question->hitYes();
  } else {
    // Closing the question stands for the No answer.
    question->dismiss();
  }
  engine.advance(0.5);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kRateQuestionTag), nullptr);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kRateStarTag), nullptr);
  // A setting of 0 keeps the star away on later launches, as in the AnsweredBefore case, whichever
  // answer was given.
  EXPECT_EQ(model->getInnerSettingInt("shouldHaveRateAlert"), 0);
  const auto links = hostStub.callsTo(m::kOpenIntentUrl);
  // No must not open a link at all, so the count is checked before the first call's arguments are
  // read.
  ASSERT_EQ(links.size(), GetParam().yes ? 1u : 0u);
  if (GetParam().yes) {
    EXPECT_EQ(host::asText(links[0].args.back()), "market://details?id=com.kestrova.talkboard");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RateQuestionTest, ::testing::Values(RateCase{"Yes", true}, RateCase{"No", false}),
                         [](const ::testing::TestParamInfo<RateCase>& test) { return std::string(test.param.name); });

// Pairs a home button with the window it opens and the z-order expected of that window; the other
// apps window has a z-order of its own.
struct WindowCase {
  const char* name;
  int button;
  int window;
  int z;
};

class HomeWindowTest : public HomeTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(HomeWindowTest, TheButtonOpensItsGatedWindowAndClosingItResumesTheMusic) {
  // Needed for the OtherApps case, whose button exists only online.
  setOnline(true);
  launch();
  HomeLayer* layer = home();
  // Removes the launch's music calls, so that exactly one pause and one resume can be expected.
  hostStub.clearCalls();
  tapChild(GetParam().button);
  auto* window = layer->getChildByTag<VQModalNode*>(GetParam().window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getLocalZOrder(), GetParam().z);
  EXPECT_EQ(window->viewNodeDelegate, layer);
  EXPECT_EQ(hostStub.callsTo(m::kPauseMusic).size(), 1u);
  const auto& lists = window->getScrollController()->getViews();
  ASSERT_EQ(lists.size(), 1u);
  // The list is behind the gate: it shows no row yet.
  EXPECT_EQ(lists.at(0)->getRowCount(), 0);
  // Lets the opening finish before the window is dismissed; the second wait lets the closing
  // finish, after which the window is gone and the music resumed.
  engine.advance(0.5);
  window->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(layer->getChildByTag(GetParam().window), nullptr);
  EXPECT_EQ(hostStub.callsTo(m::kResumeMusic).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HomeWindowTest,
    ::testing::Values(WindowCase{"ForParents", HomeLayer::kParentsButtonTag, HomeLayer::kParentsWindowTag,
                                 HomeLayer::kWindowZ},
                      WindowCase{"OtherApps", VQHomeLayer::kMarketingTag, HomeLayer::kOtherAppsWindowTag,
                                 HomeLayer::kOtherAppsWindowZ}),
    [](const ::testing::TestParamInfo<WindowCase>& test) { return std::string(test.param.name); });

}  // namespace
