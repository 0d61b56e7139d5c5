// RunScript is a small script that drives the app without a person: touches,
// drags, keys, typed text, waits and screenshots, one command a line.
//
//   # a comment; blank lines are skipped
//   wait 0.5                 let half a second of frames run
//   frames 3                 let three frames run
//   tap 512 384              finger down and up at a window pixel
//   down 1 100 200           finger 1 down (ids are any small numbers)
//   move 1 150 200           finger 1 moves
//   up 1 150 200             finger 1 lifted
//   cancel 1 150 200         finger 1 cancelled by the system
//   drag 100 200 400 200 0.5 a finger pressed, moved over 0.5 s, lifted
//   key back                 the back key (Escape)
//   key backspace            deletes the last character of the focused edit box
//   key return               Return: a line break in a multi-line edit box,
//                            the end of editing in a one-line box
//   type hello world         text typed into the focused edit box
//   resize 2048 1536         the window takes a new size
//   background               the app is minimised ...
//   foreground               ... and restored
//   seed 7                   the random source starts again from 7, so what
//                            follows draws the same whatever came before
//   screenshot home          writes home.png into the screenshot folder
//   quit                     closes the app (the end of the script does too)
//
// Points are window pixels, x to the right and y down from the top-left
// corner, as read off a screenshot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// The largest numbers a script may give; a line with a bigger one is
// refused, so every number fits the field that holds it.
inline constexpr int kMaxScriptFrames = 10'000'000;     // a frames count
inline constexpr double kMaxScriptSeconds = 86'400.0;   // a wait or drag: one day
inline constexpr double kMaxScriptCoordinate = 1'000'000.0;  // a point, either sign
inline constexpr int kMaxFingerId = 1'000;

// A frame count worked out from a time, cut to [0, kMaxScriptFrames] (NaN
// gives 0) before it becomes an int.
int clampedFrameCount(double frames);

struct ScriptStep {
  enum class Kind { Wait, Frames, Down, Move, Up, Cancel, Drag, Key, Type, Resize, Background, Foreground, Seed, Screenshot, Quit };
  Kind kind = Kind::Wait;
  int id = 0;                 // finger of Down, Move, Up, Cancel
  float x = 0.f, y = 0.f;     // point, or start of a drag; size of Resize
  float toX = 0.f, toY = 0.f; // end of a drag
  double seconds = 0.0;       // Wait, Drag
  int frames = 0;             // Frames
  uint64_t seed = 0;          // Seed
  std::string text;           // Key name, typed text, screenshot name
  int line = 0;               // line of the script, for messages
};

struct RunScript {
  std::vector<ScriptStep> steps;
  // One message per line that could not be read ("line 3: ..."); a script
  // with errors is not run.
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }
};

// Reads a script. "tap X Y" becomes a Down and an Up of finger 0. Numbers
// outside the limits above make their line an error.
RunScript parseRunScript(const std::string& text);

// A screenshot name keeps letters, digits, "-" and "_" only, so a script can
// not write outside its screenshot folder; empty when nothing is left.
std::string safeScreenshotName(const std::string& name);

}  // namespace desktop
