// DrawNode draws shapes given in its own space: polygons (filled and/or
// outlined), rectangles, segments with round ends, dots and lines. Shapes
// add up until clear().
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace stage {

class DrawNode : public Node {
 public:
  static DrawNode* create();

  void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, const Color4F& color) {
    drawDot(center, radius, color);
  }
  void clear();

  const std::vector<Primitive>& getPrimitives() const { return *primitives_; }
  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  DrawNode();

 private:
  void add(Primitive primitive);
  // Copied on write: a list already handed to a draw list stays as it was.
  std::shared_ptr<std::vector<Primitive>> primitives_;
};

}  // namespace stage
