// The export and import screens: their two rows, what the host is handed,
// the missing-file alert, saving a copy beside files already there, and
// imports landing in the import folder.
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Model/TTSModel.h"
#include "SharingFixture.h"

namespace sharingtest {
namespace {

namespace m = host::methods;

// Opens the export and import screens on a navigation controller with a recording host, then taps
// their rows and looks at host calls, files on disk, status text and the screen in front. Both
// helpers push the screen, answer the parental gate and step the engine, because the rows can't be
// reached until the gate is answered. Picks made in the path chooser are simulated by calling the
// delegate method directly, so the copying tests don't need the chooser screen.
class ExportImportTest : public SharingFixture {
 protected:
  VQExportNode* exportScreen(const std::string& file) {
    VQExportNode* node = VQExportNode::create({800, 600}, "Export", VQ_SCROLL_TITLE_CLOSE, 0, home, file,
                                              "Subject", "Body");
    EXPECT_NE(node, nullptr);
    push(node);
    node->didParentControlSuccess();
    engine.step();
    return node;
  }
  VQImportNode* importScreen() {
    VQImportNode* node = VQImportNode::create({800, 600}, "Import", VQ_SCROLL_TITLE_CLOSE, 0, home,
                                              engine.writablePath());
    EXPECT_NE(node, nullptr);
    push(node);
    node->didParentControlSuccess();
    engine.step();
    return node;
  }
  // Rows are tagged with their index in the scroll view. The result is null if there is no such
  // row or it is of another cell type.
  static VQCellLayout* row(VQScrollNode* node, int i) {
    return dynamic_cast<VQCellLayout*>(node->findScrollView()->getInnerContainer()->getChildByTag(i));
  }
};

// The end of the file name decides, whatever its case: REPORTS.ZIP is a zip, while list.gzip, a
// bare "zip" without a point and a folder called e.zip are not. Everything else in the table falls
// back to text/xml.
TEST_F(ExportImportTest, MimeTypeFollowsTheExtension) {
  const struct {
    const char* path;
    const char* mime;
  } cases[] = {{"/e/list.tvqen", "text/xml"},   {"/e/Lists.tvqen.zip", "application/zip"},
               {"/e/REPORTS.ZIP", "application/zip"}, {"/e/list.gzip", "text/xml"},
               {"/e/zip", "text/xml"},           {"/e.zip/list.xml", "text/xml"}};
  for (const auto& c : cases) EXPECT_EQ(VQExportNode::mimeTypeFor(c.path), c.mime) << c.path;
}

TEST_F(ExportImportTest, BothScreensShowTwoRowsOnceTheGateIsAnswered) {
  // This screen is created but the gate is left unanswered, so it has no scroll view yet.
  VQExportNode* gated = VQExportNode::create({800, 600}, "Export", VQ_SCROLL_TITLE_CLOSE, 0, home, "", "", "");
  EXPECT_TRUE(gated->isInParentCheckin());
  EXPECT_EQ(gated->findScrollView(), nullptr);
  const std::string file = home + "Sounds.tvqen";
  write(file, "<list/>");
  // Shared by both screens: row 0 is a plain cell 80 high that describes the file, and row 1 is
  // the button that acts. The other tests tap row 1 for this reason.
  auto twoRows = [](VQScrollNode* node) {
    ASSERT_EQ(node->getRowCount(), 2);
    EXPECT_EQ(row(node, 0)->getCellType(), M_CELL_DEFAULT);
    EXPECT_FLOAT_EQ(row(node, 0)->getContentSize().height, 80.f);
    EXPECT_EQ(row(node, 1)->getCellType(), M_CELL_BUTTON);
    EXPECT_TRUE(row(node, 1)->isButton());
  };
  VQExportNode* out = exportScreen(file);
  twoRows(out);
  EXPECT_EQ(row(out, 0)->getTitle(), "Export");
  EXPECT_EQ(row(out, 1)->getTitle(), "Export");
  // Leaves the export screen and lets the transition run before the import screen is pushed.
  out->back(false);
  engine.advance(0.25);
  VQImportNode* in = importScreen();
  twoRows(in);
  EXPECT_EQ(row(in, 0)->getTitle(), "Select a file");
  EXPECT_EQ(row(in, 1)->getTitle(), "Import");
}

// A tap doesn't use up the export: two taps give two host calls with the same path and type, and
// the screen stays open for another try.
TEST_F(ExportImportTest, EachTapHandsTheSameFileToTheHost) {
  const std::string file = home + "Bundle.tvqen.zip";
  write(file, "PK");
  VQExportNode* node = exportScreen(file);
  tap(row(node, 1));
  tap(row(node, 1));
  const auto calls = host.callsTo(m::kExportFile);
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(host::asText(call.args.at(1)), file);
    EXPECT_EQ(host::asText(call.args.at(2)), "application/zip");
  }
  EXPECT_EQ(controller->getViews().front(), node);  // the screen stays
}

TEST_F(ExportImportTest, AMissingFileIsNotHandedOverAndShowsTheError) {
  TTSModel::getInstance()->addModelListener(scene);  // the screen in front shows the model's alerts
  // The model is a shared instance that may already hold alerts, so the test counts from here
  // instead of from zero.
  const size_t alertsBefore = TTSModel::getInstance()->getShownAlerts().size();
  VQExportNode* node = exportScreen(home + "gone.tvqen");
  // The file is checked when the screen opens, so the message is logged before anything is tapped.
  EXPECT_EQ(logsContaining("Error: file does not exist! Please report this error."), 1);
  tap(row(node, 1));
  EXPECT_TRUE(host.callsTo(m::kExportFile).empty());
  EXPECT_EQ(node->getStatusText(), "Error: file does not exist! Please report this error.");
  // The tap raises exactly one alert, with the same text as the status line.
  ASSERT_EQ(TTSModel::getInstance()->getShownAlerts().size(), alertsBefore + 1);
  EXPECT_EQ(TTSModel::getInstance()->getShownAlerts().back().message, node->getStatusText());
  // The model outlives this test's scene, so the listener is cleared to leave no pointer to it.
  TTSModel::getInstance()->addModelListener(nullptr);
}

// Tries the names in turn: Sounds.tvqen and Sounds copy.tvqen are taken, so the first save becomes
// Sounds copy 2.tvqen. The files already there must keep their content.
TEST_F(ExportImportTest, SavingACopyNeverReplacesAFile) {
  const std::string file = sharable + "export/Sounds.tvqen";
  write(file, "new list");
  const std::string folder = home + "Saved";
  write(folder + "/Sounds.tvqen", "mine");
  write(folder + "/Sounds copy.tvqen", "mine too");
  VQExportNode* node = exportScreen(file);
  // Stands in for a pick in the chooser; it only sets the folder, and saveOnDisk does the copying.
  node->pathChooserDidSelect(0, folder);
  EXPECT_EQ(node->getCurrentFolder(), folder);
  node->saveOnDisk();
  EXPECT_EQ(read(folder + "/Sounds.tvqen"), "mine");
  EXPECT_EQ(read(folder + "/Sounds copy.tvqen"), "mine too");
  EXPECT_EQ(read(folder + "/Sounds copy 2.tvqen"), "new list");
  EXPECT_EQ(node->getStatusText(), "File Sounds copy 2.tvqen saved.");
  // The name is worked out afresh on each save, so the second one finds "copy 2" taken and moves
  // on to "copy 3".
  node->saveOnDisk();
  EXPECT_EQ(read(folder + "/Sounds copy 3.tvqen"), "new list");
  // A name without an extension gets no trailing point.
  write(folder + "/README", "theirs");
  EXPECT_EQ(VQExportNode::freeNameIn(folder, "README"), "README copy");
  // Nothing half-written is left behind.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
  }
  // A folder that can not take the copy.
  node->pathChooserDidSelect(0, home + "no/such/folder");
  node->saveOnDisk();
  EXPECT_EQ(node->getStatusText(), "Error");
}

TEST_F(ExportImportTest, TheFolderChooserIsPushedOverTheExportScreen) {
  write(home + "Saved/keep.txt", "x");
  VQExportNode* node = exportScreen(home + "x.tvqen");
  node->loadPathChooser();
  // Lets the push transition run before the front view is read.
  engine.advance(0.25);
  auto* chooser = dynamic_cast<VQPathChooser*>(controller->getViews().front());
  ASSERT_NE(chooser, nullptr);
  // The chooser keeps the export screen as its father.
  EXPECT_EQ(chooser->getScrollFather(), node);
}

// The host does the copying here, so the test checks only that one tap makes one call and that the
// call names the import folder as the destination.
TEST_F(ExportImportTest, TheHostPickCopiesIntoTheImportFolder) {
  VQImportNode* node = importScreen();
  tap(row(node, 1));
  const auto calls = host.callsTo(m::kImportFile);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(host::asText(calls[0].args.at(1)), VQAppHelper::getImportPath());
  EXPECT_EQ(VQAppHelper::getImportPath(), sharable + "import");
}

// The picked file shares its name with a users.xml kept in the writable root. The copy must land
// in import/ and leave the kept file as it was.
TEST_F(ExportImportTest, AChosenFileIsCopiedIntoTheImportFolderNeverOverAKeptFile) {
  write(engine.writablePath() + "users.xml", "<users kept/>");
  write(home + "users.xml", "<users picked/>");
  VQImportNode* node = importScreen();
  node->pathChooserDidSelect(0, home + "users.xml");
  EXPECT_EQ(read(engine.writablePath() + "users.xml"), "<users kept/>");
  EXPECT_EQ(read(sharable + "import/users.xml"), "<users picked/>");
  // The screen remembers the path that was picked, not the path of the copy.
  EXPECT_EQ(node->getSelectedFile(), home + "users.xml");
  // A file that can not be read.
  node->pathChooserDidSelect(0, home + "missing.xml");
  EXPECT_EQ(node->getStatusText(), "Error");
}

TEST_F(ExportImportTest, ImportReadyGoesBackToTheOpener) {
  VQImportNode* node = importScreen();
  // An unknown name is logged and doesn't close the screen; only IMPORT_READY does.
  node->newNotification("SOMETHING_ELSE");
  EXPECT_EQ(logsContaining("  > VQImportNode Case not handled !!! "), 1);
  node->newNotification("IMPORT_READY");
  engine.advance(0.25);
  // The opener is told exactly once, with true.
  EXPECT_EQ(opener->backs, std::vector<bool>{true});
  EXPECT_EQ(controller->getViews().front(), opener);
}

}  // namespace
}  // namespace sharingtest
