// VQVisitNode: clips its children to its own box, which runs from
// x = -width / 2 of the node's origin (the cards using it have their origin
// at the middle of their bottom edge) to +width / 2, and from 0 to height.
// Built on the engine's clipping rectangle node: the scissor box is the
// design rectangle converted to frame pixels (right on a letterboxed frame
// too), a clip inside another one restores the enclosing clip when it ends,
// and taps outside the box miss the widgets inside, as the drawing does.
//
//   VQVisitNode* clip = VQVisitNode::createWithSize(cardSize);
//   clip->addChild(content);
#pragma once

#include "platform/engine/2d/ClippingRectangleNode.h"

class VQVisitNode : public stage::ClippingRectangleNode {
 public:
  static VQVisitNode* createWithSize(const stage::Size& size);

  void setContentSize(const stage::Size& size) override;

 protected:
  VQVisitNode() = default;
};
