// VQVec2Ref: a reference-counted box for a 2-D point, for the engine's maps
// and vectors of objects.
//
//   startPositions.insert(tag, VQVec2Ref::create(tile->getPosition()));
#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

class VQVec2Ref : public stage::Ref {
 public:
  static VQVec2Ref* create(const stage::Vec2& point);
  bool init(const stage::Vec2& point);

  stage::Vec2 point;

 private:
  VQVec2Ref() = default;
};
