/*
 * Parses a .fnt text file line by line into a BitmapFont and shares the result through a cache
 * keyed by full path. The first word of a line selects the record, fieldsOf splits the rest into
 * strings, and numberOf and wholeOf turn those into values. Numbers used as an index or code point
 * go through wholeOf, so a bad file cannot make the page list grow without limit.
 */
#include "platform/engine/label/BitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

namespace {
std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
  static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
  return fonts;
}

// key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
  std::map<std::string, std::string> fields;
  // Starting at the first blank skips the record's tag, such as "char". A line without a blank
  // gives no fields.
  size_t i = line.find(' ');
  while (i != std::string::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    const std::string key = line.substr(i, eq - i);
    size_t end;
    std::string value;
    // A quoted value may contain blanks: file="my font.png" gives my font.png. A missing closing
    // quote takes the rest of the line.
    if (eq + 1 < line.size() && line[eq + 1] == '"') {
      end = line.find('"', eq + 2);
      if (end == std::string::npos) end = line.size();
      value = line.substr(eq + 2, end - eq - 2);
      ++end;
    } else {
      end = line.find(' ', eq + 1);
      if (end == std::string::npos) end = line.size();
      value = line.substr(eq + 1, end - eq - 1);
    }
    fields[key] = value;
    i = end;
  }
  return fields;
}

float numberOf(const std::map<std::string, std::string>& fields, const char* key) {
  auto it = fields.find(key);
  return it == fields.end() ? 0.f : std::strtof(it->second.c_str(), nullptr);
}

// A whole number of the line, or `outside` when it is missing or does not
// lie in [low, high] (a font file can say anything).
long wholeOf(const std::map<std::string, std::string>& fields, const char* key, long low, long high,
             long outside) {
  auto it = fields.find(key);
  if (it == fields.end()) return outside;
  // strtol reports overflow through errno but never clears it, so an older error would otherwise
  // reject a good number.
  errno = 0;
  const long value = std::strtol(it->second.c_str(), nullptr, 10);
  return errno == 0 && value >= low && value <= high ? value : outside;
}

constexpr long kLastCodePoint = 0x10FFFF;
constexpr long kMaxPages = 64;
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fntFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(fntFile);
  if (path.empty() || !files->isFileExist(path)) {
    log("BitmapFont: >%s< not found", fntFile.c_str());
    return nullptr;
  }
  if (auto it = cache().find(path); it != cache().end()) return it->second;
  // "fonts/a.fnt" gives "fonts/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  auto font = std::make_shared<BitmapFont>();
  std::istringstream in(files->getStringFromFile(path));
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a Windows line ending, which would stick to the last
    // value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto fields = fieldsOf(line);
    // The blank in each tag matters: "char " must not match a "chars count=..." line.
    if (line.rfind("common ", 0) == 0) {
      font->lineHeight = numberOf(fields, "lineHeight");
      font->base = numberOf(fields, "base");
    } else if (line.rfind("page ", 0) == 0) {
      const long id = wholeOf(fields, "id", 0, kMaxPages, -1);
      auto file = fields.find("file");
      if (id < 0 || file == fields.end()) continue;
      Texture2D* texture = TextureCache::getInstance()->addImage(folder + file->second);
      if (!texture) {
        log("BitmapFont: page >%s< of >%s< not found", file->second.c_str(), fntFile.c_str());
        return nullptr;
      }
      // Pages may come in any order. Page 2 arriving first makes the list three long, with null
      // entries at 0 and 1 until their lines are read.
      if (font->pages.size() <= static_cast<size_t>(id)) font->pages.resize(static_cast<size_t>(id) + 1);
      font->pages[static_cast<size_t>(id)] = texture;
    } else if (line.rfind("char ", 0) == 0) {
      Char ch;
      ch.rect = Rect(numberOf(fields, "x"), numberOf(fields, "y"), numberOf(fields, "width"),
                     numberOf(fields, "height"));
      ch.xOffset = numberOf(fields, "xoffset");
      ch.yOffset = numberOf(fields, "yoffset");
      ch.xAdvance = numberOf(fields, "xadvance");
      // A missing or out of range page falls back to page 0, while a bad id below drops the
      // character altogether.
      ch.page = static_cast<int>(wholeOf(fields, "page", 0, kMaxPages, 0));
      const long id = wholeOf(fields, "id", 0, kLastCodePoint, -1);
      if (id >= 0) font->chars[static_cast<char32_t>(id)] = ch;
    } else if (line.rfind("kerning ", 0) == 0) {
      const long first = wholeOf(fields, "first", 0, kLastCodePoint, -1);
      const long second = wholeOf(fields, "second", 0, kLastCodePoint, -1);
      if (first >= 0 && second >= 0) {
        font->kerning[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = numberOf(fields, "amount");
      }
    }
  }
  if (font->pages.empty() || font->chars.empty()) {
    log("BitmapFont: >%s< has no page or no characters", fntFile.c_str());
    return nullptr;
  }
  // Only a complete font is stored, so a load that failed is tried afresh next time.
  cache()[path] = font;
  return font;
}

// Fonts still held by a shared_ptr elsewhere live on; the next load parses the file again.
void BitmapFont::clearCache() { cache().clear(); }

}  // namespace stage
