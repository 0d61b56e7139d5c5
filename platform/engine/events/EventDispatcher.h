// EventDispatcher hands touches, keys and custom events to the listeners.
//
// Order: listeners of negative fixed priority (lowest first), then the
// listeners of nodes in scene-graph order (the node drawn last first, so
// children before their parent and front before back), then those of
// positive fixed priority. Touch events go first to the one-by-one
// listeners, touch by touch, then to the all-at-once listeners with the
// touches nobody swallowed (see EventListener.h).
//
// A node's listener hears nothing while the node is not running, is hidden
// (itself or an ancestor) or is paused; it is removed when the node is
// destroyed or by removeEventListenersForTarget.
//
// Re-entrancy: listeners added during a dispatch take part from the next
// dispatch; removed ones hear nothing more at once and are released after
// it. The listener and its node are kept alive during each callback, so a
// callback may remove and release its own node.
//
// While disabled (during a scene transition) nothing is dispatched.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/events/EventListener.h"

namespace stage {

class Node;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // priority must not be 0 (that is the scene graph's).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeEventListenersForType(EventListener::Type type);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
  // Touch input: the touches of one event, in design coordinates.
  void dispatchTouchEvent(EventTouch* event);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isDispatching() const { return dispatchDepth_ > 0; }
  // Listeners registered for a node (for tests).
  std::vector<EventListener*> getListenersForTarget(const Node* target) const;
  size_t getListenerCount() const;

 private:
  void addListener(EventListener* listener);
  // Available listeners of one kind in dispatch order, retained.
  std::vector<EventListener*> sortedListeners(EventListener::Type type) const;
  bool isAvailable(const EventListener* listener) const;
  void dispatchTouchOneByOne(EventTouch* event, std::vector<Touch*>& remaining);
  // An ended or cancelled touch is followed by no listener any more, even one
  // that did not hear the end (input off, stopped event).
  void forgetFinishedTouches(const EventTouch* event);
  void finishDispatch();

  std::vector<EventListener*> listeners_;  // retained
  std::vector<EventListener*> added_;      // retained, waiting for the dispatch to end
  int dispatchDepth_ = 0;
  bool enabled_ = true;
  unsigned int nextOrder_ = 1;
};

}  // namespace stage
