// SpellChecker checks English words with hunspell. A word is correct when
// one of the en_US, en_GB and en_AU dictionaries knows it, so a child is
// not marked wrong for either spelling of "colour". Dictionaries are loaded
// on the first check; missing ones are skipped (with none, every word is
// wrong and the core's probe reports that the checker does not work).
#pragma once

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace host {

class SpellChecker {
 public:
  explicit SpellChecker(std::string dictionaryFolder,
                        std::vector<std::string> languages = {"en_US", "en_GB", "en_AU"});
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  bool isCorrect(const std::string& word);
  // How many dictionaries could be loaded (loads them).
  size_t dictionaryCount();

 private:
  void load();

  std::string folder_;
  std::vector<std::string> languages_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<Hunspell>> dictionaries_;
};

}  // namespace host
