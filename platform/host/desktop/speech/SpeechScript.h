// SpeechScript turns a text handed to the speech engine into what espeak-ng
// reads, remembering for every character where it came from.
//
// The text may hold engine tags anywhere, "\NAME=value\":
//   \VCT=100.00\  voice shaping (100 is the voice's own pitch) -> pitch
//   \RmS=1\       spell what follows letter by letter (0 ends it)
//   \RSPD=70\     speed in percent of the chosen rate
//   \Prn=k a t\   phonemes to say at this point
// Tags are removed; words of the user dictionary are replaced by their
// respelling or phonemes. sourceIndex maps each code point of `text` back to
// a 0-based code-point index of the original, so the engine's word positions
// can be reported in the caller's own terms (tags included).
#pragma once

#include <string>
#include <vector>

namespace host {

class UserDictionary;

struct SpeechScript {
  // One piece of what is said: plain text or phonemes in espeak-ng notation.
  struct Chunk {
    bool phonemes = false;
    bool spelled = false;
    std::string text;
  };

  std::string text;              // UTF-8 for espeak-ng (SSML when `ssml`)
  std::vector<int> sourceIndex;  // one entry per code point of `text`
  std::vector<Chunk> chunks;     // the same content, piece by piece
  bool ssml = false;             // a spelled part needs espeak-ng's SSML
  double shaping = 100.0;
  int ratePercent = 100;

  // The original index of the code point at espeak-ng's 1-based character
  // position; -1 when the position lies outside the text.
  int sourceIndexAt(int position) const;
};

SpeechScript buildSpeechScript(const std::string& original, const UserDictionary* dictionary);

}  // namespace host
