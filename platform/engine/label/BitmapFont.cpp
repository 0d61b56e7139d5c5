#include "platform/engine/label/BitmapFont.h"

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
  size_t i = line.find(' ');
  while (i != std::string::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    const std::string key = line.substr(i, eq - i);
    size_t end;
    std::string value;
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
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fntFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(fntFile);
  if (path.empty() || !files->isFileExist(path)) {
    log("BitmapFont: >%s< not found", fntFile.c_str());
    return nullptr;
  }
  if (auto it = cache().find(path); it != cache().end()) return it->second;
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  auto font = std::make_shared<BitmapFont>();
  std::istringstream in(files->getStringFromFile(path));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto fields = fieldsOf(line);
    if (line.rfind("common ", 0) == 0) {
      font->lineHeight = numberOf(fields, "lineHeight");
      font->base = numberOf(fields, "base");
    } else if (line.rfind("page ", 0) == 0) {
      const int id = static_cast<int>(numberOf(fields, "id"));
      auto file = fields.find("file");
      if (id < 0 || id > 64 || file == fields.end()) continue;
      Texture2D* texture = TextureCache::getInstance()->addImage(folder + file->second);
      if (!texture) {
        log("BitmapFont: page >%s< of >%s< not found", file->second.c_str(), fntFile.c_str());
        return nullptr;
      }
      if (font->pages.size() <= static_cast<size_t>(id)) font->pages.resize(static_cast<size_t>(id) + 1);
      font->pages[static_cast<size_t>(id)] = texture;
    } else if (line.rfind("char ", 0) == 0) {
      Char ch;
      ch.rect = Rect(numberOf(fields, "x"), numberOf(fields, "y"), numberOf(fields, "width"),
                     numberOf(fields, "height"));
      ch.xOffset = numberOf(fields, "xoffset");
      ch.yOffset = numberOf(fields, "yoffset");
      ch.xAdvance = numberOf(fields, "xadvance");
      ch.page = static_cast<int>(numberOf(fields, "page"));
      font->chars[static_cast<char32_t>(numberOf(fields, "id"))] = ch;
    } else if (line.rfind("kerning ", 0) == 0) {
      font->kerning[{static_cast<char32_t>(numberOf(fields, "first")),
                     static_cast<char32_t>(numberOf(fields, "second"))}] = numberOf(fields, "amount");
    }
  }
  if (font->pages.empty() || font->chars.empty()) {
    log("BitmapFont: >%s< has no page or no characters", fntFile.c_str());
    return nullptr;
  }
  cache()[path] = font;
  return font;
}

void BitmapFont::clearCache() { cache().clear(); }

}  // namespace stage
