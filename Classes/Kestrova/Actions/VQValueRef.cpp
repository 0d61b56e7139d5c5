#include "Kestrova/Actions/VQValueRef.h"

VQValueRef* VQValueRef::createWithInt(int value) {
  auto* box = new VQValueRef();
  return stage::finishCreate(box, box->initWithInt(value));
}

VQValueRef* VQValueRef::createWithFloat(float value) {
  auto* box = new VQValueRef();
  return stage::finishCreate(box, box->initWithFloat(value));
}

VQVec2Ref* VQVec2Ref::create(const stage::Vec2& point) {
  auto* box = new VQVec2Ref();
  return stage::finishCreate(box, box->init(point));
}

VQVectorSprite* VQVectorSprite::create(const stage::Vector<stage::Sprite*>& list) {
  auto* box = new VQVectorSprite();
  return stage::finishCreate(box, box->init(list));
}

bool VQVectorSprite::init(const stage::Vector<stage::Sprite*>& list) {
  if (&list == &sprites) return true;
  sprites = list;  // the copy retains each member, the old ones are released
  return true;
}
