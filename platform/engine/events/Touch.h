// Touch is one finger on the screen, from the moment it goes down until it
// is lifted or cancelled: the same object is handed to every listener for
// every event of that finger. Locations are in design coordinates (y up).
#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace stage {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // The location in frame pixels (y down), as the window reported it.
  Vec2 getLocationInView() const;

  // Moves the finger (keeps the previous location).
  void setTouchInfo(int id, const Vec2& location);

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace stage
