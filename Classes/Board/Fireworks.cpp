/*
 * Runs a touch-driven particle show on a transparent overlay that stays hidden until start(). A
 * firework is added to the overlay, kept in a map under its touch while the finger is down, then
 * handed to a fading list until a delayed callback removes it. One growing counter gives the
 * fireworks both their z order and the tag by which they are removed. stopAndReset() empties
 * overlay, map and list together and restarts that counter.
 */
#include "Board/Fireworks.h"

#include "Board/AbstractView.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/renderer/TextureCache.h"

Fireworks* Fireworks::createWithView(AbstractView* view) {
  auto* fireworks = new Fireworks();
  return stage::finishCreate(fireworks, fireworks->initWithView(view));
}

bool Fireworks::initWithView(AbstractView* view) {
  if (!init()) return false;
  _view = view;
  _fireworkByTouch.clear();
  _fadingFireworks.clear();
  _particleFiles = {"particle_finish2.plist", "particle_finish10.plist", "particle_finish7.plist",
                    "particle_finish8.plist", "particle_finish9.plist", "particle_finish1.plist",
                    "particle_finish3.plist"};
  _textures = {"particle_star4.png",  "particle_smiley.png", "particle_flower2.png", "particle_star2.png",
               "particle_sphere.png", "particle_flower.png", "particle_ring.png",    "particle_round.png",
               "particle_star3.png",  "particle_spiral.png"};
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  // With alpha 0 the layer paints nothing itself. A plain node stands in when the layer can not be
  // created, because the other methods use _overlay without a null test.
  stage::Node* overlay = VQLayerColor::create(stage::Color4B(0, 0, 0, 0), win.width, win.height);
  if (overlay == nullptr) overlay = stage::Node::create();
  stage::safeAssign(_overlay, overlay);
  _overlay->setPosition(VQDevice::getInstance()->getOrigin());
  addChild(_overlay, kOverlayZ);
  _overlay->setVisible(false);
  return true;
}

Fireworks::~Fireworks() {
  stage::safeRelease(_startFirework);
  stage::safeRelease(_overlay);
}

stage::ParticleSystemQuad* Fireworks::createFirework(const stage::Vec2& point) {
  // The file index advances on each call, even when loading then fails, and wraps after the
  // seventh file (6 becomes 0). The texture index stays as it is here, so the fireworks of one
  // celebration ask for the same picture.
  const std::string& file = _particleFiles[static_cast<size_t>(_particleFileIndex)];
  _particleFileIndex = (_particleFileIndex + 1) % static_cast<int>(_particleFiles.size());
  stage::ParticleSystemQuad* firework = stage::ParticleSystemQuad::create(file);
  if (firework == nullptr) return nullptr;
  firework->setPosition(point);
  {
    // A cache of this firework's own; the system keeps the texture alive.
    stage::TextureCache textures;
    if (stage::Texture2D* texture = textures.addImage(_textures[static_cast<size_t>(_textureIndex)])) {
      firework->setTexture(texture);
    }
  }
  // Except on tablets, the sizes from the particle file are scaled to the view: the spread per
  // axis (a variance of 100 at x scale 0.5 becomes 50), the radii by one common ratio.
  if (!VQDevice::getInstance()->isTablet() && _view != nullptr) {
    const stage::Vec2 variance = firework->getPosVar();
    firework->setPosVar(stage::Vec2(variance.x * _view->getMyScaleX(), variance.y * _view->getMyScaleY()));
    if (firework->getEmitterMode() == stage::ParticleSystemQuad::Mode::RADIUS) {
      const float ratio = _view->getRatio();
      firework->setStartRadius(firework->getStartRadius() * ratio);
      firework->setStartRadiusVar(firework->getStartRadiusVar() * ratio);
      firework->setEndRadius(firework->getEndRadius() * ratio);
    }
  }
  return firework;
}

void Fireworks::start() {
  _overlay->setVisible(true);
  // The overlay stands at the visible origin: half its size is the visible centre.
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  stage::ParticleSystemQuad* firework = createFirework(stage::Vec2(win.width / 2.f, win.height / 2.f));
  // The counter is passed as z order and as tag, so later fireworks draw over earlier ones and
  // finishRemoveFW can find this one by a number no other has.
  if (firework != nullptr) _overlay->addChild(firework, _zOrder, _zOrder);
  stage::safeAssign(_startFirework, firework);
  _startFireworkWaiting = true;
  ++_zOrder;
}

stage::Vec2 Fireworks::inOverlay(stage::Touch* touch) const {
  return _overlay->convertToNodeSpace(touch->getLocation());
}

bool Fireworks::onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event*) {
  const size_t most = static_cast<size_t>(_maxTouches);
  for (stage::Touch* touch : touches) {
    if (touch == nullptr) continue;
    // Both tests run before the new firework is counted: with _maxTouches 9, a tenth finger still
    // passes (9 > 9 is false) and an eleventh ends the loop for the rest of the batch.
    if (_fireworkByTouch.size() > most || _fireworkByTouch.size() + _fadingFireworks.size() > 2 * most) break;
    stage::ParticleSystemQuad* firework = nullptr;
    if (_startFireworkWaiting) {
      // The first finger takes over the centre firework where it is.
      firework = _startFirework;
      // Gives up the reference taken in start() without destroying the firework at once; the
      // overlay still holds it as a child and the map takes it next.
      if (firework != nullptr) firework->autorelease();
      _startFirework = nullptr;
      _startFireworkWaiting = false;
    } else {
      firework = createFirework(inOverlay(touch));
      if (firework != nullptr) _overlay->addChild(firework, _zOrder, _zOrder);
      ++_zOrder;
    }
    if (firework != nullptr && !_fireworkByTouch.contains(touch)) _fireworkByTouch.insert(touch, firework);
    VQSound::getInstance()->playLong("sound/new_chime_short", 1.0f, true, false);
  }
  return true;
}

stage::ParticleSystemQuad* Fireworks::fireworkOf(stage::Touch* touch) const {
  return _fireworkByTouch.contains(touch) ? _fireworkByTouch.at(touch) : nullptr;
}

void Fireworks::onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event*) {
  for (stage::Touch* touch : touches) {
    if (stage::ParticleSystemQuad* firework = fireworkOf(touch)) updateFireworkAndTouch(firework, touch);
  }
}

void Fireworks::onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event*) {
  for (stage::Touch* touch : touches) {
    stage::ParticleSystemQuad* firework = fireworkOf(touch);
    if (firework == nullptr) continue;
    firework->stopSystem();
    // The list takes the firework before the map entry is erased below, so it has a holder
    // throughout the change.
    _fadingFireworks.pushBack(firework);
    // The action runs on the firework itself, so removing the firework with cleanup also cancels
    // the callback and its captured pointers.
    firework->runAction(stage::Sequence::create(stage::DelayTime::create(kFadeSeconds),
                                                stage::CallFunc::create([this, firework]() { finishRemoveFW(firework); })));
    _fireworkByTouch.erase(touch);
  }
}

void Fireworks::onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  onTouchesEnded(touches, event);
}

void Fireworks::finishRemoveFW(stage::ParticleSystemQuad* firework) {
  if (firework == nullptr) return;
  firework->retain();  // until both holders let go
  _overlay->removeChildByTag(firework->getTag(), true);
  _fadingFireworks.eraseObject(firework);
  firework->release();
}

void Fireworks::updateFireworkAndTouch(stage::ParticleSystemQuad* firework, stage::Touch* touch) {
  if (firework == nullptr || touch == nullptr) return;
  firework->setPosition(inOverlay(touch));
}

void Fireworks::stopAndReset() {
  _overlay->stopAllActions();
  _overlay->removeAllChildrenWithCleanup(true);
  _fadingFireworks.clear();
  _fireworkByTouch.clear();
  // The centre firework went with the overlay's children: a touch before the
  // next start must not adopt it.
  stage::safeRelease(_startFirework);
  _startFireworkWaiting = false;
  // Restarting the tags is possible only because the overlay has just been emptied; otherwise two
  // children could share one.
  _zOrder = kFirstFireworkZ;
  _textureIndex = (_textureIndex + 1) % static_cast<int>(_textures.size());
  _overlay->setVisible(false);
}
