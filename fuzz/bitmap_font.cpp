// Feeds arbitrary bytes to the bitmap-font reader as a .fnt file whose pages
// may name the one picture beside it, then lays text out with what it read.
// Nothing may crash or overflow a conversion; a font that loads has a page
// and characters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/label/BitmapFont.h"
#include "platform/engine/label/Label.h"
#include "platform/testing/TestPictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-fnt", true);
  static const bool picture = stage::harness::writePng(folder + "page.png", 64, 32);
  if (!picture) __builtin_trap();
  stage::FileUtils::getInstance()->writeStringToFile(fuzzing::textOf(data, size), folder + "font.fnt");
  stage::BitmapFont::clearCache();

  const auto font = stage::BitmapFont::load("font.fnt");
  if (font && (font->pages.empty() || font->chars.empty())) __builtin_trap();
  if (stage::Label* label = stage::Label::createWithBMFont("font.fnt", "Cab\xC3\xA9 A V\nx")) {
    label->getContentSize();
    label->setString("AVA \xF0\x9F\x90\xB1");
    label->getContentSize();
  }
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
