/*
 * Gathers named pictures in memory, then packs them into one texture and saves it as a PNG beside
 * a plist saying where each frame lies. Adding does no layout; each write works out the positions
 * afresh and leaves the sheet unchanged. Placements are stored by a picture's index in pictures_,
 * not by packing order, so pasting and frame entries agree.
 */
#include "tools/art/SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/engine/platform/Plist.h"

namespace art {

namespace {

struct Placement {
  int x = 0, y = 0;
};

std::string rectText(int x, int y, int w, int h) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "{{%d,%d},{%d,%d}}", x, y, w, h);
  return buffer;
}

std::string sizeText(int w, int h) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{%d,%d}", w, h);
  return buffer;
}

// The constant fields follow from pictures being kept whole: a 10x20 picture at (3,4) gets the
// frame {{3,4},{10,20}}, while its source rectangle starts at 0,0.
stage::ValueMap frameEntry(const Placement& at, const desktop::RgbaImage& picture) {
  stage::ValueMap entry;
  entry["frame"] = stage::Value(rectText(at.x, at.y, picture.width(), picture.height()));
  entry["offset"] = stage::Value("{0,0}");
  entry["rotated"] = stage::Value(false);
  entry["sourceColorRect"] = stage::Value(rectText(0, 0, picture.width(), picture.height()));
  entry["sourceSize"] = stage::Value(sizeText(picture.width(), picture.height()));
  return entry;
}

}  // namespace

void SpriteSheet::add(const std::string& frameName, const desktop::RgbaImage& picture) {
  pictures_.emplace_back(frameName, picture);
}

// Targets are looked up in write, so the order of add and addAlias calls does not matter; a
// repeated alias takes the newer target.
void SpriteSheet::addAlias(const std::string& aliasName, const std::string& frameName) {
  if (aliasName != frameName) aliases_[aliasName] = frameName;
}

bool SpriteSheet::write(const std::string& folder, const std::string& baseName, int maxWidth) const {
  // Shelf packing, tallest first, one pixel of air so filtering never bleeds.
  std::vector<size_t> order(pictures_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort keeps pictures of equal height in the order they were added, so the layout is
  // repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return pictures_[a].second.height() > pictures_[b].second.height();
  });
  constexpr int kGap = 2;
  int widest = 1;
  for (const auto& entry : pictures_) widest = std::max(widest, entry.second.width() + kGap);
  const int width = std::max(maxWidth, widest);
  std::vector<Placement> placements(pictures_.size());
  int x = 0, y = 0, shelf = 0, usedWidth = 1;
  for (size_t index : order) {
    const desktop::RgbaImage& picture = pictures_[index].second;
    // With width 100 and pictures of 60x40, 50x30 and 30x20, the second would end at 62 + 50 =
    // 112, so it opens a shelf at y = 42; the third follows at x = 52.
    if (x + picture.width() > width) {
      x = 0;
      y += shelf + kGap;
      shelf = 0;
    }
    placements[index] = {x, y};
    x += picture.width() + kGap;
    usedWidth = std::max(usedWidth, x);
    shelf = std::max(shelf, picture.height());
  }
  const int height = std::max(1, y + shelf);
  desktop::RgbaImage texture(usedWidth, height);
  stage::ValueMap frames;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    texture.paste(pictures_[i].second, placements[i].x, placements[i].y);
    frames[pictures_[i].first] = stage::Value(frameEntry(placements[i], pictures_[i].second));
  }
  // An alias reuses the picture's place, costing no texture space. One whose target is not among
  // the pictures gets no entry.
  for (const auto& [alias, target] : aliases_) {
    for (size_t i = 0; i < pictures_.size(); ++i) {
      if (pictures_[i].first == target) {
        frames[alias] = stage::Value(frameEntry(placements[i], pictures_[i].second));
        break;
      }
    }
  }
  stage::ValueMap metadata;
  metadata["format"] = stage::Value(2);
  metadata["textureFileName"] = stage::Value(baseName + ".png");
  metadata["realTextureFileName"] = stage::Value(baseName + ".png");
  metadata["size"] = stage::Value(sizeText(texture.width(), texture.height()));
  stage::ValueMap root;
  root["frames"] = stage::Value(std::move(frames));
  root["metadata"] = stage::Value(std::move(metadata));

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string stem = folder + "/" + baseName;
  if (!desktop::writePng(texture, stem + ".png")) return false;
  // Written after the PNG, so a failed picture leaves the old plist untouched.
  if (!stage::writeFileAtomically(stem + ".plist", stage::plist::serialize(root))) {
    stage::log("SpriteSheet: could not write %s.plist", stem.c_str());
    return false;
  }
  return true;
}

}  // namespace art
