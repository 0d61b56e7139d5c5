/*
 * Reads a property list into a value map and logs selected texts of its entries, checking the
 * types on the way down.
 */
#include "Kestrova/VQTest/Cpp/VQTestEngine.h"

#include <string>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/platform/FileUtils.h"

void VQTestEngine::testValueMap() {
  const std::string path = VQFileHelper::pathForFileAndInUserDir(kMarketFile, false);
  if (!VQFileHelper::fileExistAtPath(path)) return;
  const stage::ValueMap market = stage::FileUtils::getInstance()->getValueMapFromFile(path);
  const auto applications = market.find("Applications");
  if (applications == market.end() || applications->second.getType() != stage::Value::Type::VECTOR) {
    stage::log("VQTestEngine::testValueMap no Applications list in %s", kMarketFile);
    return;
  }
  for (const stage::Value& entry : applications->second.asValueVector()) {
    // Entries that are not maps are skipped, so one odd entry does not end the listing.
    if (entry.getType() != stage::Value::Type::MAP) continue;
    const stage::ValueMap& app = entry.asValueMap();
    for (const char* key : {"App", "Bundle", "Short"}) {
      // at() needs the key to be there, so the test comes first; a missing key just gives no line.
      if (VQHelp::valueMapHasKey(app, key)) stage::log("  > %s %s", key, app.at(key).asString().c_str());
    }
  }
}
