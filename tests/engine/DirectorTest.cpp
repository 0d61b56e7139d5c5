/*
 * Checks what the director does around a frame: how the frame maps to the design area, when
 * autoreleased objects die, what still runs while the animation is stopped, and how long a loop
 * may sleep before there is work. Each test builds its own EngineHarness first and then reaches
 * the director through getInstance(). Frames pass when step() or advance() is called, so a test
 * sets something up, checks that nothing has happened yet where that matters, and then steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"
#include "platform/testing/EngineHarness.h"

using namespace stage;

namespace {

// One frame size with the visible part of the 1024x768 design area it must give. The larger of the
// two frame-to-design ratios is the scale, and the overflow is cut equally on both sides. For
// 1920x1080 the ratios are 1.875 and 1.406, so the visible height is 1080 / 1.875 = 576 and the
// origin's y is (768 - 576) / 2 = 96.
struct NoBorderCase {
  Size frame;
  Size visible;
  Vec2 origin;
};

TEST(DirectorTest, NoBorderMaths) {
  const NoBorderCase cases[] = {
      {{1024, 768}, {1024, 768}, {0, 0}},
      {{2048, 1536}, {1024, 768}, {0, 0}},
      {{1920, 1080}, {1024, 576}, {0, 96}},
      {{1280, 1024}, {960, 768}, {32, 0}},
      // Portrait: the height decides and the sides of the design area are cut.
      {{768, 1024}, {576, 768}, {224, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
    harness::EngineHarness engine(c.frame);
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-3);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 1e-3);
  }
}

TEST(DirectorTest, FramePointsMapToDesignPoints) {
  harness::EngineHarness engine(Size(1920, 1080));
  GLView* view = Director::getInstance()->getOpenGLView();
  // The frame's top-left corner is the top-left of the visible area.
  const Vec2 topLeft = view->convertFramePointToDesign(Vec2(0, 0));
  EXPECT_NEAR(topLeft.x, 0.f, 1e-3);
  // Frame y grows downwards and design y upwards, so frame y 0 lands on the origin plus the
  // visible height, 672.
  EXPECT_NEAR(topLeft.y, 96.f + 576.f, 1e-3);
  // Traced with scale 1.875: x is 960 / 1.875 = 512, and y is 672 - 540 / 1.875 = 384.
  const Vec2 centre = view->convertFramePointToDesign(Vec2(960, 540));
  EXPECT_NEAR(centre.x, 512.f, 1e-3);
  EXPECT_NEAR(centre.y, 384.f, 1e-3);
}

// Reports its own destruction by raising a counter it does not own, so the counter must outlive
// the object.
class Counted : public Ref {
 public:
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(DirectorTest, AutoreleasedObjectsDieAtTheEndOfTheFrame) {
  harness::EngineHarness engine;
  int destroyed = 0;
  auto* kept = new Counted(&destroyed);
  kept->autorelease();
  // The object now holds two references: the one from new, which the pool gives up at the end of
  // the frame, and this one. That is why the step leaves a count of 1, while the object that was
  // not retained is destroyed.
  kept->retain();
  (new Counted(&destroyed))->autorelease();
  EXPECT_EQ(destroyed, 0);
  engine.step();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(destroyed, 2);
}

TEST(DirectorTest, VectorOwnsItsElements) {
  harness::EngineHarness engine;
  int destroyed = 0;
  auto* item = new Counted(&destroyed);
  {
    Vector<Counted*> list;
    list.pushBack(item);
    item->release();  // the list is now the only owner
    Vector<Counted*> copy = list;
    // The two references are those of list and copy. Clearing list drops one, and the object dies
    // when copy leaves the scope.
    EXPECT_EQ(item->getReferenceCount(), 2u);
    list.clear();
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(DirectorTest, StoppedAnimationStillDeliversQueuedCalls) {
  harness::EngineHarness engine;
  Director* director = Director::getInstance();
  int timerFired = 0;
  int queued = 0;
  // An interval of 0 asks for a call on each frame, so a single step would be enough to show a
  // timer that wrongly keeps running.
  director->getScheduler()->schedule([&](float) { ++timerFired; }, &engine, 0.f, false, "t");
  director->stopAnimation();
  director->getScheduler()->performFunctionInMainThread([&] { ++queued; });
  // Three steps rather than one also show that the queued call runs once and is then dropped.
  engine.step(3);
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(timerFired, 0);
  director->startAnimation();
  engine.step();
  EXPECT_EQ(timerFired, 1);
}

}  // namespace

namespace {

// Each case adds one kind of work to a scene and compares the seconds until the next frame that
// has something to do. 0 means the very next frame is needed, infinity that nothing is due at all.
TEST(DirectorTest, TimeToNextFrameWorkTellsAFrameLoopHowLongItMaySleep) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(Scene*)> set;
    double expected;
  };
  const Case cases[] = {
      {"a still scene", [](Scene*) {}, kNever},
      {"a one-shot timer", [](Scene* s) { s->scheduleOnce([](float) {}, 2.f, "t"); }, 2.0},
      {"a repeating timer", [](Scene* s) { s->schedule([](float) {}, 0.5f, "t"); }, 0.5},
      {"a per-frame callback", [](Scene* s) { s->schedule([](float) {}, "t"); }, 0.0},
      {"a running action", [](Scene* s) { s->runAction(DelayTime::create(3.f)); }, 0.0},
      {"a timer of a node not in the scene", [](Scene*) {
         Node* loose = Node::create();  // kept by the pool until the next frame
         // Neither the timer nor the action counts, because the node is not part of the running
         // scene.
         loose->scheduleOnce([](float) {}, 1.f, "t");
         loose->runAction(DelayTime::create(3.f));
       }, kNever},
      {"work queued from another thread",
       [](Scene*) { Director::getInstance()->getScheduler()->performFunctionInMainThread([] {}); }, 0.0},
      {"a scene waiting to come in", [](Scene*) { Director::getInstance()->replaceScene(Scene::create()); }, 0.0},
      {"a timer while the animation is stopped", [](Scene* s) {
         // With the animation running this timer would give 1.0; stopping it must hide the timer
         // from the answer.
         s->scheduleOnce([](float) {}, 1.f, "t");
         Director::getInstance()->stopAnimation();
       }, kNever},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::EngineHarness engine;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The scene is brought in before the case is applied, so that the answer reflects what c.set
    // adds and not the scene change.
    engine.step();
    c.set(scene);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getTimeToNextFrameWork(), c.expected);
  }
  // A timer's time left shrinks as frames pass.
  harness::EngineHarness engine;
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  scene->scheduleOnce([](float) {}, 2.f, "t");
  // 2 s less 0.5 s leaves 1.5 s. The next 1.6 s bring the total to 2.1 s, past the deadline, so
  // the timer has gone.
  engine.advance(0.5);
  EXPECT_NEAR(Director::getInstance()->getTimeToNextFrameWork(), 1.5, 1e-4);
  engine.advance(1.6);
  EXPECT_EQ(Director::getInstance()->getTimeToNextFrameWork(), kNever);  // fired and gone
}

}  // namespace
