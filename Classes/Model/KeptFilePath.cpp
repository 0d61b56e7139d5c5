/*
 * Compares path text: with root "/u/", "/u/a" passes and "/u/" itself fails on size.
 */
#include "Model/KeptFilePath.h"

#include "platform/engine/platform/FileUtils.h"

bool isKeptFilePath(const std::string& root, const std::string& path) {
  return !root.empty() && stage::FileUtils::isAbsolutePath(root) && path.size() > root.size() &&
         path.compare(0, root.size(), root) == 0;
}
