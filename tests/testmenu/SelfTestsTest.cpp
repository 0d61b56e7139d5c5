// The helpers' self-tests run in the suite: a failed text check must fail
// here, naming its line, and the value-map and time logs must read as
// expected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/VQTest/Cpp/VQStringTest.h"
#include "Kestrova/VQTest/Cpp/VQTestEngine.h"
#include "Kestrova/VQTest/Cpp/VQTestTime.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/TextCase.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"
#include "platform/testing/EngineHarness.h"

namespace {

struct NativeLine {
  int priority;
  std::string tag, message;
};

// Native and engine log lines for the length of a test.
class Logs {
 public:
  // The sinks are global and hold `this`, so one Logs should live at a time; the destructor
  // removes both before the vectors go.
  Logs() {
    stage::setNativeLogSink([this](int priority, const std::string& tag, const std::string& message) {
      native.push_back({priority, tag, message});
    });
    stage::setLogSink([this](const std::string& line) { engine.push_back(line); });
  }
  ~Logs() {
    stage::setNativeLogSink({});
    stage::setLogSink({});
  }
  std::vector<NativeLine> native;
  std::vector<std::string> engine;
};

// The host upper-cases as the desktop host does.
class UpperCasingHost {
 public:
  // The method is registered for this object's lifetime; declare it before the code that
  // upper-cases text.
  UpperCasingHost() {
    host::HostRegistry::get().registerMethod(host::methods::kToUpper, [](const host::HostArgs& args) {
      return host::HostValue(host::TextCase::upper(host::asText(args.at(0))));
    });
  }
  ~UpperCasingHost() {
    const auto& id = host::methods::kToUpper;
    host::HostRegistry::get().unregisterMethod(std::string(id.className), std::string(id.methodName),
                                               std::string(id.signature));
  }
};

TEST(SelfTestsTest, EveryTextCheckPasses) {
  stage::harness::EngineHarness engine;
  UpperCasingHost host;
  Logs logs;
  VQStringTest::doAll();
  // A passing check logs nothing, so each native line is one failed check; reporting them all
  // shows the failures of a whole run together.
  for (const NativeLine& line : logs.native) {
    ADD_FAILURE() << "failed check: " << line.tag << " " << line.message;
  }
}

TEST(SelfTestsTest, AFailedCheckLogsItsPlace) {
  Logs logs;
  VQStringTest::check(true, "testBasic", 12);
  EXPECT_TRUE(logs.native.empty());
  VQStringTest::check(false, "testBasic", 42);
  ASSERT_EQ(logs.native.size(), 1u);
  EXPECT_EQ(logs.native[0].priority, stage::kLogError);
  EXPECT_EQ(logs.native[0].tag, VQStringTest::kAssertTag);
  const std::string& message = logs.native[0].message;
  // The start of the source name is left open here; the last check joins the whole message from
  // sourceName().
  const std::string tail = "VQTest/Cpp/VQStringTest function:testBasic line:42";
  // Without this guard the subtraction below would wrap for a short message and substr would
  // throw.
  ASSERT_GE(message.size(), tail.size());
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
  EXPECT_EQ(message, VQStringTest::sourceName() + " function:testBasic line:42");
}

TEST(SelfTestsTest, TheTestTextsAreTheThreeForms) {
  // In UTF-8 these are ù as one character, u followed by a combining grave accent, and the capital
  // Ù.
  EXPECT_EQ(testU1, "\xC3\xB9");
  EXPECT_EQ(testU2, "\x75\xCC\x80");
  EXPECT_EQ(testU3, "\xC3\x99");
}

// Points resource lookup at one folder for the object's lifetime, then restores the root and the
// search paths. The tests make it after the engine harness, so it is destroyed before it.
class ResourceRoot {
 public:
  explicit ResourceRoot(const std::string& root) {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(root);
    files->setSearchPaths({""});
  }
  ~ResourceRoot() {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
  }

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

TEST(SelfTestsTest, TheOtherAppsListIsLogged) {
  stage::harness::EngineHarness engine;
  ResourceRoot resources(std::string(TB_SOURCE_DIR) + "/resources/");
  Logs logs;
  VQTestEngine::testValueMap();
  // Three lines per application, in the order App, Bundle, Short; a change to the shipped list has
  // to be made here too.
  const std::vector<std::string> expected = {
      "  > App Tavrello",           "  > Bundle com.kestrova.talkboard",         "  > Short tavrello-en",
      "  > App Tavrello in French", "  > Bundle com.kestrova.talkboard.fr",      "  > Short tavrello-fr",
      "  > App Tavrello in Spanish", "  > Bundle com.kestrova.talkboard.es",     "  > Short tavrello-es",
      "  > App Tavrello in German", "  > Bundle com.kestrova.talkboard.de",      "  > Short tavrello-de",
      "  > App Tavrello in Italian", "  > Bundle com.kestrova.talkboard.it",     "  > Short tavrello-it",
      "  > App Tavrello Numbers",   "  > Bundle com.kestrova.talkboard.numbers", "  > Short tavrello-numbers",
  };
  EXPECT_EQ(logs.engine, expected);
}

TEST(SelfTestsTest, AListWithoutApplicationsOrShortNamesStillReads) {
  stage::harness::EngineHarness engine;
  const std::string root = engine.writablePath() + "res/";
  std::filesystem::create_directories(root + "market");
  ResourceRoot resources(root);
  // Each call overwrites the file, and the stream is closed by the end of the statement, before
  // the list is read.
  const auto write = [&](const std::string& body) {
    std::ofstream(root + "market/market.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" << body
        << "</dict></plist>\n";
  };
  {
    write("<key>Other</key><string>x</string>");
    // A new Logs in each block starts empty, so a case sees just its own lines.
    Logs logs;
    VQTestEngine::testValueMap();
    EXPECT_EQ(logs.engine, std::vector<std::string>{"VQTestEngine::testValueMap no Applications list in market/market.plist"});
  }
  {
    // The stray string is not a dictionary and is skipped; the entry has no Short key, so its
    // third line is left out.
    write("<key>Applications</key><array><string>stray</string>"
          "<dict><key>App</key><string>Words</string><key>Bundle</key><string>org.words</string></dict></array>");
    Logs logs;
    VQTestEngine::testValueMap();
    EXPECT_EQ(logs.engine, (std::vector<std::string>{"  > App Words", "  > Bundle org.words"}));
  }
  {
    // With the file gone nothing is logged, not even the missing-list line of the first case.
    std::filesystem::remove(root + "market/market.plist");
    Logs logs;
    VQTestEngine::testValueMap();
    EXPECT_TRUE(logs.engine.empty());
  }
}

// The engine clock at 2026-03-01 08:05:09 UTC, in a zone one hour east.
TEST(SelfTestsTest, TheTimeLogReadsTheEngineClock) {
  stage::harness::EngineHarness engine;
  const char* savedZone = std::getenv("TZ");
  // Copied, as setenv may invalidate the text getenv pointed to.
  const std::string saved = savedZone ? savedZone : "";
  // POSIX counts offsets west of Greenwich, so -1 means one hour ahead of UTC: 08:05:09 becomes
  // 09:05:09.
  setenv("TZ", "CET-1", 1);
  tzset();
  const int64_t when = 1772352309;
  engine.clock().setMonotonic(0.0);
  engine.clock().setEpoch(when);
  Logs logs;
  VQTestTime::basicTest();
  // tm_year counts from 1900 and tm_mon from 0, so 126 reads as 2026 and 2 as month 3.
  const std::vector<std::string> expected = {
      "testSinceZero i 1772352309",
      "time(0) i 1772352309",
      "  > ctime(nowtime) s Sun Mar  1 09:05:09 2026\n",
      "  > localtime(nowtime) ->tm_year 126",
      "  > gmtime(nowtime) s Sun Mar  1 08:05:09 2026\n",
      "ltm Year i 2026",
      "ltm Month i 3",
      "ltm Day i 1",
      "ltm Hour i 9",
      "ltm Min i 5",
      "ltm Sec i 9",
  };
  // EXPECT rather than ASSERT, so a mismatch does not return before the time zone is restored.
  EXPECT_EQ(logs.engine, expected);
  // A TZ that was unset has to be unset again: an empty value is not the same as no value, which
  // selects the system's zone.
  if (savedZone) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
