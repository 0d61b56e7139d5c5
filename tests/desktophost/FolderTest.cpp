/*
 * Checks the host's folder services on real files: listing, creating, clearing, deleting,
 * measuring free space and tidying the temporary folder at start. Most tests lay out a small tree
 * with writeWhole(), call the host by method id and then look at the disk directly, so a true
 * answer without its effect is caught. Those that create, clear or delete also try paths that
 * leave the permitted roots by "..", by an absolute name or through a symbolic link, and confirm
 * that what lies outside survives.
 */
#include <unistd.h>

#include "DesktopHostFixture.h"
#include "platform/engine/base/Log.h"

namespace host::desktoptest {
namespace {

TEST_F(DesktopHostTest, ListingsGiveSortedBareNamesJoinedBySeparator) {
  install();
  const fs::path folder = fs::path(config_.userRoot) / "voice";
  // Written in reverse order so that a listing in order of creation would not pass as sorted.
  writeWhole(folder / "b.ini", "");
  writeWhole(folder / "a.dat", "");
  fs::create_directories(folder / "NLP");
  fs::create_directories(fs::path(config_.userRoot) / "empty");
  struct Case {
    std::string path;
    std::string files, folders, both;
  };
  // A missing folder, an empty one, a plain file and an empty path all answer "", so a caller
  // can't tell them apart from the listing; kFileExists is the call that does. In the combined
  // column NLP leads, which fits both folders-first and plain byte order, as 'N' sorts before 'a'.
  const std::vector<Case> cases = {
      {folder.string(), "a.dat<||>b.ini", "NLP", "NLP<||>a.dat<||>b.ini"},
      {folder.string() + "/", "a.dat<||>b.ini", "NLP", "NLP<||>a.dat<||>b.ini"},
      {(folder / "b.ini").string(), "", "", ""},  // a plain file lists as empty
      {config_.userRoot + "/empty", "", "", ""},
      {config_.userRoot + "/missing", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(textOf(methods::kListFiles, {c.path}), c.files);
    EXPECT_EQ(textOf(methods::kListDirectory, {c.path}), c.folders);
    EXPECT_EQ(textOf(methods::kListFileAndDirectory, {c.path}), c.both);
  }
  EXPECT_TRUE(boolean(methods::kFileExists, {(folder / "NLP").string()}));
  EXPECT_TRUE(boolean(methods::kFileExists, {(folder / "a.dat").string()}));
  EXPECT_FALSE(boolean(methods::kFileExists, {config_.userRoot + "/missing"}));
}

// Listings are joined by "<||>", so a file named "a<||>b" would be split by the reader into "a"
// and "b", two files that don't exist. Leaving it out keeps the joined text unambiguous.
TEST_F(DesktopHostTest, ListingsLeaveOutHiddenEntriesAndNamesHoldingTheSeparator) {
  install();
  const fs::path folder = fs::path(config_.userRoot) / "browse";
  writeWhole(folder / ".hidden", "");
  writeWhole(folder / "seen.txt", "");
  writeWhole(folder / "a<||>b", "");
  fs::create_directories(folder / ".config");
  fs::create_directories(folder / "Lists");
  EXPECT_EQ(textOf(methods::kListFileAndDirectory, {folder.string()}), "Lists<||>seen.txt");
  EXPECT_EQ(textOf(methods::kListFiles, {folder.string()}), "seen.txt");
  EXPECT_EQ(textOf(methods::kListDirectory, {folder.string()}), "Lists");
}

TEST_F(DesktopHostTest, AFolderThatCanNotBeReadListsAsEmptyAndLogsOnce) {
  // Root ignores permission bits, so the folder would list normally and the test would fail for no
  // fault of the host.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  install();
  const fs::path folder = fs::path(config_.userRoot) / "locked";
  writeWhole(folder / "inside.txt", "");
  // Locked only after inside.txt is written, since nothing can be created in the folder from here
  // on.
  fs::permissions(folder, fs::perms::none);
  std::vector<std::string> logs;
  stage::setLogSink([&logs](const std::string& line) { logs.push_back(line); });
  const std::string listed = textOf(methods::kListFileAndDirectory, {folder.string()});
  stage::setLogSink({});
  // Access comes back before anything is checked, so the tree can be removed afterwards whatever
  // the outcome.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(listed, "");
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(DesktopHostTest, SubFoldersAreCreatedOnlyUnderTheirRoot) {
  install();
  EXPECT_TRUE(booleanBound(methods::kCreateSubFolders,
                           {config_.sharableRoot, std::string("export"), int64_t{0}}));
  EXPECT_TRUE(fs::is_directory(config_.sharableRoot + "/export"));
  // Asking again for an existing folder counts as success, so callers need not check first.
  EXPECT_TRUE(booleanBound(methods::kCreateSubFolders,  // already there
                           {config_.sharableRoot, std::string("export"), int64_t{0}}));
  // "a/../../escape" starts with an innocent name, but "a/.." cancels out and the next ".." climbs
  // above the user root. Like "../escape", it would end up as root_/escape, the path checked after
  // the loop.
  for (const std::string name : {"../escape", "/tmp/escape", "a/../../escape"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(booleanBound(methods::kCreateSubFolders, {config_.userRoot, name, int64_t{0}}));
  }
  EXPECT_FALSE(fs::exists(root_ + "escape"));
}

TEST_F(DesktopHostTest, ClearingEmptiesTheFolderKeepsItAndFollowsNoLink) {
  install();
  const fs::path outside = fs::path(root_) / "outside";
  writeWhole(outside / "precious.txt", "precious");
  const fs::path import = fs::path(config_.sharableRoot) / "import";
  writeWhole(import / "list.xml", "x");
  writeWhole(import / "sub" / "deep.xml", "y");
  // The link sits in the folder to be cleared and points at outside. Clearing has to remove the
  // link itself, or the folder would not be empty, without deleting through it.
  fs::create_directory_symlink(outside, import / "link");

  EXPECT_TRUE(booleanBound(methods::kClearDirectory, {import.string(), int64_t{0}}));
  EXPECT_TRUE(fs::is_directory(import));
  EXPECT_TRUE(fs::is_empty(import));
  EXPECT_EQ(readWhole(outside / "precious.txt"), "precious");

  // outside shares root_ with the host's folders but lies under none of them, so clearing it is
  // refused.
  EXPECT_FALSE(booleanBound(methods::kClearDirectory, {outside.string(), int64_t{0}}));
  EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

TEST_F(DesktopHostTest, DeletionOutsideTheAppsRootsIsRefused) {
  install();
  const fs::path outside = fs::path(root_) / "outside";
  writeWhole(outside / "precious.txt", "precious");
  fs::create_directory_symlink(outside, fs::path(config_.userRoot) / "linked");
  // "/../outside" and "/linked" both begin with the user root as text, so a plain prefix
  // comparison would accept them; they have to be resolved first. The roots themselves are refused
  // as well, although things inside them may go.
  const std::vector<std::string> refused = {
      outside.string(),
      config_.userRoot + "/../outside",
      config_.userRoot + "/linked",
      config_.userRoot,  // a root itself
      config_.sharableRoot,
      "/",
      "",
  };
  for (const auto& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(boolean(methods::kForceDeleteFullDirectory, {path}));
    // For the two roots this names a file that isn't there, so it is the folder call above that
    // tests the rule about roots.
    EXPECT_FALSE(booleanBound(methods::kDeleteFile, {path + "/precious.txt"}));
  }
  EXPECT_EQ(readWhole(outside / "precious.txt"), "precious");
  EXPECT_TRUE(fs::is_directory(config_.userRoot));

  // The counterpart to the refusals: a folder well inside the user root does go, contents and all,
  // and its parent stays.
  const fs::path voice = fs::path(config_.userRoot) / "tts" / "voice" / "150";
  writeWhole(voice / "NLP" / "data.bin", "old voice");
  EXPECT_TRUE(boolean(methods::kForceDeleteFullDirectory, {voice.string()}));
  EXPECT_FALSE(fs::exists(voice));
  EXPECT_TRUE(fs::is_directory(voice.parent_path()));

  writeWhole(fs::path(config_.temporaryFolder) / "record.3gp", "r");
  EXPECT_TRUE(booleanBound(methods::kDeleteFile, {config_.temporaryFolder + "/record.3gp"}));
}

TEST_F(DesktopHostTest, FreeMegabytesAreMeasuredOnTheNearestExistingFolder) {
  install();
  int64_t free = asInteger(call(methods::kMegaFreeOnStorage, {config_.userRoot}));
  EXPECT_GT(free, 0);
  // Neither "not" nor "yet" exists, and asking the file system about a missing path fails, so the
  // answer has to come from the user root above them. Being above zero also means the disk must
  // have some megabytes free.
  EXPECT_GT(asInteger(call(methods::kMegaFreeOnStorage, {config_.userRoot + "/not/yet"})), 0);
}

// The host owns its temporary folder: what a recording cut short by a crash
// left there goes when the host starts; finished recordings stay.
TEST_F(DesktopHostTest, StartRemovesRecordingsACrashCutShort) {
  const fs::path temporary = config_.temporaryFolder;
  // All four files are laid down before install(), because the tidying happens as the host starts.
  // The nested one ends in .part too, so its survival shows that subfolders are not searched.
  writeWhole(temporary / "tmpSound.3gp", "finished");
  writeWhole(temporary / "tmpSound.3gp.part", "half");
  writeWhole(temporary / "tmpSound.3gp.tmp-999999999-0", "half");
  writeWhole(temporary / "nested" / "other.part", "not ours");
  install();
  EXPECT_EQ(readWhole(temporary / "tmpSound.3gp"), "finished");
  EXPECT_FALSE(fs::exists(temporary / "tmpSound.3gp.part"));
  EXPECT_FALSE(fs::exists(temporary / "tmpSound.3gp.tmp-999999999-0"));
  EXPECT_TRUE(fs::exists(temporary / "nested" / "other.part"));
}

}  // namespace
}  // namespace host::desktoptest
