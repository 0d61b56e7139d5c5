/*
 * Checks how files are found through search paths and that writes are all or nothing. The fixture
 * points the shared FileUtils at a res/ folder below the harness's writable path and puts the old
 * settings back afterwards. The write tests force a failure in different ways, by folder
 * permissions, a file size limit or a folder in the target's place, and then look at both the old
 * content and the folder listing, since a stray temporary file counts as a failure too. The last
 * group covers names and removal of temporaries left by processes that have died.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/platform/AtomicFile.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

using namespace stage;

namespace {

// FileUtils is a single shared instance, so its root and search paths are saved before they are
// changed and restored in TearDown; otherwise later tests would search this test's folder. The
// harness is a member, so it exists before SetUp and until after TearDown.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine_.writablePath() + "res/";
    files_ = FileUtils::getInstance();
    savedRoot_ = files_->getResourceRoot();
    savedPaths_ = files_->getOriginalSearchPaths();
    files_->setResourceRoot(root_);
  }
  void TearDown() override {
    files_->setResourceRoot(savedRoot_);
    files_->setSearchPaths(savedPaths_);
  }
  void put(const std::string& relative, const std::string& content) {
    // The parent folders are made first, so a test can name a nested file directly. A failed
    // ASSERT below leaves this helper alone, and the calling test goes on.
    std::filesystem::create_directories(std::filesystem::path(root_ + relative).parent_path());
    ASSERT_TRUE(files_->writeStringToFile(content, root_ + relative));
  }

  harness::EngineHarness engine_;
  FileUtils* files_ = nullptr;
  std::string root_;
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
  put("ipadhd/ui/button.png", "hd");
  put("ipad/ui/button.png", "ipad");
  put("ui/button.png", "root");
  put("ipad/only-ipad.txt", "ipad only");

  files_->setSearchPaths({"ipadhd", "ipad", ""});
  EXPECT_EQ(files_->fullPathForFilename("ui/button.png"), root_ + "ipadhd/ui/button.png");
  // The file is not in ipadhd, so the search falls through to the second path.
  EXPECT_EQ(files_->getStringFromFile("only-ipad.txt"), "ipad only");

  // The same name was just found in ipadhd; the new order must win over that earlier result.
  files_->setSearchPaths({"ipad", "ipadhd"});
  EXPECT_EQ(files_->getStringFromFile("ui/button.png"), "ipad");
  // The resource root is always searched last.
  files_->setSearchPaths({"sd"});
  EXPECT_EQ(files_->getStringFromFile("ui/button.png"), "root");
}

TEST_F(FileUtilsTest, MissingFileGivesEmptyAnswers) {
  EXPECT_EQ(files_->fullPathForFilename("nothing/here.png"), "");
  EXPECT_EQ(files_->fullPathForFilename(""), "");
  EXPECT_FALSE(files_->isFileExist("nothing/here.png"));
  EXPECT_EQ(files_->getStringFromFile("nothing/here.png"), "");
  EXPECT_TRUE(files_->getDataFromFile("nothing/here.png").empty());
}

TEST_F(FileUtilsTest, AbsolutePathIsUsedUnchanged) {
  const std::string absolute = engine_.writablePath() + "elsewhere.txt";
  // The file does not exist yet, so an absolute path is returned without a check that it is there.
  EXPECT_EQ(files_->fullPathForFilename(absolute), absolute);
  ASSERT_TRUE(files_->writeStringToFile("x", absolute));
  EXPECT_TRUE(files_->isFileExist(absolute));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlash) {
  const std::string path = files_->getWritablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), '/');
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFileWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  const std::string dir = engine_.writablePath() + "locked/";
  ASSERT_TRUE(files_->createDirectory(dir));
  ASSERT_TRUE(files_->writeStringToFile("old content", dir + "users.xml"));
  // Without write permission on the folder no name can be created or replaced in it, though
  // users.xml itself stays writable. Writing straight into the old file would therefore succeed
  // and be caught by the checks below.
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);

  EXPECT_FALSE(files_->writeStringToFile("new content", dir + "users.xml"));
  EXPECT_EQ(files_->getStringFromFile(dir + "users.xml"), "old content");
  EXPECT_EQ(files_->listFiles(dir), std::vector<std::string>{"users.xml"});
  ::chmod(dir.c_str(), 0755);
}

// A disk that fills up half-way through the write, for root too.
TEST_F(FileUtilsTest, WriteCutShortKeepsTheOldFileWhole) {
  const std::string path = engine_.writablePath() + "users.xml";
  ASSERT_TRUE(files_->writeStringToFile("old content", path));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write call returns an error instead, which is the failure wanted here.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // 64 bytes is far below the 4096 to be written, so the write stops part-way. The hard limit is
  // left alone, so the soft one can be raised again without privileges.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is stored and checked after the limit is lifted, because the limit holds for
  // whatever file this process writes, test output included.
  const bool written = files_->writeStringToFile(std::string(4096, 'x'), path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(files_->getStringFromFile(path), "old content");
  EXPECT_EQ(files_->listFiles(engine_.writablePath()), std::vector<std::string>{"users.xml"});
}

TEST_F(FileUtilsTest, WriteOverAFolderFailsAndLeavesNoTemporaryFile) {
  // Renaming a file over a non-empty folder fails even for root.
  const std::string dir = engine_.writablePath() + "target/";
  // The inner folder makes target non-empty, which is what lets the rename fail.
  ASSERT_TRUE(files_->createDirectory(dir + "inside"));
  EXPECT_FALSE(writeFileAtomically(engine_.writablePath() + "target", "bytes"));
  EXPECT_TRUE(files_->isDirectoryExist(dir + "inside"));
  for (const std::string& name : files_->listFiles(engine_.writablePath())) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

// Unlike writeFileAtomically, this call refuses a path that is already taken and leaves its
// content as it was. It also fails on a missing parent folder, which it does not create, and on an
// empty path. The listing at the end shows that the refused writes leave no temporary behind.
TEST_F(FileUtilsTest, ANewFileIsNeverWrittenOverAnExistingOne) {
  const std::string path = engine_.writablePath() + "name copy.xml";
  EXPECT_TRUE(writeNewFileAtomically(path, "first"));
  EXPECT_EQ(files_->getStringFromFile(path), "first");
  EXPECT_FALSE(writeNewFileAtomically(path, "second"));
  EXPECT_EQ(files_->getStringFromFile(path), "first");
  EXPECT_FALSE(writeNewFileAtomically(engine_.writablePath() + "no/such/folder/file", "x"));
  EXPECT_FALSE(writeNewFileAtomically("", "x"));
  for (const std::string& name : files_->listFiles(engine_.writablePath())) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

// A leftover is a non-empty name followed by .tmp-, digits, a dash and digits, with nothing after
// them. In a.tmp-1-2.tmp-3-4 the last suffix decides, while .tmp-12-3 has no name in front and
// notes.tmp-12-3.txt goes on after the digits.
TEST(AtomicFileTest, KnowsItsOwnTemporaryNames) {
  const struct {
    const char* name;
    bool leftover;
  } cases[] = {
      {"users.xml.tmp-4242-0", true},     {"reports3.xml.tmp-1-17", true},
      {"a.tmp-1-2.tmp-3-4", true},        {"users.xml", false},
      {".tmp-12-3", false},               {"users.xml.tmp-", false},
      {"users.xml.tmp-12", false},        {"users.xml.tmp-12-", false},
      {"users.xml.tmp-x-3", false},       {"notes.tmp-12-3.txt", false},
      {"import-repair.tmp.xml", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isAtomicWriteLeftover(c.name), c.leftover) << c.name;
}

// What a crash between the temporary write and the rename leaves is swept;
// kept files, other files and the temporaries of a write still running stay.
TEST_F(FileUtilsTest, LeftoversOfDeadWritersAreRemoved) {
  // The child exits at once to provide the id of a process that has ended. It has to be waited
  // for, since an unreaped child still holds its id and would look alive. _exit keeps the child
  // from running the parent's exit handlers.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const std::string gone = ".tmp-" + std::to_string(dead) + "-0";
  // This test's own id belongs to a live process, so the file stands for a write still in
  // progress.
  const std::string running = ".tmp-" + std::to_string(::getpid()) + "-0";
  const std::string dir = engine_.writablePath();
  ASSERT_TRUE(files_->createDirectory(dir + "lists"));
  for (const std::string& name : {std::string("users.xml"), "users.xml" + gone, "lists/lists.xml" + gone,
                                  "reports0.xml" + running, std::string("notes.tmp-1-1.txt")}) {
    ASSERT_TRUE(writeFileAtomically(dir + name, "kept " + name));
  }
  // The link has a leftover's name and points at a file that must be kept.
  std::filesystem::create_symlink(dir + "users.xml", dir + "link.xml" + gone);

  EXPECT_EQ(removeAtomicWriteLeftovers(dir, false), 1);  // a link is no leftover, whatever its name
  EXPECT_TRUE(files_->isFileExist(dir + "lists/lists.xml" + gone));
  // The first call stayed in the top folder and left the one in lists/ alone; passing true goes
  // into subfolders and finds it.
  EXPECT_EQ(removeAtomicWriteLeftovers(dir, true), 1);
  EXPECT_FALSE(files_->isFileExist(dir + "users.xml" + gone));
  EXPECT_FALSE(files_->isFileExist(dir + "lists/lists.xml" + gone));
  EXPECT_EQ(files_->getStringFromFile(dir + "users.xml"), "kept users.xml");
  EXPECT_TRUE(files_->isFileExist(dir + "reports0.xml" + running));
  EXPECT_TRUE(files_->isFileExist(dir + "notes.tmp-1-1.txt"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "link.xml" + gone));
}

TEST_F(FileUtilsTest, ReplacesExistingFile) {
  const std::string path = engine_.writablePath() + "a.txt";
  // The first text is the longer one, so a replacement that failed to shorten the file would leave
  // a tail.
  ASSERT_TRUE(files_->writeStringToFile("first, longer text", path));
  ASSERT_TRUE(files_->writeStringToFile("second", path));
  EXPECT_EQ(files_->getStringFromFile(path), "second");
}

}  // namespace
