// RefPtr<T> holds one reference to a Ref object: copying retains, dropping
// releases. Draw commands use it so the textures and programs they name stay
// alive until the list is drawn, whatever the scene does meanwhile.
#pragma once

#include <utility>

namespace stage {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : ptr_(object) {  // NOLINT: implicit by design
    if (ptr_) ptr_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
  RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  RefPtr& operator=(const RefPtr& other) {
    RefPtr copy(other);
    std::swap(ptr_, copy.ptr_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      RefPtr dropped(std::move(*this));
      ptr_ = std::exchange(other.ptr_, nullptr);
    }
    return *this;
  }
  ~RefPtr() {
    if (ptr_) ptr_->release();
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const T* other) const { return ptr_ == other; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace stage
