/*
 * Formats printf-style messages and hands each one to an installed sink or, without one, to
 * standard error. The plain log and the native log have separate sinks but share one mutex, so
 * lines from different threads come out one at a time. Formatting is done before the lock is
 * taken.
 */
#include "platform/engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace stage {
namespace {
// Built on first use, so logging also works from another file's static initializer.
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
NativeLogSink& nativeSink() {
  static NativeLogSink s;
  return s;
}

__attribute__((format(printf, 1, 0))) std::string formatted(const char* format, va_list args) {
  // Measuring uses up a copy of the arguments and leaves args intact for the second pass. A failed
  // or empty result gives an empty line.
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line;
  if (needed > 0) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    line.assign(buffer.data(), static_cast<size_t>(needed));
  }
  return line;
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = formatted(format, args);
  va_end(args);

  // The sink runs with this non-recursive mutex held, so it must not log or set a sink itself.
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sink()) {
    sink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void setLogSink(std::function<void(const std::string&)> s) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sink() = std::move(s);
}

char nativeLogLetter(int priority) {
  static const char kLetters[] = "VDIWEF";
  if (priority < kLogVerbose || priority > kLogFatal) return '?';
  // For error, 6 - 2 = 4 picks 'E'.
  return kLetters[priority - kLogVerbose];
}

void nativeLog(int priority, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string message = formatted(format, args);
  va_end(args);
  const std::string name = tag ? tag : "";

  std::lock_guard<std::mutex> lock(sinkMutex());
  if (nativeSink()) {
    nativeSink()(priority, name, message);
  } else {
    std::fprintf(stderr, "%c/%s: %s\n", nativeLogLetter(priority), name.c_str(), message.c_str());
  }
}

void setNativeLogSink(NativeLogSink s) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  nativeSink() = std::move(s);
}

}  // namespace stage
