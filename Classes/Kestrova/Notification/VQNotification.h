// VQNotification: the app-wide post. It holds exactly one listener, the
// screen in front, and keeps that node retained until another replaces it.
//
//   VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
//   VQSingleton<VQNotification>::getInstance()->notify(AppConstants::FRAMESIZE);
//
// notify(name) calls newNotification(name) of the listener at once, on the
// caller's thread, when that node is a VQNotificationListener (other nodes
// are skipped). Dispatch is re-entrant: the call goes to the listener held
// when notify began, kept alive for the call; a listener set meanwhile gets
// the next notification.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class VQNotification {
 public:
  VQNotification() = default;
  ~VQNotification();
  VQNotification(const VQNotification&) = delete;
  VQNotification& operator=(const VQNotification&) = delete;

  // Makes the node the one listener (retained; the earlier one is released).
  // A null node is ignored.
  void setNotificationListener(stage::Node* node);
  stage::Node* getNotificationListener() const { return listener_; }
  void notify(const std::string& name);

 private:
  stage::Node* listener_ = nullptr;
};
