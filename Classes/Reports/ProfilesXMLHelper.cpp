#include "Reports/ProfilesXMLHelper.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>

#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Log.h"

namespace {

// The element's attributes in one walk: `names` lists the wanted ones, and
// values[i] is the first value of names[i], or null. (Asking the element for
// each name walks its attributes again every time.)
template <size_t N>
void readAttributes(const tinyxml2::XMLElement* element, const char* const (&names)[N],
                    const char* (&values)[N]) {
  for (const char*& value : values) value = nullptr;
  for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    for (size_t i = 0; i < N; ++i) {
      if (values[i] == nullptr && std::strcmp(name, names[i]) == 0) {
        values[i] = attribute->Value();
        break;
      }
    }
  }
}

}  // namespace

ActivityResult* ProfilesXMLHelper::processActivityResult(tinyxml2::XMLElement* element) {
  ActivityResult* run = ActivityResult::create();
  if (!run || !element) return run;
  static constexpr const char* kNames[] = {"name", "details", "date", "type"};
  const char* values[4];
  readAttributes(element, kNames, values);
  const auto& [name, details, date, type] = values;
  run->name = name ? name : "User Name not found";
  run->details = details ? details : "";
  if (date) {
    run->date = FromString<int64_t>(date);
  } else {
    stage::log("  > ProfilesXMLHelper: date not found");
    run->date = static_cast<int64_t>(VQHelp::timeSinceZero());
  }
  if (type) run->type = type;
  // The child elements named aResult (VQXMLHelp::elementsForName), walked in
  // place: a reports file holds thousands.
  for (auto* entryElement = element->FirstChildElement("aResult"); entryElement;
       entryElement = entryElement->NextSiblingElement("aResult")) {
    run->addResult(processaResult(entryElement));
  }
  return run;
}

aResult* ProfilesXMLHelper::processaResult(tinyxml2::XMLElement* element) {
  aResult* entry = aResult::create();
  if (!entry || !element) return entry;
  static constexpr const char* kNames[] = {"name", "result", "details", "duration"};
  const char* values[4];
  readAttributes(element, kNames, values);
  const auto& [name, result, details, duration] = values;
  if (!name) stage::log("  > processaResult: name not found");
  entry->name = name ? name : "User Name not found";
  if (!result) stage::log("  >  processaResult: result not found");
  entry->result = result ? result : "N/A";
  entry->details = details ? details : "";
  entry->duration = duration ? FromString<int>(duration) : -1;
  return entry;
}
