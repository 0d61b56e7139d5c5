/*
 * Copies the text in one pass, writing either an entity or the byte itself, so the ampersand of a
 * new entity is not escaped again; input that already holds entities gets their ampersands escaped
 * once more.
 */
#include "platform/engine/platform/XmlText.h"

namespace stage {

std::string escapeXmlText(std::string_view text, XmlQuotes quotes) {
  const bool doubleQuote = quotes != XmlQuotes::kNone;
  const bool singleQuote = quotes == XmlQuotes::kDoubleSingle;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        if (doubleQuote) {
          out += "&quot;";
        } else {
          out += c;
        }
        break;
      case '\'':
        if (singleQuote) {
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

}  // namespace stage
