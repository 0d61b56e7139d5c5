// VQTestButton3: an empty node of the visible size (a place for a button
// under study).
#pragma once

#include "platform/engine/2d/Node.h"

class VQTestButton3 : public stage::Node {
 public:
  static VQTestButton3* create();
  bool init() override;

 protected:
  VQTestButton3() = default;
};
