/*
 * Drives the desktop host's zip and unzip calls with archives built on the fly and checks what is
 * left on disk. Most cases call install(), send the request through booleanBound() and then
 * compare file contents and sorted name listings; the declared-size case calls ZipArchiver
 * directly and needs no host. Refusal cases take a listing first and expect the same one
 * afterwards, so a half-finished unpack counts as a failure as much as a wrong answer does. Limits
 * are set in config_ before install(), because that call is what hands them to the host.
 */
#include "DesktopHostFixture.h"
#include "platform/engine/base/Log.h"
#include "platform/host/desktop/ZipArchiver.h"
#include "platform/testing/TestArchives.h"

namespace host::desktoptest {
namespace {

using Entry = stage::harness::ZipEntry;

// The ASSERT leaves only this helper when writing fails; the calling test carries on, with the
// failure already recorded against the archive's path.
void writeArchive(const std::string& path, const std::vector<Entry>& entries) {
  ASSERT_TRUE(stage::harness::writeZip(path, entries)) << path;
}

// Gives paths relative to the folder, subfolders included, so a file unpacked one level too deep
// shows up as "lists/birds.xml" and not as "birds.xml". The sort is needed because directory
// iteration has no defined order and callers compare whole vectors.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct HostileCase {
  const char* label;
  std::vector<Entry> entries;
};

TEST_F(DesktopHostTest, HostileArchivesAreRefusedAndTheUserRootIsUntouched) {
  // 1 MiB and eight entries keep the set small: the 2 MiB bomb and the nine-entry list each break
  // just one of the two limits.
  config_.maxUnpackedBytes = 1024 * 1024;
  config_.maxEntries = 8;
  install();
  const fs::path user = config_.userRoot;
  // users.xml sits one level above the unzip folder, exactly where "../users.xml" would land.
  // "lists/../../users.xml" reaches the same file: the first ".." cancels "lists", the second
  // climbs out.
  writeWhole(user / "users.xml", "<users original/>");
  writeWhole(user / "unzip" / "keep.txt", "kept");

  const std::string bomb(2 * 1024 * 1024, '\0');
  std::vector<Entry> many;
  for (int i = 0; i < 9; ++i) many.push_back({"list" + std::to_string(i) + ".xml", "x"});
  // Apart from the last case, each list opens with a harmless good.xml. An unpacker that wrote
  // entries as it met them would leave that file behind and fail the listing check.
  const std::vector<HostileCase> cases = {
      {"parent step", {{"good.xml", "g"}, {"../users.xml", "<users evil/>"}}},
      {"nested parent step", {{"good.xml", "g"}, {"lists/../../users.xml", "evil"}}},
      {"absolute", {{"good.xml", "g"}, {"/tmp/users.xml", "evil"}}},
      {"drive letter", {{"good.xml", "g"}, {"C:\\users.xml", "evil"}}},
      {"link", {{"good.xml", "g"}, {"users.xml", "../users.xml", true}}},
      {"zip bomb", {{"good.xml", "g"}, {"zeros.bin", bomb}}},
      {"too many entries", many},
  };
  // Taken before hostile.zip exists, so the loop has to remove the archive before it compares
  // listings again.
  const auto before = namesIn(root_);
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.label);
    const std::string archive = root_ + "hostile.zip";
    writeArchive(archive, hostile.entries);
    EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {archive, (user / "unzip").string()}));
    EXPECT_EQ(readWhole(user / "users.xml"), "<users original/>");
    fs::remove(archive);
    EXPECT_EQ(namesIn(root_), before);
  }
}

// The full-sized hostile set against the host's own limits: each is refused
// before anything is written, and nothing lands beside the target folder.
TEST_F(DesktopHostTest, HostileSetIsRefusedWithTheDefaultLimits) {
  install();
  const fs::path user = config_.userRoot;
  writeWhole(user / "users.xml", "<users original/>");
  const fs::path target = user / "unzipped";
  writeWhole(target / "keep.txt", "kept");
  // The archives live beside the user root, not in it, so they never appear in the listings of
  // user that the loop compares.
  const fs::path made = fs::path(root_) / "archives";
  fs::create_directories(made);
  const auto hostile = stage::harness::writeHostileArchives(made.string() + "/");
  // Pins the size of the set: with an empty list the loop below would check nothing and the test
  // would still pass.
  ASSERT_EQ(hostile.size(), 8u);
  const auto before = namesIn(user);
  for (const auto& archive : hostile) {
    SCOPED_TRACE(archive.label);
    EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {archive.path, target.string()}));
    EXPECT_EQ(namesIn(user), before);
    EXPECT_EQ(readWhole(target / "keep.txt"), "kept");
    // Two steps up from user/unzipped is root_, which the listing of user does not cover, so an
    // escape that far needs its own check.
    EXPECT_FALSE(fs::exists(fs::path(root_) / "evil.txt"));
  }
  EXPECT_EQ(readWhole(user / "users.xml"), "<users original/>");
}

// ".." inside a name is no parent step: list titles ending in a full stop
// export as such names.
TEST_F(DesktopHostTest, NamesWithTwoDotsInsideUnpack) {
  install();
  const std::string archive = root_ + "lists.zip";
  // "lists/..." loses its folder and must come out as a file named "...", which is neither "." nor
  // "..".
  writeArchive(archive, {{"my..list.xml", "a"}, {"Mr..tvqen.xml", "b"}, {"lists/...", "c"}, {"x..", "d"}});
  const fs::path target = fs::path(config_.userRoot) / "unzipped";
  ASSERT_TRUE(booleanBound(methods::kUnzipFilePaths, {archive, target.string()}));
  // Byte order, as std::sort gives it: '.' comes before 'M', then 'm', then 'x'.
  EXPECT_EQ(namesIn(target), (std::vector<std::string>{"...", "Mr..tvqen.xml", "my..list.xml", "x.."}));
  EXPECT_EQ(readWhole(target / "Mr..tvqen.xml"), "b");
}

TEST_F(DesktopHostTest, ZipThenUnzipRoundTripsFilesByBaseName) {
  install();
  const fs::path csv = fs::path(config_.sharableRoot) / "csv";
  writeWhole(csv / "report.csv", "name,score\nAda,3\n");
  writeWhole(csv / "report.html", "<html>caf\xC3\xA9</html>");
  writeWhole(fs::path(config_.userRoot) / "lists" / "animals.en.xml", std::string(100000, 'a'));
  const std::string zipPath = config_.sharableRoot + "/export/report.zip";
  // The doubled separator makes an empty part between the second and third paths. It must be
  // skipped and not treated as a missing file, which would fail the whole request.
  const std::string paths = (csv / "report.csv").string() + "<||>" +
                            (csv / "report.html").string() + "<||>" + "<||>" + config_.userRoot +
                            "/lists/animals.en.xml";

  // The test creates neither the export folder nor the unzip folder, so both calls succeed only if
  // the host side makes them.
  ASSERT_TRUE(booleanBound(methods::kZipFilePaths, {paths, zipPath}));
  const std::string target = config_.userRoot + "/unzip";
  ASSERT_TRUE(booleanBound(methods::kUnzipFilePaths, {zipPath, target}));

  // The listing is sorted, so animals.en.xml comes first although it was zipped last. Bare names
  // also show that csv/ and lists/ were dropped.
  EXPECT_EQ(textOf(methods::kListFileAndDirectory, {target}),
            "animals.en.xml<||>report.csv<||>report.html");
  EXPECT_EQ(readWhole(fs::path(target) / "report.csv"), "name,score\nAda,3\n");
  EXPECT_EQ(readWhole(fs::path(target) / "report.html"), "<html>caf\xC3\xA9</html>");
  EXPECT_EQ(readWhole(fs::path(target) / "animals.en.xml"), std::string(100000, 'a'));
}

TEST_F(DesktopHostTest, UnzipIsFlatAndReplacesFilesOfTheSameName) {
  install();
  const std::string archive = root_ + "lists.zip";
  // The bare "lists/" entry must leave no folder behind, and "lists/birds.xml" must land as
  // birds.xml on top of the old copy.
  writeArchive(archive, {{"lists/", ""}, {"lists/birds.xml", "new birds"}, {"fish.xml", "fish"}});
  const fs::path target = fs::path(config_.userRoot) / "unzip";
  writeWhole(target / "birds.xml", "old birds");
  ASSERT_TRUE(booleanBound(methods::kUnzipFilePaths, {archive, target.string()}));
  EXPECT_EQ(namesIn(target), (std::vector<std::string>{"birds.xml", "fish.xml"}));
  EXPECT_EQ(readWhole(target / "birds.xml"), "new birds");
}

TEST_F(DesktopHostTest, ZipOfAMissingFileWritesNoArchive) {
  install();
  writeWhole(fs::path(root_) / "a.txt", "a");
  const std::string zipPath = root_ + "out.zip";
  // One of the two files exists, yet the request fails as a whole: a partial archive holding only
  // a.txt would be wrong too.
  EXPECT_FALSE(
      booleanBound(methods::kZipFilePaths, {root_ + "a.txt<||>" + root_ + "missing.txt", zipPath}));
  EXPECT_FALSE(booleanBound(methods::kZipFilePaths, {std::string(""), zipPath}));
  EXPECT_FALSE(fs::exists(zipPath));
  // Two unreadable sources: a plain text file that is no archive, then a zip path that was never
  // created.
  EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {root_ + "a.txt", root_ + "x"}));
  EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {zipPath, root_ + "x"}));
}

// An entry that unpacks to more than its header declares is stopped at the
// declared size, well inside the overall limit, stored or deflated.
TEST_F(DesktopHostTest, AnEntryLongerThanItsDeclaredSizeIsStoppedThere) {
  std::vector<std::string> logs;
  stage::setLogSink([&](const std::string& line) { logs.push_back(line); });
  const fs::path target = fs::path(root_) / "unzipped";
  writeWhole(target / "keep.txt", "kept");
  for (bool deflate : {false, true}) {
    SCOPED_TRACE(deflate ? "deflated" : "stored");
    logs.clear();
    const std::string archive = root_ + "lying.zip";
    // good.xml comes first and is valid, so the final listing also shows that files unpacked ahead
    // of the failing entry do not stay in the target.
    writeArchive(archive, {{"good.xml", "<quizzes/>"}, {"zeros.bin", std::string(2 * 1024 * 1024, '\0'), false, deflate}});
    // Only the declared size changes; the entry still holds 2 MiB, so reading passes 1000 bytes
    // long before the data ends.
    ASSERT_TRUE(stage::harness::declareSize(archive, "zeros.bin", 1000));
    EXPECT_FALSE(ZipArchiver::unzipFlat(archive, target.string()));
    // A false answer alone could come from some other refusal; the log line ties it to this entry
    // and this limit.
    const bool named = std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
      return line.find("zeros.bin holds more than its declared 1000 bytes") != std::string::npos;
    });
    EXPECT_TRUE(named);
    EXPECT_EQ(namesIn(target), std::vector<std::string>{"keep.txt"});
  }
  stage::setLogSink({});
}

}  // namespace
}  // namespace host::desktoptest
