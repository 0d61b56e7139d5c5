// TransitionScene shows the change from the running scene to another one.
// Both scenes run while it lasts: the incoming scene enters at its start,
// the outgoing one exits (and is cleaned up) at its end. Input is off
// meanwhile. At the end the director hands over to the incoming scene.
//
//   director->replaceScene(TransitionSlideInL::create(0.3f, nextScene));
//
// TransitionSlideInL: the incoming scene slides in from the left, pushing the
// outgoing one out to the right; TransitionSlideInR the other way. Both ease
// out (rate 2). TransitionMoveInL: the incoming scene moves in from the left
// over the outgoing one, which stays (ease out, rate 2); a duration of 0
// hands over in the next frame.
#pragma once

#include "platform/engine/2d/Scene.h"

namespace stage {

class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);
  bool initWithDuration(float duration, Scene* scene);

  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  // Ends the transition; the incoming scene takes over in this frame's
  // scene step.
  void finish();
  // The scene this transition leaves, named by the director when it starts:
  // one asked during another transition leaves from the scene that one
  // brought in, not from the transition itself.
  void setOutScene(Scene* scene);

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  TransitionScene() = default;
  ~TransitionScene() override;
  // Places the scenes and starts the actions; the base just waits.
  virtual void startMoving();

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0.f;
  bool inSceneOnTop_ = true;
};

class TransitionSlideInL : public TransitionScene {
 public:
  static TransitionSlideInL* create(float duration, Scene* scene);

 protected:
  TransitionSlideInL() = default;
  void startMoving() override;
  virtual float direction() const { return 1.f; }
};

class TransitionMoveInL : public TransitionScene {
 public:
  static TransitionMoveInL* create(float duration, Scene* scene);

 protected:
  TransitionMoveInL() = default;
  void startMoving() override;
};

class TransitionSlideInR : public TransitionSlideInL {
 public:
  static TransitionSlideInR* create(float duration, Scene* scene);

 protected:
  TransitionSlideInR() = default;
  float direction() const override { return -1.f; }
};

}  // namespace stage
