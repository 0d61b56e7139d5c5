// ProcessLauncher starts desktop programs (the opener, the file chooser)
// from an argument vector, never through a shell, so no text the app hands
// over can change what runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The full path of a program found on PATH, or "" when none is executable.
std::string findProgram(const std::string& name);

// Starts argv[0] (looked up on PATH) and returns without waiting; the child
// is reaped in the background. False when it could not be started.
bool launchDetached(const std::vector<std::string>& argv);

// Runs argv[0] to its end and gives what it wrote to its standard output, or
// nullopt when it could not be started or did not exit with status 0.
std::optional<std::string> runAndCapture(const std::vector<std::string>& argv);

}  // namespace host
