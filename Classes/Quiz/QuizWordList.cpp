/*
 * Writes a word list as XML and turns the editor's comma text into words and back. Setting words
 * from text cleans, splits and trims it, in that order, and replaces the stored words only once
 * the new ones are complete. Character rules come from QuizTextRules.
 */
#include "Quiz/QuizWordList.h"

#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Quiz/QuizTextRules.h"

QuizWordList* QuizWordList::create() {
  auto* list = new QuizWordList();
  return stage::finishCreate(list, list->init());
}

std::string QuizWordList::getXML(bool forExport) const {
  std::string xml = "<words name=\"" + VQXMLHelp::escape(name_) + "\">\n";
  for (const std::string& word : words_) {
    xml += "<word name=\"" + VQXMLHelp::escape(word) + "\"/>\n";
  }
  const int32_t noHint = forExport ? 0 : completedNoHint_;
  const int32_t withHints = forExport ? 0 : completedWithHints_;
  xml += "<completed noHint=\"" + std::to_string(noHint) + "\" withHints=\"" +
         std::to_string(withHints) + "\" />\n";
  xml += "</words>";
  return xml;
}

std::string QuizWordList::print() const {
  std::string text = "Words for " + name_ + ":";
  for (const std::string& word : words_) text += word + ",";
  return text;
}

bool QuizWordList::validateWordsList(const std::string& text) {
  return QuizTextRules::isAuthorizedIgnoringCase(text);
}

std::string QuizWordList::cleanWordListString(const std::string& text) {
  std::vector<std::string> kept;
  for (const std::string& piece : VQHelp::split(text, ",")) {
    const std::string trimmed = VQHelp::trim(piece);
    // Emptiness is tested before the letters are filtered, so a piece of only foreign characters
    // stays as an empty word: "cat, d#og, #" gives " cat, dog, ".
    if (trimmed.empty()) continue;
    kept.push_back(QuizTextRules::keepExactlyAuthorized(trimmed));
  }
  return getStringFromWordsArray(kept);
}

void QuizWordList::setWordsFromString(const std::string& text) {
  std::vector<std::string> words;
  // Filtering can uncover a space or empty a word, so each piece is trimmed and tested again: "#
  // cat" is cleaned to "  cat" and stored as "cat".
  for (const std::string& piece : VQHelp::split(cleanWordListString(text), ",")) {
    std::string word = VQHelp::trim(piece);
    if (!word.empty()) words.push_back(std::move(word));
  }
  words_ = std::move(words);
}

std::string QuizWordList::getStringFromWordsArray(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    text += " " + words[i];
    if (i + 1 < words.size()) text += ",";
  }
  return text;
}
