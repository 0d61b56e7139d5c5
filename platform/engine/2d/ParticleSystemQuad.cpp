/*
 * Emits, moves and draws textured particles. A system is set up from a plist dictionary or with
 * defaults and a particle count; both ways schedule update(), which then drives everything. Each
 * update() first emits through addParticle(), which rolls the random values once and stores rates
 * per second, then ages and moves the particles and erases the dead ones. draw() only reads
 * particles_ and queues one quad command for each particle. The list, active_ and the two timers
 * are the state these steps share.
 */
#include "platform/engine/2d/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// Marks an end size that follows the start size, so the particle does not grow or shrink.
constexpr float kStartSizeEqualToEnd = -1.f;

// Used as base + variance * rnd(): a life of 2 with a variance of 0.5 gives 1.5 to 2.5. Each call
// draws a new value, so two uses in one expression are independent.
float rnd() { return Random::get().minus1To1(); }

// The fallback applies only to a missing key; a key that is present goes through asFloat()
// whatever it holds.
float number(const ValueMap& map, const char* key, float fallback = 0.f) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second.asFloat();
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

int wholeNumber(const ValueMap& map, const char* key, int fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second.asInt();
}

// A plist may ask for any count; more is no effect of ours and would only
// eat memory and frames.
constexpr int kMaxParticles = 10000;
}  // namespace

ParticleSystemQuad::~ParticleSystemQuad() { safeRelease(texture_); }

// The folder keeps its trailing slash, so a texture name can be appended directly: "fx/fire.plist"
// gives "fx/". Without a slash, find_last_of() returns npos, the added 1 wraps it to 0, and the
// folder is empty.
ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
  if (path.empty()) {
    log("ParticleSystemQuad: >%s< not found", plistFile.c_str());
    return nullptr;
  }
  const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(path);
  auto* system = new ParticleSystemQuad();
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  return finishCreate(system, !dictionary.empty() && system->initWithDictionary(dictionary, folder));
}

// The system starts without a texture, so draw() shows nothing until setTexture(). The other
// fields keep their defaults: at 10 particles per second living 1 second each, about 10 are alive
// at once, however large count is.
ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  auto* system = new ParticleSystemQuad();
  system->totalParticles_ = std::clamp(count, 1, kMaxParticles);
  const bool ok = system->init();
  if (ok) system->scheduleUpdateWithPriority(1);
  return finishCreate(system, ok);
}

bool ParticleSystemQuad::initWithDictionary(const ValueMap& d, const std::string& folder) {
  if (!init()) return false;
  // A count of 0 or less becomes 1. The emission rate below is derived from the clamped value.
  totalParticles_ = std::clamp(wholeNumber(d, "maxParticles", 100), 1, kMaxParticles);
  duration_ = number(d, "duration", DURATION_INFINITY);
  // Any emitter type other than 1 falls back to gravity mode.
  mode_ = wholeNumber(d, "emitterType", 0) == 1 ? Mode::RADIUS : Mode::GRAVITY;
  // The plist position goes to the node, so the source offset must be zero or the position would
  // count twice.
  sourcePosition_ = Vec2::ZERO;
  // The emitter stands where the file puts it until its owner moves it.
  setPosition(Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony")));
  posVar_ = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
  life_ = number(d, "particleLifespan", 1.f);
  lifeVar_ = number(d, "particleLifespanVariance");
  angle_ = number(d, "angle");
  angleVar_ = number(d, "angleVariance");
  speed_ = number(d, "speed");
  speedVar_ = number(d, "speedVariance");
  gravity_ = Vec2(number(d, "gravityx"), number(d, "gravityy"));
  radialAccel_ = number(d, "radialAcceleration");
  radialAccelVar_ = number(d, "radialAccelVariance");
  tangentialAccel_ = number(d, "tangentialAcceleration");
  tangentialAccelVar_ = number(d, "tangentialAccelVariance");
  startSize_ = number(d, "startParticleSize", 16.f);
  startSizeVar_ = number(d, "startParticleSizeVariance");
  endSize_ = number(d, "finishParticleSize", kStartSizeEqualToEnd);
  endSizeVar_ = number(d, "finishParticleSizeVariance");
  startSpin_ = number(d, "rotationStart");
  startSpinVar_ = number(d, "rotationStartVariance");
  endSpin_ = number(d, "rotationEnd");
  endSpinVar_ = number(d, "rotationEndVariance");
  startColor_ = Color4F(number(d, "startColorRed", 1), number(d, "startColorGreen", 1),
                        number(d, "startColorBlue", 1), number(d, "startColorAlpha", 1));
  startColorVar_ = Color4F(number(d, "startColorVarianceRed"), number(d, "startColorVarianceGreen"),
                           number(d, "startColorVarianceBlue"), number(d, "startColorVarianceAlpha"));
  endColor_ = Color4F(number(d, "finishColorRed", 1), number(d, "finishColorGreen", 1),
                      number(d, "finishColorBlue", 1), number(d, "finishColorAlpha", 1));
  endColorVar_ = Color4F(number(d, "finishColorVarianceRed"), number(d, "finishColorVarianceGreen"),
                         number(d, "finishColorVarianceBlue"), number(d, "finishColorVarianceAlpha"));
  startRadius_ = number(d, "maxRadius");
  startRadiusVar_ = number(d, "maxRadiusVariance");
  endRadius_ = number(d, "minRadius");
  endRadiusVar_ = number(d, "minRadiusVariance");
  rotatePerSecond_ = number(d, "rotatePerSecond");
  rotatePerSecondVar_ = number(d, "rotatePerSecondVariance");
  // Only a destination factor of exactly 1 selects additive blending; any other value, or no key,
  // means normal blending.
  additive_ = wholeNumber(d, "blendFuncDestination", 771) == 1;
  // This rate fills the system in one mean lifespan: 100 particles living 2 seconds give 50 per
  // second. A lifespan of 0 or less must not reach the division.
  emissionRate_ = life_ > 0.f ? static_cast<float>(totalParticles_) / life_ : static_cast<float>(totalParticles_);
  auto texture = d.find("textureFileName");
  if (texture != d.end() && !texture->second.asString().empty()) {
    const std::string name = texture->second.asString();
    // Beside the plist first, else through the search paths.
    Texture2D* loaded = nullptr;
    if (FileUtils::getInstance()->isFileExist(folder + name)) loaded = TextureCache::getInstance()->addImage(folder + name);
    if (!loaded) loaded = TextureCache::getInstance()->addImage(name);
    // A texture that cannot be loaded does not fail the setup; the system still runs but draws
    // nothing.
    if (loaded) setTexture(loaded);
  }
  anchorPoint_ = Vec2::ANCHOR_MIDDLE;
  scheduleUpdateWithPriority(1);
  return true;
}

// Lowering the limit removes no live particles; emission pauses until enough have died. The
// emission rate is left as it was.
void ParticleSystemQuad::setTotalParticles(int count) { totalParticles_ = std::clamp(count, 1, kMaxParticles); }

void ParticleSystemQuad::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

// Clearing active_ is what ends emission. particles_ is left alone so that update() can age the
// rest until the list is empty, which automatic removal waits for.
void ParticleSystemQuad::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0.f;
}

void ParticleSystemQuad::resetSystem() {
  active_ = true;
  elapsed_ = 0.f;
  emitCounter_ = 0.f;
  particles_.clear();
}

// Fixes a particle's whole course at birth. Every delta is (end - start) / life, so update() only
// has to add delta * dt.
void ParticleSystemQuad::addParticle() {
  Particle p;
  p.timeToLive = std::max(0.f, life_ + lifeVar_ * rnd());
  p.pos = Vec2(sourcePosition_.x + posVar_.x * rnd(), sourcePosition_.y + posVar_.y * rnd());
  // Remembers where the emitter stood, for draw() to undo later emitter moves in FREE mode.
  p.startPos = position_;
  auto colour = [](const Color4F& base, const Color4F& var) {
    return Color4F(clamp01(base.r + var.r * rnd()), clamp01(base.g + var.g * rnd()),
                   clamp01(base.b + var.b * rnd()), clamp01(base.a + var.a * rnd()));
  };
  p.color = colour(startColor_, startColorVar_);
  // Both end points are clamped before the delta is taken, so the fade between them stays within 0
  // to 1. Alpha going from 1 to 0 over 2 seconds gives -0.5 per second.
  const Color4F end = colour(endColor_, endColorVar_);
  // Avoids dividing by zero. A particle born with no time to live is erased by the update() that
  // emitted it.
  const float life = p.timeToLive > 0.f ? p.timeToLive : 1.f;
  p.deltaColor = Color4F((end.r - p.color.r) / life, (end.g - p.color.g) / life,
                         (end.b - p.color.b) / life, (end.a - p.color.a) / life);
  p.size = std::max(0.f, startSize_ + startSizeVar_ * rnd());
  // The exact comparison works because the marker is stored unchanged. The end size variance plays
  // no part in this case.
  if (endSize_ == kStartSizeEqualToEnd) {
    p.deltaSize = 0.f;
  } else {
    // Going from 16 to 4 over 2 seconds gives -6 per second.
    p.deltaSize = (std::max(0.f, endSize_ + endSizeVar_ * rnd()) - p.size) / life;
  }
  p.rotation = startSpin_ + startSpinVar_ * rnd();
  p.deltaRotation = (endSpin_ + endSpinVar_ * rnd() - p.rotation) / life;
  const float a = (angle_ + angleVar_ * rnd()) * kPi / 180.f;
  if (mode_ == Mode::GRAVITY) {
    const float s = speed_ + speedVar_ * rnd();
    // An angle of 0 points right and 90 points up.
    p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
    p.radialAccel = radialAccel_ + radialAccelVar_ * rnd();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rnd();
  } else {
    const float startRadius = startRadius_ + startRadiusVar_ * rnd();
    const float endRadius = endRadius_ + endRadiusVar_ * rnd();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.angle = a;
    // Holds radians per second despite the field's name: 180 degrees becomes about 3.14. update()
    // adds it to an angle that is in radians too.
    p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * rnd()) * kPi / 180.f;
  }
  particles_.push_back(p);
}

void ParticleSystemQuad::update(float dt) {
  if (active_ && emissionRate_ > 0.f) {
    const float rate = 1.f / emissionRate_;
    // Time is saved up only while there is room, so a full system does not build up a backlog and
    // release it in a burst.
    if (static_cast<int>(particles_.size()) < totalParticles_) emitCounter_ += dt;
    // Here rate is the interval between particles. At 50 per second it is 0.02, so a dt of 0.05
    // emits two and carries 0.01 over to the next frame.
    while (static_cast<int>(particles_.size()) < totalParticles_ && emitCounter_ > rate) {
      addParticle();
      emitCounter_ -= rate;
    }
    elapsed_ += dt;
    // Checked after emitting, so the frame in which the duration runs out still emits its
    // particles.
    if (duration_ != DURATION_INFINITY && elapsed_ > duration_) stopSystem();
  }
  for (auto& p : particles_) {
    p.timeToLive -= dt;
    // Expired particles are only skipped here, because erasing inside the loop would invalidate
    // its iterators.
    if (p.timeToLive <= 0.f) continue;
    if (mode_ == Mode::GRAVITY) {
      Vec2 radial;
      const float length = p.pos.length();
      // A particle exactly on the node's origin has no outward direction, and dividing by its
      // length would fail.
      if (length > 0.f) radial = p.pos / length;
      // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
      const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
      const Vec2 accel = radial * p.radialAccel + tangential + gravity_;
      // Velocity changes before position, so the new speed already counts in this step. From rest,
      // a gravity of -100 over 0.1 seconds gives a speed of -10 and a move of -1.
      p.dir += accel * dt;
      p.pos += p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // The position is rebuilt from angle and radius, replacing the one rolled at birth. The
      // minus signs put angle 0 on the left of the centre.
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.timeToLive <= 0.f; }),
                   particles_.end());
  // Must stay last: removal may drop the last reference to this object, so no member may be
  // touched afterwards.
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent_) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
  }
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  if (!texture_ || particles_.empty()) return;
  const Size textureSize = texture_->getContentSizeInPixels();
  const float opacity = displayedOpacity_ / 255.f;
  for (const Particle& p : particles_) {
    Vec2 at = p.pos;
    // Cancels the emitter's own movement. A particle born with the emitter at x 100 shifts by -30
    // once the emitter is at 130, and so stays in place.
    if (positionType_ == PositionType::FREE) at += p.startPos - position_;
    AffineTransform local = AffineTransform::translation(at.x, at.y);
    if (p.rotation != 0.f) {
      // The sign is turned so that a positive rotation is clockwise with y pointing up.
      const float r = -p.rotation * kPi / 180.f;
      AffineTransform turn{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0.f, 0.f};
      // The turn applies before the translation, so the particle spins about its own centre and
      // not about the emitter.
      local = local.concat(turn);
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::QUAD;
    prepareCommand(command, transform.concat(local));
    // Clamping comes before the cast because a float beyond 255 does not fit a uint8_t. The node's
    // opacity scales alpha only.
    command.color = Color4B(static_cast<uint8_t>(clamp01(p.color.r) * 255.f),
                            static_cast<uint8_t>(clamp01(p.color.g) * 255.f),
                            static_cast<uint8_t>(clamp01(p.color.b) * 255.f),
                            static_cast<uint8_t>(clamp01(p.color.a) * opacity * 255.f));
    command.quad = Rect(-p.size / 2.f, -p.size / 2.f, p.size, p.size);
    command.texture = texture_;
    command.textureRect = Rect(Vec2::ZERO, textureSize);
    command.blend = additive_ ? BlendMode::ADDITIVE : BlendMode::NORMAL;
    renderer->addCommand(std::move(command));
  }
}

}  // namespace stage
