// ClippingRectangleNode shows its children only inside a rectangle of its
// own space (by default its content box): its visit adds a scissor command
// with that box in frame pixels before the children and ends it after them.
#pragma once

#include "platform/engine/2d/Node.h"

namespace stage {

class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);

  void setClippingRegion(const Rect& region);
  // The region in node space; the content box unless one was set.
  Rect getClippingRegion() const;
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

 protected:
  ClippingRectangleNode() = default;

 private:
  Rect region_;
  bool regionSet_ = false;
  bool clippingEnabled_ = true;
};

// Adds the scissor box of `node`'s rectangle `box` (node space) drawn with
// `transform` (node to world): used by every clipping node.
void pushScissorForNode(Renderer* renderer, const Node* node, const Rect& box,
                        const AffineTransform& transform);

}  // namespace stage
