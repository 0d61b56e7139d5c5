// Easing: an action run with a reshaped time line.
//   EaseIn     f(t) = t^rate
//   EaseOut    f(t) = t^(1/rate)
//   EaseInOut  f(t) = (2t)^rate / 2 for t < 1/2, 1 - (2 - 2t)^rate / 2 after
//   EaseSineIn/Out/InOut, EaseBackOut, EaseElasticOut, EaseBounceOut: the
//   usual curves, for the few places that ask for them.
// Every curve has f(0) = 0 and f(1) = 1, so the eased action still ends
// exactly where it would.
#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace stage {

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }
  ActionEase* clone() const override = 0;
  ~ActionEase() override;

 protected:
  bool initWithAction(ActionInterval* action);
  virtual float ease(float t) const = 0;
  ActionInterval* inner_ = nullptr;
};

class EaseRateAction : public ActionEase {
 public:
  float getRate() const { return rate_; }

 protected:
  float rate_ = 1.f;
};

class EaseIn : public EaseRateAction {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float t) const override;
};

// The fixed curves.
class EaseCurve : public ActionEase {
 public:
  enum class Kind { SINE_IN, SINE_OUT, SINE_IN_OUT, BACK_OUT, ELASTIC_OUT, BOUNCE_OUT };
  static EaseCurve* create(ActionInterval* action, Kind kind);
  EaseCurve* clone() const override;
  Kind getKind() const { return kind_; }
  static float apply(Kind kind, float t);

 protected:
  float ease(float t) const override { return apply(kind_, t); }
  Kind kind_ = Kind::SINE_OUT;
};

struct EaseSineIn { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::SINE_IN); } };
struct EaseSineOut { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::SINE_OUT); } };
struct EaseSineInOut { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::SINE_IN_OUT); } };
struct EaseBackOut { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::BACK_OUT); } };
struct EaseElasticOut { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::ELASTIC_OUT); } };
struct EaseBounceOut { static EaseCurve* create(ActionInterval* a) { return EaseCurve::create(a, EaseCurve::Kind::BOUNCE_OUT); } };

}  // namespace stage
