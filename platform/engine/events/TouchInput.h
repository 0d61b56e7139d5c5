// TouchInput turns finger reports (an id and a design-space point) into touch
// events: it keeps one Touch per finger from began to ended or cancelled and
// dispatches through the director's event dispatcher. The desktop window and
// the test harness feed it; both speak design coordinates (the window
// converts with GLView::convertFramePointToDesign).
//
// A began for a finger already down is ignored, as are moves and ends of
// unknown fingers.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/base/Types.h"

namespace stage {

class Touch;

class TouchInput {
 public:
  using Point = std::pair<int, Vec2>;  // finger id, location

  static void touchesBegan(const std::vector<Point>& touches);
  static void touchesMoved(const std::vector<Point>& touches);
  static void touchesEnded(const std::vector<Point>& touches);
  static void touchesCancelled(const std::vector<Point>& touches);
  // Every finger down is cancelled (the window lost focus).
  static void cancelAll();
  // The touches now down.
  static std::vector<Touch*> activeTouches();
  // Forgets every finger without events (director reset).
  static void reset();
};

}  // namespace stage
