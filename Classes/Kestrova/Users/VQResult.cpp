#include "Kestrova/Users/VQResult.h"

#include "Kestrova/Users/VQProfilesXMLHelper.h"

VQResult* VQResult::create() {
  auto* record = new VQResult();
  record->autorelease();
  return record;
}

VQResult::~VQResult() = default;

bool VQResult::init() { return true; }

std::string VQResult::toXML(const std::string& indent) const {
  return indent + "<aResult name=\"" + VQProfilesXMLHelper::escapeAttribute(name) +
         "\" result=\"" + VQProfilesXMLHelper::escapeAttribute(result) + "\" details=\"" +
         VQProfilesXMLHelper::escapeAttribute(details) + "\"/>";
}
