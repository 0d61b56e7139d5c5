// ParticleSystemQuad emits textured particles as described by a particle
// plist (the usual emitter keys: maxParticles, duration, emitterType,
// sourcePositionVariancex/y, particleLifespan(Variance), angle(Variance),
// speed(Variance), gravityx/y, radial and tangential acceleration, start and
// finish sizes, colours and rotations with their variances, maxRadius(Variance),
// minRadius(Variance), rotatePerSecond(Variance), textureFileName,
// blendFuncSource/Destination). A system holds at most 10,000 particles,
// whatever the plist or a caller asks.
//
// The simulation is the usual one: in gravity mode (0) particles leave the
// emitter at an angle and speed and accelerate; in radius mode (1) they turn
// around it while their radius goes from the start to the end radius. Each
// particle is drawn as one quad of the texture. Random values come from the
// engine's seedable source.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

class ParticleSystemQuad : public Node {
 public:
  enum class Mode { GRAVITY = 0, RADIUS = 1 };
  // FREE: particles stay where they were emitted when the emitter moves;
  // RELATIVE and GROUPED: they move with it.
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr float DURATION_INFINITY = -1.f;

  // Null when the plist is missing or empty.
  static ParticleSystemQuad* create(const std::string& plistFile);
  static ParticleSystemQuad* createWithTotalParticles(int count);
  bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);

  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }

  Mode getEmitterMode() const { return mode_; }
  void setEmitterMode(Mode mode) { mode_ = mode; }
  const Vec2& getPosVar() const { return posVar_; }
  void setPosVar(const Vec2& variance) { posVar_ = variance; }
  void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }

  // Radius mode.
  float getStartRadius() const { return startRadius_; }
  void setStartRadius(float radius) { startRadius_ = radius; }
  float getStartRadiusVar() const { return startRadiusVar_; }
  void setStartRadiusVar(float variance) { startRadiusVar_ = variance; }
  float getEndRadius() const { return endRadius_; }
  void setEndRadius(float radius) { endRadius_ = radius; }
  float getEndRadiusVar() const { return endRadiusVar_; }
  void setEndRadiusVar(float variance) { endRadiusVar_ = variance; }
  float getRotatePerSecond() const { return rotatePerSecond_; }
  void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }

  // Gravity mode.
  const Vec2& getGravity() const { return gravity_; }
  void setGravity(const Vec2& gravity) { gravity_ = gravity; }
  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  float getLife() const { return life_; }
  void setLife(float life) { life_ = life; }
  int getTotalParticles() const { return totalParticles_; }
  void setTotalParticles(int count);
  float getEmissionRate() const { return emissionRate_; }
  void setEmissionRate(float rate) { emissionRate_ = rate; }
  void setStartSize(float size) { startSize_ = size; }
  float getStartSize() const { return startSize_; }
  void setEndSize(float size) { endSize_ = size; }
  float getEndSize() const { return endSize_; }
  void setBlendAdditive(bool additive) { additive_ = additive; }
  bool isBlendAdditive() const { return additive_; }

  // Stops emitting; particles already out live on.
  void stopSystem();
  // Starts again from nothing.
  void resetSystem();
  bool isActive() const { return active_; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }
  // Removes the system from its parent once it stopped and its particles died.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  ParticleSystemQuad() = default;
  ~ParticleSystemQuad() override;

 private:
  struct Particle {
    Vec2 pos;
    Vec2 startPos;
    Color4F color;
    Color4F deltaColor;
    float size = 0.f;
    float deltaSize = 0.f;
    float rotation = 0.f;
    float deltaRotation = 0.f;
    float timeToLive = 0.f;
    Vec2 dir;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    float angle = 0.f;
    float degreesPerSecond = 0.f;
    float radius = 0.f;
    float deltaRadius = 0.f;
  };
  void addParticle();

  Texture2D* texture_ = nullptr;
  std::vector<Particle> particles_;
  Mode mode_ = Mode::GRAVITY;
  PositionType positionType_ = PositionType::FREE;
  Vec2 sourcePosition_;
  Vec2 posVar_;
  float duration_ = DURATION_INFINITY;
  float elapsed_ = 0.f;
  float emitCounter_ = 0.f;
  float emissionRate_ = 10.f;
  int totalParticles_ = 100;
  float life_ = 1.f, lifeVar_ = 0.f;
  float angle_ = 90.f, angleVar_ = 0.f;
  float speed_ = 0.f, speedVar_ = 0.f;
  Vec2 gravity_;
  float radialAccel_ = 0.f, radialAccelVar_ = 0.f;
  float tangentialAccel_ = 0.f, tangentialAccelVar_ = 0.f;
  float startSize_ = 16.f, startSizeVar_ = 0.f, endSize_ = -1.f, endSizeVar_ = 0.f;
  float startSpin_ = 0.f, startSpinVar_ = 0.f, endSpin_ = 0.f, endSpinVar_ = 0.f;
  Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
  float startRadius_ = 0.f, startRadiusVar_ = 0.f, endRadius_ = 0.f, endRadiusVar_ = 0.f;
  float rotatePerSecond_ = 0.f, rotatePerSecondVar_ = 0.f;
  bool additive_ = false;
  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
};

}  // namespace stage
