/*
 * Checks the grid of other apps that the marketing panel shows once its gate is answered. Tests
 * put their own list in front of the shipped one, open the panel, answer the gate and step a
 * frame, then sort the buttons of the cells into icons and names by z-order. The list has to be
 * overridden before the panel is created, because the apps are already loaded while the gate is
 * up. The screen's DPI picks the tablet or phone layout, and with it the number of columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Parents/VQMarketApps.h"
#include "Kestrova/Parents/VQMarketingNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "ParentsFixture.h"

namespace {

// An empty shortName or name leaves its key out altogether, which is how an app without an icon of
// its own is made.
std::string appEntry(const std::string& bundle, const std::string& shortName, const std::string& name) {
  std::string entry = "<dict><key>Bundle</key><string>" + bundle + "</string>";
  if (!shortName.empty()) entry += "<key>Short</key><string>" + shortName + "</string>";
  if (!name.empty()) entry += "<key>App</key><string>" + name + "</string>";
  return entry + "</dict>";
}
std::string plistOf(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Applications</key><array>" +
         entries + "</array></dict></plist>\n";
}
// Seven other apps (the fourth without an icon of its own), and this app
// twice, which never shows.
std::string sevenApps() {
  // Nine entries go in and seven should come out. This app stands first and its "free" bundle in
  // the middle, so a gap left by either would shift the grid.
  return plistOf(appEntry("com.kestrova.talkboard", "tavrello-fr", "Tavrello") +
                 appEntry("a.one", "tavrello-fr", "One") + appEntry("a.two", "tavrello-es", "Two") +
                 appEntry("a.three", "tavrello-de", "Three") + appEntry("a.four", "", "Four") +
                 appEntry("com.kestrova.talkboardfree", "tavrello-it", "Free") +
                 appEntry("a.five", "tavrello-it", "Five") + appEntry("a.six", "nosuch-icon", "Six") +
                 appEntry("a.seven", "tavrello-numbers", "Seven"));
}

// The buttons of one cell: icons (z 10) and names (z 100).
struct CellButtons {
  std::vector<VQButton*> icons, names;
};
// Sorts a cell's direct children and keeps their order, so within one cell an index into names
// follows the columns. icons has no placeholder for a missing icon, so its indexes match the
// columns only in a cell where no icon is missing.
CellButtons buttonsOf(VQCellLayout* cell) {
  CellButtons out;
  for (stage::Node* child : cell->getChildren()) {
    auto* button = dynamic_cast<VQButton*>(child);
    if (!button) continue;
    if (child->getLocalZOrder() == VQMarketingNode::kIconZ) out.icons.push_back(button);
    if (child->getLocalZOrder() == VQMarketingNode::kNameZ) out.names.push_back(button);
  }
  return out;
}

class MarketingTest : public ParentsTest {
 protected:
  // The DPI is handed on to the base fixture, which must set it before the device measures the
  // screen.
  explicit MarketingTest(float dpi = 132.f) : ParentsTest(dpi) {}
  VQMarketingNode* open() {
    VQMarketingNode* node = VQMarketingNode::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                        VQ_SCROLL_TITLE_CLOSE, "Other Apps", true);
    scene->addChild(node);
    engine.step();
    return node;
  }
};

TEST_F(MarketingTest, NothingIsBuiltBehindTheGateAndAWrongAnswerKeepsItCovered) {
  overrideResource(VQMarketApps::kFile, sevenApps());
  VQMarketingNode* node = open();
  ASSERT_NE(node, nullptr);
  // The apps are read when the panel is created. Only the cells wait for the gate.
  EXPECT_EQ(node->getApplications().size(), 7u);
  EXPECT_TRUE(cellsOf(node).empty());
  answerGate(node, false);
  engine.step();
  EXPECT_TRUE(cellsOf(node).empty());
  EXPECT_NE(gateOf(node), nullptr);
}

// Seven apps in three columns make rows of 3, 3 and 1. The middle row holds Four, Five and Six, of
// which only Five has an icon, so the icon counts are 3, 1 and 1.
TEST_F(MarketingTest, SevenAppsOnATabletFillThreeRowsOfThree) {
  overrideResource(VQMarketApps::kFile, sevenApps());
  VQMarketingNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(node->getColumns(), 3);
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(node->getRowCount(), 3);
  std::vector<size_t> names, icons;
  for (VQCellLayout* cell : cells) {
    EXPECT_FLOAT_EQ(cell->getContentSize().height, 300.f);
    names.push_back(buttonsOf(cell).names.size());
    icons.push_back(buttonsOf(cell).icons.size());
  }
  EXPECT_EQ(names, (std::vector<size_t>{3, 3, 1}));
  // "Four" has no icon of its own and "Six" names a missing one (logged).
  EXPECT_EQ(icons, (std::vector<size_t>{3, 1, 1}));
  EXPECT_EQ(logsContaining("no icon >market/nosuch-icon.png<"), 1);

  // Every name sits below its column's icon place, a missing icon included.
  const float width = cells[0]->getContentSize().width / 3.f;
  for (VQCellLayout* cell : cells) {
    for (VQButton* name : buttonsOf(cell).names) {
      // Dividing the name's x by the column width and rounding down gives its column, and the next
      // line then asks for the centre of that column. With a width of 300, an x of 450 gives
      // column 1 and a centre of 450.
      const float column = std::floor(name->getPositionX() / width);
      EXPECT_NEAR(name->getPositionX(), width * (column + 0.5f), 0.01f);
      // Comes to 65, starting from 150, half the cell's height of 300.
      EXPECT_NEAR(name->getPositionY(), 150.f + 20.f - 100.f - 5.f, 0.01f);
    }
  }
}

TEST_F(MarketingTest, ATapOnAnIconOrANameHandsThatAppsStorePageToTheHost) {
  overrideResource(VQMarketApps::kFile, sevenApps());
  VQMarketingNode* node = open();
  answerGate(node);
  engine.step();
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  ASSERT_FALSE(cells.empty());
  const CellButtons first = buttonsOf(cells[0]);
  ASSERT_EQ(first.icons.size(), 3u);
  // The second icon is a.two, although it is the third entry of the file, because this app's own
  // entry takes no place. Tapping a name opens the store just as an icon does, and the links
  // arrive in the order of the taps.
  input.tap(centreOf(first.icons[1]));
  input.tap(centreOf(first.names[2]));
  EXPECT_EQ(openedLinks(), (std::vector<std::string>{"market://details?id=a.two", "market://details?id=a.three"}));
}

TEST_F(MarketingTest, BadListsGiveAnEmptyGrid) {
  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{"not a plist", "no plist here"},
                        Case{"no Applications", "<plist><dict><key>Apps</key><array/></dict></plist>"},
                        Case{"not an array", "<plist><dict><key>Applications</key><dict/></dict></plist>"},
                        Case{"no dictionaries", "<plist><dict><key>Applications</key><array><string>a</string>"
                                                "<integer>3</integer></array></dict></plist>"}}) {
    SCOPED_TRACE(c.name);
    // Rewrites the same override file on each pass, so the panel opened next reads this case's
    // text.
    overrideResource(VQMarketApps::kFile, c.text);
    VQMarketingNode* node = open();
    // A bad list must still give a panel with a working gate, and only the grid behind it stays
    // empty.
    ASSERT_NE(node, nullptr);
    answerGate(node);
    engine.step();
    EXPECT_EQ(node->getRowCount(), 0);
    EXPECT_TRUE(cellsOf(node).empty());
    // Takes the panel out of the scene so that the next case opens with none left over.
    node->removeFromParent();
  }
}

class PhoneMarketingTest : public MarketingTest {
 protected:
  PhoneMarketingTest() : MarketingTest(400.f) {}
};

TEST_F(PhoneMarketingTest, SevenAppsOnAPhoneFillFourRowsOfTwo) {
  overrideResource(VQMarketApps::kFile, sevenApps());
  // Confirms that 400 DPI makes the device a phone, without which the two columns below would not
  // be expected.
  ASSERT_FALSE(VQDevice::getInstance()->isTablet());
  VQMarketingNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(node->getColumns(), 2);
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  ASSERT_EQ(cells.size(), 4u);
  // Seven apps in two columns fill rows of 2, 2, 2 and 1, so the fourth cell has a single name.
  EXPECT_EQ(buttonsOf(cells[3]).names.size(), 1u);
}

// No override here, so the app's own resources supply the list. Every app in it must have both a
// name and an icon, and no log line may mention "VQMarket", which would also catch a complaint
// from the list reader.
TEST_F(MarketingTest, TheShippedListShowsEveryOtherEdition) {
  VQMarketingNode* node = open();
  answerGate(node);
  engine.step();
  size_t icons = 0, names = 0;
  for (VQCellLayout* cell : cellsOf(node)) {
    icons += buttonsOf(cell).icons.size();
    names += buttonsOf(cell).names.size();
  }
  EXPECT_EQ(names, node->getApplications().size());
  EXPECT_EQ(icons, names);
  EXPECT_EQ(logsContaining("VQMarket"), 0);
}

}  // namespace
