// Reference-counted boxes, so plain values can travel where the engine
// expects reference-counted objects (values of its maps and vectors).
//
//   positions.insert(tag, VQVec2Ref::create(tile->getPosition()));
//   int cell = static_cast<VQValueRef*>(map.at(key))->intValue;
#pragma once

#include <vector>

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/base/Vector.h"

// An int or a float; the other one stays 0.
class VQValueRef : public stage::Ref {
 public:
  static VQValueRef* createWithInt(int value);
  static VQValueRef* createWithFloat(float value);
  bool initWithInt(int value) {
    intValue = value;
    return true;
  }
  bool initWithFloat(float value) {
    floatValue = value;
    return true;
  }

  int intValue = 0;
  float floatValue = 0.f;
};

class VQVec2Ref : public stage::Ref {
 public:
  static VQVec2Ref* create(const stage::Vec2& point);
  bool init(const stage::Vec2& value) {
    point = value;
    return true;
  }

  stage::Vec2 point;
};

// A list of sprites, each retained while the box holds it.
class VQVectorSprite : public stage::Ref {
 public:
  static VQVectorSprite* create(const stage::Vector<stage::Sprite*>& sprites);
  // Replaces the list by a copy of `list` (its own list changes nothing).
  bool init(const stage::Vector<stage::Sprite*>& list);

  stage::Vector<stage::Sprite*> sprites;
};
