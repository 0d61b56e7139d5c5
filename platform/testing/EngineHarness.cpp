#include "platform/testing/EngineHarness.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/platform/FileUtils.h"

namespace stage::harness {

std::string makeTempDirectory(const std::string& prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  char* made = ::mkdtemp(pattern.data());
  return std::string(made ? made : pattern.c_str()) + "/";
}

EngineHarness::EngineHarness(Size frameSize)
    : clock_(std::make_shared<ManualClock>()), writablePath_(makeTempDirectory("talkboard-test")) {
  Director* director = Director::getInstance();
  director->reset();
  GLView* view = GLView::createHeadless("talkboard", frameSize);
  view->setDesignResolutionSize(1024.f, 768.f, ResolutionPolicy::NO_BORDER);
  director->setOpenGLView(view);
  Clock::install(clock_);
  Random::get().seed(1234);
  FileUtils::getInstance()->setWritablePath(writablePath_);
  AutoreleasePool::getInstance().clear();
}

EngineHarness::~EngineHarness() {
  Director::getInstance()->reset();
  Clock::install(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(writablePath_, ec);
}

void EngineHarness::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    clock_->advance(dt);
    Director::getInstance()->mainLoop(dt);
  }
}

void EngineHarness::advance(double seconds) {
  const double frame = 1.0 / 60.0;
  while (seconds > 1e-9) {
    const double dt = seconds < frame ? seconds : frame;
    step(1, static_cast<float>(dt));
    seconds -= dt;
  }
}

}  // namespace stage::harness
