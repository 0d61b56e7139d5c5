// The folder and file chooser over a fixture tree: rows, folders opened and
// left, the Select buttons of each mode, and what the delegate is told.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Kestrova/Cells/VQCellPathChooser.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Kestrova/Widgets/VQButton.h"
#include "SharingFixture.h"

namespace sharingtest {
namespace {

// Records what the chooser reports to its delegate, so the tests can check both the path and how
// often it was sent. The fixture builds a small folder tree, opens a chooser on it in folder or
// file mode, and finds rows by entry name and buttons by title. Taps then move through the tree or
// make a choice, and the tests compare the folder shown, the rows, the recorded picks and the view
// left in front.
class Picks : public VQPathChooserDelegate {
 public:
  void pathChooserDidSelect(unsigned long id, const std::string& path) override { calls.emplace_back(id, path); }
  std::vector<std::pair<unsigned long, std::string>> calls;
};

class PathChooserTest : public SharingFixture {
 protected:
  // Each entry serves a case: extensions that can and can't be chosen, one in capitals, a hidden
  // file, two levels of folders, a folder with a point in its name and an empty folder. Adding an
  // entry at the top level changes the row counts and the expected list below.
  PathChooserTest() {
    write(home + "a.xml", "<list/>");
    write(home + "b.pdf", "%PDF");
    write(home + "notes.TXT", "x");
    write(home + ".hidden", "x");
    write(home + "Sub/inner.txt", "x");
    write(home + "Sub/Deeper/deepest.zip", "x");
    fs::create_directories(home + "my.lists");
    fs::create_directories(home + "Empty");
  }
  // The root is passed twice, as the last folder arguments, so the chooser opens at its root.
  // Without a delegate, picks stays empty whatever is chosen.
  VQPathChooser* open(VQ_Finder_Type type, const std::string& root, bool withDelegate = true) {
    VQPathChooser* chooser =
        VQPathChooser::create({800, 600}, "Browse", VQ_SCROLL_TITLE_CLOSE, 0, root, root, type);
    EXPECT_NE(chooser, nullptr);
    if (withDelegate) chooser->setPathChooserDelegate(&picks);
    push(chooser);
    return chooser;
  }
  static VQCellPathChooser* row(VQPathChooser* chooser, int i) {
    return dynamic_cast<VQCellPathChooser*>(chooser->findScrollView()->getInnerContainer()->getChildByTag(i));
  }
  // Searches the direct children of the row's cell and gives null when no button has that title,
  // which the tests use to show that a button is absent. The row itself must exist, as the cell
  // isn't checked.
  static VQButton* button(VQPathChooser* chooser, int i, const std::string& title) {
    VQCellPathChooser* cell = row(chooser, i);
    for (stage::Node* child : cell->getChildren()) {
      auto* b = dynamic_cast<VQButton*>(child);
      if (b && b->getTitle() == title) return b;
    }
    return nullptr;
  }
  // The row showing an entry, or -1.
  static int rowOf(VQPathChooser* chooser, const std::string& name) {
    // Skips row 0, the header, and the last row, the footer, so with 8 rows it looks at 1 to 6.
    for (int i = 1; i + 1 < chooser->getRowCount(); ++i) {
      if (row(chooser, i)->getFileName() == name) return i;
    }
    return -1;
  }
  Picks picks;
};

TEST_F(PathChooserTest, RowsAreHeaderEntriesAndFooter) {
  VQPathChooser* chooser = open(VQ_FINDER_FOLDER, home);
  // Folders and files are sorted together by character code, so the capitals of Empty and Sub come
  // before a.xml, and my.lists stands between two files.
  const std::vector<std::string> expected{"Empty", "Sub", "a.xml", "b.pdf", "my.lists", "notes.TXT"};
  EXPECT_EQ(chooser->getEntries(), expected);  // sorted by name, the hidden file left out
  // Six entries plus header and footer.
  ASSERT_EQ(chooser->getRowCount(), 8);
  EXPECT_TRUE(chooser->isHeaderAtIndex(0));
  EXPECT_TRUE(chooser->isFooterAtIndex(7));
  EXPECT_FLOAT_EQ(row(chooser, 0)->getContentSize().height, 80.f);
  EXPECT_FLOAT_EQ(row(chooser, 7)->getContentSize().height, 94.f);
  EXPECT_NE(row(chooser, rowOf(chooser, "a.xml"))->getChildByTag(VQCellPathChooser::kIconTag), nullptr);
  // At the root: Select, no Back.
  EXPECT_NE(button(chooser, 0, "Select"), nullptr);
  EXPECT_EQ(button(chooser, 0, "Back"), nullptr);
  // An empty folder: header, one blank row, footer.
  tap(row(chooser, rowOf(chooser, "Empty")));
  // The blank row keeps the count at three, where header and footer alone would give two.
  EXPECT_EQ(chooser->getRowCount(), 3);
  EXPECT_EQ(row(chooser, 1)->getFileName(), "");
  EXPECT_NE(button(chooser, 0, "Back"), nullptr);
}

TEST_F(PathChooserTest, TwoLevelsDownAndBackTwiceIsTheRootAgain) {
  // home ends with a separator. Cutting it off checks that the chooser joins paths with exactly
  // one, since home + "Sub" is expected below.
  VQPathChooser* chooser = open(VQ_FINDER_FOLDER, home.substr(0, home.size() - 1));  // no trailing separator
  tap(row(chooser, rowOf(chooser, "Sub")));
  EXPECT_EQ(chooser->getCurrentFolder(), home + "Sub");
  tap(row(chooser, rowOf(chooser, "Deeper")));
  EXPECT_EQ(chooser->getCurrentFolder(), home + "Sub/Deeper");
  EXPECT_EQ(chooser->getEntries(), std::vector<std::string>{"deepest.zip"});
  // The button is looked up again for each step, because the rows change with the folder.
  tap(button(chooser, 0, "Back"));
  EXPECT_EQ(chooser->getCurrentFolder(), home + "Sub");
  tap(button(chooser, 0, "Back"));
  EXPECT_TRUE(chooser->isAtRoot());
  EXPECT_EQ(button(chooser, 0, "Back"), nullptr);
  // The root shows its six entries again, plus header and footer.
  EXPECT_EQ(chooser->getRowCount(), 8);
  chooser->didBackFolderButton();  // never above the root
  EXPECT_TRUE(chooser->isAtRoot());
}

TEST_F(PathChooserTest, FilesCanBeChosenOnlyByTheirExtension) {
  VQPathChooser* chooser = open(VQ_FINDER_FILE, home);
  EXPECT_EQ(button(chooser, 0, "Select"), nullptr);  // no folder choice in file mode
  struct Case {
    const char* name;
    bool choosable;
  };
  // Capitals don't matter, so notes.TXT can be chosen. b.pdf has an extension that isn't accepted,
  // and the two folders get no button in file mode.
  const Case cases[] = {{"a.xml", true}, {"notes.TXT", true}, {"b.pdf", false}, {"my.lists", false},
                        {"Sub", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int i = rowOf(chooser, c.name);
    // A missing entry gives -1, which must not be used as a row index.
    ASSERT_GE(i, 0);
    EXPECT_EQ(button(chooser, i, "Select") != nullptr, c.choosable);
  }
  // A folder with a point in its name can not be entered.
  tap(row(chooser, rowOf(chooser, "my.lists")));
  // The tap is ignored, so the chooser still shows the root.
  EXPECT_EQ(chooser->getCurrentFolder(), home);
  EXPECT_TRUE(VQPathChooser::isChoosableFile("list.tvqen"));
  // Only the last extension counts, so zip in the middle doesn't help, and a name without a point
  // has no extension at all.
  EXPECT_FALSE(VQPathChooser::isChoosableFile("archive.zip.pdf"));
  EXPECT_FALSE(VQPathChooser::isChoosableFile("zip"));
}

TEST_F(PathChooserTest, ChoosingAFileReportsItsPathAndCloses) {
  VQPathChooser* chooser = open(VQ_FINDER_FILE, home.substr(0, home.size() - 1));
  tap(row(chooser, rowOf(chooser, "Sub")));
  tap(button(chooser, rowOf(chooser, "inner.txt"), "Select"));
  ASSERT_EQ(picks.calls.size(), 1u);
  // The id is the chooser's default, 0. The path has single separators although the root was given
  // without a trailing one.
  EXPECT_EQ(picks.calls[0], std::make_pair(0ul, home + "Sub/inner.txt"));
  // The pick is reported at once, but the closing transition needs time before the opener is in
  // front again.
  engine.advance(0.25);
  EXPECT_EQ(controller->getViews().front(), opener);
  EXPECT_EQ(opener->backs, std::vector<bool>{true});
}

TEST_F(PathChooserTest, ChoosingAFolderReportsTheFolderShown) {
  VQPathChooser* chooser = open(VQ_FINDER_FOLDER, home);
  tap(row(chooser, rowOf(chooser, "Sub")));
  // The header's Select takes the folder being shown, so Sub has to be opened first to be chosen.
  tap(button(chooser, 0, "Select"));
  ASSERT_EQ(picks.calls.size(), 1u);
  EXPECT_EQ(picks.calls[0].second, home + "Sub");
}

// The choice has nobody to go to, yet the button must still close the screen and not call through
// a null delegate.
TEST_F(PathChooserTest, WithoutADelegateSelectOnlyCloses) {
  VQPathChooser* chooser = open(VQ_FINDER_FOLDER, home, false);
  tap(button(chooser, 0, "Select"));
  engine.advance(0.25);
  EXPECT_TRUE(picks.calls.empty());
  EXPECT_EQ(controller->getViews().front(), opener);
}

TEST_F(PathChooserTest, OddFoldersShowTheEmptyRow) {
  struct Case {
    const char* name;
    std::string root;
  };
  // None of these can be listed as a folder, and each must give header, blank row and footer
  // instead of failing.
  const Case cases[] = {{"a missing root", home + "nowhere"}, {"a file as root", home + "a.xml"}, {"no root", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VQPathChooser* chooser = VQPathChooser::create({800, 600}, "Browse", VQ_SCROLL_TITLE_CLOSE, 0, c.root, c.root,
                                                   VQ_FINDER_FILE);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getRowCount(), 3);
  }
  // A folder removed between the listing and the tap.
  VQPathChooser* chooser = open(VQ_FINDER_FOLDER, home);
  // The chooser still shows the row for Sub from its earlier listing, so the tap opens a folder
  // that is gone and the list comes out empty.
  fs::remove_all(home + "Sub");
  tap(row(chooser, rowOf(chooser, "Sub")));
  EXPECT_EQ(chooser->getRowCount(), 3);
  // A name that is not UTF-8 is chosen by its real bytes.
  const std::string odd = "caf\xE9.txt";
  write(home + odd, "x");
  // Opened after the write, so that its listing includes the new file.
  VQPathChooser* files = open(VQ_FINDER_FILE, home);
  const int i = rowOf(files, odd);
  ASSERT_GE(i, 0);
  tap(button(files, i, "Select"));
  // Guards the call to back below, which is undefined on an empty vector.
  ASSERT_FALSE(picks.calls.empty());
  EXPECT_EQ(picks.calls.back().second, home + odd);
}

}  // namespace
}  // namespace sharingtest
