// (filled in below)
#pragma once

namespace stage {

class Node;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);
  void removeAllEventListeners();
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace stage
