/*
 * Looks up child elements, reads flags and escapes text; the const lookup runs through the mutable
 * one, and both escapes share stage::escapeXmlText and differ only in the quotes they ask for.
 */
#include "Kestrova/Text/VQXMLHelp.h"

#include <tinyxml2.h>

#include "platform/engine/platform/XmlText.h"

// The pointers still belong to the document and are valid only as long as it keeps those elements.
std::vector<tinyxml2::XMLElement*> VQXMLHelp::elementsForName(tinyxml2::XMLElement* element,
                                                              const std::string& name) {
  std::vector<tinyxml2::XMLElement*> children;
  if (element == nullptr) return children;
  for (auto* child = element->FirstChildElement(name.c_str()); child != nullptr;
       child = child->NextSiblingElement(name.c_str())) {
    children.push_back(child);
  }
  return children;
}

std::vector<const tinyxml2::XMLElement*> VQXMLHelp::elementsForName(
    const tinyxml2::XMLElement* element, const std::string& name) {
  std::vector<const tinyxml2::XMLElement*> children;
  // The cast only lets one walk serve both forms; nothing is modified, and the pointers become
  // const again here.
  for (auto* child : elementsForName(const_cast<tinyxml2::XMLElement*>(element), name)) {
    children.push_back(child);
  }
  return children;
}

// Compared exactly, so "TRUE" and " 1" are false.
bool VQXMLHelp::boolForString(const std::string& text) {
  return text == "1" || text == "true" || text == "True";
}

std::string VQXMLHelp::escape(std::string_view text) {
  return stage::escapeXmlText(text, stage::XmlQuotes::kDoubleSingle);
}

std::string VQXMLHelp::escapeForHTML(std::string_view text) {
  return stage::escapeXmlText(text, stage::XmlQuotes::kDouble);
}

void VQXMLHelp::logXmlElement(const tinyxml2::XMLElement* element) {
  if (element == nullptr) return;
  tinyxml2::XMLPrinter scratch;
  element->Accept(&scratch);
}
