// VQMarketApps: the maker's other apps as the other-apps screen lists them,
// read from the plist asset "market/market.plist":
//
//   <dict><key>Applications</key><array>
//     <dict><key>Bundle</key><string>com.kestrova.talkboard.fr</string>
//           <key>Short</key><string>tavrello-fr</string>      (icon market/<Short>.png)
//           <key>App</key><string>Tavrello in French</string></dict>
//   ...
//
//   stage::ValueVector apps = VQMarketApps::read(path, AppMapper::bundleAppId());
//
// Kept, in file order: dictionaries whose "Bundle" is a text that is not
// empty and is neither this app's id nor that id followed by "free" (the app
// never advertises itself). Anything else in the array is skipped.
#pragma once

#include <string>

#include "platform/engine/base/Value.h"

class VQMarketApps {
 public:
  VQMarketApps() = delete;

  static constexpr const char* kFile = "market/market.plist";

  // The kept entries of the file at `path`. A missing file, a file that is
  // no plist dictionary, or one without an "Applications" array gives none,
  // with a logged line.
  static stage::ValueVector read(const std::string& path, const std::string& ownId);
  // The icon picture of an entry: "market/<Short>.png", or "" without a
  // "Short" text.
  static std::string iconFor(const stage::ValueMap& entry);
  // The entry's "App" text, or "".
  static std::string nameFor(const stage::ValueMap& entry);
  static std::string bundleFor(const stage::ValueMap& entry);
};
