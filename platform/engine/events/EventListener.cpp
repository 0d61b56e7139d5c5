/*
 * Builds the concrete listeners and their copies. Every create passes a new object to
 * finishCreate, and clone goes through create too, so a copy begins with the base class defaults:
 * enabled, not paused, not registered. Callbacks are then copied over one by one, which means a
 * callback added to a class must also be added to its clone.
 */
#include "platform/engine/events/EventListener.h"

namespace stage {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return finishCreate(new EventListenerTouchOneByOne(), true);
}

// claimedTouches stays behind: the copy follows no finger until its own onTouchBegan claims one.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
  auto* copy = create();
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  copy->swallow_ = swallow_;
  return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return finishCreate(new EventListenerTouchAllAtOnce(), true);
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
  auto* copy = create();
  copy->onTouchesBegan = onTouchesBegan;
  copy->onTouchesMoved = onTouchesMoved;
  copy->onTouchesEnded = onTouchesEnded;
  copy->onTouchesCancelled = onTouchesCancelled;
  return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return finishCreate(new EventListenerKeyboard(), true);
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
  auto* copy = create();
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  return copy;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  // Name and callback are private and have no setters, so they are filled in here before the
  // listener is handed out.
  auto* listener = new EventListenerCustom();
  listener->eventName_ = eventName;
  listener->callback_ = callback;
  return finishCreate(listener, true);
}

EventListenerAcceleration* EventListenerAcceleration::create(
    const std::function<void(Acceleration*, Event*)>& callback) {
  auto* listener = new EventListenerAcceleration();
  listener->callback_ = callback;
  return finishCreate(listener, true);
}

}  // namespace stage
