#include "Reports/ProfilesXMLHelper.h"

#include <tinyxml2.h>

#include <cstdint>

#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Log.h"

ActivityResult* ProfilesXMLHelper::processActivityResult(tinyxml2::XMLElement* element) {
  ActivityResult* run = ActivityResult::create();
  if (!run || !element) return run;
  const char* name = element->Attribute("name");
  run->name = name ? name : "User Name not found";
  const char* details = element->Attribute("details");
  run->details = details ? details : "";
  const char* date = element->Attribute("date");
  if (date) {
    run->date = FromString<int64_t>(date);
  } else {
    stage::log("  > ProfilesXMLHelper: date not found");
    run->date = static_cast<int64_t>(VQHelp::timeSinceZero());
  }
  const char* type = element->Attribute("type");
  if (type) run->type = type;
  for (auto* entryElement : VQXMLHelp::elementsForName(element, "aResult")) {
    run->addResult(processaResult(entryElement));
  }
  return run;
}

aResult* ProfilesXMLHelper::processaResult(tinyxml2::XMLElement* element) {
  aResult* entry = aResult::create();
  if (!entry || !element) return entry;
  const char* name = element->Attribute("name");
  if (!name) stage::log("  > processaResult: name not found");
  entry->name = name ? name : "User Name not found";
  const char* result = element->Attribute("result");
  if (!result) stage::log("  >  processaResult: result not found");
  entry->result = result ? result : "N/A";
  const char* details = element->Attribute("details");
  entry->details = details ? details : "";
  const char* duration = element->Attribute("duration");
  entry->duration = duration ? FromString<int>(duration) : -1;
  return entry;
}
