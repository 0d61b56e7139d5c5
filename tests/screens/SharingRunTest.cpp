// Scripted runs of the export and import screens in their right popup and
// of the folder and file chooser over them, on a fixture home folder: the
// file handed over, imported or saved is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kGreen{147, 183, 51, 255};        // title bars
const Rgba kButtonGreen{127, 158, 44, 255};  // push buttons and gate keys
const Rgba kWhite{255, 255, 255, 255};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

const char* const kGarden =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n"
    "<words name=\"Garden\"><word name=\"rose\"/><word name=\"tulip\"/><word name=\"daisy\"/></words>\n"
    "</quizlist>\n";

// A home folder to browse: one visible folder holding a word list, a file
// that can not be chosen and a file of the exported name; a hidden folder.
void writeHomeTree(const ScreenRun& run) {
  writeFile(run.homeFolder() + "lists/garden.tvqen", kGarden);
  writeFile(run.homeFolder() + "lists/notes.pdf", "%PDF-1.4\n");
  writeFile(run.homeFolder() + "lists/version.txt", "kept\n");
  writeFile(run.homeFolder() + ".hidden/secret.xml", kGarden);
}

std::string resourceText(const std::string& relative) {
  return readFile(std::string(TB_SOURCE_DIR) + "/resources/" + relative);
}

// The rows of the popup's list: a header row, then 60-high rows (design y of
// the first entry row's middle: 548).
constexpr float kPopupTitleX = 560, kPopupTitleY = 688;
constexpr float kIconX = 520, kFirstRowY = 548, kSecondRowY = 488;
constexpr float kSelectX = 900, kHeaderY = 618;

TEST(SharingRunTest, ExportHandsTheFileOverBehindTheGate) {
  ScreenRun run("export");
  ASSERT_EQ(run.start({"--screen", "export"}, "export.run"), 0) << run.errors();
  const desktop::RgbaImage gate = run.screenshot("export-gate");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(gate, kPopupTitleX, kPopupTitleY), kGreen, 16));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(gate, 505, 488), kButtonGreen, 16)) << "the gate's key 7";
  const desktop::RgbaImage rows = run.screenshot("export");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(rows, 505, 488), {246, 246, 249, 255}, 8)) << "the gate has gone";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(rows, 800, kFirstRowY), kWhite, 6)) << "the Export row";
  // The desktop's share function: a copy in the export folder, byte for byte.
  const std::string handed = run.homeFolder() + "Documents/talkboard/export/version.txt";
  ASSERT_TRUE(std::filesystem::exists(handed)) << run.errors();
  EXPECT_EQ(readFile(handed), resourceText("base/version.txt"));
}

TEST(SharingRunTest, ImportCopiesThePickedFileIntoTheImportFolderAndTheModelKeepsIt) {
  ScreenRun run("import");
  const std::string picked = run.homeFolder() + "picked/garden.tvqen";
  writeFile(picked, kGarden);
  run.environment("TALKBOARD_IMPORT_FILE", picked);
  ASSERT_EQ(run.start({"--screen", "import"}, "import.run"), 0) << run.errors();
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("import"), 800, kFirstRowY), kWhite, 6));
  EXPECT_EQ(readFile(run.homeFolder() + "Documents/talkboard/import/garden.tvqen"), kGarden);
  EXPECT_EQ(readFile(picked), kGarden) << "the picked file is left as it was";
  const std::string lists = readFile(run.dataRoot() + "My Tavrello Quizzes.xml");
  EXPECT_NE(lists.find("<words name=\"Garden\">"), std::string::npos) << lists;
  // The model's Import alert over the home base.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("import-done"), 300, 554), kGreen, 16));
}

TEST(SharingRunTest, FileChooserBrowsesTheHomeFolderAndImportsTheChosenList) {
  ScreenRun run("chooser");
  writeHomeTree(run);
  ASSERT_EQ(run.start({"--screen", "chooser"}, "chooser.run"), 0) << run.errors();
  // The home folder: "lists" with its folder icon, the hidden folder left out.
  const desktop::RgbaImage home = run.screenshot("chooser");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(home, kIconX, kFirstRowY), kButtonGreen, 30));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(home, kIconX, kSecondRowY), kButtonGreen, 30));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(home, 543, kHeaderY), kButtonGreen, 16)) << "no Back at the root";
  // In "lists": Back, file icons, Select on the word list only (not the PDF).
  const desktop::RgbaImage inside = run.screenshot("chooser-lists");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(inside, 520, kHeaderY), kButtonGreen, 16)) << "Back";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(inside, kSelectX - 40, kFirstRowY), kButtonGreen, 16));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(inside, kSelectX - 40, kSecondRowY), kButtonGreen, 16));
  // Back at the root: no Back button again.
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(run.screenshot("chooser-back"), 520, kHeaderY), kButtonGreen, 16));
  // Chosen: copied into the import folder and kept by the model.
  EXPECT_EQ(readFile(run.homeFolder() + "Documents/talkboard/import/garden.tvqen"), kGarden);
  const std::string lists = readFile(run.dataRoot() + "My Tavrello Quizzes.xml");
  EXPECT_NE(lists.find("<words name=\"Garden\">"), std::string::npos) << lists;
  EXPECT_NE(lists.find("<word name=\"daisy\"/>"), std::string::npos);
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("chooser-imported"), 300, 554), kGreen, 16));
}

TEST(SharingRunTest, FolderChooserSavesACopyBesideTheFileOfTheSameName) {
  ScreenRun run("folder-chooser");
  writeHomeTree(run);
  ASSERT_EQ(run.start({"--screen", "folder-chooser"}, "folder-chooser.run"), 0) << run.errors();
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("folder-chooser"), kSelectX - 40, kHeaderY), kButtonGreen, 16))
      << "Select picks the folder shown";
  EXPECT_EQ(readFile(run.homeFolder() + "lists/version.txt"), "kept\n") << "never replaced";
  EXPECT_EQ(readFile(run.homeFolder() + "lists/version copy.txt"), resourceText("base/version.txt"));
  EXPECT_NE(run.errors().find("File version copy.txt saved."), std::string::npos) << run.errors();
}

}  // namespace
