/*
 * Turns progress t into a node's position, scale or rotation. Each action reads the node's state
 * in startWithTarget() and computes every update from that start and a total change, so rounding
 * doesn't build up from frame to frame. Position moves go through a shared helper that also
 * absorbs shifts made by others, while scale and rotation simply overwrite the node's value. The
 * variants with an absolute goal turn it into a relative change at start, so they can be created
 * before the node's state is known.
 */
#include "platform/engine/actions/ActionGeometry.h"

#include <cmath>

#include "platform/engine/2d/Node.h"

namespace stage {

// ---- StackingMove --------------------------------------------------------

void StackingMove::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both begin equal, so the first update sees no outside shift.
  previousPosition_ = startPosition_ = target->getPosition();
}

void StackingMove::placeAtOffset(const Vec2& offset) {
  if (!target_) return;
  // Whatever moved the node since the last placement shifts the whole path. If x was last placed
  // at 10 from start 0 and is now 15, the start becomes 5, and an offset of 20 lands on 25.
  startPosition_ += target_->getPosition() - previousPosition_;
  const Vec2 next = startPosition_ + offset;
  target_->setPosition(next);
  previousPosition_ = next;
}

// ---- MoveBy / MoveTo -----------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy();
  return finishCreate(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  positionDelta_ = delta;
  return ActionInterval::initWithDuration(duration);
}

void MoveBy::update(float t) { placeAtOffset(positionDelta_ * t); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo();
  action->endPosition_ = position;
  // The zero delta is a placeholder; startWithTarget() computes the real one.
  return finishCreate(action, action->initWithDuration(duration, Vec2::ZERO));
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Measured anew at each start, so a second run from the goal has zero distance. From 10 to 30
  // the delta is 20; a push of 5 on the way makes the node end at 35.
  positionDelta_ = endPosition_ - target->getPosition();
}

// ---- Bezier --------------------------------------------------------------

namespace {
// Cubic Bezier on one axis; at t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
float bezierAt(float a, float b, float c, float d, float t) {
  const float u = 1.f - t;
  return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  auto* action = new BezierBy();
  action->config_ = config;
  return finishCreate(action, action->initWithDuration(duration));
}

void BezierBy::update(float t) {
  const float x = bezierAt(0.f, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
  const float y = bezierAt(0.f, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
  placeAtOffset(Vec2(x, y));
}

BezierBy* BezierBy::reverse() const {
  BezierConfig r;
  r.endPosition = -config_.endPosition;
  // Seen from the old end, the control points swap roles and are measured from that end. On one
  // axis, controls 10 and 20 with end 30 become -10 and -20 with end -30.
  r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
  r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
  return create(duration_, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  auto* action = new BezierTo();
  action->toConfig_ = config;
  action->config_ = config;
  return finishCreate(action, action->initWithDuration(duration));
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  const Vec2 start = target->getPosition();
  // Derived from the untouched absolute points in toConfig_; reusing config_ would subtract the
  // start again on every restart.
  config_.controlPoint_1 = toConfig_.controlPoint_1 - start;
  config_.controlPoint_2 = toConfig_.controlPoint_2 - start;
  config_.endPosition = toConfig_.endPosition - start;
}

// ---- Scale ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo();
  action->endScaleX_ = scaleX;
  action->endScaleY_ = scaleY;
  return finishCreate(action, action->initWithDuration(duration));
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startScaleX_ = target->getScaleX();
  startScaleY_ = target->getScaleY();
  deltaX_ = endScaleX_ - startScaleX_;
  deltaY_ = endScaleY_ - startScaleY_;
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(startScaleX_ + deltaX_ * t, startScaleY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleBy();
  action->endScaleX_ = scaleX;
  action->endScaleY_ = scaleY;
  return finishCreate(action, action->initWithDuration(duration));
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Here the end scales are factors, so the deltas set by the base are replaced, using the start
  // scales it has just read. Start 2 with factor 3 gives delta 4 and ends at 6.
  deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
  deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

// ---- Rotate --------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle) {
  auto* action = new RotateTo();
  action->endAngle_ = angle;
  return finishCreate(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // fmod keeps the heading but drops full turns: 710 becomes 350.
  startAngle_ = std::fmod(target->getRotation(), 360.f);
  diff_ = endAngle_ - startAngle_;
  // From 350 to 10 the difference is -340, which becomes 20, so the node turns on to 370 instead
  // of back through 340 degrees.
  if (diff_ > 180.f) diff_ -= 360.f;
  if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(startAngle_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
  auto* action = new RotateBy();
  action->delta_ = deltaAngle;
  return finishCreate(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No wrapping here, so a delta of 720 makes two full turns.
  startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(startAngle_ + delta_ * t);
}

}  // namespace stage
