// VQStringTest: the self-test of the UTF-8 text operations (VQStr): accents
// precomposed and decomposed, case, trimming, search, replacement, digits,
// punctuation and letter splitting. A failed check writes one native log
// line at error priority under the tag kAssertTag,
//   "<this file without extension> function:<test> line:<line>",
// and the checks go on.
//
//   VQStringTest::doAll();
#pragma once

#include <string>

// The three test texts: "ù" precomposed, "u" and a combining grave, "Ù".
extern const std::string testU1;
extern const std::string testU2;
extern const std::string testU3;

class VQStringTest {
 public:
  static constexpr const char* kAssertTag = "VQAssert";

  VQStringTest() = delete;

  static void doAll();
  static void testBasic();
  static void doLetterOfWordStringTest();

  // Logs the failure line for `function` and `line` unless `ok`.
  static void check(bool ok, const char* function, int line);
  // This file's path without its extension, as the failure lines name it.
  static std::string sourceName();
};
