// VQHomeLayer: the base of the home screen, a VQLayer with its "More Apps"
// button (child kMarketingTag, z 4), shown only while the device is online.
//
//   class HomeLayer : public VQHomeLayer {
//     void doMarketing() override;              // the button's action
//     stage::Vec2 positionToShowButton(int tag) override;
//   };
//   updateSimpleMarketingButton();              // after each (re)build
//   showAllImmediatly(true);                    // the subclass places it
//
// The button is the picture AppMapper::getMarketingBackground() at its own
// size, scaled by VQDevice::basicButtonScaledHeight(true), with the small
// apps picture "market/<AppMapper::getMarketingShortPic()>.png" and the
// localized "More Apps" label on it. It is not positioned here.
#pragma once

#include "Kestrova/Scenes/VQLayer.h"

class VQHomeLayer : public VQLayer {
 public:
  static constexpr int kMarketingTag = 19900009;
  static constexpr int kMarketingZ = 4;

  static VQHomeLayer* create();

  void onEnter() override;
  void onExit() override;

  // Removes the "More Apps" button and, when the host says the device is
  // online, builds it again.
  void updateSimpleMarketingButton();
  // The "More Apps" action, run when a touch ends on the button; nothing here.
  virtual void doMarketing() {}

 protected:
  VQHomeLayer() = default;
};
