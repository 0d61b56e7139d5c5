// AppHelper: the resource search paths of a resolution folder.
#pragma once

#include <string>
#include <vector>

class AppHelper {
 public:
  AppHelper() = delete;

  // The twelve search paths, in lookup order, for "sd", "ipad" or "ipadhd".
  static std::vector<std::string> resolutionPaths(const std::string& folder);
  // Replaces the engine's search paths by resolutionPaths(folder).
  static void loadResolutionPaths(const std::string& folder);
};
