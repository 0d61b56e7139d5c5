/*
 * Checks how the resource folder is chosen from the folder the program runs in. When that is the
 * build's program folder, the build's assets are used; otherwise the relative path is applied to
 * the program's own folder. The result carries a path, a found flag and an error text, and the
 * tests compare all three against a small folder tree made afresh for each test.
 */
#include "platform/desktop/install/ResourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/EngineHarness.h"

namespace {

namespace fs = std::filesystem;

// A build folder and an installed prefix side by side.
class ResourceRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only empty folders are made, so a root counts as found by its folder alone. "bare" gets a
    // bin but no share, which makes it the copy without resources.
    for (const char* folder : {"build/platform/desktop", "build/assets", "prefix/bin", "prefix/share/talkboard",
                               "bare/bin"}) {
      fs::create_directories(root_ + folder);
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  // Paths are appended straight to this string, so it has to end with a slash.
  std::string root_ = stage::harness::makeTempDirectory("resource-root");
};

TEST_F(ResourceRootTest, TheBuildsProgramReadsTheBuildAndAnyOtherCopyItsOwnPrefix) {
  struct Case {
    const char* program;
    const char* expected;  // under root_, ends with "/"
  };
  // Has no trailing slash, while the cases come with one, without one and with a ".." inside:
  // folders must match as places, not as text.
  const std::string build = root_ + "build/platform/desktop";
  for (const Case& c : {Case{"build/platform/desktop/", "build/assets/"},
                        Case{"build/platform/desktop", "build/assets/"},
                        Case{"build/platform/../platform/desktop/", "build/assets/"},
                        Case{"prefix/bin/", "prefix/share/talkboard/"},
                        Case{"prefix/bin", "prefix/share/talkboard/"}}) {
    SCOPED_TRACE(c.program);
    const desktop::ResourceRoot found =
        desktop::resourceRootFor(root_ + c.program, build, root_ + "build/assets", "../share/talkboard");
    EXPECT_TRUE(found.found) << found.error;
    EXPECT_EQ(found.path, root_ + c.expected);
  }
}

TEST_F(ResourceRootTest, ACopyWithoutInstalledResourcesNeverFallsBackToTheBuild) {
  const desktop::ResourceRoot found = desktop::resourceRootFor(
      root_ + "bare/bin/", root_ + "build/platform/desktop", root_ + "build/assets", "../share/talkboard");
  EXPECT_FALSE(found.found);
  // The path is filled in even when nothing is there: "../share/talkboard" from bare/bin/ gives
  // bare/share/talkboard/, and the error names it.
  EXPECT_EQ(found.path, root_ + "bare/share/talkboard/");
  EXPECT_NE(found.error.find(found.path), std::string::npos);

  // An empty program folder stands for an unknown location; it too ends in an error rather than in
  // the build's assets.
  const desktop::ResourceRoot unknown =
      desktop::resourceRootFor("", root_ + "build/platform/desktop", root_ + "build/assets", "../share/talkboard");
  EXPECT_FALSE(unknown.found);
  EXPECT_FALSE(unknown.error.empty());
}

TEST_F(ResourceRootTest, AProgramReachedThroughALinkIsWhereTheLinkPoints) {
  // The link's own parent has no share folder, so the build's assets can only be found by
  // resolving the link first.
  fs::create_directory_symlink(root_ + "build/platform/desktop", root_ + "linked");
  const desktop::ResourceRoot found = desktop::resourceRootFor(
      root_ + "linked/", root_ + "build/platform/desktop", root_ + "build/assets", "../share/talkboard");
  EXPECT_EQ(found.path, root_ + "build/assets/");
}

}  // namespace
