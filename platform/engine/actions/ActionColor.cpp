/*
 * Fades and tints a node by mixing a start value with a change. The start value is read from the
 * node in startWithTarget, not at creation, so an action begins from whatever the node shows at
 * that moment. update(t) then computes the value afresh from start, change and progress, so
 * rounding does not build up from frame to frame.
 */
#include "platform/engine/actions/ActionColor.h"

#include <algorithm>

#include "platform/engine/2d/Node.h"

namespace stage {

namespace {
uint8_t mix(int from, int delta, float t) {
  // The fraction is cut off and the result held to 0..255, since a plain cast to a byte would
  // wrap. From 200 with delta 100, t 0.5 gives 250, and t 1 gives 300, held at 255.
  return static_cast<uint8_t>(std::clamp(static_cast<int>(static_cast<float>(from) + static_cast<float>(delta) * t), 0, 255));
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* action = new FadeTo();
  action->toOpacity_ = opacity;
  return finishCreate(action, action->initWithDuration(duration));
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
  // The difference of two uint8_t values is computed as int, so it can be negative: from 255 to 55
  // it is -200, which gives 155 at t 0.5.
  if (target_) target_->setOpacity(mix(fromOpacity_, toOpacity_ - fromOpacity_, t));
}

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->toOpacity_ = 255;
  return finishCreate(action, action->initWithDuration(duration));
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->toOpacity_ = 0;
  return finishCreate(action, action->initWithDuration(duration));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  auto* action = new TintTo();
  action->to_ = Color3B(red, green, blue);
  return finishCreate(action, action->initWithDuration(duration));
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(mix(from_.r, to_.r - from_.r, t), mix(from_.g, to_.g - from_.g, t),
                            mix(from_.b, to_.b - from_.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  auto* action = new TintBy();
  action->deltaR_ = deltaRed;
  action->deltaG_ = deltaGreen;
  action->deltaB_ = deltaBlue;
  return finishCreate(action, action->initWithDuration(duration));
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const Color3B color = target->getColor();
  fromR_ = color.r;
  fromG_ = color.g;
  fromB_ = color.b;
}

void TintBy::update(float t) {
  // stop() clears the target, so an update after it does nothing.
  if (!target_) return;
  target_->setColor(Color3B(mix(fromR_, deltaR_, t), mix(fromG_, deltaG_, t), mix(fromB_, deltaB_, t)));
}

TintBy* TintBy::reverse() const {
  // Negating an int16_t yields an int, hence the casts back. Where clamping cut the change short,
  // the reverse does not return to the old colour: 200 plus 100 stops at 255, and minus 100 then
  // gives 155.
  return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                static_cast<int16_t>(-deltaB_));
}

}  // namespace stage
