/*
 * Builds a yes/no question whose title doubles as its yes button's text, with Cancel as the no
 * button; passing true to initYesNo holds both back until the gate is answered.
 */
#include "Kestrova/Windows/VQRateAlert.h"

#include "Kestrova/Localization/VQLocalization.h"

VQRateAlert* VQRateAlert::create() {
  auto* alert = new VQRateAlert();
  return stage::finishCreate(alert, alert->init());
}

bool VQRateAlert::init() {
  const std::string rate = VQLocalization::getString("Rate the App", "");
  const std::string question =
      VQLocalization::getString("You like this app?", "") + "\n" +
      VQLocalization::getString("Rate it for other parents and teachers to find out about its benefits!", "");
  return initYesNo(rate, VQLocalization::getString("Cancel", ""), rate, question, true);
}
