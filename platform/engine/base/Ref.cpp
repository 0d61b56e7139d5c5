/*
 * Counts an object's owners with a plain, non-atomic counter, so they must share one thread.
 */
#include "platform/engine/base/Ref.h"

#include <cassert>

#include "platform/engine/base/AutoreleasePool.h"

namespace stage {

Ref::~Ref() = default;

void Ref::retain() {
  assert(referenceCount_ > 0 && "retain of a dead object");
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release of a dead object");
  if (--referenceCount_ == 0) {
    // The object is gone after this, so nothing may touch a member.
    delete this;
  }
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace stage
