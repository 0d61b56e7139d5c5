#include <gtest/gtest.h>

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"
#include "platform/testing/EngineHarness.h"

using namespace stage;

namespace {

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
  EXPECT_NEAR(topLeft.y, 96.f + 576.f, 1e-3);
  const Vec2 centre = view->convertFramePointToDesign(Vec2(960, 540));
  EXPECT_NEAR(centre.x, 512.f, 1e-3);
  EXPECT_NEAR(centre.y, 384.f, 1e-3);
}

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
  director->getScheduler()->schedule([&](float) { ++timerFired; }, &engine, 0.f, false, "t");
  director->stopAnimation();
  director->getScheduler()->performFunctionInMainThread([&] { ++queued; });
  engine.step(3);
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(timerFired, 0);
  director->startAnimation();
  engine.step();
  EXPECT_EQ(timerFired, 1);
}

}  // namespace
