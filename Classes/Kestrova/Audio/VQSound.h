// VQSound: the one player of the process. Every sound is a ".3gp" file the
// host plays: the home screen's background music, long sounds (effects,
// phonics, recorded words) and short pooled effects. It remembers whether
// music plays so that pause, resume and stop stay consistent.
//
//   VQSound::getInstance()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
//   VQSound::getInstance()->playLong("sound/chimes_word", 1.0f, true, false);
//   VQSound::getInstance()->playEffect("recordbeeplong", 0.1f, 1.0f);
//
// The track path survives stops and pauses, so a later resume replays the
// last track through the host's resume.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Core/VQSingleton.h"

class VQSound : public VQSingleton<VQSound> {
 public:
  VQSound() = default;

  // Starts base/background/<name>.3gp as music when the background-audio
  // setting is on. The same track while it plays starts again from the top.
  void preloadAndPlayBackgroundMusic(const std::string& name, float volume);
  // Stop / pause the music when it plays (nothing sent otherwise).
  void stopBackground();
  void pauseBackgroundMusic();
  // Resumes the last track: only with the setting on, nothing playing and a
  // track started before.
  void resumeBackgroundMusic();
  void stopAllSounds() { stopBackground(); }
  bool isPlaying() const { return playing_; }
  const std::string& getTrackName() const { return trackName_; }
  const std::string& getTrackPath() const { return trackPath_; }

  // "base/<name>[.3gp]"; a name holding the user root is played as it is.
  void playLong(const std::string& name, float volume, bool addExtension, bool hostFlag);
  // A file at a full path (a user's recording).
  void playUser3gp(const std::string& path, float volume);

  // Pooled effects: "base/pool/<name>.3gp" under the key <name>.
  void playEffect(const std::string& name, float a, float b);
  void preloadEffect(const std::string& name);
  void preloadEffects(const std::vector<std::string>& names);
  static std::string effectFile(const std::string& name);
  static std::string extForSystem() { return ".3gp"; }
  void stopAllEffects();
  void unloadElement(const std::string&) {}
  void unload3gp(const std::string&) {}

 private:
  std::string trackName_;
  std::string trackPath_;
  bool playing_ = false;
};
