// Event listeners. A listener is registered with the EventDispatcher either
// for a node (scene-graph priority: the node drawn last hears first) or with
// a fixed priority (lower first; negative ones before the scene graph,
// positive ones after it).
//
// EventListenerTouchOneByOne: onTouchBegan decides, touch by touch, whether
//   the listener claims the touch; only claimed touches reach its moved,
//   ended and cancelled callbacks. A claimed touch of a swallowing listener
//   goes to nobody after it (the all-at-once listeners included).
// EventListenerTouchAllAtOnce: gets, in one call, the touches of the event
//   that no swallowing one-by-one listener claimed.
// EventListenerKeyboard: key presses and releases.
// EventListenerCustom: a custom event by name.
// EventListenerAcceleration: acceleration (never fed on the desktop).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/events/Event.h"

namespace stage {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION, CUSTOM };

  Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  virtual bool checkAvailable() const { return true; }
  virtual EventListener* clone() const = 0;

  // Dispatcher bookkeeping.
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned int order_ = 0;  // order of registration, for ties
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
  EventListenerTouchOneByOne* clone() const override;

  // Touches this listener claimed and still follows.
  std::vector<Touch*> claimedTouches;

 private:
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
  bool swallow_ = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();

  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

  EventListenerTouchAllAtOnce* clone() const override;

 private:
  EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

  EventListenerKeyboard* clone() const override;

 private:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName,
                                     const std::function<void(EventCustom*)>& callback);
  const std::string& getEventName() const { return eventName_; }
  EventListenerCustom* clone() const override { return create(eventName_, callback_); }
  void invoke(EventCustom* event) const {
    if (callback_) callback_(event);
  }

 private:
  EventListenerCustom() : EventListener(Type::CUSTOM) {}
  std::string eventName_;
  std::function<void(EventCustom*)> callback_;
};

class EventListenerAcceleration : public EventListener {
 public:
  static EventListenerAcceleration* create(
      const std::function<void(Acceleration*, Event*)>& callback);
  EventListenerAcceleration* clone() const override { return create(callback_); }
  void invoke(Acceleration* acc, Event* event) const {
    if (callback_) callback_(acc, event);
  }

 private:
  EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
  std::function<void(Acceleration*, Event*)> callback_;
};

}  // namespace stage
