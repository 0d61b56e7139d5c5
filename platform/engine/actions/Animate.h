// Animation is a list of sprite frames shown in turn, each for a number of
// delay units; Animate runs one on a sprite.
//
// The animation lasts (sum of frame units) x delayPerUnit x loops. Animate
// shows frame i from the time its units start; with restoreOriginalFrame the
// sprite gets back the frame it showed before, when the action stops.
#pragma once

#include "platform/engine/2d/SpriteFrame.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Vector.h"

namespace stage {

class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned int loops = 1);
  void addSpriteFrame(SpriteFrame* frame);
  void addSpriteFrameWithFile(const std::string& filename);

  const Vector<SpriteFrame*>& getFrames() const { return frames_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned int loops) { loops_ = loops; }
  unsigned int getLoops() const { return loops_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  // One loop, in seconds.
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
  Animation* clone() const;

 private:
  Animation() = default;
  Vector<SpriteFrame*> frames_;
  float delayPerUnit_ = 0.f;
  unsigned int loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
 public:
  // Null without animation or frames.
  static Animate* create(Animation* animation);
  Animation* getAnimation() const { return animation_; }
  int getCurrentFrameIndex() const { return currentFrame_; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  Animate* reverse() const override;
  ~Animate() override;

 private:
  Animation* animation_ = nullptr;
  SpriteFrame* originalFrame_ = nullptr;
  int currentFrame_ = -1;
  unsigned int executedLoops_ = 0;
};

}  // namespace stage
