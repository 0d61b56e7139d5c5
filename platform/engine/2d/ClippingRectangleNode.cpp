/*
 * Wraps the normal node visit in a scissor push and pop, so what the visit adds to the renderer
 * lies between the two. With clipping off it is a plain visit.
 */
#include "platform/engine/2d/ClippingRectangleNode.h"

#include "platform/engine/renderer/Renderer.h"

namespace stage {

void pushScissorForNode(Renderer* renderer, const Node* node, const Rect& box,
                        const AffineTransform& transform) {
  // The result is an upright box, so a rotated node clips to the box around its turned rectangle,
  // not to the turned outline.
  const Rect world = transform.applyToRect(box);
  renderer->pushScissor(Renderer::scissorBoxForWorldRect(world), node->getGlobalZOrder(), node);
}

ClippingRectangleNode* ClippingRectangleNode::create() {
  auto* node = new ClippingRectangleNode();
  return finishCreate(node, node->init());
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto* node = new ClippingRectangleNode();
  node->setClippingRegion(clippingRegion);
  return finishCreate(node, node->init());
}

void ClippingRectangleNode::setClippingRegion(const Rect& region) {
  region_ = region;
  regionSet_ = true;
}

Rect ClippingRectangleNode::getClippingRegion() const {
  // The content box is read at each call, so it follows later size changes until a region is set.
  return regionSet_ ? region_ : Rect(Vec2::ZERO, contentSize_);
}

void ClippingRectangleNode::visit(Renderer* renderer, const AffineTransform& parentTransform,
                                  uint32_t parentFlags) {
  if (!visible_) return;
  if (!clippingEnabled_) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  pushScissorForNode(renderer, this, getClippingRegion(), transform);
  Node::visit(renderer, parentTransform, parentFlags);
  // Each push needs this pop, with the same z order and node.
  renderer->popScissor(globalZOrder_, this);
}

}  // namespace stage
