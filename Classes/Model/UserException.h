// UserException: one pronunciation exception the adults entered. The word is
// spoken through its replacement instead: a respelling (other words the
// speech engine reads) or, when the replacement starts with "phonetic-", a
// phonetic string in the engine's own notation. The recorded-audio flag says
// the user also has a recording of the word.
//
//   UserException* e = UserException::create("cat", "kat", false);
//   e->getReplaceByForAcapelaDico();  // "#kat"
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"

class UserException : public stage::Ref {
 public:
  static constexpr const char* kPhoneticMarker = "phonetic-";

  // An autoreleased exception: the word, then the replacement (which sets the
  // phonetic flag), then the recorded-audio flag.
  static UserException* create(const std::string& word, const std::string& replaceBy,
                               bool isAudio);
  bool initExcep(const std::string& word, const std::string& replaceBy, bool isAudio);

  std::string getWord() const { return word_; }
  void setWord(const std::string& word) { word_ = word; }
  std::string getReplaceBy() const { return replaceBy_; }
  // Stores the text; the phonetic flag becomes whether it holds "phonetic-".
  void setReplaceBy(const std::string& replaceBy);
  bool getIsPhonetic() const { return isPhonetic_; }
  bool getIsAudio() const { return isAudio_; }
  void setIsAudio(bool isAudio) { isAudio_ = isAudio; }

  // The replacement as the engine's user dictionary writes it: a phonetic
  // string without its marker, or "#" and the respelling.
  std::string getReplaceByForAcapelaDico() const;

  // Whether its line in "userExceptions.txt" ("<word> <replacement>") reads
  // back as this same exception: the word holds no blank (space, tab or line
  // end) and the replacement no line end.
  bool canBeStored() const;

 protected:
  UserException() = default;
  ~UserException() override = default;

 private:
  bool isPhonetic_ = false;
  bool isAudio_ = false;
  std::string replaceBy_;
  std::string word_;
};
