// Interval actions on position, scale and rotation.
//
// Moves stack: MoveBy and BezierBy add their path to wherever the node is
// moved meanwhile (by another action or by code), so two moves on one node
// add up. MoveTo and BezierTo are the By actions with the distance from the
// start position to the end, taken when they start.
#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Types.h"

namespace stage {

// The base of the moves that stack: it places the node at an offset from
// where it started, plus whatever it was moved by meanwhile.
class StackingMove : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;

 protected:
  void placeAtOffset(const Vec2& offset);

  Vec2 startPosition_;
  Vec2 previousPosition_;
};

class MoveBy : public StackingMove {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool initWithDuration(float duration, const Vec2& delta);
  void update(float t) override;
  MoveBy* clone() const override { return create(duration_, positionDelta_); }
  MoveBy* reverse() const override { return create(duration_, -positionDelta_); }

 protected:
  using ActionInterval::initWithDuration;
  Vec2 positionDelta_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override { return create(duration_, endPosition_); }
  MoveTo* reverse() const override { return nullptr; }

 private:
  Vec2 endPosition_;
};

struct BezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
};

class BezierBy : public StackingMove {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  void update(float t) override;
  BezierBy* clone() const override { return create(duration_, config_); }
  BezierBy* reverse() const override;

 protected:
  BezierConfig config_;
};

class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  BezierTo* clone() const override { return create(duration_, toConfig_); }
  BezierTo* reverse() const override { return nullptr; }

 private:
  BezierConfig toConfig_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override { return create(duration_, endScaleX_, endScaleY_); }
  ScaleTo* reverse() const override { return nullptr; }

 protected:
  float startScaleX_ = 1.f, startScaleY_ = 1.f;
  float endScaleX_ = 1.f, endScaleY_ = 1.f;
  float deltaX_ = 0.f, deltaY_ = 0.f;
};

// Multiplies the start scale.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override { return create(duration_, endScaleX_, endScaleY_); }
  ScaleBy* reverse() const override { return create(duration_, 1.f / endScaleX_, 1.f / endScaleY_); }
};

// Turns to an angle the short way round (degrees, clockwise).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override { return create(duration_, endAngle_); }
  RotateTo* reverse() const override { return nullptr; }

 private:
  float endAngle_ = 0.f;
  float startAngle_ = 0.f;
  float diff_ = 0.f;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaAngle);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override { return create(duration_, delta_); }
  RotateBy* reverse() const override { return create(duration_, -delta_); }

 private:
  float delta_ = 0.f;
  float startAngle_ = 0.f;
};

}  // namespace stage
