#include "Kestrova/Text/VQXMLHelp.h"

#include <tinyxml2.h>

namespace {

std::string escapeEntities(std::string_view text, bool apostrophe) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'':
        if (apostrophe) {
          out += "&apos;";
        } else {
          out += c;
        }
        break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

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
  for (auto* child : elementsForName(const_cast<tinyxml2::XMLElement*>(element), name)) {
    children.push_back(child);
  }
  return children;
}

bool VQXMLHelp::boolForString(const std::string& text) {
  return text == "1" || text == "true" || text == "True";
}

std::string VQXMLHelp::escape(std::string_view text) { return escapeEntities(text, true); }

std::string VQXMLHelp::escapeForHTML(std::string_view text) { return escapeEntities(text, false); }

void VQXMLHelp::logXmlElement(const tinyxml2::XMLElement* element) {
  if (element == nullptr) return;
  tinyxml2::XMLPrinter scratch;
  element->Accept(&scratch);
}
