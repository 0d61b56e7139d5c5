// The desktop program. Until the window and the app's launch road exist it
// runs the engine's director headless for a few seconds and reports frames.
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/platform/FileUtils.h"

int main() {
  using namespace stage;
  FileUtils::getInstance()->setResourceRoot(TB_RESOURCES_DIR);
  Director* director = Director::getInstance();
  director->setOpenGLView(GLView::createHeadless("talkboard", Size(1024, 768)));
  director->getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::NO_BORDER);
  int ticks = 0;
  director->getScheduler()->schedule([&](float) { std::printf("talkboard: second %d\n", ++ticks); },
                                     director, 1.f, false, "demo");
  const auto frame = std::chrono::microseconds(1000000 / 60);
  for (int i = 0; i < 60 * 3 && !director->isEnded(); ++i) {
    director->mainLoop(1.f / 60.f);
    std::this_thread::sleep_for(frame);
  }
  std::printf("talkboard: %u frames\n", director->getTotalFrames());
  return 0;
}
