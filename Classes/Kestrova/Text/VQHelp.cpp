/*
 * Small stateless helpers that turn paths, stored dictionaries, numbers, time stamps and colours
 * into ready values. fileNameFromPath and addSlashToPath ask the host for its separator on each
 * call. The date and time texts break a stamp down through utcFields and pad with
 * addZeroIfOneDigit, so a change in either shows in all of them. Dictionary readers look a key up
 * once and fall back to the caller's default when it is missing.
 */
#include "Kestrova/Text/VQHelp.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Settings/VQSettingsValue.h"
#include "Kestrova/Text/ToString.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"

namespace {

// gmtime_r fills the local struct instead of the shared buffer that gmtime returns, so calls on
// several threads don't disturb each other.
std::tm utcFields(long stamp) {
  const std::time_t seconds = static_cast<std::time_t>(stamp);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

std::string twoDigits(int n) { return VQHelp::addZeroIfOneDigit(n); }

std::string monthDayYear(const std::tm& t, const char* separator) {
  // tm_mon counts from 0 and tm_year from 1900: March 2024 is held as 2 and 124, and needs both
  // offsets to print 03 and 2024.
  return twoDigits(t.tm_mon + 1) + separator + twoDigits(t.tm_mday) + separator +
         ToString<int>(t.tm_year + 1900);
}

int hexComponent(const std::string& text, size_t offset) {
  // A text too short to hold this component gives 0; substr would throw for an offset past the
  // end. strtol also gives 0 when no hex digit leads, and a lone digit counts as itself: "f" is
  // 15, not 255.
  if (offset >= text.size()) return 0;
  const std::string pair = text.substr(offset, 2);
  return static_cast<int>(std::strtol(pair.c_str(), nullptr, 16));
}

}  // namespace

// ---- Path pieces ----

std::string VQHelp::folderSeparator() {
  const auto answer = host::HostRegistry::get().call(host::methods::kFileSep);
  const std::string separator = answer ? host::asText(*answer) : std::string();
  // Paths would run together without a separator; every host we run on uses "/".
  return separator.empty() ? std::string("/") : separator;
}

std::string VQHelp::removeExtension(const std::string& name) {
  // The last dot decides: "a.tar.gz" gives "a.tar", and ".txt" gives an empty name. Pass a bare
  // name, since a dot in a folder would match as well.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  return name.substr(0, dot);
}

std::string VQHelp::getExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  return name.substr(dot + 1);
}

std::string VQHelp::fileNameFromPath(const std::string& path) {
  const std::string separator = folderSeparator();
  const size_t last = path.rfind(separator);
  if (last == std::string::npos) return path;
  // Skips the full length of the separator, which need not be one character; a path ending in it
  // gives an empty name.
  return path.substr(last + separator.size());
}

std::string VQHelp::addSlashToPath(const std::string& path) {
  const std::string separator = folderSeparator();
  // The length test comes first because sizes are unsigned: for a path shorter than the separator
  // the subtraction would wrap to a huge offset and compare would throw.
  if (path.size() >= separator.size() &&
      path.compare(path.size() - separator.size(), separator.size(), separator) == 0) {
    return path;
  }
  return path + separator;
}

// ---- Dictionary and value helpers ----

bool VQHelp::valueMapHasKey(const stage::ValueMap& map, const std::string& key) {
  return map.find(key) != map.end();
}

bool VQHelp::boolFromValueMap(const stage::ValueMap& map, const std::string& key, bool def) {
  const auto it = map.find(key);
  // The settings files' one reading table: "" reads as true, as the store reads it.
  return it == map.end() ? def : VQSettingsValue::asBool(it->second);
}

int VQHelp::intFromValueMap(const stage::ValueMap& map, const std::string& key, int def) {
  const auto it = map.find(key);
  if (it != map.end()) return VQSettingsValue::asInt(it->second);
  stage::log("\n## VQERROR::VQHelp::intFromValueMap returning default %i val (%s)", def,
             key.c_str());
  return def;
}

float VQHelp::floatFromValueMap(const stage::ValueMap& map, const std::string& key, float def) {
  const auto it = map.find(key);
  // Floats use the engine's own conversion, whereas the bool, int and text readers go through
  // VQSettingsValue.
  if (it != map.end()) return it->second.asFloat();
  stage::log("\n## VQERROR::VQHelp::floatFromValueMap returning default %f for (%s)",
             static_cast<double>(def), key.c_str());
  return def;
}

std::string VQHelp::stringFromValueMap(const stage::ValueMap& map, const std::string& key,
                                       const std::string& def) {
  const auto it = map.find(key);
  if (it != map.end()) return VQSettingsValue::asString(it->second);
  stage::log("\n## VQERROR::VQHelp::stringFromValueMap returning default %s for (%s)",
             def.c_str(), key.c_str());
  return def;
}

std::vector<std::string> VQHelp::stringVectorFromValueVector(const stage::ValueVector& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const stage::Value& value : values) texts.push_back(value.asString());
  return texts;
}

// ---- Marker files ----

bool VQHelp::hasKeyInFile(const std::string& key, const std::string& path) {
  if (!VQFileHelper::fileExistAtPath(path)) return false;
  return valueMapHasKey(stage::FileUtils::getInstance()->getValueMapFromFile(path), key);
}

bool VQHelp::saveKeyInFile(const std::string& key, const std::string& path) {
  // Starting from an empty map drops any keys the file held before, so two markers can't share one
  // path.
  stage::ValueMap marker;
  marker[key] = stage::Value(true);
  return stage::FileUtils::getInstance()->writeValueMapToFile(marker, path);
}

bool VQHelp::removeFileSafely(const std::string& path) {
  if (!VQFileHelper::fileExistAtPath(path)) return false;
  return stage::FileUtils::getInstance()->removeFile(path);
}

// ---- Numbers and time ----

long VQHelp::timeSinceZero() { return static_cast<long>(stage::Clock::get().secondsSince1970()); }

std::string VQHelp::addZeroIfOneDigit(int n) {
  return n < 10 ? "0" + ToString<int>(n) : ToString<int>(n);
}

std::string VQHelp::bytesToHuman(int64_t bytes) {
  static const char* const kUnits[] = {" Kb", " Mb", " Gb", " Tb", " Pb", " Eb"};
  if (bytes < 1024) return ToString<long>(static_cast<long>(bytes)) + " byte";
  // unit indexes kUnits and climbs while the size reaches the next unit's threshold. For 1572864,
  // 1 << 20 is reached but 1 << 30 is not, so unit stops at 1 and the division by 1 << 20 gives
  // "1.5 Mb". The limit of 5 keeps the index inside the table and the largest shift at 60, which
  // still fits int64_t.
  int unit = 0;
  while (unit < 5 && bytes >= (int64_t{1} << (10 * (unit + 2)))) ++unit;
  const double scaled =
      static_cast<double>(bytes) / static_cast<double>(int64_t{1} << (10 * (unit + 1)));
  return ToString<double>(scaled) + kUnits[unit];
}

float VQHelp::normLog(float a, float power) {
  // The divisor is ln 2, so an input of 1 becomes 1 before the power is applied. The logarithm
  // needs an input above -1.
  return std::pow(std::log(a + 1.f) / 0.6931472f, power);
}

float VQHelp::normExp(float a, float power) {
  // The divisor is e - 1. This curve bends the other way from normLog but is not its inverse: with
  // power 1, an input of 0.5 gives about 0.378 here and 0.585 there.
  return std::pow((std::exp(a) - 1.f) / 1.7182817f, power);
}

std::string VQHelp::shortDateWithTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  // Month and day are padded but the year is not: 5 March 2009 gives "03-05-9".
  return twoDigits(t.tm_mon + 1) + "-" + twoDigits(t.tm_mday) + "-" +
         ToString<int>(t.tm_year + 1900 - 2000);
}

std::string VQHelp::dateFromTimeStamp(long stamp) { return monthDayYear(utcFields(stamp), "/"); }

std::string VQHelp::dateFrenchFromTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  return twoDigits(t.tm_mday) + "/" + twoDigits(t.tm_mon + 1) + "/" +
         ToString<int>(t.tm_year + 1900);
}

std::string VQHelp::hourFromTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  return twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min);
}

std::string VQHelp::hourFrenchFromTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  return twoDigits(t.tm_hour) + "h" + twoDigits(t.tm_min);
}

std::string VQHelp::hourAPFromTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  // Hours 0 and 12 both leave remainder 0 and show as 12, while 13 shows as 1. The suffix tests
  // the full hour, so 00:05 is "12:05 AM" and 12:05 is "12:05 PM".
  const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  return ToString<int>(hour) + ":" + twoDigits(t.tm_min) + (t.tm_hour < 12 ? " AM" : " PM");
}

std::string VQHelp::dateAndhourFromTimeStamp(long stamp) {
  const std::tm t = utcFields(stamp);
  return monthDayYear(t, "/") + " " + twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":" +
         twoDigits(t.tm_sec);
}

// ---- Colour ----

stage::Color4F VQHelp::color4FWithHexString(const std::string& hex) {
  // Dropping the "#" lets the fixed offsets 0, 2 and 4 serve both spellings. "#ff8000" gives 1,
  // about 0.502 and 0; missing digits leave their component at 0, so "ff" is pure red.
  const std::string digits = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
  return stage::Color4F(static_cast<float>(hexComponent(digits, 0)) / 255.f,
                        static_cast<float>(hexComponent(digits, 2)) / 255.f,
                        static_cast<float>(hexComponent(digits, 4)) / 255.f, 1.f);
}

// ---- Logging ----

std::string VQHelp::getLogString(const stage::Value& value, const std::string& indent) {
  using Type = stage::Value::Type;
  // Holds the number and switch lines only; texts and containers are built as strings, so long
  // ones aren't cut at this size.
  char line[512];
  switch (value.getType()) {
    case Type::INTEGER:
      std::snprintf(line, sizeof line, "%i (int)", value.asInt());
      return line;
    case Type::FLOAT:
    case Type::DOUBLE:
      std::snprintf(line, sizeof line, "%f (float)", value.asDouble());
      return line;
    case Type::BOOLEAN:
      std::snprintf(line, sizeof line, "%i (bool)", value.asBool() ? 1 : 0);
      return line;
    case Type::STRING:
      return value.asString() + " (str)";
    case Type::VECTOR: {
      const auto& items = value.asValueVector();
      std::string text = indent + " size: " + ToString<size_t>(items.size()) + " (valuevector)\n";
      for (const stage::Value& item : items) text += getLogString(item, indent);
      return text;
    }
    case Type::MAP: {
      const auto& entries = value.asValueMap();
      std::string text = indent + " size " + ToString<size_t>(entries.size()) + " (valuemap)\n";
      for (const auto& [key, item] : entries) {
        text += indent + "key: " + key;
        text += getLogString(item, indent);
      }
      return text;
    }
    default:
      return indent + "TYPE NOT HANDLED NONE/BYTE/INT_KEY_MAP !!! -> " +
             ToString<int>(static_cast<int>(value.getType()));
  }
}
