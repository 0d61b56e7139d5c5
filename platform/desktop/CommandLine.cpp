/*
 * Reads the desktop program's arguments in one pass from left to right and stores each choice in a
 * CommandLine. The first problem fills its error text and ends the pass, so the other fields then
 * hold only what came before it. Checks that need the whole line, and the reading of the script
 * file, follow the pass and run only while no error is set.
 */
#include "platform/desktop/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {

const char* const kUsage =
    "usage: talkboard [--headless] [--script FILE] [--screenshots FOLDER] [--size WIDTHxHEIGHT] [--frames N] [--seed N] [--demo]\n"
    "                 [--screen NAME] [--test-menu]\n";

namespace {

// Writes the two results only on success, so a refused text leaves the earlier size in place. Each
// side must be 1 to 8192.
bool parseSize(const std::string& text, int* width, int* height) {
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h) || (x != 'x' && x != 'X')) return false;
  // Text left after the height is refused: "800x600px" leaves "px" here.
  std::string rest;
  if (in >> rest) return false;
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  *width = w;
  *height = h;
  return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool testMenu = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves i past the value, so the loop does not read it as an option; "--script --demo" takes
    // "--demo" as the path.
    auto value = [&](std::string* out) {
      if (i + 1 >= arguments.size()) {
        line.error = argument + " needs a value";
        return false;
      }
      *out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--headless") {
      line.options.headless = true;
    } else if (argument == "--demo") {
      line.demo = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--script") {
      if (!value(&line.scriptPath)) break;
    } else if (argument == "--screenshots") {
      if (!value(&line.options.screenshotFolder)) break;
    } else if (argument == "--size") {
      if (!value(&text)) break;
      if (!parseSize(text, &line.options.width, &line.options.height)) {
        line.error = "--size takes WIDTHxHEIGHT, such as 1024x768";
        break;
      }
    } else if (argument == "--screen") {
      if (!value(&line.screen)) break;
      // The same test stands under --test-menu, so a clash is found in either order, while
      // "--screen test-menu" agrees with it.
      if (testMenu && line.screen != kTestMenuScreen) {
        line.error = "--test-menu and --screen can not be used together";
        break;
      }
      if (line.screen.empty()) {
        line.error = "--screen takes a screen name";
        break;
      }
    } else if (argument == "--test-menu") {
      testMenu = true;
      if (!line.screen.empty() && line.screen != kTestMenuScreen) {
        line.error = "--test-menu and --screen can not be used together";
        break;
      }
      line.screen = kTestMenuScreen;
    } else if (argument == "--frames") {
      if (!value(&text)) break;
      char* end = nullptr;
      const long frames = std::strtol(text.c_str(), &end, 10);
      // Empty text would parse as 0, so it is tested by itself. A number too big for long comes
      // back as LONG_MAX and fails the upper bound.
      if (text.empty() || *end != '\0' || frames < 0 || frames > 1000000) {
        line.error = "--frames takes a count";
        break;
      }
      line.options.headlessFrames = static_cast<int>(frames);
    } else if (argument == "--seed") {
      if (!value(&text)) break;
      char* end = nullptr;
      // The largest seed equals strtoull's overflow result; only errno tells them apart, and
      // strtoull does not clear it.
      errno = 0;
      const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
      if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE) {
        line.error = "--seed takes a whole number";
        break;
      }
      line.options.seed = static_cast<uint64_t>(seed);
    } else {
      line.error = "unknown argument " + argument;
      break;
    }
  }
  if (line.error.empty() && line.demo && !line.screen.empty()) {
    line.error = "--screen and --demo can not be used together";
  }
  if (line.error.empty() && !line.scriptPath.empty()) {
    std::ifstream in(line.scriptPath);
    if (!in) {
      line.error = "can not read the script " + line.scriptPath;
    } else {
      std::stringstream text;
      text << in.rdbuf();
      line.options.script = parseRunScript(text.str());
      // Every script problem is kept, one to a line, each led by the script's path.
      for (const std::string& problem : line.options.script.errors) {
        line.error += (line.error.empty() ? "" : "\n") + line.scriptPath + " " + problem;
      }
    }
  }
  return line;
}

}  // namespace desktop
