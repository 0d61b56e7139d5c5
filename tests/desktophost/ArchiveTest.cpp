#include <sys/stat.h>
#include <zip.h>

#include "DesktopHostFixture.h"
#include "platform/host/desktop/ZipArchiver.h"

namespace host::desktoptest {
namespace {

struct Entry {
  std::string name;
  std::string content;
  bool link = false;
};

// Writes an archive with libzip; links get Unix link attributes.
void writeArchive(const std::string& path, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& entry : entries) {
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    ASSERT_NE(source, nullptr);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << entry.name;
    if (entry.link) {
      ASSERT_EQ(zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                                 ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16),
                0);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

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
  config_.maxUnpackedBytes = 1024 * 1024;
  config_.maxEntries = 8;
  install();
  const fs::path user = config_.userRoot;
  writeWhole(user / "users.xml", "<users original/>");
  writeWhole(user / "unzip" / "keep.txt", "kept");

  const std::string bomb(2 * 1024 * 1024, '\0');
  std::vector<Entry> many;
  for (int i = 0; i < 9; ++i) many.push_back({"list" + std::to_string(i) + ".xml", "x"});
  const std::vector<HostileCase> cases = {
      {"parent step", {{"good.xml", "g"}, {"../users.xml", "<users evil/>"}}},
      {"nested parent step", {{"good.xml", "g"}, {"lists/../../users.xml", "evil"}}},
      {"absolute", {{"good.xml", "g"}, {"/tmp/users.xml", "evil"}}},
      {"drive letter", {{"good.xml", "g"}, {"C:\\users.xml", "evil"}}},
      {"link", {{"good.xml", "g"}, {"users.xml", "../users.xml", true}}},
      {"zip bomb", {{"good.xml", "g"}, {"zeros.bin", bomb}}},
      {"too many entries", many},
  };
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

TEST_F(DesktopHostTest, ZipThenUnzipRoundTripsFilesByBaseName) {
  install();
  const fs::path csv = fs::path(config_.sharableRoot) / "csv";
  writeWhole(csv / "report.csv", "name,score\nAda,3\n");
  writeWhole(csv / "report.html", "<html>caf\xC3\xA9</html>");
  writeWhole(fs::path(config_.userRoot) / "lists" / "animals.en.xml", std::string(100000, 'a'));
  const std::string zipPath = config_.sharableRoot + "/export/report.zip";
  const std::string paths = (csv / "report.csv").string() + "<||>" +
                            (csv / "report.html").string() + "<||>" + "<||>" + config_.userRoot +
                            "/lists/animals.en.xml";

  ASSERT_TRUE(booleanBound(methods::kZipFilePaths, {paths, zipPath}));
  const std::string target = config_.userRoot + "/unzip";
  ASSERT_TRUE(booleanBound(methods::kUnzipFilePaths, {zipPath, target}));

  EXPECT_EQ(textOf(methods::kListFileAndDirectory, {target}),
            "animals.en.xml<||>report.csv<||>report.html");
  EXPECT_EQ(readWhole(fs::path(target) / "report.csv"), "name,score\nAda,3\n");
  EXPECT_EQ(readWhole(fs::path(target) / "report.html"), "<html>caf\xC3\xA9</html>");
  EXPECT_EQ(readWhole(fs::path(target) / "animals.en.xml"), std::string(100000, 'a'));
}

TEST_F(DesktopHostTest, UnzipIsFlatAndReplacesFilesOfTheSameName) {
  install();
  const std::string archive = root_ + "lists.zip";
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
  EXPECT_FALSE(
      booleanBound(methods::kZipFilePaths, {root_ + "a.txt<||>" + root_ + "missing.txt", zipPath}));
  EXPECT_FALSE(booleanBound(methods::kZipFilePaths, {std::string(""), zipPath}));
  EXPECT_FALSE(fs::exists(zipPath));
  EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {root_ + "a.txt", root_ + "x"}));
  EXPECT_FALSE(booleanBound(methods::kUnzipFilePaths, {zipPath, root_ + "x"}));
}

}  // namespace
}  // namespace host::desktoptest
