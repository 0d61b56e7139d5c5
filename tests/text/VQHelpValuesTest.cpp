/*
 * Checks the static helpers of VQHelp and VQXMLHelp against results written out by hand: typed
 * reads from value maps, marker files, time and number texts, hex colours, value descriptions and
 * the lookup of XML children. Most tests call the helpers directly, without an engine. Only the
 * marker file and clock tests build an EngineHarness, for a writable folder and a clock they can
 * set. Where a helper reports through the log, a LogCapture collects the lines for the length of
 * the test.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Kestrova/Text/ToString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

using stage::Value;
using stage::ValueMap;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it has
// to stay where it was built and must not be copied.
class LogCapture {
 public:
  LogCapture() {
    stage::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  // Puts in an empty sink before the lines are destroyed, so a later log call does not reach a
  // dead object.
  ~LogCapture() { stage::setLogSink({}); }
  std::vector<std::string> lines;
};

// Stored values differ from the defaults passed in, so each result tells where it came from: the
// flag is false and its default true.
TEST(VQHelpValuesTest, TypedReadsWithDefaults) {
  const ValueMap map{{"count", Value(7)}, {"rate", Value(1.5f)}, {"name", Value("Ann")},
                     {"flag", Value(false)}};
  LogCapture log;
  EXPECT_EQ(VQHelp::intFromValueMap(map, "count", 1), 7);
  EXPECT_FLOAT_EQ(VQHelp::floatFromValueMap(map, "rate", 1.f), 1.5f);
  EXPECT_EQ(VQHelp::stringFromValueMap(map, "name", "x"), "Ann");
  EXPECT_FALSE(VQHelp::boolFromValueMap(map, "flag", true));
  // Reads that find their key log nothing.
  EXPECT_TRUE(log.lines.empty());

  EXPECT_EQ(VQHelp::intFromValueMap(map, "missing", 3), 3);
  EXPECT_FLOAT_EQ(VQHelp::floatFromValueMap(map, "missing", 2.5f), 2.5f);
  EXPECT_EQ(VQHelp::stringFromValueMap(map, "missing", "dflt"), "dflt");
  EXPECT_TRUE(VQHelp::boolFromValueMap(map, "missing", true));
  EXPECT_TRUE(VQHelp::boolFromValueMap({}, "missing", true));
  // One line each from the int, float and string reads, in call order. It is asserted because the
  // lines are indexed next.
  ASSERT_EQ(log.lines.size(), 3u);  // the bool read is silent
  EXPECT_EQ(log.lines[0], "\n## VQERROR::VQHelp::intFromValueMap returning default 3 val (missing)");
  EXPECT_EQ(log.lines[2],
            "\n## VQERROR::VQHelp::stringFromValueMap returning default dflt for (missing)");
  // The number 2 is turned into text and not skipped.
  EXPECT_EQ(VQHelp::stringVectorFromValueVector({Value("a"), Value(2)}),
            (std::vector<std::string>{"a", "2"}));
}

TEST(VQHelpValuesTest, MarkerFiles) {
  stage::harness::EngineHarness engine;
  auto* files = stage::FileUtils::getInstance();
  const std::string path = engine.writablePath() + "marker.plist";
  // A file that does not exist has no keys, and removing it reports false and raises no error.
  EXPECT_FALSE(VQHelp::hasKeyInFile("rated", path));
  EXPECT_FALSE(VQHelp::removeFileSafely(path));

  // Two other keys are stored first, so that the save can be seen to replace the file and not to
  // add to it.
  ASSERT_TRUE(files->writeValueMapToFile({{"old", Value(1)}, {"other", Value("x")}}, path));
  ASSERT_TRUE(VQHelp::saveKeyInFile("rated", path));
  const ValueMap stored = files->getValueMapFromFile(path);
  ASSERT_EQ(stored.size(), 1u);  // the file holds that one key only
  // The marker is stored as a plain true; what counts for the lookup is the key.
  EXPECT_EQ(stored.at("rated"), Value(true));
  EXPECT_TRUE(VQHelp::hasKeyInFile("rated", path));
  EXPECT_FALSE(VQHelp::hasKeyInFile("old", path));

  EXPECT_TRUE(VQHelp::removeFileSafely(path));
  EXPECT_FALSE(files->isFileExist(path));
}

// The expected texts are in UTC, so they do not depend on the time zone of the machine.
TEST(VQHelpValuesTest, TimeTexts) {
  // 2026-03-04 00:05:09 UTC, then the same day at 12:30 and 13:07.
  const long midnight = 1772582400;
  const long early = midnight + 5 * 60 + 9;
  const long noon = midnight + 12 * 3600 + 30 * 60;
  const long afternoon = midnight + 13 * 3600 + 7 * 60;
  // Twelve-hour clock: hour 0 is written as 12 AM, hour 12 stays 12 PM, and from 13 on 12 is taken
  // off, so 13:07 becomes 1:07. The hour has no leading zero, the minutes do.
  EXPECT_EQ(VQHelp::hourAPFromTimeStamp(early), "12:05 AM");
  EXPECT_EQ(VQHelp::hourAPFromTimeStamp(noon), "12:30 PM");
  EXPECT_EQ(VQHelp::hourAPFromTimeStamp(afternoon), "1:07 PM");
  EXPECT_EQ(VQHelp::hourAPFromTimeStamp(midnight + 11 * 3600 + 59 * 60), "11:59 AM");
  EXPECT_EQ(VQHelp::hourAPFromTimeStamp(midnight + 23 * 3600), "11:00 PM");
  // Month, day and the year within the century.
  EXPECT_EQ(VQHelp::shortDateWithTimeStamp(early), "03-04-26");
  EXPECT_EQ(VQHelp::dateFromTimeStamp(early), "03/04/2026");
  // The French form puts the day first: 4 March is 04/03, where the form above gives 03/04.
  EXPECT_EQ(VQHelp::dateFrenchFromTimeStamp(early), "04/03/2026");
  EXPECT_EQ(VQHelp::hourFromTimeStamp(afternoon), "13:07");
  EXPECT_EQ(VQHelp::hourFrenchFromTimeStamp(afternoon), "13h07");
  EXPECT_EQ(VQHelp::dateAndhourFromTimeStamp(early), "03/04/2026 00:05:09");
  EXPECT_EQ(VQHelp::dateAndhourFromTimeStamp(0), "01/01/1970 00:00:00");
  // Month and day are padded to two digits but the year is not, so 2005 gives "5" and not "05".
  EXPECT_EQ(VQHelp::shortDateWithTimeStamp(1104537600), "01-01-5");  // 2005
}

TEST(VQHelpValuesTest, NowComesFromTheEngineClock) {
  stage::harness::EngineHarness engine;
  // The epoch and the monotonic time are both set, so the result depends only on the advance
  // below.
  engine.clock().setEpoch(1772582400);
  engine.clock().setMonotonic(0);
  EXPECT_EQ(VQHelp::timeSinceZero(), 1772582400);
  engine.clock().advance(61.5);
  // 61.5 seconds later the time has grown by 61: the half second is dropped.
  EXPECT_EQ(VQHelp::timeSinceZero(), 1772582461);
}

TEST(VQHelpValuesTest, NumberTexts) {
  EXPECT_EQ(VQHelp::addZeroIfOneDigit(0), "00");
  EXPECT_EQ(VQHelp::addZeroIfOneDigit(7), "07");
  EXPECT_EQ(VQHelp::addZeroIfOneDigit(10), "10");
  // Anything below 10 gets the zero in front, negative numbers too, so -5 becomes "0-5".
  EXPECT_EQ(VQHelp::addZeroIfOneDigit(-5), "0-5");
  EXPECT_EQ(ToString<double>(1.5), "1.5");
  EXPECT_EQ(ToString<double>(1024.0), "1024");
  // Six significant digits, as a C++ stream prints by default; larger values change to the
  // exponent form.
  EXPECT_EQ(ToString<double>(1234567.0), "1.23457e+06");
  EXPECT_EQ(ToString<long>(-12L), "-12");

  struct Case {
    int64_t bytes;
    const char* text;
  };
  // Each unit is 1024 of the one before: 1536 / 1024 = 1.5. The unit is chosen before rounding, so
  // 1048575 bytes, 1023.999 Kb, print as "1024 Kb" and only one byte more gives "1 Mb". Negative
  // counts stay in bytes. The large sizes are shifted as int64_t, since a plain int would
  // overflow.
  const Case cases[] = {
      {-3, "-3 byte"},
      {0, "0 byte"},
      {1023, "1023 byte"},
      {1024, "1 Kb"},
      {1536, "1.5 Kb"},
      {1048575, "1024 Kb"},
      {1048576, "1 Mb"},
      {int64_t{1} << 30, "1 Gb"},
      {int64_t{3} << 40, "3 Tb"},
      {int64_t{1} << 50, "1 Pb"},
      {int64_t{1} << 62, "4 Eb"},
  };
  for (const Case& c : cases) EXPECT_EQ(VQHelp::bytesToHuman(c.bytes), c.text) << c.bytes;

  // Both curves keep the ends of the range for the second arguments tried here: 0 gives 0 and 1
  // gives 1. The upper end is compared with a tolerance because it goes through floating point
  // functions.
  EXPECT_FLOAT_EQ(VQHelp::normLog(0.f, 2.f), 0.f);
  EXPECT_NEAR(VQHelp::normLog(1.f, 2.f), 1.f, 1e-5);
  EXPECT_FLOAT_EQ(VQHelp::normExp(0.f, 1.f), 0.f);
  EXPECT_NEAR(VQHelp::normExp(1.f, 3.f), 1.f, 1e-5);
}

TEST(VQHelpValuesTest, HexColours) {
  const stage::Color4F withHash = VQHelp::color4FWithHexString("#ff8000");
  const stage::Color4F without = VQHelp::color4FWithHexString("ff8000");
  // The leading hash is optional and makes no difference to the colour.
  EXPECT_EQ(withHash, without);
  EXPECT_FLOAT_EQ(withHash.r, 1.f);
  // Two hex digits per channel over 255: 80 is 128, which gives about 0.502. The text has no alpha
  // digits, and the result is opaque.
  EXPECT_FLOAT_EQ(withHash.g, 128.f / 255.f);
  EXPECT_FLOAT_EQ(withHash.b, 0.f);
  EXPECT_FLOAT_EQ(withHash.a, 1.f);
  // A short text gives zero for what is missing, never a read past the end.
  EXPECT_FLOAT_EQ(VQHelp::color4FWithHexString("#f").g, 0.f);
}

TEST(VQHelpValuesTest, LogStringDescribesNestedValues) {
  EXPECT_EQ(VQHelp::getLogString(Value(3), ""), "3 (int)");
  // A bool is written as 1, so only the type in brackets tells it from the number.
  EXPECT_EQ(VQHelp::getLogString(Value(true), ""), "1 (bool)");
  EXPECT_EQ(VQHelp::getLogString(Value("hi"), ""), "hi (str)");
  // The second argument is put before the heading of a container. The elements follow without it
  // and without a separator, so "1 (int)" and "2 (int)" run together.
  EXPECT_EQ(VQHelp::getLogString(Value(stage::ValueVector{Value(1), Value(2)}), "-"),
            "- size: 2 (valuevector)\n1 (int)2 (int)");
  EXPECT_EQ(VQHelp::getLogString(Value(ValueMap{{"k", Value("v")}}), "-"),
            "- size 1 (valuemap)\n-key: kv (str)");
  // An empty value has no text of its own and ends in the fallback line; it does not fail.
  EXPECT_EQ(VQHelp::getLogString(Value(), "-"), "-TYPE NOT HANDLED NONE/BYTE/INT_KEY_MAP !!! -> 0");
}

TEST(VQXMLHelpTest, ElementsForNameTakesOnlyMatchingChildren) {
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse("<root>"
                      "<words/><container n='1'><container n='inner'/></container>"
                      "<words/><container n='2'/><words/>"
                      "</root>"),
            tinyxml2::XML_SUCCESS);
  auto* root = doc.RootElement();
  // Only direct children count: the container named "inner" lies inside the first one and is not
  // returned. The matches come in document order, though other elements stand between them.
  const auto containers = VQXMLHelp::elementsForName(root, "container");
  ASSERT_EQ(containers.size(), 2u);
  EXPECT_STREQ(containers[0]->Attribute("n"), "1");
  EXPECT_STREQ(containers[1]->Attribute("n"), "2");
  EXPECT_EQ(VQXMLHelp::elementsForName(root, "words").size(), 3u);
  EXPECT_TRUE(VQXMLHelp::elementsForName(root, "none").empty());
  // A null parent gives an empty result, so a caller may pass on a lookup that found nothing.
  EXPECT_TRUE(VQXMLHelp::elementsForName(static_cast<tinyxml2::XMLElement*>(nullptr), "x").empty());
  // No text is compared here; the call only has to get through a nested tree.
  VQXMLHelp::logXmlElement(root);
}

}  // namespace
