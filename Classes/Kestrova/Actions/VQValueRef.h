// VQValueRef: a reference-counted box for an int or a float, so a plain
// value can live in the engine's maps and vectors of objects. The box made
// from one kind holds 0 in the other.
//
//   map.insert(key, VQValueRef::createWithFloat(tile->getScale()));
#pragma once

#include <cstdint>

#include "platform/engine/base/Ref.h"

class VQValueRef : public stage::Ref {
 public:
  static VQValueRef* createWithInt(int32_t value);
  static VQValueRef* createWithFloat(float value);
  bool initWithInt(int32_t value);
  bool initWithFloat(float value);

  int32_t intValue = 0;
  float floatValue = 0.f;

 private:
  VQValueRef() = default;
};
