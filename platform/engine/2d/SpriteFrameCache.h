// SpriteFrameCache holds the frames of the sprite sheets loaded so far, by
// frame name.
//
// A sheet is a plist in the engine's format:
//   frames   - a dictionary of frame name to frame description, in one of the
//              formats 0 to 3 (metadata/format):
//              0: x, y, width, height, offsetX, offsetY, originalWidth, originalHeight
//              1, 2: frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}",
//                 rotated (format 2 only)
//              3: textureRect, spriteOffset, spriteSourceSize, textureRotated,
//                 aliases (more names for the frame)
//   metadata - format and textureFileName (beside the plist; when missing,
//              the plist's name with ".png").
// All values are in pixels of the sheet's picture.
#pragma once

#include <set>
#include <string>

#include "platform/engine/2d/SpriteFrame.h"
#include "platform/engine/base/Map.h"

namespace stage {

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Loads every frame of a sheet (a sheet loaded before is not read again);
  // false when the plist or its picture is missing.
  bool addSpriteFramesWithFile(const std::string& plist);
  // The same with the picture given.
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  // Null for an unknown name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool addFrames(const std::string& plistPath, const std::string& textureFile);

  Map<std::string, SpriteFrame*> frames_;
  std::set<std::string> loadedFiles_;
};

// "{x,y}" and "{{x,y},{w,h}}" as the sheets write them; zero when malformed.
Vec2 vec2FromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace stage
