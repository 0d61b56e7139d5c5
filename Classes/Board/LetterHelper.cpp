/*
 * Derives resource names from a letter's text. The background name comes from the number of
 * characters first and the width lists second, and haveLetterSpriteFrom turns that name into a
 * sprite, from the sheet or from a file. The sound name is worked out separately, from a table of
 * digraphs.
 */
#include "Board/LetterHelper.h"

#include <array>
#include <utility>

#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"

namespace {

// Width classes of one-character backgrounds; every other text is "L".
constexpr std::array<const char*, 18> kMedium{"a", "à", "â", "c", "ç", "f", "k", "n", "r",
                                              "s", "t", "z", "á", "ä", "é", "?", "+", "="};
constexpr std::array<const char*, 8> kSmall{"i", "ï", "î", "j", "l", "'", ".", "-"};
constexpr std::array<const char*, 3> kExtraLarge{"m", "w", "œ"};

template <size_t N>
bool listed(const std::array<const char*, N>& list, const std::string& letter) {
  // The declared array sizes must match their entries: a size too large would leave null pointers
  // at the end, and comparing a string with one is undefined.
  for (const char* entry : list) {
    if (letter == entry) return true;
  }
  return false;
}

// Digraphs that sound like another spelling, and the spelling they share.
const std::array<std::pair<const char*, const char*>, 18> kSoundNames{{
    {"ph", "f"},  {"ck", "k"},  {"gn", "n"},   {"kn", "n"},   {"ay", "ai"}, {"ei", "ai"}, {"aw", "au"},
    {"ea", "ii"}, {"ee", "ii"}, {"ie", "ii"},  {"ey", "ii"},  {"ue", "you"}, {"eu", "you"}, {"ew", "you"},
    {"ou", "aou"}, {"ow", "aou"}, {"oy", "oi"}, {"oa", "oa"},
}};

// "<prefix><size><suffix>", as "fond-%d-M.png" is written.
std::string sized(const char* prefix, int imageSize, const char* suffix) {
  return prefix + std::to_string(imageSize) + suffix;
}

}  // namespace

std::string LetterHelper::accentRemover(const std::string& letter) {
  std::string name = VQHelp::toLower(letter);
  // The loop goes on after a match, so a sound that is also a later spelling would be mapped
  // again. No present pair does that: "CK" becomes "ck", then "k", and stays "k".
  for (const auto& [spelling, sound] : kSoundNames) {
    if (VQHelp::stringEquals(name, spelling)) name = sound;
  }
  return name;
}

std::string LetterHelper::computeFilenameBackground(const std::string& letter, int imageSize, bool /*selected*/) {
  if (VQHelp::numberOfLetter(letter) == 2) return sized("keyboard/fond-", imageSize, "-digraph.png");
  // Only the listed spellings match, so "m" at size 115 gives "fond-115-XL.png" while "M" falls
  // through to "fond-115-L.png".
  if (listed(kMedium, letter)) return sized("fond-", imageSize, "-M.png");
  if (listed(kSmall, letter)) return sized("fond-", imageSize, "-S.png");
  if (listed(kExtraLarge, letter)) return sized("fond-", imageSize, "-XL.png");
  return sized("fond-", imageSize, "-L.png");
}

stage::Sprite* LetterHelper::haveLetterSpriteFrom(const std::string& letter, int imageSize, bool selected) {
  const std::string name = computeFilenameBackground(letter, imageSize, selected);
  stage::Sprite* sprite = VQHelp::numberOfLetter(letter) < 2 ? stage::Sprite::createWithSpriteFrameName(name)
                                                             : stage::Sprite::create(name);
  if (sprite == nullptr) stage::log("LetterHelper::haveLetterSpriteFrom::Error nullptr");
  return sprite;
}
