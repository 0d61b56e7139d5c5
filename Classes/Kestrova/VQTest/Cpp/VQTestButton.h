// VQTestButton: three rows of the segmented button over white panels at the
// right of the screen: pictures only, texts only, texts with pictures; the
// second segment of each is selected.
#pragma once

#include "platform/engine/2d/Node.h"

class VQTestButton : public stage::Node {
 public:
  static constexpr const char* kPicture = "vqui/vq-table-header-back.png";

  static VQTestButton* create();
  bool init() override;

  // Each row: 0.7 x the visible width, two cell heights.
  const stage::Size& getRowSize() const { return rowSize; }

 protected:
  VQTestButton() = default;

 private:
  stage::Size rowSize;
};
