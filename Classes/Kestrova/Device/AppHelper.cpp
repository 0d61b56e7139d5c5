/*
 * Builds the engine's resource search list from a resolution folder and the app's short type, and
 * installs it.
 */
#include "Kestrova/Device/AppHelper.h"

#include "App/AppMapper.h"
#include "platform/engine/platform/FileUtils.h"

std::vector<std::string> AppHelper::resolutionPaths(const std::string& folder) {
  // Order decides which file wins: a name present in "base" hides the same name under "res/ipad",
  // and the folders named after this value come last.
  const std::string language = AppMapper::appShortType();
  return {
      "base",
      "base/particle",
      "vqbase",
      "vqres/" + folder,
      "vqres/" + folder + "/fnt",
      "res/" + folder,
      "res/" + folder + "/packer",
      "res/" + folder + "/numbers",
      "res/" + folder + "/subs",
      "res/" + folder + "/punctu",
      language,
      language + "-res/" + folder,
  };
}

void AppHelper::loadResolutionPaths(const std::string& folder) {
  stage::FileUtils::getInstance()->setSearchPaths(resolutionPaths(folder));
}
