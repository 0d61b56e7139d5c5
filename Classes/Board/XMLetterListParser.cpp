/*
 * Turns a resource XML file into a list of letters, reading it whole as text before parsing; a
 * separate routine logs syllables with their phonetic symbols. Neither keeps any state between
 * calls.
 */
#include "Board/XMLetterListParser.h"

#include <tinyxml2.h>

#include <utility>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

std::vector<std::string> XMLetterListParser::parseXMLLetterList(const std::string& path) {
  std::vector<std::string> letters;
  const std::string fullPath = VQFileHelper::bundlePathForFile(path, "");
  if (fullPath.empty() || !VQFileHelper::fileExistAtPath(fullPath)) return letters;

  const std::string text = stage::FileUtils::getInstance()->getStringFromFile(fullPath);
  // Entities are decoded, so a letter written as a character reference arrives as the character
  // itself.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  document.Parse(text.data(), text.size());
  // The result of Parse is not read: tinyxml2 drops its nodes on a syntax error, so malformed text
  // ends here just like empty text.
  if (document.NoChildren()) {
    stage::log("XMLetterListParser::parseXMLLetterList empty list !!! ");
    return letters;
  }
  tinyxml2::XMLElement* root = document.RootElement();
  // Only the first letterlist under the root is read.
  tinyxml2::XMLElement* list = root ? root->FirstChildElement("letterlist") : nullptr;
  for (const tinyxml2::XMLElement* entry : VQXMLHelp::elementsForName(list, "letterEntry")) {
    const char* letter = entry->Attribute("letter");
    if (letter == nullptr) {
      stage::log("\n## VQERROR::XMLetterListParser::parseXMLLetterList:: letter not found");
      continue;
    }
    if (*letter != '\0') letters.emplace_back(letter);
  }
  return letters;
}

// Logs 21 consonants times 6 vowels, 126 lines; "sh" with "a" gives "sha S {". "c" and "k" share a
// symbol, so "ca" and "ka" differ only in spelling.
void XMLetterListParser::writeLetterAndPhonicsUserDico() {
  static const std::pair<const char*, const char*> kConsonants[] = {
      {"b", "b"}, {"c", "k"}, {"d", "d"},  {"f", "f"},  {"g", "g"}, {"h", "h"}, {"sh", "S"},
      {"k", "k"}, {"l", "l"}, {"m", "m"},  {"n", "n"},  {"p", "p"}, {"q", "k"}, {"ch", "tS"},
      {"r", "r"}, {"s", "s"}, {"t", "t"},  {"v", "v"},  {"w", "w"}, {"z", "z"}, {"th", "D"}};
  static const std::pair<const char*, const char*> kVowels[] = {
      {"a", "{"}, {"e", "E"}, {"i", "I"}, {"o", "A"}, {"u", "V"}, {"y", "j"}};
  for (const auto& [consonant, consonantSymbol] : kConsonants) {
    for (const auto& [vowel, vowelSymbol] : kVowels) {
      stage::log("%s%s %s %s\n", consonant, vowel, consonantSymbol, vowelSymbol);
    }
  }
}
