// TTSEnvironment: everything the speech pipeline asks of the rest of the
// app, in one place: the model's settings and stores, the edition's facts,
// the sound service, the user root and the host's file listings.
//
// The pipeline reads these only through TTSInstance::environment(), so the
// pipeline can be run against a scripted environment in tests. The default
// environment answers from the app itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TTSEnvironment {
 public:
  virtual ~TTSEnvironment() = default;

  // ---- Model settings ----
  virtual int getSpeaker() const;
  virtual bool getAbbreviations() const;
  virtual bool getProfanityRemover() const;
  virtual bool getLetterASaysUh() const;
  virtual float getVoiceRate() const;
  virtual bool getUsePhonics() const;
  virtual bool getDisablePhonicsOnBoard() const;

  // ---- Model stores ----
  virtual bool checkForProfanitySound(const std::string& text) const;
  // Some exception of the word (ignoring case) has a recording; no file test.
  virtual bool isAudioException(const std::string& word) const;
  virtual std::string getFilePathForExistingAudioException(const std::string& word) const;
  virtual std::string getUserExceptionFilePath() const;
  virtual void notifyEvent(const std::string& name);

  // ---- Edition facts ----
  virtual bool addAPointAtTheEndAutomatically() const;
  virtual std::string getMinusReplacementWord() const;
  virtual std::string getProfanityReplacementToSay() const;
  virtual int getVoiceRateDefault() const;
  virtual std::string getLocaleForVersion() const;

  // ---- Services ----
  // Plays a long sound ("base/" + name unless it lies in the user root).
  virtual void playLong(const std::string& name, float volume, bool addExtension, bool hostFlag);
  // The user root, ending with the folder separator.
  virtual std::string getUserRoot() const;
  // The host's data folder (voice installation).
  virtual std::string userDirectory() const;
  virtual std::string folderSeparator() const;
  // The host's listing of files and folders, names joined by "<||>".
  virtual std::string listFileAndDirectory(const std::string& path) const;
  // Full path of a resource, or "" when it is not found.
  virtual std::string resourcePath(const std::string& name) const;
};

// The file's non-empty lines, line ends normalised, not trimmed.
std::vector<std::string> speechFileLines(const std::string& path);
