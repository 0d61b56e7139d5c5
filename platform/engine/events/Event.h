// Events handed to listeners by the EventDispatcher.
//
//   EventTouch     a set of touches that began, moved, ended or were cancelled
//   EventKeyboard  a key pressed or released (the back key is KEY_BACK; the
//                  desktop's Escape arrives as KEY_BACK too)
//   EventCustom    a named event with optional user data, sent synchronously
//   EventAcceleration  device acceleration (nothing feeds it here)
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace stage {

class Node;
class Touch;

class Event : public Ref {
 public:
  enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

  Type getType() const { return type_; }
  // Stops the event from reaching the listeners after the current one.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed priority ones).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* target) { currentTarget_ = target; }

 protected:
  explicit Event(Type type) : type_(type) {}

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
  EventTouch() : Event(Type::TOUCH) {}
  EventCode getEventCode() const { return code_; }
  void setEventCode(EventCode code) { code_ = code; }
  const std::vector<Touch*>& getTouches() const { return touches_; }
  void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

 private:
  EventCode code_ = EventCode::BEGAN;
  std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
 public:
  enum class KeyCode {
    KEY_NONE,
    KEY_BACK,
    KEY_ESCAPE,
    KEY_MENU,
    KEY_ENTER,
    KEY_BACKSPACE,
    KEY_SPACE,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_UP_ARROW,
    KEY_DOWN_ARROW,
  };
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& name) : Event(Type::CUSTOM), name_(name) {}
  const std::string& getEventName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string name_;
  void* userData_ = nullptr;
};

struct Acceleration {
  double x = 0, y = 0, z = 0;
  double timestamp = 0;
};

class EventAcceleration : public Event {
 public:
  explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), acc_(acc) {}
  const Acceleration& getAcceleration() const { return acc_; }

 private:
  Acceleration acc_;
};

}  // namespace stage
