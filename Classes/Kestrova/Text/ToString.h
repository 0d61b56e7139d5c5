// ToString<T>(value): the text a standard output stream writes for the value
// with its default settings (ints as decimal digits, doubles with at most six
// significant digits: 1.5, 1024, 1.23457e+06).
#pragma once

#include <sstream>
#include <string>

template <typename T>
std::string ToString(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
