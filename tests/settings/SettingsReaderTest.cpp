// The specifier reader: the rows a settings screen draws, and the value
// lookups of single choices.
#include <gtest/gtest.h>

#include "Kestrova/Settings/VQSettingsReader.h"
#include "Kestrova/Settings/VQSpecifier.h"
#include "SettingsTestSupport.h"

namespace {

// Small makers build specifier lists, VQSettingsReader flattens a list into header, cell and
// footer rows, and the tests compare those rows as short strings. One parameterised test runs
// through a table of lists, and the next test fixes what the reader answers for an index outside
// its rows. The last tests create VQSpecifier objects straight from maps, without a reader, to
// check the lookup of choices and the reading of fields as text.
Value group(const std::string& title, const char* footer = nullptr) {
  ValueMap map{{"Type", Value("PSGroupSpecifier")}, {"Title", Value(title)}};
  if (footer) map["FooterText"] = Value(footer);
  return fields(map);
}
// The title also serves as the Key entry, so a cell needs only one name.
Value cell(const std::string& type, const std::string& title, const char* footer = nullptr) {
  ValueMap map{{"Type", Value(type)}, {"Title", Value(title)}, {"Key", Value(title)}};
  if (footer) map["FooterText"] = Value(footer);
  return fields(map);
}

// One row as "H:title", "C:title:type" or "F:text".
std::vector<std::string> rowsOf(const VQSettingsReader* reader) {
  std::vector<std::string> rows;
  for (unsigned long i = 0; i < reader->numberOfMappedRows(); ++i) {
    if (reader->isMapperHeaderAtIndex(i)) {
      rows.push_back("H:" + reader->titleAtIndex(i));
    } else if (reader->isMapperFooterAtIndex(i)) {
      rows.push_back("F:" + reader->titleAtIndex(i));
    } else {
      // keyAtIndex answers with the cell's type, not its Key entry: the toggle "sw" becomes
      // "C:sw:PSToggleSwitchSpecifier".
      rows.push_back("C:" + reader->titleAtIndex(i) + ":" + reader->keyAtIndex(i));
    }
  }
  return rows;
}

// One list and the rows expected from it. The name becomes part of the test's name, so it must be
// unique and free of spaces.
struct RowCase {
  const char* name;
  ValueVector elements;
  std::vector<std::string> rows;
};

// The fixture already brings in GoogleTest's Test class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class RowBuildingTest : public SettingsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowBuildingTest, BuildsHeadersCellsAndFooters) {
  putResource("List", specifierList(GetParam().elements));
  VQSettingsReader* reader = VQSettingsReader::create("List");
  EXPECT_EQ(rowsOf(reader), GetParam().rows);
  // Every row but the closing footer has a specifier; the cells carry theirs.
  for (unsigned long i = 0; i + 1 < reader->numberOfMappedRows(); ++i) {
    const VQSpecifier* specifier = reader->specifierAtIndex(i);
    // A null has to end the test here, because the next lines read through the pointer.
    ASSERT_NE(specifier, nullptr);
    const bool isCell = !reader->isMapperHeaderAtIndex(i) && !reader->isMapperFooterAtIndex(i);
    // Headers and inner footers do have a specifier, but one with an empty dictionary; only a
    // cell's is filled.
    EXPECT_EQ(specifier->getDictionary().empty(), !isCell) << i;
    if (isCell) {
      EXPECT_EQ(specifier->type(), reader->keyAtIndex(i));
    }
  }
}

std::string rowCaseName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

// In each case the list closes with a footer row, even when there is no text for it. A group's own
// footer shows when another group follows, or when the group is the last element. In the fifth
// case no group follows A, so "hidden" is never shown and the last cell's "last words" closes the
// list.
INSTANTIATE_TEST_SUITE_P(
    Table, RowBuildingTest,
    ::testing::Values(
        RowCase{"GroupFooterShowsBeforeTheNextGroup",
                {group("A", "about A"), cell("PSToggleSwitchSpecifier", "sw"), group("B"),
                 cell("PSMultiValueSpecifier", "choice")},
                {"H:A", "C:sw:PSToggleSwitchSpecifier", "F:about A", "H:B",
                 "C:choice:PSMultiValueSpecifier", "F:"}},
        RowCase{"ListStartingWithACellGetsAnUntitledHeader",
                {cell("VQButtonSpecifier", "Reset"), group("G")},
                {"H:", "C:Reset:VQButtonSpecifier", "H:G", "F:"}},
        RowCase{"GroupWithoutFooterMakesNoFooterRow",
                {group("A"), cell("PSTextFieldSpecifier", "t"), group("B"), cell("Other", "o")},
                {"H:A", "C:t:PSTextFieldSpecifier", "H:B", "C:o:Other", "F:"}},
        RowCase{"OneGroupWithAFooterAndNoCells", {group("Only", "the end")},
                {"H:Only", "F:the end"}},
        RowCase{"PendingGroupFooterGivesWayToTheLastCellsFooter",
                {group("A", "hidden"), cell("PSChildPaneSpecifier", "pane"),
                 cell("PSTitleValueSpecifier", "last", "last words")},
                {"H:A", "C:pane:PSChildPaneSpecifier", "C:last:PSTitleValueSpecifier",
                 "F:last words"}},
        RowCase{"ElementsThatAreNotDictionariesMakeNoRow",
                {Value(7), cell("PSToggleSwitchSpecifier", "sw"), Value("x")},
                {"H:", "C:sw:PSToggleSwitchSpecifier", "F:"}}),
    rowCaseName);

TEST_F(SettingsTest, IndexRulesAnswerForTheFirstRowPastTheEnd) {
  // A resource that does not exist still gives a reader, one without rows, so the calls below can
  // be made on it.
  VQSettingsReader* empty = VQSettingsReader::create("Missing");
  EXPECT_EQ(empty->numberOfMappedRows(), 0u);
  // With no rows there is no first row to fall back on, so titles and keys answer with this fixed
  // text whatever the index, and specifiers with null.
  EXPECT_EQ(empty->titleAtIndex(0), "cellMappers.size()==0");
  EXPECT_EQ(empty->keyAtIndex(3), "cellMappers.size()==0");
  EXPECT_EQ(empty->specifierAtIndex(0), nullptr);
  EXPECT_FALSE(empty->isMapperHeaderAtIndex(0));

  putResource("List", specifierList({group("A"), cell("PSToggleSwitchSpecifier", "sw")}));
  VQSettingsReader* reader = VQSettingsReader::create("List");
  // The three rows are the header A, the cell sw and the closing footer.
  ASSERT_EQ(reader->numberOfMappedRows(), 3u);
  // Index 99 is past the end, so row 0 answers with its title.
  EXPECT_EQ(reader->titleAtIndex(99), "A");
  EXPECT_EQ(reader->keyAtIndex(0), "");
  EXPECT_EQ(reader->keyAtIndex(1), "PSToggleSwitchSpecifier");
  // The closing footer has no specifier of its own: the first one answers.
  EXPECT_EQ(reader->specifierAtIndex(2), reader->specifierAtIndex(0));
  // Index 3 is just past the end and answers for row 0, a header, hence false; the footer itself
  // is row 2.
  EXPECT_FALSE(reader->isMapperFooterAtIndex(3));
  EXPECT_TRUE(reader->isMapperFooterAtIndex(2));

  reader->resetTabs();
  EXPECT_EQ(reader->numberOfMappedRows(), 0u);
}

// Values and titles pair up by position. The three titles are fixed while the values vary, so a
// test can make the two lists differ in length.
ValueMap sizeChoice(const ValueVector& values) {
  return {{"Type", Value("PSMultiValueSpecifier")}, {"Key", Value("letterSize")},
          {"Values", Value(values)},
          {"Titles", Value(ValueVector{Value("Small"), Value("Medium"), Value("Large")})}};
}

TEST_F(SettingsTest, SingleChoiceLooksValuesUpByTheirIntegerReading) {
  const VQSpecifier* numbers = VQSpecifier::create(sizeChoice({Value(0), Value(1), Value(2)}));
  EXPECT_EQ(numbers->titleForCurrentValue(1), "Medium");
  EXPECT_EQ(numbers->indiceForCurrentValue(2), 2u);
  // A value that is not found gives index 0, the same as a match on the first entry. The index
  // alone does not tell the two apart; the title does, as it stays empty for a miss.
  EXPECT_EQ(numbers->indiceForCurrentValue(5), 0u);
  EXPECT_EQ(numbers->titleForCurrentValue(5), "");
  EXPECT_EQ(numbers->multipleValues(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(numbers->multipleTitles(), (std::vector<std::string>{"Small", "Medium", "Large"}));
  EXPECT_EQ(numbers->multipleValuesCount(), 3);

  const VQSpecifier* texts = VQSpecifier::create(sizeChoice({Value("1"), Value("2")}));
  // Text entries are matched by the number they read as: 2 finds "2" at position 1, and 1 finds
  // "1" at position 0, titled "Small".
  EXPECT_EQ(texts->indiceForCurrentValue(2), 1u);
  EXPECT_EQ(texts->titleForCurrentValue(1), "Small");

  // More values than titles: a value without a title shows nothing.
  const VQSpecifier* short_ = VQSpecifier::create(sizeChoice({Value(0), Value(1), Value(2), Value(3)}));
  EXPECT_EQ(short_->titleForCurrentValue(3), "");

  // Only single choices and title-values keep their lists.
  ValueMap toggleWithValues = sizeChoice({Value(1)});
  toggleWithValues["Type"] = Value("PSToggleSwitchSpecifier");
  // The map holds both lists, but the toggle type keeps them from being taken over, so the count
  // is 0 and not 1.
  EXPECT_EQ(VQSpecifier::create(toggleWithValues)->multipleValuesCount(), 0);
}

TEST_F(SettingsTest, SpecifierFieldsReadAsText) {
  const VQSpecifier* field = VQSpecifier::create(
      {{"Type", Value("PSTextFieldSpecifier")}, {"Key", Value("name")}, {"Title", Value("Name")}});
  // A filled map without the key answers with this placeholder text, so a caller must not take the
  // answer for a stored value.
  EXPECT_EQ(field->stringAtKey("DefaultValue"), "key not found");
  EXPECT_EQ(field->stringAtKey("Key"), "name");
  EXPECT_EQ(field->file(), "");
  // A missing default reads as false, just as a stored "0" does at the end of this test.
  EXPECT_FALSE(field->defaultValue());
  EXPECT_EQ(VQSpecifier::create({})->stringAtKey("Key"), "");

  const VQSpecifier* on = VQSpecifier::create({{"DefaultValue", Value(1)}});
  EXPECT_TRUE(on->defaultValue());
  // The integer 1 serves both readings: true as a default, and "1" as text.
  EXPECT_EQ(on->stringAtKey("DefaultValue"), "1");
  EXPECT_TRUE(VQSpecifier::create({{"DefaultValue", Value("")}})->defaultValue());
  EXPECT_FALSE(VQSpecifier::create({{"DefaultValue", Value("0")}})->defaultValue());
}

}  // namespace
