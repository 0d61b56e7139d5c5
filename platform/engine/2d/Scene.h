// Scene is the root of what the director shows: a node the size of the
// design resolution (1024 x 768), anchored at its bottom-left corner.
#pragma once

#include "platform/engine/2d/Node.h"

namespace stage {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace stage
