// VQMessageNode: the wide green message bubble of the loading screen
// (0.8 of the visible width), hidden until showWithDelay slides it up from
// half a visible height below into place.
//
//   VQMessageNode* message = VQMessageNode::create("Installing the voice...", centre, 26);
//   addChild(message, 10);
//   message->showWithDelay(0.2f);
//   message->setString("Almost there");
//
// Children: bubble (kBubbleTag, z 1) and white label (kLabelTag, z 2), both
// at the point, in the node's own coordinates.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class VQMessageNode : public stage::Node {
 public:
  static constexpr int kBubbleTag = 11070001;
  static constexpr int kLabelTag = 11070002;

  static VQMessageNode* create(const std::string& text, const stage::Vec2& point, float fontSize);
  bool initNode(const std::string& text, const stage::Vec2& point, float fontSize);

  void setString(const std::string& text);
  // Moves the bubble and the label to the point.
  void setPositionLabel(const stage::Vec2& point);
  void showWithDelay(float delay);

 protected:
  VQMessageNode() = default;
};
