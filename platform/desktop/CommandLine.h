// CommandLine reads the desktop program's arguments:
//
//   talkboard [--headless] [--script FILE] [--screenshots FOLDER]
//             [--size WIDTHxHEIGHT] [--frames N] [--seed N] [--demo]
//             [--screen NAME] [--test-menu]
//
//   --headless     draw offscreen (also chosen by itself when there is no
//                  display)
//   --script       follow the steps of a run script (see RunScript.h)
//   --screenshots  where "screenshot NAME" writes NAME.png (default ".")
//   --size         the first frame size in pixels (default 1024x768)
//   --frames       headless without a script: frames to run (default 180)
//   --seed         seeds the random source after the launch, in place of the
//                  clock (a scripted run then shuffles the same every time)
//   --demo         show the engine stand-in's demo scene instead of the app
//   --screen       start the app as always, then show the named screen in
//                  place of the launch screen (the app checks the name)
//   --test-menu    the developer test menu: the same as --screen test-menu
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/app/DesktopApp.h"

namespace desktop {

struct CommandLine {
  DesktopOptions options;
  std::string scriptPath;
  std::string error;  // empty when the arguments were understood
  bool help = false;
  bool demo = false;
  std::string screen;  // empty: the launch screen
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;
// The screen --test-menu opens.
inline constexpr const char* kTestMenuScreen = "test-menu";

}  // namespace desktop
