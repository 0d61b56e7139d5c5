// FingerIds gives each finger on the screen a small touch id that stays the
// same from the moment it touches until it is lifted: the mouse is id 0,
// touch-screen fingers take the lowest free id from 1 up, and an id is free
// again once its finger is lifted.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace desktop {

class FingerIds {
 public:
  static constexpr int kMouse = 0;

  // The id of a finger that just touched (a finger already down keeps its id).
  int press(int64_t finger);
  // The id of a finger that is down; none for a finger not known.
  std::optional<int> find(int64_t finger) const;
  // The id of a finger being lifted; it is free afterwards.
  std::optional<int> lift(int64_t finger);

  // Every finger forgotten (their touches were cancelled).
  void clear() { ids_.clear(); }

  size_t down() const { return ids_.size(); }

 private:
  std::map<int64_t, int> ids_;
};

}  // namespace desktop
