// Fireworks: the celebration at the end of a quiz run. One firework starts at
// the centre of the screen; every finger put down carries a firework that
// follows it (the first finger takes over the centre one); a lifted finger's
// firework stops emitting and is removed 5 s later.
//
// The quiz view adds the node at z 10000, calls start(), forwards its touch
// events while the celebration runs and ends it with stopAndReset(), which
// also moves on to the next particle texture.
//
//   Fireworks* fireworks = Fireworks::createWithView(view);
//   view->addChild(fireworks, 10000);
//   fireworks->start();
//
// At most 10 fingers carry fireworks and at most 18 tracked and fading ones
// exist; touches beyond that get none. A particle file or texture that can
// not be loaded gives no firework (or one with the file's own texture).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/base/Map.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/Touch.h"

class AbstractView;

class Fireworks : public stage::Node {
 public:
  static constexpr int kOverlayZ = 10000;
  static constexpr int kFirstFireworkZ = 1000;
  static constexpr float kFadeSeconds = 5.f;

  // The hidden node with its overlay; the view is not retained.
  static Fireworks* createWithView(AbstractView* view);
  bool initWithView(AbstractView* view);
  ~Fireworks() override;

  // Shows the overlay and starts the centre firework.
  void start();
  // Removes every firework, hides the overlay, moves to the next texture.
  void stopAndReset();

  bool onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event);
  void onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event);
  void onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event);
  void onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event);

  // A new firework at a point of the overlay, not yet added; null when its
  // particle file can not be read.
  stage::ParticleSystemQuad* createFirework(const stage::Vec2& point);
  // Removes a fading firework from the overlay and the fading list.
  void finishRemoveFW(stage::ParticleSystemQuad* firework);
  // Moves the firework under the finger.
  void updateFireworkAndTouch(stage::ParticleSystemQuad* firework, stage::Touch* touch);

  // ---- State, for checks ----
  stage::Node* getOverlay() const { return _overlay; }
  stage::ParticleSystemQuad* getStartFirework() const { return _startFirework; }
  bool isStartFireworkWaiting() const { return _startFireworkWaiting; }
  stage::ParticleSystemQuad* fireworkOf(stage::Touch* touch) const;
  size_t trackedCount() const { return _fireworkByTouch.size(); }
  size_t fadingCount() const { return _fadingFireworks.size(); }
  int getTextureIndex() const { return _textureIndex; }
  int getParticleFileIndex() const { return _particleFileIndex; }
  const std::vector<std::string>& getParticleFiles() const { return _particleFiles; }
  const std::vector<std::string>& getTextures() const { return _textures; }

 protected:
  Fireworks() = default;

 private:
  stage::Vec2 inOverlay(stage::Touch* touch) const;

  int _zOrder = kFirstFireworkZ;
  int _particleFileIndex = 0;
  int _textureIndex = 0;
  int _maxTouches = 9;
  AbstractView* _view = nullptr;
  bool _startFireworkWaiting = true;
  stage::Node* _overlay = nullptr;
  stage::ParticleSystemQuad* _startFirework = nullptr;
  stage::Map<stage::Touch*, stage::ParticleSystemQuad*> _fireworkByTouch;
  stage::Vector<stage::ParticleSystemQuad*> _fadingFireworks;
  std::vector<std::string> _particleFiles;
  std::vector<std::string> _textures;
};
