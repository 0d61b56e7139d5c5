// VQTestEngine: reads the other-apps list "market/market.plist" of the
// resources through the engine's value maps and logs each app's "App",
// "Bundle" and "Short" entries.
#pragma once

class VQTestEngine {
 public:
  static constexpr const char* kMarketFile = "market/market.plist";

  VQTestEngine() = delete;

  // Nothing without the file; one log line without an "Applications" list.
  static void testValueMap();
};
