/*
 * Rewrites a tagged text into what espeak-ng reads, keeping for each written code point the index
 * of the original character it stands for. A first pass cuts the text into runs at the tags and
 * collects pitch shaping and rate; a second writes the runs through ScriptWriter, replacing
 * dictionary words. The result is also kept as chunks, without markup, for phonemesFor(). Word
 * positions from the engine lead back to the original through sourceIndexAt().
 */
#include "platform/host/desktop/speech/SpeechScript.h"

#include <utf8proc.h>

#include <cstdlib>

#include "platform/engine/label/FontMetrics.h"
#include "platform/engine/platform/XmlText.h"
#include "platform/host/desktop/speech/UserDictionary.h"

namespace host {

// Positions count from 1, so position 1 reads entry 0. Anything outside the text gives -1, which
// the caller skips.
int SpeechScript::sourceIndexAt(int position) const {
  if (position < 1 || static_cast<size_t>(position) > sourceIndex.size()) return -1;
  return sourceIndex[static_cast<size_t>(position - 1)];
}

namespace {

std::string encodeUtf8(char32_t codePoint) { return stage::utf32ToUtf8(std::u32string(1, codePoint)); }

// Apostrophes, straight or curly, keep "don't" one word for the dictionary, and combining marks
// stay with their letter. A hyphen is no word character, so "well-known" is looked up as two
// words.
bool isWordCharacter(char32_t c) {
  if (c == U'\'' || c == U'\u2019') return true;
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  switch (category) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ND:
      return true;
    default:
      return false;
  }
}

// A tag that starts at `start` ("\NAME=value\"); fills name, value and the
// index just after the closing backslash.
bool readTag(const std::u32string& in, size_t start, std::string& name, std::string& value,
             size_t& end) {
  if (in[start] != U'\\') return false;
  size_t i = start + 1;
  name.clear();
  while (i < in.size() && ((in[i] >= U'A' && in[i] <= U'Z') || (in[i] >= U'a' && in[i] <= U'z'))) {
    name += static_cast<char>(in[i]);
    ++i;
  }
  if (name.empty() || i >= in.size() || in[i] != U'=') return false;
  ++i;
  value.clear();
  while (i < in.size() && in[i] != U'\\') {
    value += encodeUtf8(in[i]);
    ++i;
  }
  // Without a closing backslash this is no tag, and nothing of it is dropped.
  if (i >= in.size()) return false;
  end = i + 1;
  return true;
}

class ScriptWriter {
 public:
  explicit ScriptWriter(SpeechScript& script) : script_(script) {}

  // Appends text that stands for the original character at `source`.
  void append(const std::string& utf8, int source, bool escape) {
    for (char32_t c : stage::utf8ToUtf32(utf8)) {
      // Only SSML needs entities; in plain text the engine would read the entity itself aloud.
      if (escape && (c == U'&' || c == U'<' || c == U'>')) {
        // The entity stands for the one character: each of its bytes maps back to it.
        for (char e : stage::escapeXmlText(std::string(1, static_cast<char>(c)))) {
          push(static_cast<char32_t>(e), source);
        }
      } else {
        push(c, source);
      }
    }
  }

 private:
  // The one place that writes script_.text, so that it keeps exactly one sourceIndex entry per
  // code point, not per byte.
  void push(char32_t c, int source) {
    script_.text += encodeUtf8(c);
    script_.sourceIndex.push_back(source);
  }
  SpeechScript& script_;
};

// A run of plain text between tags, with the original index of its start.
struct Run {
  std::u32string characters;
  int start = 0;
  bool spelled = false;
  bool phonemes = false;
  std::string phonemeText;
};

}  // namespace

SpeechScript buildSpeechScript(const std::string& original, const UserDictionary* dictionary) {
  SpeechScript script;
  const std::u32string in = stage::utf8ToUtf32(original);

  // 1. Cut the text into runs, reading the tags.
  std::vector<Run> runs;
  // Spelling lasts across other tags until the next RmS tag changes it.
  bool spelling = false;
  Run current;
  auto flush = [&]() {
    // Tags that follow each other directly leave no empty run behind.
    if (!current.characters.empty()) runs.push_back(current);
    current = Run{};
  };
  for (size_t i = 0; i < in.size();) {
    std::string name;
    std::string value;
    size_t end = 0;
    if (readTag(in, i, name, value, end)) {
      flush();
      if (name == "VCT") {
        script.shaping = std::atof(value.c_str());
      } else if (name == "RmS") {
        spelling = std::atoi(value.c_str()) != 0;
      } else if (name == "RSPD") {
        const int percent = std::atoi(value.c_str());
        // atoi() gives 0 for text that is no number; zero and negative values leave the rate as it
        // was.
        if (percent > 0) script.ratePercent = percent;
      } else if (name == "Prn") {
        Run phonemes;
        phonemes.phonemes = true;
        phonemes.phonemeText = UserDictionary::toEspeakPhonemes(value);
        phonemes.start = static_cast<int>(i);
        if (!phonemes.phonemeText.empty()) runs.push_back(phonemes);
      }
      // A tag with any other name is skipped here too, so it is not spoken.
      i = end;
      current.spelled = spelling;
      continue;
    }
    if (current.characters.empty()) {
      current.start = static_cast<int>(i);
      current.spelled = spelling;
    }
    current.characters.push_back(in[i]);
    ++i;
  }
  flush();

  // Must be settled before writing starts: one spelled run makes the whole text SSML, so even the
  // plain runs before it need escaping.
  for (const Run& run : runs) script.ssml = script.ssml || run.spelled;

  // 2. Write the runs, replacing the words of the user dictionary.
  ScriptWriter writer(script);
  const bool escape = script.ssml;
  auto addChunk = [&](bool phonemes, bool spelled, const std::string& text) {
    if (text.empty()) return;
    if (!script.chunks.empty() && script.chunks.back().phonemes == phonemes &&
        script.chunks.back().spelled == spelled) {
      script.chunks.back().text += text;
    } else {
      script.chunks.push_back({phonemes, spelled, text});
    }
  };
  for (const Run& run : runs) {
    if (run.phonemes) {
      // All of these characters map to the start of the tag. The spaces keep the phonemes apart
      // from the neighbouring words.
      writer.append(" [[" + run.phonemeText + "]] ", run.start, false);
      addChunk(true, false, run.phonemeText);
      continue;
    }
    if (run.spelled) {
      writer.append("<say-as interpret-as=\"characters\">", run.start, false);
      std::string spelled;
      for (size_t k = 0; k < run.characters.size(); ++k) {
        const std::string character = encodeUtf8(run.characters[k]);
        // Each spelled character keeps its own index: in "\RmS=1\AB\RmS=0\" A maps to 7 and B to
        // 8, while the closing markup maps to 9. Escaping is always on, as a spelled run implies
        // SSML.
        writer.append(character, run.start + static_cast<int>(k), true);
        spelled += character;
      }
      writer.append("</say-as>", run.start + static_cast<int>(run.characters.size()), false);
      addChunk(false, true, spelled);
      continue;
    }
    size_t k = 0;
    while (k < run.characters.size()) {
      const int source = run.start + static_cast<int>(k);
      if (!isWordCharacter(run.characters[k])) {
        const std::string character = encodeUtf8(run.characters[k]);
        writer.append(character, source, escape);
        addChunk(false, false, character);
        ++k;
        continue;
      }
      std::string word;
      size_t end = k;
      while (end < run.characters.size() && isWordCharacter(run.characters[end])) {
        word += encodeUtf8(run.characters[end]);
        ++end;
      }
      // The lookup takes the whole word, never a part of it; without a dictionary each word stays
      // as written.
      const auto entry = dictionary != nullptr ? dictionary->find(word) : std::nullopt;
      if (!entry) {
        for (size_t j = k; j < end; ++j) {
          writer.append(encodeUtf8(run.characters[j]), run.start + static_cast<int>(j), escape);
        }
        addChunk(false, false, word);
      } else if (entry->phonetic) {
        writer.append("[[" + entry->text + "]]", source, false);
        addChunk(true, false, entry->text);
      } else {
        // The whole replacement maps to the word's first character: if "Dr" at index 4 becomes
        // "Doctor", six entries of 4 are written.
        writer.append(entry->text, source, escape);
        addChunk(false, false, entry->text);
      }
      k = end;
    }
  }
  return script;
}

}  // namespace host
