/*
 * Collects shapes as primitives and hands the list to the renderer as one command per draw. The
 * rectangle, line and dot calls reduce to polygons, segments and dots, which all enter through
 * add. The list is shared with the commands, not copied for each frame, so changes must go through
 * add or clear.
 */
#include "platform/engine/2d/DrawNode.h"

#include "platform/engine/renderer/Renderer.h"

namespace stage {

DrawNode::DrawNode() : primitives_(std::make_shared<std::vector<Primitive>>()) {}

DrawNode* DrawNode::create() {
  auto* node = new DrawNode();
  return finishCreate(node, node->init());
}

void DrawNode::add(Primitive primitive) {
  // A count above 1 means a draw command may still hold the list, so the new shape goes into a
  // copy.
  if (primitives_.use_count() > 1) primitives_ = std::make_shared<std::vector<Primitive>>(*primitives_);
  primitives_->push_back(std::move(primitive));
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
  if (!points || count < 2) return;
  Primitive p;
  p.kind = Primitive::Kind::POLYGON;
  p.points.assign(points, points + count);
  p.fillColor = fillColor;
  p.borderWidth = borderWidth;
  p.borderColor = borderColor;
  add(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // The corners go round the rectangle in order; swapping the last two would make the outline
  // cross itself.
  const Vec2 corners[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  drawPolygon(corners, 4, color, 0.f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  // The fill has zero alpha, so only the border of width 1 is meant to show.
  drawPolygon(corners, 4, Color4F(0.f, 0.f, 0.f, 0.f), 1.f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Primitive p;
  p.kind = Primitive::Kind::SEGMENT;
  p.points = {from, to};
  p.fillColor = color;
  p.radius = radius;
  add(std::move(p));
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  Primitive p;
  p.kind = Primitive::Kind::DOT;
  p.points = {position};
  p.fillColor = color;
  p.radius = radius;
  add(std::move(p));
}

void DrawNode::clear() {
  // Starts a new list instead of emptying the old one, which a command may still hold.
  primitives_ = std::make_shared<std::vector<Primitive>>();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  if (primitives_->empty()) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::PRIMITIVES;
  prepareCommand(command, transform);
  command.primitives = primitives_;
  renderer->addCommand(std::move(command));
}

}  // namespace stage
