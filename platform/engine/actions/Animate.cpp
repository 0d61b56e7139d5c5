/*
 * Plays a list of sprite frames by turning an action's progress, 0 to 1, into a loop number and a
 * frame index. An Animation holds the frames and timing; an Animate refers to one and records
 * which frame it last showed. startWithTarget() resets that record and can save the sprite's
 * frame, update() changes the sprite when the index changes, and stop() puts the saved frame back.
 */
#include "platform/engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/2d/Sprite.h"

namespace stage {

Animation* Animation::create() { return finishCreate(new Animation(), true); }

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
  auto* animation = new Animation();
  animation->frames_ = frames;
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return finishCreate(animation, true);
}

void Animation::addSpriteFrame(SpriteFrame* frame) { frames_.pushBack(frame); }

void Animation::addSpriteFrameWithFile(const std::string& filename) {
  Sprite* sprite = Sprite::create(filename);
  if (sprite) addSpriteFrame(sprite->getSpriteFrame());
}

Animation* Animation::clone() const {
  Animation* copy = createWithSpriteFrames(frames_, delayPerUnit_, loops_);
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

Animate* Animate::create(Animation* animation) {
  // update() computes count - 1, which would wrap round for an empty list.
  if (!animation || animation->getFrames().empty()) return nullptr;
  auto* action = new Animate();
  safeAssign(action->animation_, animation);
  // The length is fixed here: 4 frames at 0.1 s for 2 loops give 0.8 s.
  return finishCreate(action, action->initWithDuration(animation->getDuration() *
                                                       static_cast<float>(animation->getLoops())));
}

Animate::~Animate() {
  safeRelease(animation_);
  safeRelease(originalFrame_);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  safeRelease(originalFrame_);
  if (auto* sprite = dynamic_cast<Sprite*>(target)) {
    if (animation_->getRestoreOriginalFrame()) safeAssign(originalFrame_, sprite->getSpriteFrame());
  }
  currentFrame_ = -1;
  executedLoops_ = 0;
}

void Animate::stop() {
  if (animation_->getRestoreOriginalFrame() && originalFrame_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_);
  }
  ActionInterval::stop();
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const unsigned int loops = std::max(1u, animation_->getLoops());
  const size_t count = animation_->getFrames().size();
  float within = t * static_cast<float>(loops);
  const auto loop = static_cast<unsigned int>(std::floor(within));
  // Forgetting the frame makes a new loop set its first frame again even when the index is
  // unchanged, as with a single frame.
  if (loop > executedLoops_) {
    executedLoops_ = loop;
    currentFrame_ = -1;
  }
  within -= static_cast<float>(loop);
  // With 4 frames and 2 loops, t = 0.625 gives 1.25, so loop 1, remainder 0.25 and index 1. At t =
  // 1 the remainder is 0, which would show the first frame, so the last is chosen.
  size_t index = t >= 1.f ? count - 1 : std::min(count - 1, static_cast<size_t>(within * static_cast<float>(count)));
  if (static_cast<int>(index) != currentFrame_) {
    currentFrame_ = static_cast<int>(index);
    sprite->setSpriteFrame(animation_->getFrames().at(index));
  }
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
  Vector<SpriteFrame*> reversed;
  const auto& frames = animation_->getFrames().data();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed.pushBack(*it);
  Animation* animation =
      Animation::createWithSpriteFrames(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
  animation->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(animation);
}

}  // namespace stage
