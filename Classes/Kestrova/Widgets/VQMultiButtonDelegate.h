// VQMultiButtonDelegate: told which segment of a VQMultiButton was hit.
#pragma once

namespace stage {
class Ref;
}

class VQMultiButtonDelegate {
 public:
  virtual ~VQMultiButtonDelegate() = default;
  // sender is the row; index the segment's. May remove the row.
  virtual void multiButtonAndDidIndex(stage::Ref* sender, int index) = 0;
};
