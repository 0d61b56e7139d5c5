/*
 * Checks how the list of other apps is read from a property list, without any panel. The tests
 * write small files into the engine's writable folder, or take the shipped one, and pass the path
 * and this app's bundle to the reader. A log sink collects lines, so a test can tell an entry
 * skipped in silence from a file that is refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/Parents/VQMarketApps.h"
#include "platform/engine/base/Log.h"
#include "platform/testing/EngineHarness.h"

namespace {

constexpr const char* kOwn = "com.kestrova.talkboard";

std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}
// extra goes inside the dictionary after the bundle, so a test can add further keys to one entry.
std::string app(const std::string& bundle, const std::string& extra = "") {
  return "<dict><key>Bundle</key><string>" + bundle + "</string>" + extra + "</dict>";
}

class MarketAppsTest : public ::testing::Test {
 protected:
  MarketAppsTest() {
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  // The sink captures this, so it is removed before the members it writes to are destroyed.
  ~MarketAppsTest() override { stage::setLogSink({}); }
  std::string write(const std::string& text) {
    const std::string path = engine.writablePath() + "market.plist";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
  }
  std::vector<std::string> bundles(const stage::ValueVector& apps) {
    std::vector<std::string> out;
    for (const auto& value : apps) out.push_back(VQMarketApps::bundleFor(value.asValueMap()));
    return out;
  }
  stage::harness::EngineHarness engine;
  std::vector<std::string> logs;
};

// Of eight entries two survive. This app's bundle and the same with "free" appended are dropped,
// yet the ".fr" and ".es" bundles stay although they begin with the same text. Entries without a
// usable bundle go without a log line.
TEST_F(MarketAppsTest, KeepsTheOtherAppsInOrderAndNeverThisOne) {
  const std::string path = write(plist(
      "<dict><key>Applications</key><array>" + app("com.kestrova.talkboard.fr") + app(kOwn) +
      app(std::string(kOwn) + "free") + app("") +
      "<dict><key>Bundle</key><integer>7</integer></dict>"
      "<dict><key>App</key><string>No bundle</string></dict>"
      "<string>not a dictionary</string>" +
      app("com.kestrova.talkboard.es", "<key>App</key><string>Tavrello in Spanish</string>") + "</array></dict>"));
  const stage::ValueVector apps = VQMarketApps::read(path, kOwn);
  EXPECT_EQ(bundles(apps), (std::vector<std::string>{"com.kestrova.talkboard.fr", "com.kestrova.talkboard.es"}));
  EXPECT_EQ(VQMarketApps::nameFor(apps[1].asValueMap()), "Tavrello in Spanish");
  EXPECT_EQ(VQMarketApps::iconFor(apps[1].asValueMap()), "");
  EXPECT_TRUE(logs.empty());
}

TEST_F(MarketAppsTest, BadFilesGiveAnEmptyListAndALogLine) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"not a plist", "Bundle = com.kestrova.talkboard.fr"},
      {"no Applications", "<plist><dict><key>Apps</key><array/></dict></plist>"},
      {"Applications not an array", "<plist><dict><key>Applications</key><string>x</string></dict></plist>"},
      {"an array at the top", "<plist><array><dict><key>Bundle</key><string>a.b</string></dict></array></plist>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    // A null text leads to a path that is never written, which gives the missing-file case.
    const std::string path = c.text ? write(c.text) : engine.writablePath() + "none.plist";
    EXPECT_TRUE(VQMarketApps::read(path, kOwn).empty());
    int ours = 0;
    // Counts the reader's own lines only, so a line logged by other code does not upset the
    // expected one.
    for (const std::string& line : logs) ours += line.find("VQMarketApps::read") != std::string::npos ? 1 : 0;
    EXPECT_EQ(ours, 1);
  }
}

TEST_F(MarketAppsTest, TheShippedListHasIconsForEveryOtherApp) {
  const std::string path = std::string(TB_RESOURCES_DIR) + "/" + VQMarketApps::kFile;
  const stage::ValueVector apps = VQMarketApps::read(path, kOwn);
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GE(apps.size(), 3u);
  for (const auto& value : apps) {
    const std::string icon = VQMarketApps::iconFor(value.asValueMap());
    SCOPED_TRACE(icon);
    EXPECT_FALSE(VQMarketApps::nameFor(value.asValueMap()).empty());
    EXPECT_TRUE(std::ifstream(std::string(TB_RESOURCES_DIR) + "/res/ipad/" + icon).good());
  }
}

}  // namespace
