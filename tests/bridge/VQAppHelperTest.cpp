/*
 * Checks the paths, store links, support mail and unzipping that VQAppHelper and VQZipHelp build
 * on top of the host calls. The tests prepare the host's answers, run a helper, and then inspect
 * the recorded calls and their arguments. Most of them go through startWithSharableRoot, because
 * the paths depend on roots that prepareVersion reads and the host calls need an activity.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "Kestrova/Files/VQZipHelp.h"
#include "Kestrova/Services/VQAppHelper.h"

namespace m = host::methods;
using host::Activity;
using host::HostArgs;

namespace {

class VQAppHelperTest : public BridgeTest {
 protected:
  // The sharable root the host names, read as the launch reads it.
  void startWithSharableRoot(const std::string& root) {
    // The answer and the activity must both be in place before prepareVersion. Without an activity
    // the host is not asked and the root would not be this one.
    host_.answer(m::kGetSharablePath, root);
    VQSystemContext::getInstance()->setActivity(Activity{1});
    VQDevice::getInstance()->prepareVersion();
  }
  // The search resumes one character after a match, so overlapping matches count: a run of 20
  // dashes holds the 19-dash rule twice.
  static size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// A root with or without its final slash gives the same path, never "/share//export" or
// "/shareexport".
TEST_F(VQAppHelperTest, ExportAndImportPathsHaveOneSeparator) {
  startWithSharableRoot("/share/");
  EXPECT_EQ(VQAppHelper::getExportPath(), "/share/export");
  EXPECT_EQ(VQAppHelper::getImportPath(), "/share/import");
  startWithSharableRoot("/share");
  EXPECT_EQ(VQAppHelper::getExportPath(), "/share/export");
}

TEST_F(VQAppHelperTest, PrepareExportCreatesTheFolderThenEmptiesIt) {
  startWithSharableRoot("/share/");
  // Drops the calls made while starting, so that those recorded afterwards belong to the export.
  host_.clearCalls();
  VQAppHelper::prepareExportPath();
  std::vector<host::testing::RecordedCall> folderCalls;
  for (const auto& call : host_.calls()) {
    if (call.className == "VQSystemHelp") folderCalls.push_back(call);
  }
  // Order matters: the folder has to exist before it is emptied. Creating takes the root and the
  // name apart, clearing takes the joined path.
  ASSERT_EQ(folderCalls.size(), 2u);
  EXPECT_EQ(folderCalls[0].args,
            (HostArgs{Activity{1}, std::string("/share/"), std::string("export"), int64_t{0}}));
  EXPECT_EQ(folderCalls[1].methodName, "clearDirectory");
  EXPECT_EQ(folderCalls[1].args, (HostArgs{Activity{1}, std::string("/share/export"), int64_t{0}}));
}

TEST_F(VQAppHelperTest, MarketActionSendsTheStorePageEvenForAnEmptyId) {
  host_.answer(m::kOpenIntentUrl, true);
  // The host is ready to answer true, so false means that the call never went out. It is missing
  // from the two recorded calls below as well.
  EXPECT_FALSE(VQAppHelper::doMarketAction("com.x"));  // no activity yet
  VQSystemContext::getInstance()->setActivity(Activity{1});
  EXPECT_TRUE(VQAppHelper::doMarketAction(""));
  EXPECT_TRUE(VQAppHelper::rateApp("com.x"));
  const auto calls = host_.callsTo(m::kOpenIntentUrl);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args[1], host::HostValue(std::string("market://details?id=")));
  EXPECT_EQ(calls[1].args[1], host::HostValue(std::string("market://details?id=com.x")));
}

TEST_F(VQAppHelperTest, SupportMailHasNoSubjectAndTheBodyHasTwoRules) {
  // The version file, the screen and the host's answers are set up before the start, which reads
  // the version. The file's own newline is dropped: the body has a single line break after "v4.2".
  addResource("base/version.txt", "4.2\n");
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  host_.answer(m::kSendAndroidEmail, true);
  host_.answer(m::kBuildVersionSdk, std::string("33"));
  host_.answer(m::kDeviceInfos, std::string("Desk 1"));
  startWithSharableRoot("");

  EXPECT_TRUE(VQAppHelper::sendEmail("help@example.org"));
  const auto calls = host_.callsTo(m::kSendAndroidEmail);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[1], host::HostValue(std::string("help@example.org")));
  EXPECT_EQ(calls[0].args[2], host::HostValue(std::string("")));
  const std::string body = host::asText(calls[0].args[3]);
  EXPECT_EQ(count(body, std::string(19, '-')), 2u);
  // Together with the count above this fixes the rules at exactly 19 dashes, since a longer run
  // would match here.
  EXPECT_EQ(count(body, std::string(20, '-')), 0u);
  EXPECT_EQ(body, "\n\n\n\n" + std::string(19, '-') +
                      "\nPlease write in English or French if possible.\n"
                      "Thank you.com.kestrova.talkboard v4.2\nandroid: 33\nDesk 1\n" +
                      std::string(19, '-') + "\n");
}

TEST_F(VQAppHelperTest, UncompressEmptiesTheFolderAndGivesTheHostsAnswer) {
  startWithSharableRoot("");
  // With an activity set but no answer for unzip, the result falls back to false.
  EXPECT_FALSE(VQZipHelp::uncompress("/in/lists.zip"));  // the host lacks unzip

  host_.answer(m::kUnzipFilePaths, true);
  host_.clearCalls();
  EXPECT_TRUE(VQZipHelp::uncompress("/in/lists.zip"));
  const std::string folder = userRoot() + "unzipped";
  ASSERT_EQ(host_.callsTo(m::kCreateSubFolders).size(), 1u);
  // The folder is emptied so that files of an earlier archive do not mix with the new ones. The
  // path has no final slash and is the same one handed to unzip.
  EXPECT_EQ(host_.callsTo(m::kClearDirectory)[0].args, (HostArgs{Activity{1}, folder, int64_t{0}}));
  EXPECT_EQ(host_.callsTo(m::kUnzipFilePaths)[0].args,
            (HostArgs{Activity{1}, std::string("/in/lists.zip"), folder}));
}

}  // namespace
