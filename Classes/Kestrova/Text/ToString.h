// ToString<T>(value): the text a standard output stream writes for the value
// with its default settings (ints as decimal digits, doubles with at most six
// significant digits: 1.5, 1024, 1.23457e+06).
#pragma once

#include <sstream>
#include <string>
#include <type_traits>

template <typename T>
std::string ToString(const T& value) {
  using Plain = std::remove_cv_t<T>;
  // Whole numbers print the same digits without a stream (the reports and
  // dates format many of them); characters and the rest go through one.
  if constexpr (std::is_integral_v<Plain> && !std::is_same_v<Plain, bool> &&
                !std::is_same_v<Plain, char> && !std::is_same_v<Plain, signed char> &&
                !std::is_same_v<Plain, unsigned char> && !std::is_same_v<Plain, wchar_t> &&
                !std::is_same_v<Plain, char8_t> && !std::is_same_v<Plain, char16_t> &&
                !std::is_same_v<Plain, char32_t>) {
    return std::to_string(value);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
