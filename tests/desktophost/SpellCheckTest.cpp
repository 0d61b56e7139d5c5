/*
 * Checks spell-check requests from call to answer. A request is merely accepted when it is made;
 * its verdict, the word paired with 1 for right or 0 for wrong, turns up in verdicts_ once the
 * engine is stepped. The tests call install() before the first request, and one step is enough to
 * deliver the answers still due.
 */
#include "DesktopHostFixture.h"

namespace host::desktoptest {
namespace {

using Verdict = std::pair<std::string, int>;

TEST_F(DesktopHostTest, SpellCheckAnswersThroughTheNativeOnALaterFrame) {
  install();
  EXPECT_TRUE(booleanBound(methods::kSpellCheck, {std::string("welcome")}));
  // True is expected for the misspelt word as well: it says the request was taken, not that the
  // word is right.
  EXPECT_TRUE(booleanBound(methods::kSpellCheck, {std::string("wekcome")}));
  EXPECT_TRUE(verdicts_.empty()) << "answered within the request";
  engine_.step();
  EXPECT_EQ(verdicts_, (std::vector<Verdict>{{"welcome", 1}, {"wekcome", 0}}));
}

TEST_F(DesktopHostTest, SpellCheckAcceptsEveryEnglishSpellingAndEchoesTheWordAsSent) {
  install();
  // Decomposed "é" must come back in the very bytes it was sent in.
  const std::string decomposed = "cafe\xCC\x81";
  for (const std::string& word :
       std::vector<std::string>{"colour", "color", "Welcome", decomposed, ""}) {
    callBound(methods::kSpellCheck, {word});
  }
  engine_.step();
  ASSERT_EQ(verdicts_.size(), 5u);
  EXPECT_EQ(verdicts_[0], Verdict("colour", 1));
  EXPECT_EQ(verdicts_[1], Verdict("color", 1));
  EXPECT_EQ(verdicts_[2], Verdict("Welcome", 1));
  // Just the echoed bytes are checked here; the verdict on the decomposed spelling is left open.
  EXPECT_EQ(verdicts_[3].first, decomposed);
  EXPECT_EQ(verdicts_[4], Verdict("", 0));
}

TEST_F(DesktopHostTest, SameWordAskedTwiceBeforeItsAnswerGetsTwoAnswers) {
  install();
  callBound(methods::kSpellCheck, {std::string("welcome")});
  callBound(methods::kSpellCheck, {std::string("welcome")});
  engine_.step();
  EXPECT_EQ(verdicts_, (std::vector<Verdict>{{"welcome", 1}, {"welcome", 1}}));
  // Another step must not deliver the same answers again, so the count stays at 2.
  engine_.step();
  EXPECT_EQ(verdicts_.size(), 2u);
  callBound(methods::kSpellCheck, {std::string("welcome")});
  engine_.step();
  EXPECT_EQ(verdicts_.size(), 3u);
}

TEST_F(DesktopHostTest, WithoutDictionariesEveryWordIsWrong) {
  config_.dictionaryFolder = root_ + "no-dictionaries";
  install();
  callBound(methods::kSpellCheck, {std::string("welcome")});
  engine_.step();
  EXPECT_EQ(verdicts_, (std::vector<Verdict>{{"welcome", 0}}));
}

}  // namespace
}  // namespace host::desktoptest
