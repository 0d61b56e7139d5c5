// VQXMLHelp: small helpers over tinyxml2 shared by every XML reader.
#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

class VQXMLHelp {
 public:
  VQXMLHelp() = delete;

  // The child elements of `element` named `name`, in document order; empty
  // when there is none or when element is null. Other children are skipped.
  static std::vector<tinyxml2::XMLElement*> elementsForName(tinyxml2::XMLElement* element,
                                                            const std::string& name);
  static std::vector<const tinyxml2::XMLElement*> elementsForName(
      const tinyxml2::XMLElement* element, const std::string& name);
  // True for exactly "1", "true" or "True".
  static bool boolForString(const std::string& text);
  // Prints the element into a scratch printer; no visible effect.
  static void logXmlElement(const tinyxml2::XMLElement* element);
};
