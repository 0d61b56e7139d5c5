/*
 * Ties the clip to the content size, so resizing moves both: a width of 300 clips from -150 to
 * 150.
 */
#include "Kestrova/Widgets/VQVisitNode.h"

VQVisitNode* VQVisitNode::createWithSize(const stage::Size& size) {
  auto* node = new VQVisitNode();
  const bool ok = node->init();
  if (ok) node->setContentSize(size);
  return stage::finishCreate(node, ok);
}

void VQVisitNode::setContentSize(const stage::Size& size) {
  ClippingRectangleNode::setContentSize(size);
  setClippingRegion(stage::Rect(-size.width / 2.f, 0.f, size.width, size.height));
}
