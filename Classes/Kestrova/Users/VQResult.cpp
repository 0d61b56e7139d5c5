/*
 * Makes an autoreleased record of three texts and writes it as one XML element, escaping each text
 * because it lands inside a quoted attribute.
 */
#include "Kestrova/Users/VQResult.h"

#include "Kestrova/Text/VQXMLHelp.h"

VQResult* VQResult::create() {
  auto* record = new VQResult();
  record->autorelease();
  return record;
}

VQResult::~VQResult() = default;

bool VQResult::init() { return true; }

std::string VQResult::toXML(const std::string& indent) const {
  return indent + "<aResult name=\"" + VQXMLHelp::escape(name) +
         "\" result=\"" + VQXMLHelp::escape(result) + "\" details=\"" +
         VQXMLHelp::escape(details) + "\"/>";
}
