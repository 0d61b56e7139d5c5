/*
 * Each factory fills one member through its init; the other keeps its default of zero, and nothing
 * records which kind was stored.
 */
#include "Kestrova/Actions/VQValueRef.h"

VQValueRef* VQValueRef::createWithInt(int32_t value) {
  auto* box = new VQValueRef();
  return stage::finishCreate(box, box->initWithInt(value));
}

VQValueRef* VQValueRef::createWithFloat(float value) {
  auto* box = new VQValueRef();
  return stage::finishCreate(box, box->initWithFloat(value));
}

bool VQValueRef::initWithInt(int32_t value) {
  intValue = value;
  return true;
}

bool VQValueRef::initWithFloat(float value) {
  floatValue = value;
  return true;
}
