/*
 * Checks how VQDevice turns a frame size and a DPI into a resource folder, scales, a visible area
 * and a phone or tablet kind, and how it reads the version and the roots. updateScreenView does
 * the screen work, and its second argument forces it even when nothing changed. The DPI is set on
 * the GL view first because the update reads it from there. Purge handlers and a marker search
 * path reveal whether an update really ran.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "Kestrova/Device/AppHelper.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"

namespace {

// A frame with its density, followed by the values the update must derive from it. The visible
// area and origin are in design units, not in pixels.
struct ScreenCase {
  const char* name;
  float frameW, frameH, dpi;
  const char* folder;
  float scale;
  float visibleW, visibleH, originX, originY;
  bool tablet;
  bool narrowPhone;
};

class VQDeviceScreenTest : public BridgeTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(VQDeviceScreenTest, FrameAndDpiGiveFolderScaleVisibleAreaAndKind) {
  const ScreenCase& c = GetParam();
  // Has to precede the update: the diagonal in inches, and with it the tablet flag, depends on
  // this value.
  stage::Director::getInstance()->getOpenGLView()->setDPI(c.dpi);
  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(stage::Size(c.frameW, c.frameH), true);

  EXPECT_EQ(device->getResolutionFolder(), c.folder);
  EXPECT_FLOAT_EQ(device->getContentScaleFactor(), c.scale);
  EXPECT_FLOAT_EQ(stage::Director::getInstance()->getContentScaleFactor(), c.scale);
  // These values come out of divisions, so a small tolerance is allowed.
  EXPECT_NEAR(device->sizeWidth(), c.visibleW, 0.01);
  EXPECT_NEAR(device->sizeHeight(), c.visibleH, 0.01);
  EXPECT_NEAR(device->getOrigin().x, c.originX, 0.01);
  EXPECT_NEAR(device->getOrigin().y, c.originY, 0.01);
  EXPECT_EQ(device->isTablet(), c.tablet);
  EXPECT_EQ(device->isNarrowPhone(), c.narrowPhone);
  EXPECT_FLOAT_EQ(device->getFontSize(), c.tablet ? 23.f : 28.f);
  // Stored landscape whatever the frame's orientation.
  EXPECT_GE(device->getFrameSize().width, device->getFrameSize().height);
}

// For 1920x1080 the width scale is 1920 / 1024 = 1.875, so 1080 / 1.875 = 576 units are visible
// and the origin is (768 - 576) / 2 = 96. The diagonal of 2203 pixels at 480 DPI is 4.59 inches, a
// phone. 400x300 at 100 DPI is exactly 5 inches and still a phone, while 480x360 gives 6 and is a
// tablet. The scale belongs to the folder: both sd frames have 0.46875. A DPI of 0 is taken as 1,
// which avoids a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Screens, VQDeviceScreenTest,
    ::testing::Values(
        ScreenCase{"FullHdPhone", 1920, 1080, 480, "ipadhd", 2.f, 1024, 576, 0, 96, false, true},
        ScreenCase{"PortraitPhone", 1080, 1920, 480, "ipadhd", 2.f, 1024, 576, 0, 96, false, true},
        ScreenCase{"RetinaTablet", 2048, 1536, 264, "ipadhd", 2.f, 1024, 768, 0, 0, true, false},
        ScreenCase{"Height768IsIpad", 1024, 768, 132, "ipad", 1.f, 1024, 768, 0, 0, true, false},
        ScreenCase{"Height360IsSd", 480, 360, 100, "sd", 0.46875f, 1024, 768, 0, 0, true, false},
        ScreenCase{"SmallPhone", 800, 480, 240, "ipad", 1.f, 1024, 614.4f, 0, 76.8f, false, true},
        ScreenCase{"ExactlyFiveInchesIsAPhone", 400, 300, 100, "sd", 0.46875f, 1024, 768, 0, 0,
                   false, true},
        ScreenCase{"ZeroDpiCountsAsOne", 1024, 768, 0, "ipad", 1.f, 1024, 768, 0, 0, true, false}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

using VQDeviceTest = BridgeTest;

// The whole list is compared in order, so a moved folder fails as well as a missing one. The "sd"
// line shows that the resolution name is filled into the same places.
TEST_F(VQDeviceTest, SearchPathsAreTheTwelveFoldersOfTheResolution) {
  VQDevice::getInstance()->updateScreenView(stage::Size(2048, 1536), true);
  const std::vector<std::string> expected{
      "base",           "base/particle",     "vqbase",         "vqres/ipadhd",
      "vqres/ipadhd/fnt", "res/ipadhd",      "res/ipadhd/packer", "res/ipadhd/numbers",
      "res/ipadhd/subs", "res/ipadhd/punctu", "en",            "en-res/ipadhd"};
  EXPECT_EQ(stage::FileUtils::getInstance()->getOriginalSearchPaths(), expected);
  EXPECT_EQ(AppHelper::resolutionPaths("sd")[3], "vqres/sd");
}

TEST_F(VQDeviceTest, UnforcedCallWithTheSizeInForceDoesNothing) {
  VQDevice* device = VQDevice::getInstance();
  // The handler outlives the test: it counts into shared storage.
  auto purges = std::make_shared<int>(0);
  stage::Director::getInstance()->addPurgeHandler([purges] { ++*purges; });
  device->updateScreenView(stage::Size(1920, 1080), true);
  // The baseline: one update that really runs purges once.
  ASSERT_EQ(*purges, 1);
  // An update replaces the search paths, so the marker survives only if the next call returns
  // early.
  stage::FileUtils::getInstance()->setSearchPaths({"marker"});

  device->updateScreenView(stage::Size(1920, 1080), false);
  EXPECT_EQ(*purges, 1);
  EXPECT_EQ(stage::FileUtils::getInstance()->getOriginalSearchPaths(),
            std::vector<std::string>{"marker"});

  // Not forced, but the size differs, so the full update runs again.
  device->updateScreenView(stage::Size(1024, 768), false);
  EXPECT_EQ(*purges, 2);
  EXPECT_EQ(device->getResolutionFolder(), "ipad");
}

TEST_F(VQDeviceTest, SameFrameOnADisplayOfAnotherDensityIsReadAgain) {
  stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  VQDevice* device = VQDevice::getInstance();
  view->setDPI(132);
  device->updateScreenView(stage::Size(1024, 768), true);
  ASSERT_EQ(device->getDpi(), 132);
  ASSERT_TRUE(device->isTablet());

  // The window moved to a dense phone-sized display: the host set the DPI
  // and reported the same frame size.
  view->setDPI(320);
  device->updateScreenView(stage::Size(1024, 768), false);
  EXPECT_EQ(device->getDpi(), 320);
  EXPECT_NEAR(device->computeDiagonal(), 4.0, 1e-4);
  EXPECT_FALSE(device->isTablet());
}

// Such a frame must leave the earlier state whole, even when forced. Negative and NaN sides belong
// here too. NaN compares false with every number, so a check such as width <= 0 would let it
// through.
TEST_F(VQDeviceTest, AFrameWithASideOfZeroIsIgnored) {
  VQDevice* device = VQDevice::getInstance();
  // Gives the device a valid state whose values must outlast the bad frames.
  device->updateScreenView(stage::Size(1920, 1080), true);
  const float scale = device->getContentScaleFactor();
  const float diagonal = device->computeDiagonal();
  for (const stage::Size& frame : {stage::Size(0, 0), stage::Size(0, 768), stage::Size(1024, 0),
                                   stage::Size(-5, 768), stage::Size(NAN, 768)}) {
    // Names the frame in a failure message, since the same checks run for all of them.
    SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
    for (bool force : {false, true}) {
      device->updateScreenView(frame, force);
      EXPECT_EQ(device->getFrameSize(), stage::Size(1920, 1080));
      EXPECT_FLOAT_EQ(device->getContentScaleFactor(), scale);
      EXPECT_FLOAT_EQ(device->computeDiagonal(), diagonal);
      // A scale derived from a rejected NaN width or height would show up here.
      EXPECT_FALSE(std::isnan(device->basicScaledHeight()));
      EXPECT_EQ(device->getResolutionFolder(), "ipadhd");
    }
  }
}

// The visible height of 576 against 768 gives 0.75, and the other scales follow: 0.825 is 1.1 x
// 0.75, 1.2 is 1.6 x 0.75, and 0.70125 is 0.85 x 0.825. The modal table leaves 96 units free in
// each direction, which makes 928x480.
TEST_F(VQDeviceTest, ButtonScalesOfANarrowPhone) {
  stage::Director::getInstance()->getOpenGLView()->setDPI(480);
  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(stage::Size(1920, 1080), true);  // h = 576, s = 0.75
  ASSERT_TRUE(device->isNarrowPhone());
  EXPECT_NEAR(device->basicScaledHeight(), 0.75, 1e-6);
  EXPECT_NEAR(device->basicButtonScaledHeight(false), 0.825, 1e-5);
  EXPECT_NEAR(device->basicButtonScaledHeight(true), 1.2, 1e-6);
  EXPECT_NEAR(device->smallerBasicButtonScale(), 0.70125, 1e-5);
  EXPECT_NEAR(device->computeDiagonal(), 4.589, 1e-3);
  EXPECT_FLOAT_EQ(device->getModalTableSize().width, 1024 - 96);
  EXPECT_FLOAT_EQ(device->getModalTableSize().height, 576 - 96);
}

// At full height the basic factor is 1, and the smaller button is again 0.85 of the plain one.
TEST_F(VQDeviceTest, ButtonScalesOfATablet) {
  stage::Director::getInstance()->getOpenGLView()->setDPI(132);
  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(stage::Size(1024, 768), true);
  EXPECT_FLOAT_EQ(device->basicButtonScaledHeight(false), 1.f);
  EXPECT_FLOAT_EQ(device->basicButtonScaledHeight(true), 1.1f);
  EXPECT_FLOAT_EQ(device->smallerBasicButtonScale(), 0.85f);
  EXPECT_FLOAT_EQ(device->getModePopupSize().width, 500.f);
}

TEST_F(VQDeviceTest, PrepareVersionReadsTheVersionAndTheRoots) {
  const std::string versionPath = addResource("base/version.txt", "2.3.1\n");
  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(stage::Size(1024, 768), true);
  // The host's answer and the activity must be ready before prepareVersion, which asks for the
  // sharable path just once here.
  host_.answer(host::methods::kGetSharablePath, std::string("/home/kid/Documents/"));
  VQSystemContext::getInstance()->setActivity(host::Activity{1});

  device->prepareVersion();
  EXPECT_EQ(device->getVersion(), "2.3.1");
  // The app root ends with its separator, so a relative path can be appended directly.
  EXPECT_EQ(device->getAppRoot() + "base/version.txt", versionPath);
  EXPECT_EQ(device->getUserRoot(), userRoot());
  EXPECT_EQ(device->getSharableRoot(), "/home/kid/Documents/");
}

// Nothing is prepared here: the version and the app root stay empty, and the sharable root falls
// back to the user root, so it is still a usable folder.
TEST_F(VQDeviceTest, WithoutVersionFileOrSharablePathTheRootsStillComeFromTheHost) {
  VQDevice* device = VQDevice::getInstance();
  device->prepareVersion();
  EXPECT_EQ(device->getVersion(), "");
  EXPECT_EQ(device->getAppRoot(), "");
  EXPECT_EQ(device->getUserRoot(), userRoot());
  EXPECT_EQ(device->getSharableRoot(), userRoot());
}

}  // namespace
