// VQHelpNode: the green help bubble the board and the quiz show at a point,
// optionally joined by a bar and a dot to the thing it explains (the
// target). It is hidden until showWithDelay.
//
//   VQHelpNode* help = VQHelpNode::createWithArrow("Drag a letter here", point, target);
//   addChild(help, 100);
//   help->showWithDelay(0.5f);
//
// Children: bubble (kBubbleTag, z 0), bar (kBarTag, z 1), dot (kDotTag, z 2),
// white label (kLabelTag, z 3), in the node's own coordinates. With an arrow
// the bubble sits beside the point on the side away from the target
// (direction 1: target to the left, 2: right, 3: above, 4: below; a target
// on the point draws the dot and no bar), and slides in from that side; a
// bubble without an arrow fades in over 1 s. A bubble without an arrow that
// would run past a side of the visible area wraps its text to stay inside.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class VQHelpNode : public stage::Node {
 public:
  static constexpr int kBubbleTag = 11060001;
  static constexpr int kLabelTag = 11060002;
  static constexpr int kBarTag = 11060003;
  static constexpr int kDotTag = 11060005;
  static constexpr const char* kBubblePicture = "vqui/vq-cuikit-rounded9.png";
  static constexpr const char* kBarPicture = "vqui/vq-cuikit-square9.png";
  static constexpr const char* kDotPicture = "vqui/vq-slider-circle.png";

  enum Direction { kNoArrow = 0, kTargetLeft = 1, kTargetRight = 2, kTargetAbove = 3, kTargetBelow = 4 };

  // A bubble without arrow at the point.
  static VQHelpNode* create(const std::string& text, const stage::Vec2& point);
  // A bubble with a bar and a dot at the target; a target of exactly (0, 0)
  // means no arrow.
  static VQHelpNode* createWithArrow(const std::string& text, const stage::Vec2& point, const stage::Vec2& target);
  bool initNode(const std::string& text, const stage::Vec2& point, const stage::Vec2& target);

  // Shows the bubble after the delay (seconds).
  void showWithDelay(float delay);

  int getArrowDirection() const { return direction_; }

 protected:
  VQHelpNode() = default;

 private:
  int direction_ = kNoArrow;
};
