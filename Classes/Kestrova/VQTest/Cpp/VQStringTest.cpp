/*
 * Checks the VQStr helpers against fixed expectations, mostly around accents, case and multi-byte
 * letters. doAll runs testBasic, which ends by calling doLetterOfWordStringTest. CHECK adds the
 * function name and line and passes the outcome to check, which is silent on success and logs an
 * error otherwise. A failure neither stops the run nor reaches the caller, so the log is the only
 * place to see it.
 */
#include "Kestrova/VQTest/Cpp/VQStringTest.h"

#include <vector>

#include "Kestrova/Text/VQStr.h"
#include "platform/engine/base/Log.h"

// Escapes, so that no editor can normalise the decomposed form.
const std::string testU1 = "\u00f9";
// A plain u followed by a combining grave accent: two code points that display like the single one
// in testU1, so the bytes differ though the text is equivalent.
const std::string testU2 = "u\u0300";
// The precomposed capital of testU1, used for the case conversions.
const std::string testU3 = "\u00d9";

// Every literal below is precomposed.
#define CHECK(condition) check((condition), __func__, __LINE__)

std::string VQStringTest::sourceName() {
  std::string path = __FILE__;
  const size_t dot = path.rfind('.');
  // Cuts the extension only if the last dot belongs to the file name: "a/Test.cpp" gives "a/Test",
  // while "a.b/Test" is left whole because a slash follows the dot.
  if (dot != std::string::npos && path.find('/', dot) == std::string::npos) path.erase(dot);
  return path;
}

void VQStringTest::check(bool ok, const char* function, int line) {
  if (ok) return;
  stage::nativeLog(stage::kLogError, kAssertTag, "%s function:%s line:%d", sourceName().c_str(), function, line);
}

void VQStringTest::doAll() { testBasic(); }

void VQStringTest::testBasic() {
  // Plain comparison sees different bytes; the next check shows that nfc brings both forms
  // together.
  CHECK(testU1 != testU2);
  CHECK(VQStr::nfc(testU1) == VQStr::nfc(testU2));
  CHECK(!VQStr::isEmptyString(testU1));
  CHECK(VQStr::isEmptyString(""));
  CHECK(VQStr::toLower("u") == "u");
  CHECK(VQStr::toLower("U") == "u");
  // Changing case must keep the accent, so the result is not the bare letter.
  CHECK(VQStr::toLower(testU1) != "u");
  CHECK(VQStr::nfc(testU1) == VQStr::toLower(testU3));
  CHECK(VQStr::nfc(testU2) == VQStr::toLower(testU3));
  CHECK(VQStr::nfc(testU2) == VQStr::toLower(testU1));
  CHECK(VQStr::toUpper("u") == "U");
  CHECK(VQStr::toUpper("U") == "U");
  CHECK(VQStr::toUpper(testU1) != "U");
  CHECK(VQStr::nfc(testU3) == VQStr::toUpper(testU1));
  CHECK(VQStr::nfc(testU3) == VQStr::toUpper(testU2));
  CHECK(VQStr::toUpper(VQStr::nfc(testU1)) == VQStr::toUpper(testU2));
  CHECK(VQStr::isLower("u"));
  CHECK(VQStr::isLower(testU1));
  CHECK(!VQStr::isLower("U"));
  CHECK(!VQStr::isLower(testU3));
  CHECK(!VQStr::isUpper("u"));
  CHECK(!VQStr::isUpper(testU1));
  CHECK(VQStr::isUpper("U"));
  // Equality ignores how an accent is encoded, but the checks below show that case and the accent
  // itself still count.
  CHECK(VQStr::stringEquals(testU1, testU2));
  CHECK(VQStr::stringEquals("e", "e"));
  CHECK(!VQStr::stringEquals("e", "f"));
  CHECK(!VQStr::stringEquals("e", "E"));
  CHECK(!VQStr::stringEquals("e", "f"));
  CHECK(!VQStr::stringEquals("e", "é"));
  CHECK(VQStr::stringEqualsIgnoreCase(testU1, testU2));
  CHECK(VQStr::stringEqualsIgnoreCase(testU1, testU3));
  CHECK(!VQStr::stringEqualsIgnoreCase("e", "f"));
  CHECK(VQStr::stringEqualsIgnoreCase("e", "E"));
  CHECK(VQStr::stringEqualsIgnoreCase("ee", "Ee"));
  CHECK(!VQStr::stringEqualsIgnoreCase("e", "é"));
  // Only the ends are cut; the double space inside stays. The expected side goes through nfc
  // because the result is wanted in composed form.
  CHECK(VQStr::trim(" é  é é  ") == VQStr::nfc("é  é é"));
  CHECK(VQStr::trim("  é  é eqfgdfggffdsiofj  ") == VQStr::nfc("é  é eqfgdfggffdsiofj"));
  CHECK(VQStr::trim(" é  \n") == VQStr::nfc("é"));
  CHECK(VQStr::trim(" é  \t") == VQStr::nfc("é"));
  CHECK(VQStr::contains(" bla bla bla ; blasdnosdifh s posdfjsd opf  ", ";"));
  CHECK(!VQStr::contains(" bla bla bla blasdnosdifh s posdfjsd opf  ", ";"));
  CHECK(VQStr::contains(" bla bla bla ok blasdnosdifh s posdfjsd opf  ", "ok"));
  CHECK(!VQStr::contains(" bla bla bla blasdnosdifh s posdfjsd opf ù ", "ok"));
  // Matches inside words count too: "blasdnosdifh" becomes "hellosdnosdifh".
  CHECK(VQStr::replace(" bla bla bla ; blasdnosdifh s posdfjsd opf  ", "bla", "hello") ==
        " hello hello hello ; hellosdnosdifh s posdfjsd opf  ");
  CHECK(VQStr::replace(" bla bla bla blasdnosdifh s posdfjsd opf ù ", testU1, "") ==
        " bla bla bla blasdnosdifh s posdfjsd opf  ");
  CHECK(!VQStr::isDigit(testU1));
  CHECK(VQStr::isDigit("1"));
  CHECK(VQStr::isDigit("100"));
  CHECK(VQStr::isDigit("100"));
  // One character that is not a digit is enough to fail the whole text.
  CHECK(!VQStr::isDigit("12ok"));
  CHECK(!VQStr::isPunctuation(testU1));
  CHECK(VQStr::isPunctuation("!"));
  CHECK(VQStr::isPunctuation("?"));
  CHECK(!VQStr::isPunctuation("f"));
  CHECK(VQStr::isPunctuation("?:"));
  // Counts letters, not bytes: ß takes two bytes in UTF-8, so this word has 11 bytes but 10
  // letters.
  CHECK(VQStr::numberOfLetter("Großmutter") == 10);
  CHECK(VQStr::numberOfLetter("eeeeeeeeee") == 10);
  CHECK(VQStr::numberOfLetter(testU1) == 1);
  // The space counts as a letter here, giving 4.
  CHECK(VQStr::numberOfLetter("é éé") == 4);
  CHECK(VQStr::numberOfLetter("あ") == 1);
  CHECK(VQStr::numberOfLetter("中") == 1);
  // Each word has ten letters by this count; in the first, the four spaces and the comma are
  // included.
  for (const char* word : {"a b ,  cdr", "áäàâæåertg", "Großmutter", "eeeeeeeeee", "ああああああああああ"}) {
    CHECK(VQStr::lettersOfWord(word).size() == 10);
  }
  doLetterOfWordStringTest();
}

void VQStringTest::doLetterOfWordStringTest() {
  const char* const words[] = {
      "a b ,  cdt",
      "áäàâæåcesz",
      "ßdrghytvgb",
      "çéèêëçéèêë",
      "í ï îí ï î",
      "ñóöôñóöôdf",
      "øœúùüûfguj",
      "ÁÄÀÂÆÅdhtb",
      "ßdfertgxez",
      "ÇÉÈÊËÇÉÈÊË",
      "ÍÏÎÑÓÖÔvfe",
      "ØŒÚÙÜÛcxsq",
      "áäàâæålkiu",
      "øœúùüûvcde",
      "áäàâæåcvdf",
      "あいあおいあかいあさ",
      "あたまいぬおとうさん",
      "くるまくろいさむいし",
      "ろいねこほんほんほん",
      "Großvaterd",
      "Großmutter"};
  for (const char* word : words) {
    const std::vector<std::string> letters = VQStr::lettersOfWord(word);
    // An empty result and a wrong count are checked on separate lines, so the logged line number
    // tells which happened. The word itself is not logged.
    if (letters.empty()) {
      CHECK(false);
    } else {
      CHECK(letters.size() == 10);
    }
  }
}
