/*
 * Resolves file names to full paths and keeps the loaded textures under those, so different names
 * for one file share a texture. Adding looks in the map before loading, and a failed load is not
 * stored, so the next call tries the file again.
 */
#include "platform/engine/renderer/TextureCache.h"

#include "platform/engine/platform/FileUtils.h"

namespace stage {

TextureCache* TextureCache::getInstance() {
  static TextureCache* shared = new TextureCache();
  return shared;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
  if (filename.empty()) return nullptr;
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
  if (fullPath.empty()) return nullptr;
  if (Texture2D* cached = textures_.at(fullPath)) return cached;
  Texture2D* texture = Texture2D::createWithFile(fullPath);
  if (texture) textures_.insert(fullPath, texture);
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
  return fullPath.empty() ? nullptr : textures_.at(fullPath);
}

void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  // There is no early stop, so a texture stored under several keys goes from all of them.
  for (const auto& key : textures_.keys()) {
    if (textures_.at(key) == texture) textures_.erase(key);
  }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
  // A name that does not resolve is tried as the key itself.
  textures_.erase(fullPath.empty() ? filename : fullPath);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace stage
