/*
 * Builds file paths and passes every sound on to the host through the system context. Only the
 * background music has state here: the last track, and a playing flag that decides whether stop,
 * pause and resume send anything. Long sounds and pooled effects are sent without touching that
 * state.
 */
#include "Kestrova/Audio/VQSound.h"

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"

namespace {
VQSystemContext* context() { return VQSystemContext::getInstance(); }
}  // namespace

void VQSound::preloadAndPlayBackgroundMusic(const std::string& name, float volume) {
  // With the setting off the track is not remembered either, so a later resume still refers to the
  // earlier one, if any.
  if (!AppMapper::isBackgroundMusic()) return;
  if (name.empty()) {
    stage::log("Error: name is empty");
    return;
  }
  if (playing_ && VQHelp::stringEquals(name, trackName_)) {
    context()->stopMusic();
    playing_ = false;
  }
  trackName_ = name;
  trackPath_ = "base/background/" + name + ".3gp";
  context()->playSound(trackPath_, volume, false, true);
  playing_ = true;
}

// The setting is not consulted, so music that is already playing can still be stopped after it is
// switched off.
void VQSound::stopBackground() {
  if (!playing_) return;
  context()->stopMusic();
  playing_ = false;
}

void VQSound::pauseBackgroundMusic() {
  if (!playing_) return;
  context()->pauseMusic();
  playing_ = false;
}

void VQSound::resumeBackgroundMusic() {
  if (!AppMapper::isBackgroundMusic() || playing_) return;
  if (trackPath_.empty()) return;
  context()->resumeMusic();
  playing_ = true;
}

void VQSound::playLong(const std::string& name, float volume, bool addExtension, bool hostFlag) {
  const std::string userRoot = VQDevice::getInstance()->getUserRoot();
  // "sound/chimes_word" with addExtension becomes "base/sound/chimes_word.3gp". An empty user root
  // never counts as a match, so such names still get the "base/" prefix.
  std::string path =
      !userRoot.empty() && VQHelp::stringContains(name, userRoot) ? name : "base/" + name;
  if (addExtension) path += ".3gp";
  context()->playSound(path, volume, hostFlag, false);
}

void VQSound::playUser3gp(const std::string& path, float volume) {
  context()->playSound(path, volume, false, false);
}

std::string VQSound::effectFile(const std::string& name) {
  return "base/pool/" + name + extForSystem();
}

void VQSound::playEffect(const std::string& name, float a, float b) {
  // The plain name is the pool key, the same one preloadEffect loads under; the two must stay
  // equal.
  context()->playPool(effectFile(name), name, a, b);
}

void VQSound::preloadEffect(const std::string& name) {
  context()->loadPoolSound(effectFile(name), name);
}

void VQSound::preloadEffects(const std::vector<std::string>& names) {
  for (const std::string& name : names) preloadEffect(name);
}

void VQSound::stopAllEffects() { context()->stopPlayer(); }
