// Map<K, V> maps keys (pointers, integers or texts) to Ref objects and owns a
// reference to each value, like Vector.
#pragma once

#include <unordered_map>
#include <vector>

namespace stage {

// Wraps an unordered_map of raw pointers and holds one reference for each stored value: storing or
// copying retains, removing or destroying releases. Nulls are not stored, so a null from at()
// means the key is absent. The pointer at() returns carries no extra reference.
template <class K, class V>
class Map {
 public:
  Map() = default;
  Map(const Map& other) : data_(other.data_) { retainAll(); }
  Map& operator=(const Map& other) {
    if (this != &other) {
      // The swap leaves the old entries in the temporary, whose destructor releases them.
      Map copy(other);
      data_.swap(copy.data_);
    }
    return *this;
  }
  ~Map() { clear(); }

  size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }

  // Null when absent.
  V at(const K& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : it->second;
  }
  bool contains(const K& key) const { return data_.count(key) > 0; }

  void insert(const K& key, V object) {
    if (!object) return;
    // Retaining first keeps the object alive when it is already stored under this key and erase()
    // drops that reference.
    object->retain();
    erase(key);
    data_[key] = object;
  }
  void erase(const K& key) {
    auto it = data_.find(key);
    if (it == data_.end()) return;
    V old = it->second;
    // The entry leaves the map before the release, which may run a destructor that looks here.
    data_.erase(it);
    old->release();
  }
  void clear() {
    std::unordered_map<K, V> old;
    old.swap(data_);
    for (auto& entry : old) entry.second->release();
  }
  std::vector<K> keys() const {
    std::vector<K> out;
    out.reserve(data_.size());
    for (auto& entry : data_) out.push_back(entry.first);
    return out;
  }

  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }

 private:
  void retainAll() {
    for (auto& entry : data_) entry.second->retain();
  }
  std::unordered_map<K, V> data_;
};

}  // namespace stage
