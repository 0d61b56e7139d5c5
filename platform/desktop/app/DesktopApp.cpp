#include "platform/desktop/app/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/desktop/app/DisplayDpi.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace desktop {

namespace {

template <typename F, typename... Args>
void call(const F& function, Args&&... args) {
  if (function) function(std::forward<Args>(args)...);
}

// Longest step a window frame may take, so a stall does not make the
// animations jump.
constexpr float kLongestFrame = 0.25f;
// Longest sleep of a still screen between two looks at the clock.
constexpr double kLongestSleep = 1.0;

// Mouse events SDL makes from touch-screen fingers (SDL_TOUCH_MOUSEID); the
// fingers themselves are handled, so these are skipped.
constexpr Uint32 kTouchMouse = static_cast<Uint32>(-1);

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options, AppBinding binding)
    : options_(std::move(options)), binding_(std::move(binding)) {}

DesktopApp::~DesktopApp() {
  renderer_.reset();
  if (frameClock_) stage::Clock::install(nullptr);
}

void DesktopApp::useFrameClock() {
  // Only in place of the system clock: a test's own clock stays in force.
  if (frameClock_ || !dynamic_cast<stage::SystemClock*>(&stage::Clock::get())) return;
  // The frame clock's dates are its epoch plus its monotonic seconds, so the
  // epoch is the system's date less the seconds the system clock has run.
  const stage::SystemClock system;
  const double monotonic = system.monotonicSeconds();
  frameClock_ = std::make_shared<stage::ManualClock>(
      monotonic, system.secondsSince1970() - static_cast<int64_t>(monotonic));
  stage::Clock::install(frameClock_);
}

float DesktopApp::interval() const {
  const double seconds = stage::Director::getInstance()->getAnimationInterval();
  return seconds > 0.0 ? static_cast<float>(seconds) : 1.f / 60.f;
}

bool DesktopApp::start() {
  if (!options_.script.ok()) {
    for (const std::string& error : options_.script.errors) stage::log("script %s", error.c_str());
    return false;
  }
  // Offscreen, time is the frames' time, so a scripted run repeats exactly
  // however slowly the machine runs it.
  if (options_.headless) useFrameClock();
  // The host's side of the start: the activity runs, the library is loaded
  // (app-init), the surface is made with the app's attributes, then launch.
  call(binding_.activityStart);
  call(binding_.appInit);
  const SurfaceAttributes attributes = binding_.glContextAttributes ? binding_.glContextAttributes() : SurfaceAttributes{};

  const int width = std::max(options_.width, 1), height = std::max(options_.height, 1);
  bool opened = false;
  if (!options_.headless) {
    opened = surface_.openWindow(options_.title, width, height, attributes);
    if (!opened) stage::log("DesktopApp: no window, running offscreen");
  }
  if (!opened && !surface_.openOffscreen(width, height)) return false;
  if (!opened) useFrameClock();
  renderer_ = std::make_unique<DrawListRenderer>(surface_.renderer());

  stage::Director* director = stage::Director::getInstance();
  frame_ = fitFrame(surface_.width(), surface_.height());
  const stage::Size frameSize(static_cast<float>(frame_.width), static_cast<float>(frame_.height));
  if (!director->getOpenGLView()) {
    stage::GLView* view = stage::GLView::createHeadless(options_.title, frameSize);
    view->setDesignResolutionSize(1024.f, 768.f, stage::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
  }
  director->getOpenGLView()->setFrameSize(frameSize.width, frameSize.height);
  director->getOpenGLView()->setHasSurface(surface_.isWindow());
  // Before the launch, so the device facts read the real screen's DPI.
  if (surface_.isWindow()) applyDisplayDpi(director->getOpenGLView(), windowDisplayDpi(surface_.window()));
  if (binding_.launch && !binding_.launch()) {
    stage::log("DesktopApp: the app did not launch");
    return false;
  }
  // After the launch, which seeds from the clock; before the first frame.
  if (options_.seed) stage::Random::get().seed(*options_.seed);
  return true;
}

void DesktopApp::frame(float dt) {
  if (frameClock_) {
    frameClock_->advance(dt);
    call(binding_.frameStepped, dt);
  }
  stage::Director::getInstance()->mainLoop(dt);
  call(binding_.frameEnded);
  ++framesRun_;
  if (!inBackground_) draw(false, "");
}

void DesktopApp::draw(bool screenshot, const std::string& name) {
  const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  std::shared_ptr<const stage::DrawList> list = binding_.drawList ? binding_.drawList() : nullptr;
  PixelMapping mapping;
  if (view) {
    // The frame sits inside the window, bars around it (see FrameFit.h).
    const stage::Size frameSize(static_cast<float>(frame_.width), static_cast<float>(frame_.height));
    mapping = PixelMapping::forView(frameSize, view->getVisibleOrigin(), view->getScaleX())
                  .movedBy(static_cast<float>(frame_.x), static_cast<float>(frame_.y));
  }
  // Drawn at another scale or place, every pixel moves.
  if (!(mapping == shownMapping_)) redrawNeeded_ = true;
  shownMapping_ = mapping;
  // A frame that would paint what is already shown is not drawn again.
  const bool changed = redrawNeeded_ || !list || shown_.differs(*list);
  if (!screenshot && !changed) return;
  const SDL_Rect frameBox{frame_.x, frame_.y, frame_.width, frame_.height};
  const PixelBox frame{frame_.x, frame_.y, frame_.x + frame_.width, frame_.y + frame_.height};
  DamageRegion damage = DamageRegion::wholeOf(frame);
  std::vector<CommandBox> boxes;
  if (view && list && surface_.keepsFrame()) {
    boxes = renderer_->measure(*list, mapping, frameBox);
    if (!redrawNeeded_) damage = changed ? shown_.damage(*list, boxes, frame) : DamageRegion(frame);
  }
  redrawNeeded_ = false;
  shown_.remember(list, boxes);
  if (!damage.empty()) {
    ++framesDrawn_;
    if (damage.whole()) {
      surface_.clear();
      if (view && list) renderer_->draw(*list, mapping, frameBox);
    } else {
      surface_.clear(damage.boxes());
      renderer_->draw(*list, mapping, frameBox, boxes, damage);
    }
  }
  if (screenshot) {
    const std::string path = options_.screenshotFolder + "/" + name + ".png";
    if (writePng(surface_.readPixels(), path)) {
      screenshots_.push_back(path);
      stage::log("screenshot %s", path.c_str());
    } else {
      failed_ = true;
    }
  }
  if (damage.empty()) return;
  if (damage.whole()) {
    surface_.present();
  } else {
    surface_.present(damage.boxes());
  }
  renderer_->endFrame();
  if (surface_.isWindow() && framesDrawn_ == 1) {
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - startedAt_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    stage::log("DesktopApp: first frame shown after %.0f ms", ms);
  }
}

void DesktopApp::runFrames(int count) {
  for (int i = 0; i < count && !stage::Director::getInstance()->isEnded(); ++i) frame(interval());
}

void DesktopApp::touch(int id, TouchPhase phase, float pixelX, float pixelY) {
  const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  if (!view) return;
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    down_[id] = {pixelX, pixelY};
  } else {
    down_.erase(id);
  }
  const stage::Vec2 framePoint(pixelX - static_cast<float>(frame_.x), pixelY - static_cast<float>(frame_.y));
  call(binding_.touch, id, phase, view->convertFramePointToDesign(framePoint));
}

void DesktopApp::cancelFingersDown() {
  const auto down = down_;
  for (const auto& [id, pixel] : down) touch(id, TouchPhase::Cancelled, pixel.first, pixel.second);
  // The touches let go are freed now, not after a frame that never comes.
  stage::AutoreleasePool::getInstance().clear();
}

void DesktopApp::resized(int width, int height) {
  if (width < 1 || height < 1) return;
  redrawNeeded_ = true;
  frame_ = fitFrame(width, height);
  stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  if (view) view->setFrameSize(static_cast<float>(frame_.width), static_cast<float>(frame_.height));
  call(binding_.frameSizeChanged, frame_.width, frame_.height);
}

void DesktopApp::displayChanged() {
  stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  if (!view) return;
  const float before = view->getDPI();
  applyDisplayDpi(view, windowDisplayDpi(surface_.window()));
  // The same frame on a screen of another density: the core lays out again.
  if (view->getDPI() != before) call(binding_.frameSizeChanged, frame_.width, frame_.height);
}

void DesktopApp::goBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  call(binding_.enterBackground);
  call(binding_.activityStop);
}

void DesktopApp::goForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  redrawNeeded_ = true;
  call(binding_.activityResume);
  call(binding_.enterForeground);
}

bool DesktopApp::playStep(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  stage::Director* director = stage::Director::getInstance();
  switch (step.kind) {
    case Kind::Wait:
      runFrames(clampedFrameCount(std::ceil(step.seconds / static_cast<double>(interval()) - 1e-6)));
      break;
    case Kind::Frames:
      runFrames(step.frames);
      break;
    case Kind::Down:
      touch(step.id, TouchPhase::Began, step.x, step.y);
      runFrames(1);
      break;
    case Kind::Move:
      touch(step.id, TouchPhase::Moved, step.x, step.y);
      runFrames(1);
      break;
    case Kind::Up:
      touch(step.id, TouchPhase::Ended, step.x, step.y);
      runFrames(1);
      break;
    case Kind::Cancel:
      touch(step.id, TouchPhase::Cancelled, step.x, step.y);
      runFrames(1);
      break;
    case Kind::Drag: {
      touch(0, TouchPhase::Began, step.x, step.y);
      runFrames(1);
      const int moves = std::max(1, clampedFrameCount(std::round(step.seconds / static_cast<double>(interval()))));
      for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        touch(0, TouchPhase::Moved, step.x + (step.toX - step.x) * t, step.y + (step.toY - step.y) * t);
        runFrames(1);
      }
      touch(0, TouchPhase::Ended, step.toX, step.toY);
      runFrames(1);
      break;
    }
    case Kind::Key:
      if (step.text == "backspace") {
        call(binding_.deleteBackward);
      } else if (step.text == "return") {
        call(binding_.returnKey);
      } else {
        call(binding_.backKey);
      }
      runFrames(1);
      break;
    case Kind::Type:
      call(binding_.insertText, step.text);
      runFrames(1);
      break;
    case Kind::Resize: {
      const int width = static_cast<int>(step.x), height = static_cast<int>(step.y);
      if (surface_.isWindow()) {
        SDL_SetWindowSize(surface_.window(), width, height);
      } else {
        renderer_->clear();
        if (!surface_.resizeOffscreen(width, height)) return false;
        renderer_ = std::make_unique<DrawListRenderer>(surface_.renderer());
      }
      resized(surface_.width(), surface_.height());
      runFrames(1);
      break;
    }
    case Kind::Background:
      goBackground();
      runFrames(1);
      break;
    case Kind::Foreground:
      goForeground();
      runFrames(1);
      break;
    case Kind::Seed:
      stage::Random::get().seed(step.seed);
      break;
    case Kind::Screenshot:
      draw(true, step.text);
      break;
    case Kind::Quit:
      director->end();
      break;
  }
  return !failed_;
}

void DesktopApp::handleEvents() {
  SDL_Event event;
  stage::Director* director = stage::Director::getInstance();
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        director->end();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          resized(surface_.width(), surface_.height());
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          redrawNeeded_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
          displayChanged();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          goBackground();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
          goForeground();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // The fingers of a window that lost the focus are cancelled, as a
          // phone cancels them when a system window comes up.
          mouseDown_ = false;
          SDL_CaptureMouse(SDL_FALSE);
          fingers_.clear();
          cancelFingersDown();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != kTouchMouse && event.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          // A drag that leaves the window keeps its moves and ends where the
          // button is released, outside as well.
          SDL_CaptureMouse(SDL_TRUE);
          touch(FingerIds::kMouse, TouchPhase::Began, static_cast<float>(event.button.x),
                static_cast<float>(event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != kTouchMouse && mouseDown_) {
          touch(FingerIds::kMouse, TouchPhase::Moved, static_cast<float>(event.motion.x),
                static_cast<float>(event.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != kTouchMouse && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          SDL_CaptureMouse(SDL_FALSE);
          touch(FingerIds::kMouse, TouchPhase::Ended, static_cast<float>(event.button.x),
                static_cast<float>(event.button.y));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const float x = event.tfinger.x * static_cast<float>(surface_.width());
        const float y = event.tfinger.y * static_cast<float>(surface_.height());
        if (event.type == SDL_FINGERDOWN) {
          touch(fingers_.press(event.tfinger.fingerId), TouchPhase::Began, x, y);
        } else if (event.type == SDL_FINGERMOTION) {
          if (const auto id = fingers_.find(event.tfinger.fingerId)) touch(*id, TouchPhase::Moved, x, y);
        } else if (const auto id = fingers_.lift(event.tfinger.fingerId)) {
          touch(*id, TouchPhase::Ended, x, y);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) call(binding_.deleteBackward);
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) call(binding_.returnKey);
        break;
      case SDL_KEYUP:
        // The back key reaches key-released listeners, as on a phone.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) call(binding_.backKey);
        break;
      case SDL_TEXTINPUT:
        call(binding_.insertText, std::string(event.text.text));
        break;
      default:
        break;
    }
  }
}

void DesktopApp::runWindow() {
  stage::Director* director = stage::Director::getInstance();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto seconds = [frequency](Uint64 from, Uint64 to) { return static_cast<double>(to - from) / frequency; };
  // Host callbacks queued from other threads wake the loop from its wait.
  director->getScheduler()->setWakeUp([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
  SDL_StartTextInput();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!director->isEnded()) {
    const double idle = director->getTimeToNextFrameWork();
    if (idle > static_cast<double>(interval()) && !redrawNeeded_) {
      // Nothing moves: sleep until an event or the next timer, then bring
      // the clock up to date in one frame (only timers can be due in it;
      // what the event starts begins in the next frame, from its start).
      const double sleep = std::min(idle, kLongestSleep);
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep * 1000.0)));
      const Uint64 now = SDL_GetPerformanceCounter();
      frame(static_cast<float>(seconds(last, now)));
      last = now;
    }
    handleEvents();
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = std::min(static_cast<float>(seconds(last, now)), kLongestFrame);
    last = now;
    frame(dt);
    const double wait = static_cast<double>(interval()) - seconds(now, SDL_GetPerformanceCounter());
    if (wait > 0.0 && director->getTimeToNextFrameWork() <= static_cast<double>(interval())) {
      SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  SDL_StopTextInput();
  director->getScheduler()->setWakeUp(nullptr);
}

int DesktopApp::run() {
  startedAt_ = SDL_GetPerformanceCounter();
  if (!start()) return 1;
  stage::Director* director = stage::Director::getInstance();
  const bool scripted = !options_.script.steps.empty();
  if (scripted) {
    runFrames(1);
    for (const ScriptStep& step : options_.script.steps) {
      if (director->isEnded()) break;
      if (surface_.isWindow()) handleEvents();
      if (!playStep(step)) {
        stage::log("script line %d failed", step.line);
        cancelFingersDown();
        return 1;
      }
    }
  } else if (!surface_.isWindow()) {
    runFrames(options_.headlessFrames);
  } else {
    runWindow();
  }
  cancelFingersDown();
  director->end();
  return failed_ ? 1 : 0;
}

}  // namespace desktop
