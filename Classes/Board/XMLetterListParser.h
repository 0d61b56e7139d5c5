// XMLetterListParser reads the letters list: the letters of the edition's
// keyboard, in key order, from a resource XML file shaped like
//
//   <letters>
//     <letterlist>
//       <letterEntry letter="a"/>
//       <letterEntry letter="ch"/>
//     </letterlist>
//   </letters>
//
// The root element may have any name. Entries without a "letter" attribute
// are logged and skipped, entries with an empty one are skipped silently; a
// missing file gives an empty list. Nothing is thrown.
#pragma once

#include <string>
#include <vector>

class XMLetterListParser {
 public:
  XMLetterListParser() = delete;

  // `path` is a resource path, looked up through the search paths.
  static std::vector<std::string> parseXMLLetterList(const std::string& path);

  // A developer aid: logs every consonant-vowel pair with the speech
  // engine's phonetic symbols, one "<c><v> <c symbol> <v symbol>" line each.
  static void writeLetterAndPhonicsUserDico();
};
