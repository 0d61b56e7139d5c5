/*
 * Turns the XML of one run into an ActivityResult and each aResult child into an entry, which
 * addResult appends in document order and points back at the run. Attributes are fetched in one
 * call into a fixed array; a null value there means the attribute is missing and gets a default,
 * so incomplete elements still yield objects.
 */
#include "Reports/ProfilesXMLHelper.h"

#include <tinyxml2.h>

#include <cstdint>

#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLAttributes.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Log.h"

ActivityResult* ProfilesXMLHelper::processActivityResult(const tinyxml2::XMLElement* element) {
  ActivityResult* run = ActivityResult::create();
  if (!run || !element) return run;
  // The order here decides which value lands in which name of the binding below, so the two have
  // to change together, along with the array size.
  static constexpr const char* kNames[] = {"name", "date", "details", "type"};
  const char* values[4];
  VQXMLAttributes::read(element, kNames, values);
  const auto& [name, date, details, type] = values;
  run->name = name ? name : "User Name not found";
  run->details = details ? details : "";
  if (date) {
    run->date = FromString<int64_t>(date);
  } else {
    stage::log("  > ProfilesXMLHelper: date not found");
    // A run without a date counts as made just now, so it falls within any report period that has
    // already begun.
    run->date = static_cast<int64_t>(VQHelp::timeSinceZero());
  }
  if (type) run->type = type;
  // The child elements named aResult (VQXMLHelp::elementsForName's order),
  // walked in place: a reports file holds thousands. Nearly every child is
  // one, so the entries get their room at once.
  run->results.reserve(VQXMLAttributes::childCount(element));
  for (auto* child = VQXMLAttributes::firstChildElement(element); child;
       child = VQXMLAttributes::nextSiblingElement(child)) {
    // Other children are passed over; they only make the reserved room larger than needed.
    if (VQXMLAttributes::isNamed(child->Name(), "aResult")) {
      run->addResult(processaResult(child));
    }
  }
  return run;
}

aResult* ProfilesXMLHelper::processaResult(const tinyxml2::XMLElement* element) {
  aResult* entry = aResult::create();
  if (!entry || !element) return entry;
  static constexpr const char* kNames[] = {"name", "result", "details", "duration"};
  const char* values[4];
  VQXMLAttributes::read(element, kNames, values);
  const auto& [name, result, details, duration] = values;
  if (!name) stage::log("  > processaResult: name not found");
  entry->name = name ? name : "User Name not found";
  if (!result) stage::log("  >  processaResult: result not found");
  entry->result = result ? result : "N/A";
  entry->details = details ? details : "";
  // -1 is also what addResultAndResultAndDetails stores for an entry without a duration.
  entry->duration = duration ? FromString<int>(duration) : -1;
  return entry;
}
