// VQTestButton2: one column of every push-button factory, from the top left
// of the screen, 10 apart.
#pragma once

#include "platform/engine/2d/Node.h"

class VQTestButton2 : public stage::Node {
 public:
  static VQTestButton2* create();
  bool init() override;

 protected:
  VQTestButton2() = default;
};
