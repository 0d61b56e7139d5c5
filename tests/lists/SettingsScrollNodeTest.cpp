// The settings screen: a row for every specifier, values read through the
// store, switches and typed text written only at close or exit, a single
// choice written at once, nested screens on the same store, button rows
// handed to the delegate, and the lists and values that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Settings/VQSettingsDelegate.h"
#include "Kestrova/Settings/VQSettingsReader.h"
#include "Kestrova/Settings/VQSpecifier.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "SettingsScreenFixture.h"
#include "platform/engine/ui/CheckBox.h"

namespace liststest {
namespace {

// Shows settings screens built from specifier lists and compares three things: what the rows
// display, what the store holds in memory and what its file holds. A test writes the list, and the
// store file if it needs one, before it calls show(). It then acts through tagDidClick,
// selectorPaneDid or the edit box, and reads the results from getStore(), stored() and the counter
// of writes. Buttons stands in for the app and records the keys of the rows handed to it. The
// cases at the end repeat one screen at a phone's and a tablet's dpi.
class Buttons : public VQSettingsDelegate {
 public:
  void settingsCellTouched(VQSettingsScrollNode*, VQSpecifier* specifier) override { keys.push_back(specifier->key()); }
  std::vector<std::string> keys;
};

// Values and titles pair up by index, so a stored 3 is index 2 and shows "Large". Each value is
// its index plus one, which makes a mix-up of index and value fail a test.
const ValueVector kSizeValues{Value(1), Value(2), Value(3), Value(4)};
const ValueVector kSizeTitles{Value("Small"), Value("Medium"), Value("Large"), Value("Extra Large")};

class SettingsScrollNodeTest : public SettingsScreenFixture {
 protected:
  // One row of every type.
  void putEveryRow() {
    // The group gives two rows: its title is the header at row 0, and its footer text is the last
    // row, after all the others, though both come from the first specifier.
    putList("Every", {group("Board", "About the board."), toggle("Snap", "snap"),
                      multi("Letter Size", "letterSize", kSizeValues, kSizeTitles),
                      spec({{"Type", Value("PSTextFieldSpecifier")}, {"Title", Value("Name")},
                            {"Key", Value("name")}, {"DefaultValue", Value("")}}),
                      spec({{"Type", Value("PSChildPaneSpecifier")}, {"Title", Value("More")},
                            {"File", Value("Child")}}),
                      spec({{"Type", Value("VQButtonSpecifier")}, {"Title", Value("Reset")}, {"Key", Value("reset")}}),
                      spec({{"Type", Value("PSTitleValueSpecifier")}, {"Title", Value("Version")},
                            {"Key", Value("version")}})});
    // The name has to match the File entry of the "More" row above, which opens this list when
    // tapped.
    putList("Child", {group("Inside"), toggle("Inner", "inner")});
  }
  // The row of the first specifier of that type.
  static int rowOfType(VQSettingsScrollNode* screen, const std::string& type) {
    for (int i = 0; i < screen->getRowCount(); ++i) {
      // keyAtIndex is compared with the specifier's Type, such as "PSToggleSwitchSpecifier", and
      // not with the key its value is stored under.
      if (screen->getReader()->keyAtIndex(static_cast<unsigned long>(i)) == type) return i;
    }
    // Some callers cast the result to unsigned long, where -1 would turn into a huge row number.
    // Use only types that the list on show contains.
    return -1;
  }
  // Finds the text field by its class among the row's direct children, while the switch and the
  // value label are found by tag.
  static VQKeyboard* fieldOf(VQCellLayout* row) {
    for (stage::Node* child : row->getChildren()) {
      if (auto* keyboard = dynamic_cast<VQKeyboard*>(child)) return keyboard;
    }
    return nullptr;
  }
  static std::string valueShown(VQCellLayout* row) {
    auto* label = dynamic_cast<stage::Label*>(row->getChildByTag(VQSettingsScrollNode::kValueLabelTag));
    return label ? label->getString() : "<none>";
  }
  static stage::ui::CheckBox* switchOf(VQCellLayout* row) {
    return dynamic_cast<stage::ui::CheckBox*>(row->getChildByTag(VQSettingsScrollNode::kSwitchTag));
  }
  // Calls the row's handler directly, without a touch, so the row need not be scrolled into view
  // first.
  void tap(VQSettingsScrollNode* screen, int row) { screen->tagDidClick(cell(screen, row), row); }
};

TEST_F(SettingsScrollNodeTest, EachRowTypeHasItsCellTypeDecoratorAndValue) {
  putEveryRow();
  putStore({{"snap", Value(true)}, {"letterSize", Value(3)}, {"name", Value("Bob")}});
  VQSettingsScrollNode* screen = show("Every");
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* type;
    VQ_CellLayout_Type cellType;
    int decoratorTag;  // 0: none
    const char* value;  // the value label, or the text field's text
  };
  // The store holds 3 for the letter size, which is the third value and so "Large". The switch row
  // has a decorator but no text to compare.
  const Case cases[] = {
      {"PSToggleSwitchSpecifier", M_CELL_BUTTON, VQSettingsScrollNode::kSwitchTag, ""},
      {"PSMultiValueSpecifier", M_CELL_PANE, VQSettingsScrollNode::kValueLabelTag, "Large"},
      {"PSTextFieldSpecifier", M_CELL_DEFAULT, 0, "Bob"},
      {"PSChildPaneSpecifier", M_CELL_PANE, 0, ""},
      {"VQButtonSpecifier", M_CELL_BUTTON, 0, ""},
      {"PSTitleValueSpecifier", M_CELL_DEFAULT, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const int row = rowOfType(screen, c.type);
    ASSERT_GE(row, 0);
    VQCellLayout* r = cell(screen, row);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getCellType(), c.cellType);
    if (c.decoratorTag != 0) {
      EXPECT_NE(r->getChildByTag(c.decoratorTag), nullptr);
    }
    // Comparing the two conditions also catches a decorator on a row that should have none, which
    // the check above would let through.
    EXPECT_EQ(r->getChildByTag(VQSettingsScrollNode::kSwitchTag) != nullptr,
              c.decoratorTag == VQSettingsScrollNode::kSwitchTag);
    EXPECT_EQ(r->getChildByTag(VQSettingsScrollNode::kValueLabelTag) != nullptr,
              c.decoratorTag == VQSettingsScrollNode::kValueLabelTag);
    if (c.decoratorTag == VQSettingsScrollNode::kValueLabelTag) {
      EXPECT_EQ(valueShown(r), c.value);
    }
    if (std::string(c.type) == "PSTextFieldSpecifier") {
      ASSERT_NE(fieldOf(r), nullptr);
      EXPECT_EQ(fieldOf(r)->getTexte(), c.value);
      // The specifier has the title "Name", but the cell's own title stays empty in a text field
      // row.
      EXPECT_EQ(r->getTitle(), "");
    }
  }
  EXPECT_EQ(cell(screen, 0)->getCellType(), M_CELL_HEADER);
  ASSERT_TRUE(screen->isFooterAtIndex(screen->getRowCount() - 1));
  EXPECT_EQ(cell(screen, screen->getRowCount() - 1)->getCellType(), M_CELL_FOOTER);
  // Building the rows only reads: filling the text field and setting the switch must not count as
  // changes to write.
  EXPECT_EQ(writes, 0);
}

TEST_F(SettingsScrollNodeTest, ASwitchFromTheBooleanTrueIsWrittenOffOnceAtClose) {
  putEveryRow();
  putStore({{"snap", Value(true)}});
  VQSettingsScrollNode* screen = show("Every");
  const int row = rowOfType(screen, "PSToggleSwitchSpecifier");
  ASSERT_TRUE(switchOf(cell(screen, row))->isSelected());

  tap(screen, row);
  EXPECT_FALSE(switchOf(cell(screen, row))->isSelected());
  // The tap turns the boolean true into the text "0". A reader of the store must therefore take
  // both forms, as boolForKey does on the next line.
  EXPECT_EQ(screen->getStore()->stringForKey("snap"), "0");
  EXPECT_FALSE(screen->getStore()->boolForKey("snap"));
  EXPECT_EQ(writes, 0) << "nothing is written before the screen closes";
  // The file still has the old boolean, so up to here the change lives in memory only.
  EXPECT_TRUE(stored().at("snap").asBool());

  // Closing does two things, each once: it writes the store and it asks the window to close.
  screen->dismiss();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(window.asked, 1);
  EXPECT_EQ(stored().at("snap").asString(), "0");
  // Leaving the scene also writes, as the next test shows, but a close has already done so and the
  // exit must not repeat it.
  controller->removeAllViews();  // the screen leaves the scene after its close
  engine.step();
  EXPECT_EQ(writes, 1) << "the exit after a close writes nothing more";
}

TEST_F(SettingsScrollNodeTest, LeavingTheSceneWritesTypedText) {
  putEveryRow();
  VQSettingsScrollNode* screen = show("Every");
  // Keeps the screen alive after the controller lets go of it, so the write seen below comes from
  // leaving the scene and not from being destroyed.
  screen->retain();
  VQKeyboard* field = fieldOf(cell(screen, rowOfType(screen, "PSTextFieldSpecifier")));
  ASSERT_NE(field, nullptr);
  field->getEditBox()->openKeyboard();
  field->getEditBox()->insertText(std::string(10000, 'w'));  // far past what the field keeps
  EXPECT_EQ(writes, 0);
  // The text reaches the store while it is typed, already cut to kTextLength. Only the writing to
  // the file waits for the exit.
  EXPECT_EQ(screen->getStore()->stringForKey("name"), std::string(VQSettingsScrollNode::kTextLength, 'w'));
  controller->removeAllViews();
  engine.step();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(stored().at("name").asString(), std::string(VQSettingsScrollNode::kTextLength, 'w'));
  screen->release();
}

TEST_F(SettingsScrollNodeTest, APaneChoiceIsWrittenAtOnceAndShownBack) {
  putEveryRow();
  putStore({{"letterSize", Value(3)}});
  VQSettingsScrollNode* screen = show("Every");
  const int row = rowOfType(screen, "PSMultiValueSpecifier");
  tap(screen, row);
  finishSlide();
  auto* pane = dynamic_cast<VQPaneList*>(shown());
  ASSERT_NE(pane, nullptr);
  // The stored 3 is the third value, hence index 2.
  EXPECT_EQ(pane->getSelectedIndex(), 2u);
  // The pane carries the number of the row that opened it, and a choice comes back to the screen
  // with that number to find its specifier.
  EXPECT_EQ(pane->getPaneId(), static_cast<unsigned long>(row));

  const int before = writes;  // the screen's exit on the push wrote once
  pane->tagDidClick(cell(pane, 3), 3);
  EXPECT_EQ(writes, before + 1);
  // Row 3 of the pane is the fourth value, 4, and it is stored as text although the list and the
  // old store had integers.
  EXPECT_EQ(stored().at("letterSize").asString(), "4");

  pane->back(false);
  finishSlide();
  ASSERT_EQ(shown(), screen);
  // The row is looked up again, because coming back builds the father's rows anew and a cell kept
  // from before the push would be out of date.
  EXPECT_EQ(valueShown(cell(screen, row)), "Extra Large");
}

TEST_F(SettingsScrollNodeTest, AChoiceWithNoValuesEntryChangesNothing) {
  // Three titles but only two values, so index 2 can be shown and chosen while there is nothing to
  // store for it.
  putList("Short", {group("G"), multi("Size", "letterSize", {Value(1), Value(2)},
                                      {Value("One"), Value("Two"), Value("Three")})});
  putStore({{"letterSize", Value(1)}});
  VQSettingsScrollNode* screen = show("Short");
  const int row = rowOfType(screen, "PSMultiValueSpecifier");
  // Calls the screen directly, with no pane pushed. That way no exit adds a write and the count
  // can be compared with 0.
  screen->selectorPaneDid(static_cast<unsigned long>(row), 2);  // "Three" has no value
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(screen->getStore()->integerForKey("letterSize"), 1);
  // Index 1 does have a value, 2. The refusal before it must not stop later choices.
  screen->selectorPaneDid(static_cast<unsigned long>(row), 1);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(stored().at("letterSize").asString(), "2");
}

TEST_F(SettingsScrollNodeTest, ANestedScreenWritesIntoTheSameStore) {
  putEveryRow();
  Buttons buttons;
  VQSettingsScrollNode* screen = show("Every");
  screen->settingsDelegate = &buttons;
  // Set only to show that it is not handed down: the nested screen gets the store and the delegate
  // but starts with no icon keys.
  screen->iconKeys = {"letterSize"};
  tap(screen, rowOfType(screen, "PSChildPaneSpecifier"));
  finishSlide();
  auto* child = dynamic_cast<VQSettingsScrollNode*>(shown());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->getName(), "Child");
  // The very same object and not a copy, so a change made in the nested screen is at once visible
  // to its father.
  EXPECT_EQ(child->getStore(), screen->getStore());
  EXPECT_EQ(child->settingsDelegate, &buttons);
  EXPECT_TRUE(child->iconKeys.empty());
  EXPECT_TRUE(child->getIsSubView());

  // Taken after the slide, so that writes made on the way in are not counted as the child's own.
  const int before = writes;
  tap(child, rowOfType(child, "PSToggleSwitchSpecifier"));
  // The switch starts from its default, false, so one tap gives "1". It is read through the
  // father's store here, before anything is written.
  EXPECT_EQ(screen->getStore()->stringForKey("inner"), "1");
  child->dismiss();
  EXPECT_EQ(writes, before + 1);
  EXPECT_EQ(stored().at("inner").asString(), "1");
}

TEST_F(SettingsScrollNodeTest, AWebChildPaneOpensItsPage) {
  // The class entry decides what File means: with it the row opens a web page, without it File
  // names another specifier list, like "Child" above.
  putList("Web", {group("G"), spec({{"Type", Value("PSChildPaneSpecifier")}, {"Title", Value("Help")},
                                    {"File", Value("popup-help-en.html")},
                                    {"VQViewControllerClass", Value("VQAppSettingsWebViewController")}})});
  VQSettingsScrollNode* screen = show("Web");
  const int row = rowOfType(screen, "PSChildPaneSpecifier");
  tap(screen, row);
  finishSlide();
  auto* page = dynamic_cast<VQScrollWeb*>(shown());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getRowId(), static_cast<uint64_t>(row));
  // The page is a sub list of this screen, and the father link is what leads back to it.
  EXPECT_EQ(page->getScrollFather(), screen);
}

TEST_F(SettingsScrollNodeTest, AButtonRowGoesToTheDelegateWhenThereIsOne) {
  putEveryRow();
  VQSettingsScrollNode* screen = show("Every");
  const int row = rowOfType(screen, "VQButtonSpecifier");
  // This tap must neither fail nor be kept for later: the delegate set afterwards records one key,
  // not two.
  tap(screen, row);  // no delegate: nothing
  Buttons buttons;
  screen->settingsDelegate = &buttons;
  tap(screen, row);
  EXPECT_EQ(buttons.keys, std::vector<std::string>{"reset"});
  EXPECT_EQ(shown(), screen);
  EXPECT_EQ(writes, 0);
}

// A hand-edited value that no entry names shows no value and checks no row,
// so that the first entry can still be chosen.
TEST_F(SettingsScrollNodeTest, AStoredValueOfNoEntryShowsNothingAndChecksNoRow) {
  putEveryRow();
  // The values run from 1 to 4. The row's default is 3, so falling back to it would show "Large"
  // instead of nothing.
  putStore({{"letterSize", Value(9)}});
  VQSettingsScrollNode* screen = show("Every");
  const int row = rowOfType(screen, "PSMultiValueSpecifier");
  EXPECT_EQ(valueShown(cell(screen, row)), "");
  tap(screen, row);
  finishSlide();
  auto* pane = dynamic_cast<VQPaneList*>(shown());
  ASSERT_NE(pane, nullptr);
  for (int i = 0; i < pane->getRowCount(); ++i) EXPECT_EQ(cell(pane, i)->getCellType(), M_CELL_UNSELECTED) << i;
  pane->tagDidClick(cell(pane, 0), 0);
  // Row 0 stores the first value, 1, in place of the 9.
  EXPECT_EQ(stored().at("letterSize").asString(), "1");
}

// The field shows what was stored; the default only fills an empty one, and
// a missing default leaves it empty.
TEST_F(SettingsScrollNodeTest, ATextFieldShowsTheStoredTextBeforeItsDefault) {
  struct Case {
    const char* name;
    bool hasDefault;
    const char* defaultValue;
    bool hasStored;
    const char* storedValue;
    const char* shown;
  };
  // The flags say whether an entry exists at all, since an empty text alone could not tell a
  // missing default from an empty one.
  const Case cases[] = {
      {"stored over a default", true, "abc", true, "Bob", "Bob"},
      {"default when nothing is stored", true, "abc", false, "", "abc"},
      {"empty default, stored", true, "", true, "Bob", "Bob"},
      {"no default, nothing stored", false, "", false, "", ""},
      {"no default, stored", false, "", true, "Bob", "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueMap field{{"Type", Value("PSTextFieldSpecifier")}, {"Title", Value("Name")}, {"Key", Value("name")}};
    if (c.hasDefault) field["DefaultValue"] = Value(c.defaultValue);
    putList("Field", {group("G"), spec(field)});
    controller->removeAllViews();  // the last screen writes its store as it leaves
    engine.step();
    // Has to come after the old screen is gone: that screen writes to the same file as it leaves
    // and would overwrite the values of this case.
    putStore(c.hasStored ? ValueMap{{"name", Value(c.storedValue)}} : ValueMap{});
    VQSettingsScrollNode* screen = show("Field");
    VQKeyboard* keyboard = fieldOf(cell(screen, rowOfType(screen, "PSTextFieldSpecifier")));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->getTexte(), c.shown);
  }
}

TEST_F(SettingsScrollNodeTest, StoredSwitchValuesReadByTheReadingRules) {
  struct Case {
    const char* name;
    Value value;
    bool on;
  };
  // Text counts as on unless it is "0" or "false", so even an empty text is on. A number is on
  // when it is not 0, and a dictionary is off.
  const Case cases[] = {
      {"empty text", Value(""), true},      {"yes", Value("yes"), true},
      {"the text 0", Value("0"), false},    {"the text false", Value("false"), false},
      {"the integer 5", Value(5), true},    {"the integer 0", Value(0), false},
      {"a dictionary", Value(ValueMap{{"a", Value(1)}}), false}, {"the boolean false", Value(false), false},
  };
  putList("Switch", {group("G"), toggle("Snap", "snap")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen of the case before must leave first, because its exit writes the old value into
    // the file that is filled next.
    controller->removeAllViews();
    engine.step();
    putStore({{"snap", c.value}});
    VQSettingsScrollNode* screen = show("Switch");
    stage::ui::CheckBox* box = switchOf(cell(screen, rowOfType(screen, "PSToggleSwitchSpecifier")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isSelected(), c.on);
  }
}

TEST_F(SettingsScrollNodeTest, AMissingOrBrokenListHasNoRowsAndIgnoresTouches) {
  // A well-formed plist, but its root is an array where the reader needs a dictionary with the
  // specifiers. The other name, "Missing", has no file at all.
  ASSERT_TRUE(stage::FileUtils::getInstance()->writeStringToFile("<plist><array/></plist>",
                                                                 folder + "settings/Broken.plist"));
  for (const char* name : {"Missing", "Broken"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so that the line found below belongs to this list.
    logs.clear();
    controller->removeAllViews();
    VQSettingsScrollNode* screen = show(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getRowCount(), 0);
    // With no rows even row 0 is out of range, and the cell is null as well. Both calls must
    // return without touching a specifier.
    screen->tagDidClick(nullptr, 0);
    screen->selectorPaneDid(0, 0);
    EXPECT_EQ(shown(), screen);
    // No store file was written in this test, so any value found here would have come from the two
    // calls above.
    EXPECT_TRUE(screen->getStore()->getValues().empty());
    bool logged = false;
    for (const std::string& line : logs) logged = logged || line.find(name) != std::string::npos;
    EXPECT_TRUE(logged);
  }
}

TEST_F(SettingsScrollNodeTest, AFileThatCanNotBeWrittenStillTellsTheApp) {
  putEveryRow();
  // The folders in this path were never created, so the file can't be opened for writing.
  VQSettingsStore* store = VQSettingsStore::create(engine.writablePath() + "no-such-folder/x/VQSettingsCurrent.plist");
  VQSettingsScrollNode* screen = show("Every", store);
  const int row = rowOfType(screen, "PSMultiValueSpecifier");
  screen->selectorPaneDid(static_cast<unsigned long>(row), 0);
  // The counter goes up in the store's change handler, not when a file is written, so it reads 1
  // although the write failed.
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(store->synchronize());
  EXPECT_EQ(store->stringForKey("letterSize"), "1") << "the choice stays in memory";
}

TEST(SettingsValueCutTest, LongValuesAreCutByLetters) {
  // 61 accented letters: two bytes each.
  std::string accented;
  // Each pair of bytes is one letter in UTF-8, so the text is 122 bytes long. Cutting after 60
  // bytes would leave only 30 letters, and cutting after an odd number would split one.
  for (int i = 0; i < 61; ++i) accented += "\xC3\xA9";
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "\xC3\xA9";
  struct Case {
    std::string text;
    int letters;
    std::string shown;
  };
  // The limit itself still fits: 60 letters stay whole and 61 become 60 plus three dots. The plain
  // "a" case shows that one-byte letters follow the same count.
  const Case cases[] = {
      {accented, 60, sixty + "..."},
      {accented, 90, accented},
      {sixty, 60, sixty},
      {std::string(61, 'a'), 60, std::string(60, 'a') + "..."},
      {"", 60, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VQSettingsScrollNode::cutValueText(c.text, c.letters), c.shown) << c.letters;
    // The dots come on top of the limit, so a cut text may have up to three letters more: 63 for a
    // limit of 60.
    EXPECT_LE(VQHelp::numberOfLetter(VQSettingsScrollNode::cutValueText(c.text, c.letters)), c.letters + 3);
  }
}

}  // namespace
}  // namespace liststest

namespace liststest {
namespace {

// A single choice whose title is 61 accented letters: cut after 60 on a
// phone, whole on a tablet.
class PhoneSettingsTest : public SettingsScreenFixture {
 protected:
  // The frame stays at 1024 x 768 and only the dpi differs: the diagonal of 1280 pixels is 3.2
  // inches at 400 dpi, against about 9.7 at the default of 132.
  PhoneSettingsTest() : SettingsScreenFixture(400.f) {}
};

std::string accentedLetters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xC3\xA0";
  return text;
}

// Returns the text of the first row that has a value label. The list used here has only one such
// row.
std::string valueLabelOf(SettingsScreenFixture& fixture, VQSettingsScrollNode* screen) {
  for (int i = 0; i < screen->getRowCount(); ++i) {
    if (VQCellLayout* row = SettingsScreenFixture::cell(screen, i)) {
      if (auto* label = dynamic_cast<stage::Label*>(row->getChildByTag(VQSettingsScrollNode::kValueLabelTag))) {
        return label->getString();
      }
    }
  }
  (void)fixture;
  return "<none>";
}

void putLongChoice(SettingsScreenFixture& fixture) {
  // One value with one title of 61 letters, one more than the phone's limit, so the two screen
  // sizes must give different texts.
  fixture.putList("Long", {group("G"), multi("Size", "letterSize", {Value(1)}, {Value(accentedLetters(61))})});
  fixture.putStore({{"letterSize", Value(1)}});
}

TEST_F(PhoneSettingsTest, ALongChoiceIsCutAfterSixtyLetters) {
  // Checks the device before the text: if the dpi had not taken effect, the comparison below would
  // fail for a misleading reason.
  ASSERT_FALSE(VQDevice::getInstance()->isTablet());
  putLongChoice(*this);
  EXPECT_EQ(valueLabelOf(*this, show("Long")), accentedLetters(60) + "...");
}

class TabletSettingsTest : public SettingsScreenFixture {};

TEST_F(TabletSettingsTest, ALongChoiceShowsWholeOnATablet) {
  ASSERT_TRUE(VQDevice::getInstance()->isTablet());
  putLongChoice(*this);
  // All 61 letters and no dots, from the same list and store that the phone case cuts.
  EXPECT_EQ(valueLabelOf(*this, show("Long")), accentedLetters(61));
}

}  // namespace
}  // namespace liststest
