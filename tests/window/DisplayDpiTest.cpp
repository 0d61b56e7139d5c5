// The desktop host hands the display's DPI to the engine's view before the
// app launches; a display that reports none, or a headless run, keeps the
// view's fixed default so screenshots stay the same everywhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/app/DisplayDpi.h"
#include "platform/desktop/script/RunScript.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/testing/EngineHarness.h"

namespace {

constexpr float kDefaultDpi = 132.f;

class DisplayDpiTest : public ::testing::Test {
 protected:
  stage::GLView* view() { return stage::Director::getInstance()->getOpenGLView(); }

  // Runs the app (a binding that only records the view's DPI at launch).
  float dpiAtLaunch(bool headless) {
    desktop::DesktopOptions options;
    options.headless = headless;
    options.script = desktop::parseRunScript("wait 0.05\n");
    options.screenshotFolder = engine_.writablePath();
    float seen = -1.f;
    desktop::AppBinding binding;
    binding.launch = [&] {
      seen = view()->getDPI();
      return true;
    };
    desktop::DesktopApp app(options, binding);
    EXPECT_EQ(app.run(), 0);
    return seen;
  }

  stage::harness::EngineHarness engine_;
};

TEST_F(DisplayDpiTest, AReportedDpiReachesTheViewAndNoneKeepsTheDefault) {
  struct Case {
    float reported;
    float expected;
  };
  const Case cases[] = {
      {96.f, 96.f},
      {220.5f, 220.5f},
      {0.f, kDefaultDpi},
      {-3.f, kDefaultDpi},
      {std::numeric_limits<float>::quiet_NaN(), kDefaultDpi},
      {std::numeric_limits<float>::infinity(), kDefaultDpi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    view()->setDPI(kDefaultDpi);
    desktop::applyDisplayDpi(view(), c.reported);
    EXPECT_FLOAT_EQ(view()->getDPI(), c.expected);
  }
  desktop::applyDisplayDpi(nullptr, 96.f);  // no view: nothing to do
}

TEST_F(DisplayDpiTest, NoWindowReportsNoDpi) { EXPECT_EQ(desktop::windowDisplayDpi(nullptr), 0.f); }

TEST_F(DisplayDpiTest, HeadlessRunNeverAsksTheDisplay) {
  view()->setDPI(kDefaultDpi);
  EXPECT_FLOAT_EQ(dpiAtLaunch(true), kDefaultDpi);
}

TEST_F(DisplayDpiTest, WindowOnADisplayWithoutDpiKeepsTheDefault) {
  // SDL's dummy video driver opens windows but knows no display density.
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  view()->setDPI(kDefaultDpi);
  EXPECT_FLOAT_EQ(dpiAtLaunch(false), kDefaultDpi);
  ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
