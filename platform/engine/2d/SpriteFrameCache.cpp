/*
 * Turns sprite sheets into named frames. A request resolves the plist to its full path, stops
 * there if that path was loaded before, and otherwise reads the sheet, finds its picture and makes
 * one SpriteFrame per entry, whatever the format. Lookups then go by frame name alone, so all
 * sheets share one set of names. The small readers at the top give zero, false or empty text for a
 * missing key, which lets incomplete entries pass through.
 */
#include "platform/engine/2d/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

namespace {
// The numbers of a "{..}" text in order, ignoring the braces.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> numbers;
  const char* p = text.c_str();
  while (*p) {
    // A number may start with a sign, a point or a digit; everything else is skipped, so
    // "{{2,3},{10,20}}" gives 2, 3, 10, 20.
    if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
      char* end = nullptr;
      const float value = std::strtof(p, &end);
      // A lone sign or point is no number and strtof does not advance, so step over it by hand or
      // the loop would never end.
      if (end == p) {
        ++p;
        continue;
      }
      numbers.push_back(value);
      p = end;
    } else {
      ++p;
    }
  }
  return numbers;
}

float number(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? 0.f : it->second.asFloat();
}

int wholeNumber(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second.asInt();
}

std::string text(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second.asString();
}

bool flag(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it != map.end() && it->second.asBool();
}

std::string folderOf(const std::string& path) {
  // The slash is kept so that a file name can be appended directly: "ui/hero.plist" gives "ui/",
  // and a bare name gives an empty folder.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

Vec2 vec2FromString(const std::string& value) {
  const auto n = numbersIn(value);
  // Exactly two numbers are required; "{5}" or "{1,2,3}" gives zero rather than a partial value.
  return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeFromString(const std::string& value) {
  const auto n = numbersIn(value);
  return n.size() == 2 ? Size(n[0], n[1]) : Size::ZERO;
}

Rect rectFromString(const std::string& value) {
  const auto n = numbersIn(value);
  return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
  // Made on the first call and kept until the program ends.
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  const std::string plistPath = FileUtils::getInstance()->fullPathForFilename(plist);
  if (plistPath.empty()) {
    log("SpriteFrameCache: sheet >%s< not found", plist.c_str());
    return false;
  }
  // The full path is the key, so two spellings that resolve to the same file count as one sheet.
  // The picture is not part of the key: asking again with another textureFile changes nothing.
  if (loadedFiles_.count(plistPath)) return true;
  if (!addFrames(plistPath, textureFile)) return false;
  // Recorded only after success, so a sheet that failed can be tried again later.
  loadedFiles_.insert(plistPath);
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  const std::string plistPath = FileUtils::getInstance()->fullPathForFilename(plist);
  return !plistPath.empty() && loadedFiles_.count(plistPath) > 0;
}

bool SpriteFrameCache::addFrames(const std::string& plistPath, const std::string& textureFile) {
  const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plistPath);
  auto framesIt = sheet.find("frames");
  if (framesIt == sheet.end() || framesIt->second.getType() != Value::Type::MAP) {
    log("SpriteFrameCache: >%s< has no frames", plistPath.c_str());
    return false;
  }
  ValueMap metadata;
  if (auto it = sheet.find("metadata"); it != sheet.end()) metadata = it->second.asValueMap();
  // A sheet without metadata, or without this key, is read as format 0.
  const int format = wholeNumber(metadata, "format");

  // The picture is chosen in this order: the caller's file, the name in the metadata (taken from
  // the plist's folder unless absolute), then the plist's own name, so "ui/hero.plist" leads to
  // "ui/hero.png".
  std::string picture = textureFile;
  if (picture.empty()) {
    const std::string named = text(metadata, "textureFileName");
    if (!named.empty()) {
      picture = FileUtils::isAbsolutePath(named) ? named : folderOf(plistPath) + named;
    } else {
      picture = plistPath;
      const size_t dot = picture.find_last_of('.');
      if (dot != std::string::npos) picture.erase(dot);
      picture += ".png";
    }
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(picture);
  if (!texture) {
    log("SpriteFrameCache: picture >%s< of sheet >%s< not found", picture.c_str(), plistPath.c_str());
    return false;
  }

  for (const auto& [name, value] : framesIt->second.asValueMap()) {
    const ValueMap& f = value.asValueMap();
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
    if (format == 0) {
      rect = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
      offset = Vec2(number(f, "offsetX"), number(f, "offsetY"));
      original = Size(number(f, "originalWidth"), number(f, "originalHeight"));
    } else if (format == 1 || format == 2) {
      rect = rectFromString(text(f, "frame"));
      // A rotated key in a format 1 sheet is ignored.
      rotated = format == 2 && flag(f, "rotated");
      offset = vec2FromString(text(f, "offset"));
      original = sizeFromString(text(f, "sourceSize"));
    } else if (format == 3) {
      const Size spriteSize = sizeFromString(text(f, "spriteSize"));
      const Rect textureRect = rectFromString(text(f, "textureRect"));
      // textureRect gives the position; its size is used only when spriteSize is missing,
      // malformed or zero.
      rect = Rect(textureRect.origin, spriteSize == Size::ZERO ? textureRect.size : spriteSize);
      rotated = flag(f, "textureRotated");
      offset = vec2FromString(text(f, "spriteOffset"));
      original = sizeFromString(text(f, "spriteSourceSize"));
      if (auto it = f.find("aliases"); it != f.end()) {
        for (const Value& alias : it->second.asValueVector()) aliases.push_back(alias.asString());
      }
    } else {
      log("SpriteFrameCache: >%s< has unknown format %d", plistPath.c_str(), format);
      // The format is the same for the whole sheet, so this returns at the first entry, before any
      // frame was inserted.
      return false;
    }
    // Without a usable original size the frame counts as untrimmed in size: a 60 by 40 rect gets
    // an original of 60 by 40.
    if (original.width <= 0.f || original.height <= 0.f) original = rect.size;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
    if (!frame) continue;
    frames_.insert(name, frame);
    // Aliases point to the same frame object, not to copies.
    for (const auto& alias : aliases) frames_.insert(alias, frame);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  frames_.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  return frames_.at(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  // The paths must go together with the frames; otherwise adding a sheet again would return true
  // without reading it, and its names would stay unknown.
  loadedFiles_.clear();
}

}  // namespace stage
