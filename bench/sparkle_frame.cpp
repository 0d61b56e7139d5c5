// One frame of a still screen with sparkles, as the home screen is: a
// full-screen background, the home screen's particle system, five scaled
// buttons and a title, on the desktop renderer's offscreen surface:
//   - the engine's frame alone (particle update, actions, visit);
//   - the frame painted whole (cleared, every command drawn);
//   - the frame painted in its damaged boxes over the kept frame (boxes
//     measured, damage worked out, those boxes painted), the window's way.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/desktop/render/ShownFrame.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"

namespace {

// Each timed frame steps the engine, which leaves a new draw list; whole() or damaged() then
// paints that list on the surface. Only damaged() uses what is remembered in shown.
struct SparkleScreen {
  stage::harness::EngineHarness engine;
  // Stands before the renderer, which is built on it: members are destroyed in reverse order, so
  // the renderer goes first.
  desktop::DesktopSurface surface;
  std::unique_ptr<desktop::DrawListRenderer> renderer;
  desktop::ShownFrame shown;
  desktop::PixelMapping mapping;
  // The same full frame in two types, for the draw calls and for the damage; both must match the
  // size the surface is opened with.
  const SDL_Rect frame{0, 0, 1024, 768};
  const desktop::PixelBox box{0, 0, 1024, 768};
  // Running totals over the frames that damaged() paints in parts; the benchmark turns them into
  // averages.
  double boxes = 0, area = 0;

  SparkleScreen() {
    const std::string assets = std::string(TB_RESOURCES_DIR) + "/";
    stage::FileUtils::getInstance()->setResourceRoot(assets);
    stage::FileUtils::getInstance()->setSearchPaths({assets + "res/ipad/", assets + "base/", assets});
    stage::Scene* scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    // A picture that can't be loaded is left out and the screen is built without it; the count of
    // commands would then be lower.
    if (stage::Sprite* background = stage::Sprite::create("ui/colors-bg.png")) {
      background->setPosition(512, 384);
      scene->addChild(background, 0);
    }
    if (stage::ParticleSystemQuad* sparkles = stage::ParticleSystemQuad::create("particle/menu_particle.plist")) {
      sparkles->setPosition(512, 384);
      scene->addChild(sparkles, 1);
    }
    const char* const buttons[] = {"menu/menu-alphabet.png", "menu/menu-practice.png", "menu/menu-quiz.png",
                                   "menu/menu-scrambled.png", "menu/menu-contact.png"};
    // Paired with the pictures by index; both arrays and the loop's bound of 5 have to change
    // together.
    const float places[][2] = {{232, 399}, {605, 550}, {610, 129}, {812, 357}, {106, 41}};
    for (int i = 0; i < 5; ++i) {
      if (stage::Sprite* button = stage::Sprite::create(buttons[i])) {
        button->setScale(0.85f);
        button->setPosition(places[i][0], places[i][1]);
        scene->addChild(button, 2);
      }
    }
    if (stage::Sprite* title = stage::Sprite::create("menu/menu-title.png")) {
      title->setPosition(512, 708);
      scene->addChild(title, 2);
    }
    surface.openOffscreen(1024, 768);
    // The surface has to be open by now, since the renderer takes the surface's own SDL renderer.
    renderer = std::make_unique<desktop::DrawListRenderer>(surface.renderer());
    const stage::Director* director = stage::Director::getInstance();
    // Worked out once, as the size of the view stays the same for the whole benchmark.
    mapping = desktop::PixelMapping::forView(director->getOpenGLView()->getFrameSize(), director->getVisibleOrigin(),
                                             director->getOpenGLView()->getScaleX());
    // The sparkles come in over their first seconds; measure them all out.
    engine.advance(8.0);
  }
  // Shared ownership lets the remembered frame keep its list after later steps have moved on to
  // another.
  std::shared_ptr<const stage::DrawList> list() const {
    return stage::Director::getInstance()->getRenderer()->shareDrawList();
  }
  void whole() {
    surface.clear();
    renderer->draw(*list(), mapping, frame);
    renderer->endFrame();
  }
  // Compares the new list and its boxes with the remembered frame, paints what differs, then
  // remembers the new one. Remembering earlier would compare the frame with itself and lose the
  // changes.
  void damaged() {
    const auto drawn = list();
    std::vector<desktop::CommandBox> measured = renderer->measure(*drawn, mapping, frame);
    const desktop::DamageRegion damage = shown.damage(*drawn, measured, box);
    // With the whole frame damaged, there is nothing to keep, so it is painted as in whole().
    if (damage.whole()) {
      surface.clear();
      renderer->draw(*drawn, mapping, frame);
    } else {
      // Only the damaged boxes are cleared; elsewhere the pixels of the last frame stay and have
      // to be still valid on the surface.
      surface.clear(damage.boxes());
      renderer->draw(*drawn, mapping, frame, measured, damage);
      boxes += static_cast<double>(damage.boxes().size());
      // Areas are simply added up, so a pixel lying in two boxes would count twice.
      for (const desktop::PixelBox& b : damage.boxes()) area += static_cast<double>(b.area());
    }
    renderer->endFrame();
    // Comes last because the boxes are moved away here, and the drawing above still needs them.
    shown.remember(drawn, std::move(measured));
  }
};

void BM_SparkleFrameEngineOnly(benchmark::State& state) {
  SparkleScreen screen;
  // Nothing is painted here, so the difference to the two painted benchmarks is the cost of
  // painting.
  for (auto _ : state) screen.engine.step();
  state.counters["commands"] = static_cast<double>(screen.list()->commands.size());
}
BENCHMARK(BM_SparkleFrameEngineOnly)->Unit(benchmark::kMicrosecond);

void BM_SparkleFramePaintedWhole(benchmark::State& state) {
  SparkleScreen screen;
  for (auto _ : state) {
    screen.engine.step();
    screen.whole();
  }
}
BENCHMARK(BM_SparkleFramePaintedWhole)->Unit(benchmark::kMicrosecond);

void BM_SparkleFramePaintedWhereDamaged(benchmark::State& state) {
  SparkleScreen screen;
  // Nothing is remembered before this first call; it gives the timed frames an earlier frame to
  // compare with.
  screen.damaged();
  // Drops what the untimed frame may have added, so the totals cover just the timed ones.
  screen.boxes = screen.area = 0;
  for (auto _ : state) {
    screen.engine.step();
    screen.damaged();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["boxes"] = screen.boxes / frames;
  // The average damaged area as a part of the frame's 786,432 pixels: two boxes of 100 by 100 in
  // every frame give 20,000, about 0.025.
  state.counters["share_of_frame"] = screen.area / frames / (1024.0 * 768.0);
}
BENCHMARK(BM_SparkleFramePaintedWhereDamaged)->Unit(benchmark::kMicrosecond);

}  // namespace
