/*
 * Runs isKeptFilePath over a table of root and path pairs and checks that a path is kept when it
 * lies below an absolute root.
 */
#include <gtest/gtest.h>

#include "Model/KeptFilePath.h"

namespace {

TEST(KeptFilePathTest, OnlyPathsStrictlyInsideAKnownAbsoluteRoot) {
  struct Case {
    const char* root;
    const char* path;
    bool kept;
  };
  // The last path is a cut-off piece of its root, so comparing just the shorter length would
  // wrongly keep it.
  const Case cases[] = {
      {"/data/user/", "/data/user/lists.xml", true},
      {"/data/user/", "/data/user/voices/v1/dico", true},
      {"", "lists.xml", false},                      // root not known yet
      {"data/user/", "data/user/lists.xml", false},  // relative root
      {"/data/user/", "/data/user/", false},         // the root itself
      {"/data/user/", "/data/other/lists.xml", false},
      {"/data/user/", "/data/use", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isKeptFilePath(c.root, c.path), c.kept) << c.root << " | " << c.path;
  }
}

}  // namespace
