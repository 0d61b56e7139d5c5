// VQRateAlert: the home screen's "Rate the App" question, always behind the
// parental gate. The owner opens the store page when hasSuccess().
#pragma once

#include "Kestrova/Windows/VQYesNoNode.h"

class VQRateAlert : public VQYesNoNode {
 public:
  static VQRateAlert* create();
  bool init() override;

 protected:
  VQRateAlert() = default;
};
