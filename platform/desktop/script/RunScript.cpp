/*
 * Turns script text into a list of steps and a list of error messages, one line at a time.
 * parseRunScript splits off the command word, and the small readers before it check the arguments.
 * A bad line adds a message and no step, and reading goes on, so one pass gathers the errors of
 * the whole script. Range checks come before the casts to int and float, so a number that does not
 * fit never reaches them.
 */
#include "platform/desktop/script/RunScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

// The carriage return is in the set because getline leaves it on lines that end in CR LF. Text of
// nothing but these characters gives an empty string.
std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Reads exactly `count` finite numbers and nothing else.
bool readNumbers(std::istringstream& in, std::vector<double>& out, size_t count, size_t optional = 0) {
  double value = 0.0;
  // Stops at count + optional numbers or at the first word that is not a number. The size of `out`
  // is the counter, so it must come in empty.
  while (out.size() < count + optional && in >> value) {
    if (!std::isfinite(value)) return false;
    out.push_back(value);
  }
  if (out.size() < count) return false;
  std::string rest;
  // A failed read leaves the stream in a fail state, where reading `rest` would fail too and let
  // stray text pass. Once cleared, "drag 1 2 3 4 slow" finds "slow" and is refused.
  in.clear();
  if (in >> rest) return false;
  return true;
}

// The range test keeps the caller's cast to int well defined; 2.5 is refused because its floor is
// 2.
bool isWhole(double value, double low, double high) {
  return value >= low && value <= high && value == std::floor(value);
}

bool isTime(double seconds) { return seconds >= 0 && seconds <= kMaxScriptSeconds; }

bool arePoints(const std::vector<double>& values, size_t from, size_t to) {
  for (size_t i = from; i < to && i < values.size(); ++i) {
    if (std::fabs(values[i]) > kMaxScriptCoordinate) return false;
  }
  return true;
}

}  // namespace

int clampedFrameCount(double frames) {
  // Negated so that NaN, which is not greater than 0, gives 0 too; with `frames <= 0` it would
  // reach the cast.
  if (!(frames > 0)) return 0;
  if (frames >= kMaxScriptFrames) return kMaxScriptFrames;
  return static_cast<int>(frames);
}

std::string safeScreenshotName(const std::string& name) {
  std::string safe;
  for (char c : name) {
    // Dots and slashes are dropped, so "../home" gives "home".
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (keep) safe += c;
  }
  return safe;
}

RunScript parseRunScript(const std::string& text) {
  RunScript script;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    // Counted before blank lines and comments are skipped, so messages give the line's place in
    // the whole text.
    ++lineNumber;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string command;
    in >> command;
    ScriptStep step;
    step.line = lineNumber;
    std::vector<double> n;
    auto fail = [&](const std::string& why) {
      script.errors.push_back("line " + std::to_string(lineNumber) + ": " + why + " (" + line + ")");
    };
    if (command == "wait") {
      if (!readNumbers(in, n, 1) || !isTime(n[0])) { fail("wait takes seconds, at most a day"); continue; }
      step.kind = ScriptStep::Kind::Wait;
      step.seconds = n[0];
    } else if (command == "frames") {
      if (!readNumbers(in, n, 1) || !isWhole(n[0], 0, kMaxScriptFrames)) { fail("frames takes a count"); continue; }
      step.kind = ScriptStep::Kind::Frames;
      step.frames = static_cast<int>(n[0]);
    } else if (command == "tap") {
      if (!readNumbers(in, n, 2) || !arePoints(n, 0, 2)) { fail("tap takes x y"); continue; }
      step.kind = ScriptStep::Kind::Down;
      step.x = static_cast<float>(n[0]);
      step.y = static_cast<float>(n[1]);
      script.steps.push_back(step);
      // The Down is already stored; the same step, with the same point and id still 0, becomes the
      // Up pushed at the end of the loop.
      step.kind = ScriptStep::Kind::Up;
    } else if (command == "down" || command == "move" || command == "up" || command == "cancel") {
      if (!readNumbers(in, n, 3) || !isWhole(n[0], 0, kMaxFingerId) || !arePoints(n, 1, 3)) {
        fail(command + " takes id x y");
        continue;
      }
      step.kind = command == "down" ? ScriptStep::Kind::Down
                  : command == "move" ? ScriptStep::Kind::Move
                  : command == "up"   ? ScriptStep::Kind::Up
                                      : ScriptStep::Kind::Cancel;
      step.id = static_cast<int>(n[0]);
      step.x = static_cast<float>(n[1]);
      step.y = static_cast<float>(n[2]);
    } else if (command == "drag") {
      if (!readNumbers(in, n, 4, 1) || !arePoints(n, 0, 4)) { fail("drag takes x1 y1 x2 y2 [seconds]"); continue; }
      step.kind = ScriptStep::Kind::Drag;
      step.x = static_cast<float>(n[0]);
      step.y = static_cast<float>(n[1]);
      step.toX = static_cast<float>(n[2]);
      step.toY = static_cast<float>(n[3]);
      step.seconds = n.size() > 4 ? n[4] : 0.25;
      if (!isTime(step.seconds)) { fail("drag takes a positive time, at most a day"); continue; }
    } else if (command == "key") {
      in >> step.text;
      if (step.text != "back" && step.text != "backspace" && step.text != "return") {
        fail("key knows: back, backspace, return");
        continue;
      }
      step.kind = ScriptStep::Kind::Key;
    } else if (command == "type") {
      // Takes the rest of the line less the one space after the command, so a second space is kept
      // as text. Spaces at the end were already cut by trim.
      std::getline(in, step.text);
      if (!step.text.empty() && step.text[0] == ' ') step.text.erase(0, 1);
      step.kind = ScriptStep::Kind::Type;
    } else if (command == "resize") {
      if (!readNumbers(in, n, 2) || n[0] < 1 || n[1] < 1 || n[0] > 8192 || n[1] > 8192) {
        fail("resize takes width height");
        continue;
      }
      step.kind = ScriptStep::Kind::Resize;
      step.x = static_cast<float>(std::floor(n[0]));
      step.y = static_cast<float>(std::floor(n[1]));
    } else if (command == "background" || command == "foreground" || command == "quit") {
      if (!readNumbers(in, n, 0)) { fail(command + " takes nothing"); continue; }
      step.kind = command == "background" ? ScriptStep::Kind::Background
                  : command == "foreground" ? ScriptStep::Kind::Foreground
                                            : ScriptStep::Kind::Quit;
    } else if (command == "seed") {
      std::string number, rest;
      in >> number >> rest;
      char* end = nullptr;
      // strtoull sets errno on overflow but does not reset it on success, so an old ERANGE would
      // refuse a good number.
      errno = 0;
      const unsigned long long seed = number.empty() ? 0 : std::strtoull(number.c_str(), &end, 10);
      // The digit test is needed because strtoull accepts a sign and would turn "-1" into the
      // largest value.
      if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || errno == ERANGE ||
          !rest.empty()) {
        fail("seed takes a whole number");
        continue;
      }
      step.kind = ScriptStep::Kind::Seed;
      step.seed = static_cast<uint64_t>(seed);
    } else if (command == "screenshot") {
      std::string name;
      in >> name;
      step.text = safeScreenshotName(name);
      // A name that filtering would change is refused, not renamed: "a.b" would become "ab".
      if (step.text.empty() || step.text != name) { fail("screenshot takes a name of letters, digits, - and _"); continue; }
      step.kind = ScriptStep::Kind::Screenshot;
    } else {
      fail("unknown command");
      continue;
    }
    script.steps.push_back(step);
  }
  return script;
}

}  // namespace desktop
