/*
 * Wraps a copy of the given point, which may be changed freely afterwards.
 */
#include "Kestrova/Actions/VQVec2Ref.h"

VQVec2Ref* VQVec2Ref::create(const stage::Vec2& value) {
  auto* box = new VQVec2Ref();
  return stage::finishCreate(box, box->init(value));
}

bool VQVec2Ref::init(const stage::Vec2& value) {
  point = value;
  return true;
}
