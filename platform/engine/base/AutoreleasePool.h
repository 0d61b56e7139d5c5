// The one autorelease pool. The director drains it at the end of every frame,
// after all callbacks ran; the test harness drains it the same way.
#pragma once

#include <cstddef>
#include <vector>

namespace stage {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(Ref* object);
  // Releases every object added so far. Objects autoreleased while draining
  // (by destructors) are released too.
  void clear();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace stage
