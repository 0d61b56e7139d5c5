/*
 * Runs an inner action over the same duration while bending the progress it receives. The
 * inherited step() keeps time on the wrapper and hands t to update(), which maps it through the
 * subclass's ease() and passes the result to the inner action's update(). The inner action is
 * started and stopped with the wrapper but not stepped, so its own elapsed time doesn't advance.
 */
#include "platform/engine/actions/ActionEase.h"

#include <cmath>

namespace stage {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  safeAssign(inner_, action);
  return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() { safeRelease(inner_); }

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// The final update bypasses the curve, so float rounding in ease() can't leave the inner action
// short of its end.
void ActionEase::update(float t) { inner_->update(t >= 1.f ? 1.f : ease(t)); }

// create() and clone() of the curves with a rate.
#define TB_EASE_RATE_FACTORY(Name)                                  \
  Name* Name::create(ActionInterval* action, float rate) {          \
    if (!action) return nullptr;                                    \
    auto* ease = new Name();                                        \
    ease->rate_ = rate;                                             \
    return finishCreate(ease, ease->initWithAction(action));        \
  }                                                                 \
  Name* Name::clone() const { return create(inner_->clone(), rate_); }

// A null action gives null before anything is allocated; a clone wraps its own copy of the inner
// action.
TB_EASE_RATE_FACTORY(EaseIn)
TB_EASE_RATE_FACTORY(EaseOut)
TB_EASE_RATE_FACTORY(EaseInOut)
#undef TB_EASE_RATE_FACTORY

float EaseIn::ease(float t) const { return std::pow(t, rate_); }
ActionEase* EaseIn::reverse() const {
  ActionInterval* r = inner_->reverse();
  // EaseOut inverts its rate, so passing 1 / rate yields t^rate again: rate 2 becomes 0.5, and t =
  // 0.5 still maps to 0.25.
  return r ? EaseOut::create(r, 1.f / rate_) : nullptr;
}

float EaseOut::ease(float t) const { return std::pow(t, 1.f / rate_); }
ActionEase* EaseOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? EaseIn::create(r, 1.f / rate_) : nullptr;
}

float EaseInOut::ease(float t) const {
  t *= 2.f;
  if (t < 1.f) return 0.5f * std::pow(t, rate_);
  // With rate 2, t = 0.75 doubles to 1.5 and gives 1 - 0.5 * 0.25 = 0.875, the mirror of 0.125 at
  // t = 0.25.
  return 1.f - 0.5f * std::pow(2.f - t, rate_);
}
ActionEase* EaseInOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? EaseInOut::create(r, rate_) : nullptr;
}

EaseCurve* EaseCurve::create(ActionInterval* action, Kind kind) {
  if (!action) return nullptr;
  auto* ease = new EaseCurve();
  ease->kind_ = kind;
  return finishCreate(ease, ease->initWithAction(action));
}

EaseCurve* EaseCurve::clone() const { return create(inner_->clone(), kind_); }

float EaseCurve::apply(Kind kind, float t) {
  switch (kind) {
    case Kind::SINE_IN:
      return 1.f - std::cos(t * kPi / 2.f);
    case Kind::SINE_OUT:
      return std::sin(t * kPi / 2.f);
    case Kind::SINE_IN_OUT:
      return -0.5f * (std::cos(kPi * t) - 1.f);
    case Kind::BACK_OUT: {
      const float overshoot = 1.70158f;
      const float u = t - 1.f;
      // Rises past 1 before settling: t = 0.5 gives about 1.088, so a move overshoots and comes
      // back.
      return u * u * ((overshoot + 1.f) * u + overshoot) + 1.f;
    }
    case Kind::ELASTIC_OUT: {
      // At t = 1 the formula alone would give about 1.0005.
      if (t <= 0.f || t >= 1.f) return t;
      const float period = 0.3f;
      return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * kPi * 2.f / period) + 1.f;
    }
    case Kind::BOUNCE_OUT: {
      // Four arcs of the same parabola meet at height 1; t = 0.5 falls in the second and gives
      // about 0.766.
      if (t < 1.f / 2.75f) return 7.5625f * t * t;
      if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
      }
      if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
      }
      t -= 2.625f / 2.75f;
      return 7.5625f * t * t + 0.984375f;
    }
  }
  return t;
}

}  // namespace stage
