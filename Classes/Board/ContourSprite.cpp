/*
 * Builds an outline sprite with a plain and a wrong child, and makes the wrong one pulse on
 * request. setSpellingOK chooses which child shows from the verdict and the spell checker's state,
 * while setAnimateWrong starts or stops the pulse. The pulse frames are loaded on first use and
 * shared by the outlines until resetWrongFrames empties them.
 */
#include "Board/ContourSprite.h"

#include <cstdio>

#include "Model/TTSModel.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/actions/Animate.h"
#include "platform/engine/actions/ActionInterval.h"

namespace {

// Backward holds the same frames in reverse order; ready tells whether the two lists have been
// filled.
struct PulseFrames {
  stage::Vector<stage::SpriteFrame*> forward;
  stage::Vector<stage::SpriteFrame*> backward;
  bool ready = false;
};

PulseFrames& pulse() {
  static PulseFrames frames;
  return frames;
}

}  // namespace

ContourSprite* ContourSprite::createWithSpelling(bool ok) {
  auto* outline = new ContourSprite();
  return stage::finishCreate(outline, outline->initWithSpelling(ok));
}

ContourSprite* ContourSprite::create() {
  auto* outline = new ContourSprite();
  return stage::finishCreate(outline, outline->init());
}

bool ContourSprite::initWithSpelling(bool ok) {
  if (!initWithSpriteFrameName("transparent2.png")) return false;
  const stage::Vec2 centre(getContentSize().width / 2.f, getContentSize().height / 2.f);
  _plainContour = stage::Sprite::createWithSpriteFrameName("letter-contour.png");
  // A missing child does not fail the creation. setSpellingOK then merely records the verdict and
  // shows nothing.
  if (_plainContour != nullptr) {
    _plainContour->setVisible(false);
    _plainContour->setPosition(centre);
    addChild(_plainContour, kChildZ);
  }
  _wrongContour = stage::Sprite::createWithSpriteFrameName("letter-contour-wrong.png");
  if (_wrongContour != nullptr) {
    _wrongContour->setVisible(false);
    _wrongContour->setPosition(centre);
    addChild(_wrongContour, kChildZ);
  }
  // Both children are hidden up to here; this call makes one of them visible.
  setSpellingOK(ok);
  return true;
}

void ContourSprite::setSpellingOK(bool ok) {
  _spellingOK = ok;
  if (_plainContour == nullptr || _wrongContour == nullptr) return;
  // Without a working spell checker a wrong word looks like a right one.
  const bool wrong = !ok && TTSModel::getInstance()->spellCheckerWorks == 1;
  _wrongContour->setVisible(wrong);
  _plainContour->setVisible(!wrong);
  // A repeated wrong verdict starts the pulse again from its first frame.
  if (wrong && _animateWrong) resetWrongAnimation();
}

void ContourSprite::setAnimateWrong(bool on) {
  // An unchanged setting returns early, so a running pulse is not restarted.
  if (_animateWrong == on) return;
  _animateWrong = on;
  if (on) {
    resetWrongAnimation();
  } else if (_wrongContour != nullptr) {
    _wrongContour->stopAllActions();
  }
}

void ContourSprite::resetWrongAnimation() {
  setUpAnimateWrong();
  if (_wrongContour == nullptr) return;
  // Without this a second endless action would run on the same sprite and the two would fight over
  // its frame.
  _wrongContour->stopAllActions();
  PulseFrames& frames = pulse();
  if (frames.forward.empty() || frames.backward.empty()) return;
  // Runs whatever the visibility: seen only while the wrong outline shows.
  auto* forward = stage::Animate::create(stage::Animation::createWithSpriteFrames(frames.forward, kForwardDelay));
  auto* backward = stage::Animate::create(stage::Animation::createWithSpriteFrames(frames.backward, kBackwardDelay));
  _wrongContour->runAction(stage::RepeatForever::create(stage::Sequence::create(forward, backward)));
}

void ContourSprite::setUpAnimateWrong() {
  PulseFrames& frames = pulse();
  if (frames.ready) return;
  frames.forward.clear();
  frames.backward.clear();
  auto* cache = stage::SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("contour-wrong-animated.plist");
  for (int i = 0; i < kPulseFrames; ++i) {
    char name[48];
    // The index is padded to five digits, so 3 gives letter-contour-wrong_00003.png, which fits
    // well within the 48 bytes.
    std::snprintf(name, sizeof name, "letter-contour-wrong_%05d.png", i);
    frames.forward.pushBack(cache->getSpriteFrameByName(name));
  }
  // Both lists include the end frames, so these show twice in a row at each turn: three frames
  // would run 0, 1, 2, 2, 1, 0 and start over.
  for (int i = kPulseFrames - 1; i >= 0; --i) {
    char name[48];
    std::snprintf(name, sizeof name, "letter-contour-wrong_%05d.png", i);
    frames.backward.pushBack(cache->getSpriteFrameByName(name));
  }
  frames.ready = true;
}

const stage::Vector<stage::SpriteFrame*>& ContourSprite::wrongFramesForward() { return pulse().forward; }

// Clearing ready along with the lists matters: otherwise setUpAnimateWrong would return early and
// the pulse would find no frames.
void ContourSprite::resetWrongFrames() {
  PulseFrames& frames = pulse();
  frames.forward.clear();
  frames.backward.clear();
  frames.ready = false;
}
