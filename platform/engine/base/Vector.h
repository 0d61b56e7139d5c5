// Vector<T> is an ordered list of Ref objects that owns a reference to each:
// inserting retains, erasing and clearing release, and a copy retains every
// element again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace stage {

// Wraps a std::vector of pointers and pairs each change to it with the matching retain or release,
// so a stored object cannot be destroyed while the list holds it. Null is never stored: insertions
// skip it, which lets the releasing methods call through elements unchecked. Elements come back as
// borrowed pointers, so a caller that keeps one beyond its stay in the list must retain it.
// Releases run after the element has left the storage, except in replace, because a release may
// destroy the object and run its destructor.
template <class T>
class Vector {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  Vector() = default;
  explicit Vector(size_t capacity) { data_.reserve(capacity); }
  Vector(std::initializer_list<T> items) {
    for (T item : items) pushBack(item);
  }
  Vector(const Vector& other) : data_(other.data_) { retainAll(); }
  // Takes over the references as they are, so no count changes.
  Vector(Vector&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
  Vector& operator=(const Vector& other) {
    if (this != &other) {
      // The copy retains the new elements before the old ones are released at the end of this
      // block, so an object in both lists survives.
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    if (this != &other) {
      // Releases the old elements first; the plain vector move below would drop their pointers
      // without a release.
      clear();
      data_ = std::move(other.data_);
      other.data_.clear();
    }
    return *this;
  }
  ~Vector() { clear(); }

  void swap(Vector& other) noexcept { data_.swap(other.data_); }

  iterator begin() { return data_.begin(); }
  iterator end() { return data_.end(); }
  const_iterator begin() const { return data_.begin(); }
  const_iterator end() const { return data_.end(); }

  size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }
  void reserve(size_t n) { data_.reserve(n); }

  T at(size_t index) const { return data_.at(index); }
  T front() const { return data_.front(); }
  T back() const { return data_.back(); }
  // -1 when absent.
  long getIndex(T object) const {
    auto it = std::find(data_.begin(), data_.end(), object);
    return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
  }
  bool contains(T object) const { return getIndex(object) >= 0; }

  void pushBack(T object) {
    if (!object) return;
    data_.push_back(object);
    object->retain();
  }
  void pushBack(const Vector& other) {
    for (T item : other) pushBack(item);
  }
  void insert(size_t index, T object) {
    if (!object) return;
    // The index may equal size(), which appends; a greater one is undefined behaviour.
    data_.insert(data_.begin() + static_cast<long>(index), object);
    object->retain();
  }
  void popBack() {
    if (data_.empty()) return;
    T last = data_.back();
    data_.pop_back();
    last->release();
  }
  // Removes the first occurrence (or every one when removeAll).
  void eraseObject(T object, bool removeAll = false) {
    for (auto it = data_.begin(); it != data_.end();) {
      if (*it == object) {
        it = data_.erase(it);
        object->release();
        if (!removeAll) return;
      } else {
        ++it;
      }
    }
  }
  iterator erase(iterator position) {
    T object = *position;
    auto next = data_.erase(position);
    object->release();
    return next;
  }
  void erase(size_t index) {
    if (index < data_.size()) erase(data_.begin() + static_cast<long>(index));
  }
  void replace(size_t index, T object) {
    if (!object || index >= data_.size()) return;
    // Retained before the release, so replacing an object with itself cannot destroy it.
    object->retain();
    data_[index]->release();
    data_[index] = object;
  }
  void clear() {
    std::vector<T> old;
    // Emptied before any release, so a destructor that reaches this list finds it empty.
    old.swap(data_);
    for (T item : old) item->release();
  }

  const std::vector<T>& data() const { return data_; }

 private:
  void retainAll() {
    for (T item : data_) item->retain();
  }
  std::vector<T> data_;
};

}  // namespace stage
