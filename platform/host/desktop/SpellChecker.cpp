/*
 * Answers whether a word is known to at least one of several hunspell dictionaries. Construction
 * reads no files; the first count request or non-empty word runs load(), and later ones reuse
 * dictionaries_.
 */
#include "platform/host/desktop/SpellChecker.h"

#include <filesystem>
#include <hunspell.hxx>

#include "platform/engine/base/Log.h"

namespace host {

SpellChecker::SpellChecker(std::string dictionaryFolder, std::vector<std::string> languages)
    : folder_(std::move(dictionaryFolder)), languages_(std::move(languages)) {}

// Defined here because the header only forward-declares Hunspell, and destroying the unique_ptrs
// needs the complete type.
SpellChecker::~SpellChecker() = default;

void SpellChecker::load() {
  if (loaded_) return;
  // Set before the loop, so a missing dictionary is looked for and logged only once.
  loaded_ = true;
  for (const auto& language : languages_) {
    const std::string aff = folder_ + "/" + language + ".aff";
    const std::string dic = folder_ + "/" + language + ".dic";
    std::error_code error;
    if (!std::filesystem::is_regular_file(aff, error) ||
        !std::filesystem::is_regular_file(dic, error)) {
      stage::log("SpellChecker: no %s dictionary in %s", language.c_str(), folder_.c_str());
      continue;
    }
    dictionaries_.push_back(std::make_unique<Hunspell>(aff.c_str(), dic.c_str()));
  }
}

size_t SpellChecker::dictionaryCount() {
  load();
  return dictionaries_.size();
}

bool SpellChecker::isCorrect(const std::string& word) {
  if (word.empty()) return false;
  load();
  for (auto& dictionary : dictionaries_) {
    if (dictionary->spell(word)) return true;
  }
  return false;
}

}  // namespace host
