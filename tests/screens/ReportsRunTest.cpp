// Scripted runs of the Users & Quiz Reports window over Ann Lee's fixture
// runs: browsing by name (landscape and portrait) and, from the app's own
// start, an export whose files are read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenRun.h"
#include "platform/host/desktop/ZipArchiver.h"

namespace {

namespace fs = std::filesystem;
using desktop::Rgba;

const Rgba kGreen{147, 183, 51, 255};        // title bars, the selected switch segment
const Rgba kButtonGreen{127, 158, 44, 255};  // gate keys
const Rgba kMarker{222, 149, 0, 255};        // the run shown, under its column

// Ann Lee (current) and Ben; Ann's runs, newest first: Animals three times
// (the middle one without "goat"), a scrambled and a practice run, and a
// run left before its first word.
void writeFixture(const std::string& dataRoot) {
  std::ofstream(dataRoot + "users.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n"
         "\t<User name=\"Ann Lee\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Ben\" id=\"1\"/>\n"
         "\n</ProfilesAndReports>\n";
  struct Run {
    std::string name;
    long long date;
    std::string type;
    std::vector<std::pair<std::string, std::string>> words;
  };
  const std::string done = "Done (no hint)", hints = "With hints", skipped = "Skipped";
  const std::vector<Run> runs = {
      {"Animals", 1766850000, "default", {{"cat", done}, {"dog", done}, {"goat", done}}},
      {"Colours", 1766840000, "default", {}},
      {"Animals", 1766750000, "default", {{"cat", hints}, {"dog", done}}},
      {"Farm", 1766700000, "practice", {{"barn", done}, {"hen", skipped}}},
      {"Colours", 1766650000, "scrambled", {{"red", done}, {"blue", hints}}},
      {"Animals", 1766600000, "default", {{"cat", skipped}, {"dog", hints}, {"goat", skipped}}}};
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n"
         "\t<ProfileActivities name=\"Spelling Quiz\" userId=\"0\" userName=\"Ann Lee\">\n";
  for (const Run& run : runs) {
    xml << "\t\t<ActivityResult name=\"" << run.name << "\" date=\"" << run.date << "\" details=\""
        << run.words.size() << "\" type=\"" << run.type << "\">\n";
    for (const auto& [word, result] : run.words) {
      xml << "\t\t\t<aResult name=\"" << word << "\" result=\"" << result << "\" details=\""
          << (result == hints ? "2" : "") << "\" duration=\"4\"  />\n";
    }
    xml << "\t\t</ActivityResult>\n\n";
  }
  xml << "\t</ProfileActivities>\n\n\n\n</ProfilesAndReports>\n";
  std::ofstream(dataRoot + "reports0.xml") << xml.str();
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool white(Rgba pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 240; }

TEST(ReportsRunTest, TheWindowShowsTheRunsAWordsHistoryAndTheEarlierRuns) {
  ScreenRun run("reports");
  writeFixture(run.dataRoot());
  ASSERT_EQ(run.start({"--screen", "reports"}, "reports.run"), 0) << run.errors();
  // The gate first: the face of its key 7, left of the digit.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("gate"), 215, 468), kButtonGreen, 16));
  const desktop::RgbaImage menu = run.screenshot("menu");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(menu, 300, 690), kGreen, 16));
  // The Change Current User row is white where the gate's keys were.
  EXPECT_TRUE(white(ScreenRun::at(menu, 700, 548)));
  const desktop::RgbaImage report = run.screenshot("report");
  // The first run's percent, 100% in green, ends at the row's right, left of the arrow.
  bool greenInk = false;
  for (int x = 850; x < 905; ++x) {
    const Rgba p = ScreenRun::at(report, static_cast<float>(x), 768 - 128);
    greenInk = greenInk || (p.g > p.r + 40 && p.g > p.b + 40);
  }
  EXPECT_TRUE(greenInk);
  const desktop::RgbaImage words = run.screenshot("run");
  // "Result" selected (green), "Quiz History" not.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(words, 720, 768 - 140), kGreen, 16));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(words, 850, 768 - 140), kGreen, 40));
  // Under the first history column of the first word, the orange marker.
  bool marker = false;
  for (int x = 600; x < 612; ++x) {
    for (int y = 768 - 240; y < 768 - 230; ++y) {
      marker = marker || ScreenRun::near(ScreenRun::at(words, static_cast<float>(x), static_cast<float>(y)), kMarker, 40);
    }
  }
  EXPECT_TRUE(marker);
  const desktop::RgbaImage history = run.screenshot("history");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(history, 850, 768 - 140), kGreen, 16));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(history, 720, 768 - 140), kGreen, 40));
  // The earlier run has no switch: the header is plain where it was.
  EXPECT_TRUE(white(ScreenRun::at(run.screenshot("earlier"), 720, 768 - 140)) ||
              ScreenRun::near(ScreenRun::at(run.screenshot("earlier"), 720, 768 - 140), {246, 246, 249, 255}, 6));
}

TEST(ReportsRunTest, InPortraitTheWindowFitsTheNarrowFrame) {
  ScreenRun run("reports-portrait");
  writeFixture(run.dataRoot());
  ASSERT_EQ(run.start({"--screen", "reports", "--size", "768x1024"}, "reports-portrait.run"), 0) << run.errors();
  const desktop::RgbaImage words = run.screenshot("run");
  ASSERT_EQ(words.width(), 768);
  // The title bar at window (384, 270) and the selected "Result" segment.
  const Rgba bar = words.pixel(200, 270);
  EXPECT_TRUE(ScreenRun::near(bar, kGreen, 16));
  EXPECT_TRUE(ScreenRun::near(words.pixel(552, 330), kGreen, 16));
}

TEST(ReportsRunTest, FromTheAppsStartAnExportLeavesBothReportsAndTheirZip) {
  ScreenRun run("reports-export");
  writeFixture(run.dataRoot());
  ASSERT_EQ(run.start({}, "reports-export.run"), 0) << run.errors();
  for (const char* shot : {"home", "gate", "menu", "report", "run", "history", "menu-again", "periods", "export"}) {
    EXPECT_TRUE(run.hasScreenshot(shot)) << shot;
  }
  const std::string sharable = run.dataRoot() + "../home/Documents/talkboard/";
  const std::string csv = read(sharable + "csv/Ann_Lee.csv");
  const std::string html = read(sharable + "csv/Ann_Lee.html");
  ASSERT_FALSE(csv.empty()) << run.errors();
  // One line per word of each run, newest first, under the header.
  EXPECT_EQ(csv.rfind("User,Date,Quiz Name,Word,Result,History\n", 0), 0u);
  int lines = 0;
  for (char c : csv) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 1 + 3 + 2 + 2 + 2 + 3);
  EXPECT_NE(csv.find("\"Ann Lee\",\"12/27/2025\",\"Animals\",\"cat\",\"Done\",\"\"\n"), std::string::npos);
  EXPECT_NE(csv.find("\"Ann Lee\",\"12/24/2025\",\"Animals\",\"cat\",\"Skipped\",\"Done;Done with 2 hints\"\n"),
            std::string::npos)
      << csv;
  EXPECT_EQ(html.rfind("<html>", 0), 0u);
  EXPECT_NE(html.find("Scrambled Letters"), std::string::npos);
  // The zip holds exactly the two reports, byte for byte.
  const std::string unpacked = run.dataRoot() + "../unzipped/";
  fs::create_directories(unpacked);
  ASSERT_TRUE(host::ZipArchiver::unzipFlat(sharable + "export/Ann_Lee.zip", unpacked));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(unpacked)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ann_Lee.csv", "Ann_Lee.html"}));
  EXPECT_EQ(read(unpacked + "Ann_Lee.csv"), csv);
  EXPECT_EQ(read(unpacked + "Ann_Lee.html"), html);
  // The export screen came, behind its own gate.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("export"), 215, 468), kButtonGreen, 16));
}

}  // namespace
