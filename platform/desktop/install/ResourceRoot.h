// ResourceRoot: where the desktop program reads its resources from, found
// from the program's own location.
//
// The program its build left in place reads the build folder's assets; any
// other copy is an installed one and reads the resources installed beside it
// (<prefix>/share/talkboard/ for <prefix>/bin/talkboard), never the build
// folder, which may be gone or belong to another version.
//
//   desktop::ResourceRoot root = desktop::findResourceRoot();
//   if (!root.found) { log(root.error); return 1; }
//   FileUtils::getInstance()->setResourceRoot(root.path);
#pragma once

#include <string>

namespace desktop {

struct ResourceRoot {
  std::string path;   // ends with "/"
  bool found = false; // the folder exists
  std::string error;  // why it was not found
};

// The rule, on given folders: `programFolder` is where the running program
// lies, `buildProgramFolder` where the build put it, `buildResources` the
// build's assets and `installedRelative` the resources' place relative to an
// installed program's folder.
ResourceRoot resourceRootFor(const std::string& programFolder, const std::string& buildProgramFolder,
                             const std::string& buildResources, const std::string& installedRelative);

// The rule for the running program (its folder as SDL reports it), with the
// build's folders and the install layout this program was built with.
ResourceRoot findResourceRoot();

}  // namespace desktop
