/*
 * Makes textures that hold a size and a source instead of pixels, the source being a PNG path or a
 * draw list. Creating one from a file reads just the PNG's header for the size, fills in the
 * texture and then calls the one process-wide listener, if set. A rendered texture starts with an
 * empty list, and each later replacement of that list raises the content version.
 */
#include "platform/engine/renderer/Texture2D.h"

#include <png.h>

#include <atomic>
#include <cstdio>

#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace stage {

namespace {
std::atomic<uint64_t> nextTextureId{1};

Texture2D::FileListener& fileListener() {
  static Texture2D::FileListener listener;
  return listener;
}
}  // namespace

void Texture2D::setFileListener(FileListener listener) { fileListener() = std::move(listener); }

Texture2D::Texture2D() : id_(nextTextureId++) {}

bool Texture2D::readPngSize(const std::string& fullPath, int* width, int* height) {
  FILE* file = std::fopen(fullPath.c_str(), "rb");
  if (!file) return false;
  unsigned char header[8] = {};
  const bool isPng = std::fread(header, 1, 8, file) == 8 && png_sig_cmp(header, 0, 8) == 0;
  if (!isPng) {
    std::fclose(file);
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // libpng reports an error by jumping back here with a non-zero value, which skips the block and
  // leaves ok false, so the cleanup below still runs.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    // The 8 signature bytes are already consumed, so libpng must be told to go on after them.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    *width = static_cast<int>(png_get_image_width(png, info));
    *height = static_cast<int>(png_get_image_height(png, info));
    ok = *width > 0 && *height > 0;
  }
  png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
  std::fclose(file);
  return ok;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  int width = 0;
  int height = 0;
  if (fullPath.empty() || !readPngSize(fullPath, &width, &height)) {
    log("Texture2D: can not read picture >%s<", fullPath.c_str());
    return nullptr;
  }
  auto* texture = new Texture2D();
  texture->path_ = fullPath;
  texture->pixelsWide_ = width;
  texture->pixelsHigh_ = height;
  // Path and size must be set by now, as the listener gets the texture at once.
  if (fileListener()) fileListener()(*texture);
  return finishCreate(texture, true);
}

Texture2D* Texture2D::createRendered(int pixelsWide, int pixelsHigh) {
  if (pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
  auto* texture = new Texture2D();
  texture->pixelsWide_ = pixelsWide;
  texture->pixelsHigh_ = pixelsHigh;
  texture->content_ = std::make_shared<DrawList>();
  return finishCreate(texture, true);
}

// With a content scale factor of 2, a picture 200 pixels wide is 100 wide here.
Size Texture2D::getContentSize() const {
  return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

void Texture2D::setRenderedContent(std::shared_ptr<const DrawList> content) {
  content_ = std::move(content);
  ++contentVersion_;
}

}  // namespace stage
