// VQLayer: the base layer of every screen.
//
// It always covers the visible area (its content size is set to the visible
// size each time it enters the running scene), and it forgets all of its
// content when it leaves the running scene, so a screen builds its content
// again each time it is shown. A subclass may name tagged buttons in
// managedButtonTags_ and give their shown and hidden places; one call then
// puts them all in place.
//
//   class HomeLayer : public VQLayer {
//     stage::Vec2 positionToShowButton(int tag) override;
//     ...
//   };
//   showAllImmediatly(true);
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/2d/Layer.h"
#include "platform/engine/base/Types.h"

class VQLayer : public stage::Layer {
 public:
  static VQLayer* create();

  void onEnter() override;
  void onExit() override;

  // Each managed tag's child, in list order, goes to its shown (true) or
  // hidden place and is made visible or invisible; nothing is animated. A
  // tag without a child is skipped.
  void showAllImmediatly(bool show);
  // The places of a managed tag; (0, 0) here.
  virtual stage::Vec2 positionToShowButton(int tag);
  virtual stage::Vec2 positionToHideButton(int tag);
  // Ends the app through the director.
  void quitApp();

  const std::vector<int32_t>& getManagedButtonTags() const { return managedButtonTags_; }

 protected:
  VQLayer() = default;

  std::vector<int32_t> managedButtonTags_;
};
