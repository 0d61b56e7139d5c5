// FromString<T>(text): reads a T from the text as a standard input stream does
// (leading white space skipped, then as much as makes a T). When nothing can
// be read, the value-initialised T (0 for numbers) comes back.
//
//   FromString<int>("  42") == 42, FromString<int>("-7ab") == -7,
//   FromString<int>("abc") == 0
#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <type_traits>

template <typename T>
T FromString(const std::string& text) {
  if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> &&
                !std::is_same_v<T, signed char> && !std::is_same_v<T, wchar_t>) {
    // The stream's reading of a signed whole number, without a stream (the
    // stored files hold many): blanks, one optional sign, digits; nothing
    // read or a number out of range gives 0.
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && (*at == ' ' || (*at >= '\t' && *at <= '\r'))) ++at;
    if (at != end && *at == '+') {
      ++at;
      if (at == end || *at < '0' || *at > '9') return T{};
    }
    T value{};
    const auto [stop, error] = std::from_chars(at, end, value);
    (void)stop;
    return error == std::errc() ? value : T{};
  } else {
    std::istringstream in(text);
    T value{};
    if (!(in >> value)) return T{};
    return value;
  }
}
