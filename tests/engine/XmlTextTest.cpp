#include <gtest/gtest.h>

#include "platform/engine/platform/XmlText.h"

using stage::escapeXmlText;
using stage::XmlQuotes;

namespace {

struct EscapeCase {
  const char* input;
  XmlQuotes quotes;
  const char* expected;
};

TEST(XmlTextTest, EscapesOnlyTheCharactersEachPlaceNeeds) {
  const EscapeCase cases[] = {
      {"", XmlQuotes::kNone, ""},
      {"plain text", XmlQuotes::kDoubleSingle, "plain text"},
      {"a < b && c > d", XmlQuotes::kNone, "a &lt; b &amp;&amp; c &gt; d"},
      // Element text keeps both quotes as they are.
      {"say \"hi\" 'now'", XmlQuotes::kNone, "say \"hi\" 'now'"},
      {"say \"hi\" 'now'", XmlQuotes::kDouble, "say &quot;hi&quot; 'now'"},
      {"say \"hi\" 'now'", XmlQuotes::kDoubleSingle, "say &quot;hi&quot; &apos;now&apos;"},
      // An entity already in the text is escaped again, not trusted.
      {"&amp;", XmlQuotes::kNone, "&amp;amp;"},
      // UTF-8 bytes pass through untouched.
      {"Zo\xC3\xA9 & L\xC3\xA9o", XmlQuotes::kDoubleSingle, "Zo\xC3\xA9 &amp; L\xC3\xA9o"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapeXmlText(c.input, c.quotes), c.expected) << c.input;
  }
}

TEST(XmlTextTest, KeepsBytesAfterAnEmbeddedNul) {
  const std::string text("a\0<b", 4);
  EXPECT_EQ(escapeXmlText(text), std::string("a\0&lt;b", 7));
}

}  // namespace
