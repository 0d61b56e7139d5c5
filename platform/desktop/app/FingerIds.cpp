/*
 * Maps fingers to ids, scanning those in use before handing out another.
 */
#include "platform/desktop/app/FingerIds.h"

#include <set>

namespace desktop {

int FingerIds::press(int64_t finger) {
  if (const auto known = find(finger)) return *known;
  std::set<int> used;
  for (const auto& [key, id] : ids_) used.insert(id);
  // Starts at 1 because 0 is the mouse; with 1 and 3 taken, a new finger gets 2.
  int id = 1;
  while (used.count(id)) ++id;
  ids_[finger] = id;
  return id;
}

std::optional<int> FingerIds::find(int64_t finger) const {
  const auto found = ids_.find(finger);
  if (found == ids_.end()) return std::nullopt;
  return found->second;
}

std::optional<int> FingerIds::lift(int64_t finger) {
  const auto id = find(finger);
  ids_.erase(finger);
  return id;
}

}  // namespace desktop
