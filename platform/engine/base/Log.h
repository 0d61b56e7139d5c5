// The engine's log: printf-style lines to standard error. Tests can install a
// sink to read what was logged.
//
// The native log carries a priority (the phone's numbers: 2 verbose, 3 debug,
// 4 info, 5 warn, 6 error, 7 fatal) and a tag with each line; on the desktop
// it goes to standard error as "E/tag: message", or to its own sink:
//
//   stage::nativeLog(stage::kLogError, "VQAssert", "%s line:%d", file, line);
#pragma once

#include <functional>
#include <string>

namespace stage {

// Writes one formatted line (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

enum LogPriority : int {
  kLogVerbose = 2,
  kLogDebug = 3,
  kLogInfo = 4,
  kLogWarn = 5,
  kLogError = 6,
  kLogFatal = 7,
};

void nativeLog(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

using NativeLogSink = std::function<void(int priority, const std::string& tag, const std::string& message)>;
// Replaces where native lines go; an empty function restores standard error.
void setNativeLogSink(NativeLogSink sink);
// The letter a priority is shown with ("E" for error, "?" out of range).
char nativeLogLetter(int priority);

}  // namespace stage
