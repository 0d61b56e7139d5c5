// Feeds arbitrary bytes to the sprite-sheet plist interpreter (both sheet
// formats), with the picture beside it, and makes a sprite of every frame it
// read. Nothing may crash or overflow a conversion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/Plist.h"
#include "platform/testing/TestPictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-sheet", true);
  static const bool picture = stage::harness::writePng(folder + "sheet.png", 64, 64);
  if (!picture) __builtin_trap();
  const std::string text = fuzzing::textOf(data, size);
  stage::FileUtils::getInstance()->writeStringToFile(text, folder + "sheet.plist");

  auto* cache = stage::SpriteFrameCache::getInstance();
  cache->removeSpriteFrames();
  cache->addSpriteFramesWithFile("sheet.plist");
  cache->removeSpriteFrames();
  cache->addSpriteFramesWithFile("sheet.plist", "sheet.png");
  const stage::ValueMap sheet = stage::plist::parseDictionary(text);
  if (auto frames = sheet.find("frames"); frames != sheet.end()) {
    for (const auto& [name, value] : frames->second.asValueMap()) {
      if (stage::Sprite* sprite = stage::Sprite::createWithSpriteFrameName(name)) {
        sprite->getContentSize();
        sprite->getBoundingBox();
      }
    }
  }
  stage::vec2FromString(text);
  stage::rectFromString(text);
  cache->removeSpriteFrames();
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
