/*
 * Holds pixels in one tightly packed RGBA buffer, blends into it, and converts it from and to PNG
 * with libpng. Both PNG directions pass through memory: reading loads the file's bytes and then
 * decodes them, writing encodes into a string and only then touches the disk. libpng reports an
 * error by jumping back to the setjmp point of the running function, which frees libpng's
 * structures and returns an empty image or false. Rows are handed to libpng as pointers straight
 * into the pixel buffer, so that buffer must not be reallocated meanwhile.
 */
#include "platform/desktop/image/RgbaImage.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"

namespace desktop {

// Negative sizes become 0, which gives an empty picture with no buffer.
RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Rgba RgbaImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Four bytes a pixel, row after row: in a picture 10 wide, (2, 1) starts at byte (1 * 10 + 2) *
  // 4 = 48.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::setPixel(int x, int y, Rgba value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  p[0] = value.r;
  p[1] = value.g;
  p[2] = value.b;
  p[3] = value.a;
}

void RgbaImage::blendPixel(int x, int y, Rgba value, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The effective alpha is the colour's own alpha times the coverage: alpha 255 at coverage 0.5
  // gives 0.5.
  const float sa = std::clamp(coverage, 0.f, 1.f) * static_cast<float>(value.a) / 255.f;
  // Besides saving work, this keeps oa above zero for the division in mix.
  if (sa <= 0.f) return;
  const Rgba d = pixel(x, y);
  const float da = static_cast<float>(d.a) / 255.f;
  // Source-over blending for colours that are not premultiplied: each side is weighted by its
  // alpha and the sum divided by the resulting alpha. With sa 0.5 over an opaque pixel oa is 1,
  // and red 200 over red 100 gives 150.
  const float oa = sa + da * (1.f - sa);
  auto mix = [&](uint8_t s, uint8_t dst) {
    const float v = (static_cast<float>(s) * sa + static_cast<float>(dst) * da * (1.f - sa)) / oa;
    // Adding 0.5 makes the cast round to the nearest value instead of cutting down.
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
  };
  setPixel(x, y, {mix(value.r, d.r), mix(value.g, d.g), mix(value.b, d.b),
                  static_cast<uint8_t>(std::clamp(oa * 255.f + 0.5f, 0.f, 255.f))});
}

void RgbaImage::paste(const RgbaImage& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy) {
    // Alpha is copied like the colours, not blended, so transparent source pixels erase what was
    // there. setPixel drops whatever falls outside the target.
    for (int sx = 0; sx < source.width(); ++sx) setPixel(x + sx, y + sy, source.pixel(sx, sy));
  }
}

namespace {

struct ReadCursor {
  const std::vector<uint8_t>* bytes;
  size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
  if (cursor->offset + length > cursor->bytes->size()) {
    // png_error does not return; it jumps to the setjmp point in decodePng, so the copy below
    // never runs past the end.
    png_error(png, "truncated");
  }
  std::memcpy(out, cursor->bytes->data() + cursor->offset, length);
  cursor->offset += length;
}

void writeToString(png_structp png, png_bytep in, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(in), length);
}

// The encoded bytes go to a string, so there is nothing to flush.
void flushNothing(png_structp) {}

}  // namespace

RgbaImage decodePng(const std::vector<uint8_t>& bytes) {
  // The length is tested first because the signature check reads eight bytes. It consumes none:
  // the cursor starts at 0 and libpng reads the signature again.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  ReadCursor cursor{&bytes, 0};
  RgbaImage image;
  std::vector<png_bytep> rows;
  // libpng reports errors by long-jumping here; only plain data lives across it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_set_read_fn(png, &cursor, readFromMemory);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Pictures beyond this are no artwork of ours; refuse rather than allocate.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  // These transforms bring every colour type to 8-bit RGBA: palettes and low-depth greys are
  // expanded, 16-bit samples cut to 8, grey spread over three channels, and opaque alpha added
  // where there is none. That makes a decoded row exactly pitch() bytes long, which the row
  // pointers below rely on.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // The transforms take effect in the row layout only through this call, so it follows all of
  // them.
  png_read_update_info(png, info);
  image = RgbaImage(static_cast<int>(width), static_cast<int>(height));
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.data() + static_cast<size_t>(y) * image.pitch();
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

RgbaImage readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePng(bytes);
}

bool writePng(const RgbaImage& image, const std::string& path) {
  if (image.empty()) {
    stage::log("writePng: empty picture for %s", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::string encoded;
  std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    stage::log("writePng: could not encode %s", path.c_str());
    return false;
  }
  png_set_write_fn(png, &encoded, writeToString, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < image.height(); ++y) {
    // libpng's row type is not const, hence the cast; writing without transforms leaves the pixels
    // as they are.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.data() + static_cast<size_t>(y) * image.pitch());
  }
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);

  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent to create. An error here is not looked at, as the write below
  // then fails and is logged.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (!stage::writeFileAtomically(path, encoded)) {
    stage::log("writePng: could not write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace desktop
