// VQLayer: the base layer of every screen. It always covers the visible
// area, forgets all of its content when it leaves the running scene (so a
// screen builds its content again each time it is shown), and puts a list
// of tagged buttons at their shown or hidden places in one call.
//
//   class HomeLayer : public VQLayer {
//     bool init() override { managedButtonTags_ = {19900002, 19900009}; ... }
//     stage::Vec2 positionToShowButton(int tag) override { ... }
//   };
//   home->showAllImmediatly(true);
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/2d/Layer.h"

class VQLayer : public stage::Layer {
 public:
  // For each managed tag in order, the child with that tag (skipped when
  // missing) goes to its shown or hidden place and is shown or hidden.
  void showAllImmediatly(bool show);
  virtual stage::Vec2 positionToShowButton(int tag);
  virtual stage::Vec2 positionToHideButton(int tag);
  // Ends the app through the director.
  void quitApp();

  // The engine's enter, then the content size becomes the visible size.
  void onEnter() override;
  // Every child is removed, then the engine's exit.
  void onExit() override;

  const std::vector<int32_t>& getManagedButtonTags() const { return managedButtonTags_; }

 protected:
  VQLayer() = default;

  std::vector<int32_t> managedButtonTags_;
};
