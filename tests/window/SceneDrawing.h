// Draws what the engine's last frame asked for, offscreen through the
// desktop renderer, and reads design points of it back: the way a person
// would look at the screen, without a window.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/renderer/Renderer.h"

namespace windowtest {

class SceneDrawing {
 public:
  // An offscreen surface of the GL view's frame size.
  bool open() {
    const stage::Size frame = stage::Director::getInstance()->getOpenGLView()->getFrameSize();
    width_ = static_cast<int>(frame.width);
    height_ = static_cast<int>(frame.height);
    if (!surface_.openOffscreen(width_, height_)) return false;
    renderer_ = std::make_unique<desktop::DrawListRenderer>(surface_.renderer());
    return true;
  }
  // The last finished frame, drawn.
  const desktop::RgbaImage& draw() {
    stage::Director* director = stage::Director::getInstance();
    const stage::GLView* view = director->getOpenGLView();
    surface_.clear();
    renderer_->draw(director->getRenderer()->getDrawList(),
                    desktop::PixelMapping::forView(view->getFrameSize(), director->getVisibleOrigin(),
                                                   view->getScaleX()),
                    static_cast<float>(height_));
    image_ = surface_.readPixels();
    return image_;
  }
  // The pixel under a design point (y up).
  desktop::Rgba at(const stage::Vec2& design) const {
    stage::Director* director = stage::Director::getInstance();
    const stage::GLView* view = director->getOpenGLView();
    const stage::Vec2 origin = director->getVisibleOrigin();
    const float scale = view->getScaleX();
    const int x = static_cast<int>(std::floor((design.x - origin.x) * scale));
    const int y = height_ - 1 - static_cast<int>(std::floor((design.y - origin.y) * scale));
    return image_.pixel(x, y);
  }
  // Keeps the picture in the build tree for a person to look at.
  void save(const std::string& name) const {
    const std::string folder = std::string(TB_RESOURCES_DIR) + "/../shots/";
    std::filesystem::create_directories(folder);
    desktop::writePng(image_, folder + name + ".png");
  }
  const desktop::RgbaImage& image() const { return image_; }

 private:
  desktop::DesktopSurface surface_;
  std::unique_ptr<desktop::DrawListRenderer> renderer_;
  desktop::RgbaImage image_;
  int width_ = 0;
  int height_ = 0;
};

inline bool near(const desktop::Rgba& a, int r, int g, int b, int tolerance = 8) {
  return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}

}  // namespace windowtest
