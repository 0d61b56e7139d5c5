// TextureCache keeps one texture per picture file, keyed by its full path.
// The director has the shared one (purged by Director::purgeCachedData);
// code may also make separate caches of its own.
#pragma once

#include <string>

#include "platform/engine/base/Map.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

class TextureCache {
 public:
  // The director's shared cache.
  static TextureCache* getInstance();

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture (a resource name resolved through the search
  // paths, or a full path); null when no such PNG exists.
  Texture2D* addImage(const std::string& filename);
  // The cached texture of a file, or null (never loads).
  Texture2D* getTextureForKey(const std::string& filename) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& filename);
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }

 private:
  Map<std::string, Texture2D*> textures_;
};

}  // namespace stage
