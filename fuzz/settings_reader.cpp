// Feeds arbitrary bytes to the specifier reader and the defaults walk as a
// specifier list. Nothing may crash or loop: child panes may name any file,
// the list itself included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsReader.h"
#include "Kestrova/Settings/VQSpecifier.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Plist.h"
#include "platform/testing/EngineHarness.h"

namespace {

const std::string& resourceRoot() {
  static const std::string root = [] {
    const std::string dir = stage::harness::makeTempDirectory("fuzz-settings-reader");
    stage::FileUtils::getInstance()->createDirectory(dir + "settings");
    stage::FileUtils::getInstance()->setResourceRoot(dir);
    stage::FileUtils::getInstance()->setWritablePath(dir);
    stage::setLogSink([](const std::string&) {});
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string& root = resourceRoot();

  // The bytes as the main list, and their dictionary as a pane of it.
  const stage::ValueMap bundle = stage::plist::parseDictionary(text);
  stage::FileUtils::getInstance()->writeStringToFile(text, root + "settings/VQSettings.plist");
  stage::FileUtils::getInstance()->writeValueMapToFile(bundle, root + "settings/Pane.plist");

  VQSettingsReader* reader = VQSettingsReader::create("VQSettings");
  const unsigned int rows = reader->numberOfMappedRows();
  for (unsigned long i = 0; i <= rows; ++i) {
    if (reader->isMapperHeaderAtIndex(i) && reader->isMapperFooterAtIndex(i)) __builtin_trap();
    reader->titleAtIndex(i);
    reader->keyAtIndex(i);
    if (const VQSpecifier* specifier = reader->specifierAtIndex(i)) {
      specifier->multipleValues();
      for (int current = -1; current <= 2; ++current) {
        if (specifier->indiceForCurrentValue(current) >
            static_cast<uint64_t>(specifier->multipleValuesCount())) {
          __builtin_trap();
        }
        specifier->titleForCurrentValue(current);
      }
      specifier->stringAtKey("DefaultValue");
      specifier->defaultValue();
    }
  }
  // A list that is not empty always ends with its footer row.
  if (rows > 0 && !reader->isMapperFooterAtIndex(rows - 1)) __builtin_trap();

  VQSettingsHelper::valueMapFromStructure(true);
  VQSettingsHelper::valueMapFromStructure(false);

  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
