// The engine's log: printf-style lines to standard error. Tests can install a
// sink to read what was logged.
#pragma once

#include <functional>
#include <string>

namespace stage {

// Writes one formatted line (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace stage
