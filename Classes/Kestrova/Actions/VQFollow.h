// VQFollow: keeps its target at another node's position plus an offset, at
// every frame, until the followed node leaves the running scene.
//
//   shadow->runAction(VQFollow::createWithOffset(tile, 4.f, -4.f, Rect::ZERO));
//
// The followed node is retained for the action's life. The world rectangle
// is only kept so that a copy gets the same one; it does not limit the move.
#pragma once

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Types.h"

namespace stage {
class Node;
}

class VQFollow : public stage::Action {
 public:
  // Null (after an error line) when the followed node is null.
  static VQFollow* create(stage::Node* followed, const stage::Rect& rect);
  static VQFollow* createWithOffset(stage::Node* followed, float offsetX, float offsetY,
                                    const stage::Rect& rect);
  bool initWithTarget(stage::Node* followed, const stage::Rect& rect);
  bool initWithTargetAndOffset(stage::Node* followed, float offsetX, float offsetY,
                               const stage::Rect& rect);

  VQFollow* clone() const override;
  // Following has no opposite: the same as the copy.
  VQFollow* reverse() const override { return clone(); }
  // True as soon as the followed node is no longer running.
  bool isDone() const override;
  void stop() override;
  void step(float dt) override;

  stage::Node* getFollowedNode() const { return followed_; }
  const stage::Vec2& getOffset() const { return offset_; }
  const stage::Rect& getWorldRect() const { return worldRect_; }

 private:
  VQFollow() = default;
  ~VQFollow() override;

  stage::Node* followed_ = nullptr;
  stage::Vec2 offset_;
  stage::Rect worldRect_;
};
