// XmlText escapes text for XML and HTML output.
//
// `&`, `<` and `>` always become entities, which is enough for element text.
// Text placed inside a quoted attribute also needs its quotes escaped: pick
// the quotes to escape with XmlQuotes. Every other byte is copied unchanged,
// so UTF-8 passes through as it is.
#pragma once

#include <string>
#include <string_view>

namespace stage {

enum class XmlQuotes {
  kNone,         // element text: & < >
  kDouble,       // also " as &quot; (HTML attributes)
  kDoubleSingle  // also " as &quot; and ' as &apos; (XML attributes)
};

std::string escapeXmlText(std::string_view text, XmlQuotes quotes = XmlQuotes::kNone);

}  // namespace stage
