// Small real pictures and sheets for tests: the engine reads real PNG sizes,
// so fixtures are written as real PNG files of the size a test needs.
#pragma once

#include <string>

namespace stage::harness {

// Writes an opaque PNG of width x height pixels (one colour); false on error.
bool writePng(const std::string& path, int width, int height, unsigned int rgba = 0xFFFFFFFFu);

}  // namespace stage::harness
