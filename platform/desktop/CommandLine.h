// CommandLine reads the desktop program's arguments:
//
//   talkboard [--headless] [--script FILE] [--screenshots FOLDER]
//             [--size WIDTHxHEIGHT] [--frames N] [--demo]
//             [--screen NAME] [--seed N]
//
//   --headless     draw offscreen (also chosen by itself when there is no
//                  display)
//   --script       follow the steps of a run script (see RunScript.h)
//   --screenshots  where "screenshot NAME" writes NAME.png (default ".")
//   --size         the first frame size in pixels (default 1024x768)
//   --frames       headless without a script: frames to run (default 180)
//   --demo         show the engine stand-in's demo scene instead of the app
//   --screen       start the app as always, then show the named screen in
//                  place of the launch screen (the app checks the name)
//   --seed         seed the engine's random source (default: left as is)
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
  bool seeded = false;
  unsigned long long seed = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace desktop
