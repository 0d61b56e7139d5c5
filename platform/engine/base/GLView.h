// GLView is the drawing surface: the frame size in pixels, the design
// resolution and how one maps to the other. Headless unless the desktop
// window gives it a surface.
//
// With the NO_BORDER policy the design area is scaled uniformly to cover the
// whole frame: scale = max(frameW / designW, frameH / designH); the visible
// part of the design area is frame / scale, centred:
//   visible origin = ((designW - visibleW) / 2, (designH - visibleH) / 2).
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace stage {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL };

class GLView : public Ref {
 public:
  static GLView* createHeadless(const std::string& name, const Size& frameSize);

  const std::string& getViewName() const { return name_; }

  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }

  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  // Device dots per inch; the desktop window reports the display's own.
  void setDPI(float dpi) { dpi_ = dpi; }
  float getDPI() const { return dpi_; }

  // True when a window draws the frames; false when headless.
  bool hasSurface() const { return hasSurface_; }
  void setHasSurface(bool value) { hasSurface_ = value; }

  // Window coordinates (pixels, y down) to design coordinates (y up).
  Vec2 convertFramePointToDesign(const Vec2& framePoint) const;

 private:
  GLView() = default;
  void updateScale();

  std::string name_;
  Size frameSize_{1024.f, 768.f};
  Size designSize_{1024.f, 768.f};
  ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  float dpi_ = 132.f;
  bool hasSurface_ = false;
};

}  // namespace stage
