// FirstUseTime: the moment the app first ran on this device, in whole
// seconds since 1970, kept in the user root ("firstUse.plist") across runs.
// The rate button appears a set number of days after it.
//
//   FirstUseTime::start();        // at launch: stamps the first run once
//   int64_t days = (FirstUseTime::now() - FirstUseTime::get()) / 86400;
#pragma once

#include <cstdint>
#include <string>

class FirstUseTime {
 public:
  FirstUseTime() = delete;

  // Stamps the file with now when it holds no time yet.
  static void start();
  // The stored time; stamps it now first when there is none.
  static int64_t get();
  // Now, from the engine's clock.
  static int64_t now();
  static std::string filePath();
};
