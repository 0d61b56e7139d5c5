// VQFollow: keeps its target at another node's position plus an offset, at
// every frame, until the followed node leaves the running scene.
//
//   shadow->runAction(VQFollow::createWithOffset(tile, 4.f, -4.f, stage::Rect()));
#pragma once

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Types.h"

namespace stage {
class Node;
}

class VQFollow : public stage::Action {
 public:
  static VQFollow* create(stage::Node* followed, const stage::Rect& rect);
  // Null (logged) when `followed` is null.
  static VQFollow* createWithOffset(stage::Node* followed, float offsetX, float offsetY,
                                    const stage::Rect& rect);
  ~VQFollow() override;

  bool initWithTarget(stage::Node* followed, const stage::Rect& rect);
  bool initWithTargetAndOffset(stage::Node* followed, float offsetX, float offsetY,
                               const stage::Rect& rect);

  VQFollow* clone() const override;
  VQFollow* reverse() const override { return clone(); }
  // Done as soon as the followed node is no longer running.
  bool isDone() const override;
  void stop() override;
  void step(float dt) override;

  stage::Node* getFollowedNode() const { return followed_; }
  // Kept for copies; it does not limit the movement.
  const stage::Rect& getWorldRect() const { return worldRect_; }

 private:
  VQFollow() = default;

  stage::Node* followed_ = nullptr;  // retained
  stage::Vec2 offset_;
  stage::Rect worldRect_;
};
