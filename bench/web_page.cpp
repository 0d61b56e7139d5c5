// The parents' help page in its web window: one frame of the page scrolled
// by a drag (the layout kept, drawing only), against the same window showing
// an empty page.
#include <benchmark/benchmark.h>

#include "App/AppMapper.h"
#include "BenchFolder.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Web/VQWebNode.h"
#include "Kestrova/Web/VQWebView.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/HtmlPage.h"
#include "platform/engine/ui/WebView.h"

namespace {

// Builds the scene and window afresh for each call and answers the page's view, or null when the
// window has no page node; frames() accepts that null.
stage::ui::WebView* setUpWindow(const std::string& page) {
  tbbench::makeBenchFolder("bench-web");
  stage::FileUtils::getInstance()->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  VQWebView* window = VQWebView::create("Help", "", "", page);
  scene->addChild(window);
  stage::Director::getInstance()->mainLoop(1.f);  // slid in
  return window->getPageNode() ? window->getPageNode()->getWebView() : nullptr;
}

// Both benchmarks share this loop. Their setup runs while the argument is evaluated, before the
// loop starts, so it stays out of the timing.
void frames(benchmark::State& state, stage::ui::WebView* view) {
  stage::Director* director = stage::Director::getInstance();
  const float most = view && view->getPage() ? view->getPage()->getHeight() : 0.f;
  float top = 0.f;
  for (auto _ : state) {
    // Steps 37 down per frame and returns to the top once the next step would pass the page's
    // height: at height 100 the offsets run 37, 74, 0, 37. With no view, or a page under 37 high,
    // it stays at 0.
    top = top + 37.f > most ? 0.f : top + 37.f;
    if (view) view->scrollTo(top);
    director->mainLoop(1.f / 60.f);
  }
  // Read once after the loop, so it is a single reading and not an average over the frames.
  state.counters["commands"] = static_cast<double>(director->getRenderer()->getCommandCount());
}

void BM_HelpPageScrolledFrame(benchmark::State& state) {
  frames(state, setUpWindow(AppMapper::localForParentUrl()));
}
BENCHMARK(BM_HelpPageScrolledFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyPageFrame(benchmark::State& state) { frames(state, setUpWindow("html/missing-en.html")); }
BENCHMARK(BM_EmptyPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
