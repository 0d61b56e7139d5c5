/*
 * Holds one retained Touch per finger id in a map shared by all the static methods. A began adds
 * entries, a move updates them, and an end or cancel takes them out before the event goes out and
 * releases them after it.
 */
#include "platform/engine/events/TouchInput.h"

#include <map>

#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/Touch.h"

namespace stage {

namespace {
std::map<int, Touch*>& fingers() {
  static std::map<int, Touch*> down;
  return down;
}

void dispatch(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
  // Reports that named only unknown or already known fingers leave nothing to tell, so no event is
  // sent.
  if (touches.empty()) return;
  EventTouch event;
  event.setEventCode(code);
  event.setTouches(touches);
  Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(&event);
}

// The touches of the fingers that are down, moved to their new places; a
// lifted finger is forgotten (its touch then belongs to the caller).
std::vector<Touch*> fingersAt(const std::vector<TouchInput::Point>& points, bool lifted) {
  std::vector<Touch*> touches;
  for (const auto& [id, location] : points) {
    auto it = fingers().find(id);
    if (it == fingers().end()) continue;
    it->second->setTouchInfo(id, location);
    touches.push_back(it->second);
    if (lifted) fingers().erase(it);
  }
  return touches;
}

// The reference held by the map passes to this function. Releasing only after dispatch keeps the
// touches alive while listeners use them, and since they have left the map, a reset from a
// listener does not release them again.
void finish(EventTouch::EventCode code, const std::vector<TouchInput::Point>& points) {
  const std::vector<Touch*> touches = fingersAt(points, true);
  dispatch(code, touches);
  for (Touch* touch : touches) touch->release();
}
}  // namespace

void TouchInput::touchesBegan(const std::vector<Point>& points) {
  std::vector<Touch*> touches;
  for (const auto& [id, location] : points) {
    // This also drops an id that occurs twice in one report, as the first one is already in the
    // map.
    if (fingers().count(id)) continue;
    Touch* touch = Touch::create(id, location);
    touch->retain();
    fingers()[id] = touch;
    touches.push_back(touch);
  }
  dispatch(EventTouch::EventCode::BEGAN, touches);
}

void TouchInput::touchesMoved(const std::vector<Point>& points) {
  dispatch(EventTouch::EventCode::MOVED, fingersAt(points, false));
}

void TouchInput::touchesEnded(const std::vector<Point>& points) {
  finish(EventTouch::EventCode::ENDED, points);
}

void TouchInput::touchesCancelled(const std::vector<Point>& points) {
  finish(EventTouch::EventCode::CANCELLED, points);
}

void TouchInput::cancelAll() {
  // The points are copied first because finish erases from the map, which must not happen while it
  // is being iterated.
  std::vector<Point> points;
  for (const auto& [id, touch] : fingers()) points.emplace_back(id, touch->getLocation());
  touchesCancelled(points);
}

std::vector<Touch*> TouchInput::activeTouches() {
  std::vector<Touch*> touches;
  for (const auto& entry : fingers()) touches.push_back(entry.second);
  return touches;
}

void TouchInput::reset() {
  for (auto& entry : fingers()) entry.second->release();
  fingers().clear();
}

}  // namespace stage
