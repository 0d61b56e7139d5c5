#include "platform/testing/TestPictures.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace stage::harness {

bool writePng(const std::string& path, int width, int height, unsigned int rgba) {
  if (width <= 0 || height <= 0) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  std::vector<png_byte> row(static_cast<size_t>(width) * 4);
  for (size_t i = 0; i < row.size(); i += 4) {
    row[i] = static_cast<png_byte>(rgba >> 24);
    row[i + 1] = static_cast<png_byte>(rgba >> 16);
    row[i + 2] = static_cast<png_byte>(rgba >> 8);
    row[i + 3] = static_cast<png_byte>(rgba);
  }
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  std::fclose(file);
  return ok;
}

}  // namespace stage::harness
