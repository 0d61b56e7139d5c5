/*
 * Reads the engine clock once and logs that moment in several forms, with textForm giving the
 * printable ones.
 */
#include "Kestrova/VQTest/Cpp/VQTestTime.h"

#include <ctime>
#include <string>

#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"

namespace {

// The fixed-width text form of a broken-down time, as ctime gives it
// ("Tue Dec 29 16:03:51 2026" and a line feed).
std::string textForm(const std::tm& when) {
  char text[64];
  // The day is padded with a space, which keeps the width fixed. If the text did not fit, strftime
  // would return 0 and the result would be empty.
  const size_t length = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y\n", &when);
  return std::string(text, length);
}

}  // namespace

void VQTestTime::basicTest() {
  stage::log("testSinceZero i %li", VQHelp::timeSinceZero());
  const std::time_t now = static_cast<std::time_t>(stage::Clock::get().secondsSince1970());
  stage::log("time(0) i %lli", static_cast<long long>(now));
  std::tm local{};
  // The _r forms fill the caller's own structure, so the local and UTC values cannot overwrite
  // each other.
  localtime_r(&now, &local);
  std::tm utc{};
  gmtime_r(&now, &utc);
  stage::log("  > ctime(nowtime) s %s", textForm(local).c_str());
  stage::log("  > localtime(nowtime) ->tm_year %i", local.tm_year);
  stage::log("  > gmtime(nowtime) s %s", textForm(utc).c_str());
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 mean December 2026.
  stage::log("ltm Year i %i", 1900 + local.tm_year);
  stage::log("ltm Month i %i", 1 + local.tm_mon);
  stage::log("ltm Day i %i", local.tm_mday);
  stage::log("ltm Hour i %i", local.tm_hour);
  stage::log("ltm Min i %i", local.tm_min);
  stage::log("ltm Sec i %i", local.tm_sec);
}
