// RgbaImage is a picture in memory: width x height pixels of four bytes each
// (red, green, blue, alpha; not premultiplied), rows from the top.
//
// It is what the screenshot writer saves, what the renderer loads textures
// from and what the artwork generators draw into. PNG files are read and
// written whole; a failure logs and returns false (or an empty image).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class RgbaImage {
 public:
  RgbaImage() = default;
  RgbaImage(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // The pixel at (x, y), x to the right and y down from the top-left corner.
  // Reads outside the picture give a transparent pixel; writes are ignored.
  Rgba pixel(int x, int y) const;
  void setPixel(int x, int y, Rgba value);
  // Draws `value` over the pixel with its alpha scaled by `coverage` (0-1).
  void blendPixel(int x, int y, Rgba value, float coverage = 1.f);

  // Copies `source` with its top-left corner at (x, y), replacing pixels.
  void paste(const RgbaImage& source, int x, int y);

  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  int pitch() const { return width_ * 4; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Reads a PNG file of any colour type into RGBA; empty when the file is
// missing or is not a readable PNG.
RgbaImage readPng(const std::string& path);
// Same, from the bytes of a PNG file held in memory.
RgbaImage decodePng(const std::vector<uint8_t>& bytes);

// Writes the picture as an RGBA PNG, creating missing parent folders.
// The file is written beside the target and renamed over it, so a reader
// never sees half a picture.
bool writePng(const RgbaImage& image, const std::string& path);

}  // namespace desktop
