// DesktopApp runs the app on the desktop: it opens the surface (a window, or
// offscreen when asked or when there is no display), starts the app the way
// a phone's host does (see AppBinding), then runs the frame loop at the
// director's animation interval (60 frames per second): window events or
// script steps, one director frame, the draw list drawn. The app's frame is
// the window fitted to a landscape shape (FrameFit.h): it is what the GL
// view and the frame-size call hear, and the bars around it stay black.
//
//   desktop::DesktopOptions options;
//   options.headless = true;
//   options.script = desktop::parseRunScript("tap 512 384\nscreenshot home\n");
//   options.screenshotFolder = "/tmp/shots";
//   desktop::DesktopApp app(options, binding);
//   int status = app.run();     // 0 when every step went well
//
// Headless frames advance by exactly one animation interval each, and the
// engine's clock (stage::Clock) moves with them, so a scripted run gives the
// same screenshots every time, however busy the machine.
//
// A frame is drawn only when its draw list differs from what is shown (or
// the window lost it), and then, where the surface keeps its frame, only in
// the boxes where it differs (see ShownFrame). In the window, frames run at
// 60 per second while something moves (an action, a per-frame callback, a
// transition); on a still screen the loop sleeps until the next event,
// queued host callback or timer, then brings the clock up to date in one
// frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/app/AppBinding.h"
#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/app/FingerIds.h"
#include "platform/desktop/app/FrameFit.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/desktop/render/ShownFrame.h"
#include "platform/desktop/script/RunScript.h"
#include "platform/engine/base/Clock.h"

namespace desktop {

class DrawListRenderer;

struct DesktopOptions {
  bool headless = false;  // draw offscreen, never open a window
  int width = 1024;       // the first frame size in pixels
  int height = 768;
  std::string title = "talkboard";
  RunScript script;       // steps to follow; none: run until closed
  std::string screenshotFolder = ".";
  // Headless without a script: how many frames to run before the end.
  int headlessFrames = 180;
  // Replaces the launch's clock seed of the random source, so a scripted run
  // shuffles and draws the same way every time.
  std::optional<uint64_t> seed;
};

class DesktopApp {
 public:
  DesktopApp(DesktopOptions options, AppBinding binding);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Opens the surface, starts the app, runs until the end; 0 on success,
  // 1 when the app could not start or a script step failed.
  int run();

  // The screenshot files written, in order (full paths).
  const std::vector<std::string>& screenshots() const { return screenshots_; }
  // Frames run, and frames drawn (a frame that changes nothing on screen is
  // not drawn).
  uint64_t framesRun() const { return framesRun_; }
  uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  bool start();
  // Installs frameClock_ when the system clock is in force.
  void useFrameClock();
  void frame(float dt);
  void draw(bool screenshot, const std::string& name);
  bool playStep(const ScriptStep& step);
  void runFrames(int count);
  // The window's loop: frames while something moves, a wait for the next
  // event or timer while nothing does.
  void runWindow();
  void handleEvents();
  void touch(int id, TouchPhase phase, float pixelX, float pixelY);
  // Fingers still down when the run ends are cancelled, as a closing
  // activity's are.
  void cancelFingersDown();
  void resized(int width, int height);
  // The window moved to another display: its DPI goes to the view.
  void displayChanged();
  void goBackground();
  void goForeground();
  float interval() const;

  DesktopOptions options_;
  AppBinding binding_;
  DesktopSurface surface_;
  std::unique_ptr<DrawListRenderer> renderer_;
  // Offscreen runs: the engine's clock, moved by each frame's step.
  std::shared_ptr<stage::ManualClock> frameClock_;
  FingerIds fingers_;
  FrameBox frame_;  // where the app's frame sits in the window
  std::map<int, std::pair<float, float>> down_;  // touch id -> last pixel
  std::vector<std::string> screenshots_;
  ShownFrame shown_;
  PixelMapping shownMapping_;  // how the frame shown was mapped to pixels
  bool redrawNeeded_ = true;  // the window lost what it showed (start, resize, expose)
  uint64_t framesRun_ = 0, framesDrawn_ = 0;
  uint64_t startedAt_ = 0;  // performance counter at the start of run()
  bool inBackground_ = false;
  bool mouseDown_ = false;
  bool failed_ = false;
};

}  // namespace desktop
