// VQViewNodeDelegate: the owner of a window (or a card popup) told once
// that it closed. A window tells it from afterHide(), 0.1 s into its slide
// out, while it still exists: results (hasSuccess) are readable there.
#pragma once

namespace stage {
class Node;
}

class VQViewNodeDelegate {
 public:
  virtual ~VQViewNodeDelegate() = default;
  virtual void dismissByViewNode(stage::Node* node) = 0;
};
