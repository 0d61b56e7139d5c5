// VQXMLHelp: small helpers over tinyxml2 shared by every XML reader.
#pragma once

#include <string>
#include <string_view>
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
  // The text with & < > " and ' replaced by the predefined XML entities
  // (amp, lt, gt, quot, apos), as attribute values are written; readers
  // with entity decoding give the text back unchanged.
  static std::string escape(std::string_view text);
  // The same without the apostrophe: & < > and " as HTML character
  // references, for texts put into a web page.
  static std::string escapeForHTML(std::string_view text);
  // Prints the element into a scratch printer; no visible effect.
  static void logXmlElement(const tinyxml2::XMLElement* element);
};
