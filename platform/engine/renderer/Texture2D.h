// Texture2D names a picture the renderer can draw from. The headless engine
// keeps only what layout needs (the pixel size) and what the window's
// renderer needs to get the pixels:
//   - a file texture has the full path of its PNG file;
//   - a rendered texture (RenderTexture) has no path but a draw list, its
//     content, in its own coordinates (points, origin bottom-left). The
//     content is stored the way GL renders into a texture: the bottom row
//     of the content is the texture's first row. A sprite made straight from
//     such a texture therefore shows it upside down (RenderTexture's own
//     sprite is flipped to show it upright). Draw the list, in order, into a
//     texture that starts transparent (a clear is a first plain quad).
// Every texture has an id unique for the life of the process, so a renderer
// can cache uploads by id; getContentVersion() changes whenever the content
// of a rendered texture is drawn again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace stage {

struct DrawList;

class Texture2D : public Ref {
 public:
  // Pixel formats a render texture may ask for (the renderer uses RGBA).
  enum class PixelFormat { RGBA8888, RGB888, RGBA4444, RGB565, A8 };

  // A texture of a PNG file (full path); null when the file is missing or no
  // PNG.
  static Texture2D* createWithFile(const std::string& fullPath);
  // An empty rendered texture of the given pixel size.
  static Texture2D* createRendered(int pixelsWide, int pixelsHigh);

  uint64_t getId() const { return id_; }
  const std::string& getPath() const { return path_; }
  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  // Pixel size over the director's content scale factor.
  Size getContentSize() const;
  Size getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
  }

  bool isRendered() const { return path_.empty(); }
  const std::shared_ptr<const DrawList>& getRenderedContent() const { return content_; }
  void setRenderedContent(std::shared_ptr<const DrawList> content);
  uint64_t getContentVersion() const { return contentVersion_; }

  // Reads the width and height of a PNG file; false when it is no PNG.
  static bool readPngSize(const std::string& fullPath, int* width, int* height);

  // Told of every file texture made, on the engine's thread (the window's
  // renderer reads its picture ahead); none by default, null removes it.
  using FileListener = std::function<void(const Texture2D&)>;
  static void setFileListener(FileListener listener);

 private:
  Texture2D();

  uint64_t id_;
  std::string path_;
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  std::shared_ptr<const DrawList> content_;
  uint64_t contentVersion_ = 0;
};

}  // namespace stage
