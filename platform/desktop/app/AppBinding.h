// AppBinding is everything the desktop window calls in the app, in the order
// a phone's host calls it:
//   start:     activityStart, appInit, glContextAttributes (then the
//              surface is made), launch
//   minimise:  enterBackground, activityStop
//   restore:   activityResume, enterForeground
//   resize:    frameSizeChanged (pixels, after the GL view has the new size)
//   close:     the director's end, then the loop stops
// where input goes (points in design coordinates, y up) and where the
// frame's draw list comes from. An empty function is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/base/Types.h"

namespace stage {
struct DrawList;
}

namespace desktop {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The GL surface the app asks for before the surface is made.
struct SurfaceAttributes {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
  int depthBits = 0, stencilBits = 0, multisamplingCount = 0;
};

struct AppBinding {
  std::function<void()> activityStart;
  std::function<void()> appInit;
  std::function<SurfaceAttributes()> glContextAttributes;
  std::function<bool()> launch;
  std::function<void()> enterBackground;
  std::function<void()> activityStop;
  std::function<void()> activityResume;
  std::function<void()> enterForeground;
  std::function<void(int width, int height)> frameSizeChanged;

  std::function<void(int id, TouchPhase phase, const stage::Vec2& designPoint)> touch;
  std::function<void()> backKey;
  // Text typed into the focused edit box, and its editing keys.
  std::function<void(const std::string& utf8)> insertText;
  std::function<void()> deleteBackward;
  std::function<void()> returnKey;

  // A headless run's frame of `dt` seconds is about to run (the host's
  // silent audio output is moved on by it, so speech keeps the frames' time).
  std::function<void(float dt)> frameStepped;
  // A frame has run (the app logs the screens it now shows).
  std::function<void()> frameEnded;

  // The draw list of the last frame, drawn after each frame.
  std::function<std::shared_ptr<const stage::DrawList>()> drawList;
};

}  // namespace desktop
