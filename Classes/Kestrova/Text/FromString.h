// FromString<T>(text): reads a T from the text as a standard input stream does
// (leading white space skipped, then as much as makes a T). When nothing can
// be read, the value-initialised T (0 for numbers) comes back.
//
//   FromString<int>("  42") == 42, FromString<int>("-7ab") == -7,
//   FromString<int>("abc") == 0
#pragma once

#include <sstream>
#include <string>

template <typename T>
T FromString(const std::string& text) {
  std::istringstream in(text);
  T value{};
  if (!(in >> value)) return T{};
  return value;
}
