// VQNotificationListener: what a screen implements, besides its engine node
// class, to receive the app-wide notifications (system and host events by
// name, see AppConstants) while it is the post's listener.
#pragma once

#include <string>

class VQNotificationListener {
 public:
  virtual ~VQNotificationListener() = default;
  virtual void newNotification(const std::string& name) = 0;
};
