/*
 * Decides which resource folder the program reads by comparing where it runs with where the build
 * put it. findResourceRoot gathers the real folders and resourceRootFor applies the rule to them,
 * touching the disk only to resolve links and to test that the chosen folder exists.
 */
#include "platform/desktop/install/ResourceRoot.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

namespace fs = std::filesystem;

// The same folder however it is spelled (links, "..", a trailing "/").
bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  // weakly_canonical accepts paths that do not exist, so a deleted build folder simply compares as
  // different.
  const fs::path ca = fs::weakly_canonical(a, ec1), cb = fs::weakly_canonical(b, ec2);
  if (ec1 || ec2) return false;
  // Appending an empty part ends both paths with a slash, so "/a/bin" and "/a/bin/" are equal.
  return (ca / "").lexically_normal() == (cb / "").lexically_normal();
}

std::string asFolder(const fs::path& path) {
  std::string text = path.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

ResourceRoot resourceRootFor(const std::string& programFolder, const std::string& buildProgramFolder,
                             const std::string& buildResources, const std::string& installedRelative) {
  ResourceRoot root;
  if (!programFolder.empty() && sameFolder(programFolder, buildProgramFolder)) {
    root.path = asFolder(buildResources);
  } else if (!programFolder.empty()) {
    root.path = asFolder(fs::path(programFolder) / installedRelative);
  } else {
    root.error = "the program's own folder is unknown";
    return root;
  }
  std::error_code ec;
  root.found = fs::is_directory(root.path, ec);
  // The path stays filled in on failure, so the caller can still see where the search went.
  if (!root.found) root.error = "no resources in " + root.path;
  return root;
}

ResourceRoot findResourceRoot() {
  std::string programFolder;
  // SDL may answer null; the folder then stays empty and resourceRootFor reports it as unknown.
  if (char* base = SDL_GetBasePath()) {
    programFolder = base;
    SDL_free(base);
  }
  return resourceRootFor(programFolder, TB_BUILD_PROGRAM_DIR, TB_RESOURCES_DIR, TB_INSTALLED_RESOURCES);
}

}  // namespace desktop
