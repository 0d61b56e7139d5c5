#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "platform/engine/2d/Node.h"

namespace {

// A node that records what it hears and whether it has been freed.
class Listener : public stage::Node, public VQNotificationListener {
 public:
  Listener(std::vector<std::string>* heard, bool* freed) : heard_(heard), freed_(freed) {}
  ~Listener() override { *freed_ = true; }
  void newNotification(const std::string& name) override {
    heard_->push_back(name);
    if (onNotify) onNotify();
  }
  std::function<void()> onNotify;

 private:
  std::vector<std::string>* heard_;
  bool* freed_;
};

class NotListening : public stage::Node {};

TEST(VQNotificationTest, NewListenerReplacesAndReleasesTheOld) {
  std::vector<std::string> firstHeard, secondHeard;
  bool firstFreed = false, secondFreed = false;
  VQNotification post;  // after the flags: it frees its listener last
  auto* first = new Listener(&firstHeard, &firstFreed);
  auto* second = new Listener(&secondHeard, &secondFreed);

  post.setNotificationListener(first);
  first->release();  // the post is now its only owner
  EXPECT_FALSE(firstFreed);
  post.notify("FRAMESIZE");

  post.setNotificationListener(second);
  second->release();
  EXPECT_TRUE(firstFreed);
  post.notify("BOOTSTRAP");
  EXPECT_EQ(firstHeard, std::vector<std::string>{"FRAMESIZE"});
  EXPECT_EQ(secondHeard, std::vector<std::string>{"BOOTSTRAP"});
  EXPECT_EQ(post.getNotificationListener(), second);
}

TEST(VQNotificationTest, SameNodeTwiceStaysAlive) {
  std::vector<std::string> heard;
  bool freed = false;
  VQNotification post;  // after the flags: it frees its listener last
  auto* node = new Listener(&heard, &freed);
  post.setNotificationListener(node);
  node->release();
  post.setNotificationListener(node);
  EXPECT_FALSE(freed);
  EXPECT_EQ(node->getReferenceCount(), 1u);
  post.notify("ACT_START");
  EXPECT_EQ(heard, std::vector<std::string>{"ACT_START"});
}

TEST(VQNotificationTest, NullAndNonListenersAreHarmless) {
  VQNotification post;
  post.notify("ACT_STOP");  // nobody yet
  post.setNotificationListener(nullptr);
  EXPECT_EQ(post.getNotificationListener(), nullptr);
  auto* plain = new NotListening();
  post.setNotificationListener(plain);
  plain->release();
  post.notify("ACT_STOP");
  EXPECT_EQ(post.getNotificationListener(), plain);
}

TEST(VQNotificationTest, ListenerSetDuringANotificationTakesTheNextOne) {
  std::vector<std::string> oldHeard, newHeard;
  bool oldFreed = false, newFreed = false;
  VQNotification post;  // after the flags: it frees its listener last
  auto* oldScreen = new Listener(&oldHeard, &oldFreed);
  auto* newScreen = new Listener(&newHeard, &newFreed);
  post.setNotificationListener(oldScreen);
  oldScreen->release();
  // The screen in front hands over to the next one while it is being told.
  oldScreen->onNotify = [&] {
    post.setNotificationListener(newScreen);
    EXPECT_FALSE(oldFreed);  // kept alive until its call returns
  };
  post.notify("IMPORT_READY");
  EXPECT_TRUE(oldFreed);
  EXPECT_TRUE(newHeard.empty());
  newScreen->release();
  post.notify("FRAMESIZE");
  EXPECT_EQ(oldHeard, std::vector<std::string>{"IMPORT_READY"});
  EXPECT_EQ(newHeard, std::vector<std::string>{"FRAMESIZE"});
}

TEST(VQSingletonTest, OneInstanceUntilReset) {
  auto* a = VQSingleton<VQNotification>::getInstance();
  EXPECT_EQ(VQSingleton<VQNotification>::getInstance(), a);
}

}  // namespace
