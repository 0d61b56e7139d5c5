// SpriteSheet packs named pictures into one texture and writes it with its
// frame list in the engine's sprite-sheet plist format (format 2: frame,
// offset, rotated, sourceColorRect, sourceSize; metadata with the texture
// file name and size).
//
//   art::SpriteSheet sheet;
//   sheet.add("a-115.png", picture);
//   sheet.addAlias("?-115.png", "__qqmark__-115.png");
//   sheet.write(folder, "letters-board");   // letters-board.png + .plist
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/image/RgbaImage.h"

namespace art {

class SpriteSheet {
 public:
  // Frames keep their pictures whole (no trimming, no rotation).
  void add(const std::string& frameName, const desktop::RgbaImage& picture);
  // A second name for a frame already added.
  void addAlias(const std::string& aliasName, const std::string& frameName);

  // Writes <folder>/<baseName>.png and <folder>/<baseName>.plist; false when
  // either file can not be written.
  bool write(const std::string& folder, const std::string& baseName, int maxWidth = 2048) const;

  size_t frameCount() const { return pictures_.size() + aliases_.size(); }

 private:
  std::vector<std::pair<std::string, desktop::RgbaImage>> pictures_;
  std::map<std::string, std::string> aliases_;
};

}  // namespace art
