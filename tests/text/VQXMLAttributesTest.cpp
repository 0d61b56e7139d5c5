/*
 * Parses small XML texts with tinyxml2 and checks two layers that read them. The first picks named
 * attributes out of one element, in bulk or one at a time, and both ways must agree. The second
 * builds a whole run from an ActivityResult element and its children, with defaults for what is
 * missing.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Kestrova/Text/VQXMLAttributes.h"
#include "Reports/ActivityResult.h"
#include "Reports/ProfilesXMLHelper.h"
#include "platform/engine/base/AutoreleasePool.h"

namespace {

// The attributes of a report entry as the reader finds them, whatever their
// order and whichever are missing.
TEST(VQXMLAttributesTest, ReadsEachWantedAttributeOnceInAnyOrder) {
  // The order here fixes the slots: values[i] and expected[i] belong to kNames[i], wherever the
  // attribute stands in the element.
  static constexpr const char* kNames[] = {"name", "result", "details", "duration"};
  struct Case {
    const char* element;
    const char* expected[4];  // null: missing
  };
  // An attribute that is present but empty gives "", which is not the same as null for a missing
  // one. Names must match in full, so "names", "nam" and "durations" fill no slot.
  const Case cases[] = {
      {R"(<e name="cat" result="Skipped" details="" duration="4"/>)", {"cat", "Skipped", "", "4"}},
      {R"(<e duration="4" details="2" result="With hints" name="cat"/>)",
       {"cat", "With hints", "2", "4"}},
      {R"(<e details="d" name="n"/>)", {"n", nullptr, "d", nullptr}},
      {R"(<e result="r" name="n" other="x" duration="7" details="d"/>)", {"n", "r", "d", "7"}},
      {R"(<e names="x" nam="y" durations="1" d="2"/>)", {nullptr, nullptr, nullptr, nullptr}},
      {R"(<e name="&lt;&amp;&gt;" details="&quot;"/>)", {"<&>", nullptr, "\"", nullptr}},
      {R"(<e/>)", {nullptr, nullptr, nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // tinyxml2 keeps attribute text inside the document, so it has to live until the comparisons
    // below are done.
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(c.element), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = document.RootElement();
    // Left unset on purpose of the check: read must write every slot, with null for a missing
    // name.
    const char* values[4];
    VQXMLAttributes::read(root, kNames, values);
    // The single-name lookup finds the same.
    const char* singles[4] = {
        VQXMLAttributes::value(root, "name"), VQXMLAttributes::value(root, "result"),
        VQXMLAttributes::value(root, "details"), VQXMLAttributes::value(root, "duration")};
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(kNames[i]);
      for (const char* found : {values[i], singles[i]}) {
        if (c.expected[i] == nullptr) {
          EXPECT_EQ(found, nullptr);
        } else {
          ASSERT_NE(found, nullptr);
          EXPECT_STREQ(found, c.expected[i]);
        }
      }
    }
  }
}

// A run whose entries are mixed with other elements, comments and text keeps
// only its aResult children, in order.
TEST(VQXMLAttributesTest, ARunReadsOnlyItsEntryElementsInOrder) {
  // The xml delimiter is needed because the text itself contains a closing bracket followed by a
  // quote, in "Done (no hint)", which would end a plain raw string.
  const char* const text = R"xml(<ActivityResult type="practice" details="3" date="60" name="L">
      <aResult name="one" result="Skipped" details="" duration="1"  />
      <!-- a note -->
      <other name="not an entry"/>
      stray text
      <aResult duration="2" name="two"/>
      <aResultX name="not one either"/>
      <aResul name="nor this"/>
      <aResult name="three" result="Done (no hint)"/>
    </ActivityResult>)xml";
  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.Parse(text), tinyxml2::XML_SUCCESS);
  ActivityResult* run = ProfilesXMLHelper::processActivityResult(document.RootElement());
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->name, "L");
  EXPECT_EQ(run->date, 60);
  EXPECT_EQ(run->details, "3");
  EXPECT_EQ(run->type, "practice");
  ASSERT_EQ(run->results.size(), 3u);
  EXPECT_EQ(run->results.at(0)->name, "one");
  EXPECT_EQ(run->results.at(1)->name, "two");
  // This entry has no result attribute and gets "N/A". A missing duration becomes -1, as the third
  // entry shows, so it can't be mistaken for 0 seconds.
  EXPECT_EQ(run->results.at(1)->result, "N/A");
  EXPECT_EQ(run->results.at(1)->duration, 2);
  EXPECT_EQ(run->results.at(2)->name, "three");
  EXPECT_EQ(run->results.at(2)->duration, -1);
  // Each entry points back to its run.
  for (aResult* entry : run->results) EXPECT_EQ(entry->activityResult, run);
  // Objects left to the pool are let go here, so run and its entries must not be used after this
  // line.
  stage::AutoreleasePool::getInstance().clear();
}

}  // namespace
