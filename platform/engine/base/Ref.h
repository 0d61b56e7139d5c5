// Ref is the reference-counted base of every engine object.
//
// An object starts with a count of one, owned by whoever created it.
// retain() adds an owner, release() drops one and deletes the object at zero.
// autorelease() hands the creator's reference to the frame's autorelease pool,
// which releases it when the frame ends; that is what create() factories
// return, so a caller that keeps the object must retain it (or add it to a
// container that does).
#pragma once

#include <cstdint>

namespace stage {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  Ref* autorelease();
  uint32_t getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  uint32_t referenceCount_ = 1;
};

// Releases an object and clears the pointer (no-op on null).
template <typename T>
inline void safeRelease(T*& p) {
  if (p) {
    p->release();
    p = nullptr;
  }
}

// Retains the new object before releasing the old one, so assigning an object
// to itself is safe.
template <typename T>
inline void safeAssign(T*& slot, T* value) {
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

// Ends a create() factory: the new object autoreleased when its init
// succeeded, otherwise released and null.
//   auto* node = new Node();
//   return finishCreate(node, node->init());
template <typename T>
T* finishCreate(T* object, bool ok) {
  if (ok) {
    object->autorelease();
    return object;
  }
  object->release();
  return nullptr;
}

}  // namespace stage
