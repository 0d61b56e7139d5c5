#include "Kestrova/Notification/VQNotification.h"

#include "Kestrova/Notification/VQNotificationListener.h"

VQNotification::~VQNotification() { stage::safeRelease(listener_); }

void VQNotification::setNotificationListener(stage::Node* node) {
  if (node == nullptr) return;
  stage::safeAssign(listener_, node);
}

void VQNotification::notify(const std::string& name) {
  stage::Node* held = listener_;
  if (held == nullptr) return;
  // The listener may replace itself (and so be released) during the call.
  held->retain();
  if (auto* listener = dynamic_cast<VQNotificationListener*>(held)) {
    listener->newNotification(name);
  }
  held->release();
}
