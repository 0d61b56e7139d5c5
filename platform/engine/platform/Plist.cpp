/*
 * Turns plist XML into Value trees and back. Reading parses the whole text with tinyxml2, steps
 * past an optional plist wrapper and then recurses: readElement picks a type from the element
 * name, and the dict and array readers call back into it one level deeper. Writing mirrors this,
 * with the writers appending to one shared output string at a growing indent. Numbers try a quick
 * from_chars path first and fall back to the C parsers. No state is kept between calls.
 */
#include "platform/engine/platform/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/engine/platform/XmlText.h"

namespace stage::plist {
namespace {

using tinyxml2::XMLElement;

Value readElement(const XMLElement* element, int depth);

// The first letters compared inline settle most names without a call.
bool isNamed(const char* text, const char* name) {
  return text[0] == name[0] && std::strcmp(text, name) == 0;
}

bool named(const XMLElement* element, const char* name) { return isNamed(element->Name(), name); }

ValueMap readDict(const XMLElement* dict, int depth) {
  ValueMap out;
  // Every key comes with a value: half the children at most.
  size_t children = 0;
  for (const XMLElement* child = dict->FirstChildElement(); child; child = child->NextSiblingElement()) {
    ++children;
  }
  out.reserve(children / 2);
  for (const XMLElement* child = dict->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    if (!named(child, "key")) continue;
    const char* keyText = child->GetText();
    const XMLElement* valueElement = child->NextSiblingElement();
    // A last key with nothing after it is dropped.
    if (!valueElement) break;
    // A key followed directly by another key has no value, so it is skipped and the second key is
    // tried on its own: key a, key b, integer 1 gives only b = 1.
    if (named(valueElement, "key")) continue;
    // The first definition of a key wins, like the engine's reader; the
    // value is built in its place.
    out.try_emplace(keyText ? keyText : "", readElement(valueElement, depth + 1));
    // Steps onto the value so that the loop's own advance lands on the next key.
    child = valueElement;
  }
  return out;
}

ValueVector readArray(const XMLElement* array, int depth) {
  ValueVector out;
  for (const XMLElement* child = array->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    // An element of unknown name still adds a default Value, so the items after it keep their
    // index.
    out.push_back(readElement(child, depth + 1));
  }
  return out;
}

// A plain decimal text ("-12", "0.5", "1e-3") read without the C library's
// locale-aware parsers; anything else (blanks, a sign "+", hexadecimal, a
// number out of range, inf or nan) is left to them, so every text reads as
// strtoll and atof read it.
bool plainInteger(const char* text, int64_t& value) {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  // The whole text has to be consumed: "12 " stops at the blank, returns false and is left to
  // strtoll, which reads 12.
  return error == std::errc() && stop == end && stop != text;
}

bool plainReal(const char* text, double& value) {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  // from_chars also accepts inf and nan by name; isfinite is what turns those away.
  return error == std::errc() && stop == end && stop != text && std::isfinite(value);
}

int64_t readInteger(const char* text) {
  // GetText gives null for an empty element, which counts as zero here and in readReal.
  if (!text) return 0;
  int64_t value = 0;
  // strtoll keeps a number too long for 64 bits at its end.
  return plainInteger(text, value) ? value : static_cast<int64_t>(std::strtoll(text, nullptr, 10));
}

double readReal(const char* text) {
  if (!text) return 0.0;
  double value = 0.0;
  return plainReal(text, value) ? value : std::atof(text);
}

Value readElement(const XMLElement* element, int depth) {
  // Deeply nested hostile files must not exhaust the stack.
  if (depth > 200) return Value();
  const char* name = element->Name();
  // Leaving the switch by break means "take the element's text"; every other path returns from
  // inside it. Names match exactly, case included.
  switch (name[0]) {
    case 'd':
      if (std::strcmp(name, "dict") == 0) return Value(readDict(element, depth));
      if (std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) break;
      return Value();
    case 'a':
      if (std::strcmp(name, "array") == 0) return Value(readArray(element, depth));
      return Value();
    case 's':
      if (std::strcmp(name, "string") == 0) break;
      return Value();
    case 'i':
      if (std::strcmp(name, "integer") == 0) return Value(readInteger(element->GetText()));
      return Value();
    case 'r':
      if (std::strcmp(name, "real") == 0) return Value(readReal(element->GetText()));
      return Value();
    case 't':
      if (std::strcmp(name, "true") == 0) return Value(true);
      return Value();
    case 'f':
      if (std::strcmp(name, "false") == 0) return Value(false);
      return Value();
    default:
      return Value();
  }
  // string, date and data: the text.
  const char* text = element->GetText();
  return Value(text ? text : "");
}

// Accepts a document with or without the plist wrapper. Only the wrapper's first child counts, and
// an empty wrapper gives null, which callers must check.
const XMLElement* topElement(const tinyxml2::XMLDocument& doc) {
  const XMLElement* root = doc.RootElement();
  if (!root) return nullptr;
  if (std::string(root->Name()) == "plist") return root->FirstChildElement();
  return root;
}

std::string realText(double d) {
  char buffer[64];
  // 17 significant digits are enough for a double to read back to the same value; 0.1 becomes
  // 0.10000000000000001.
  std::snprintf(buffer, sizeof buffer, "%.17g", d);
  std::string s = buffer;
  // Keep a real recognisable as one when it is whole.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

void writeValue(std::string& out, const Value& value, int indent);

void writeIndent(std::string& out, int indent) { out.append(static_cast<size_t>(indent), '\t'); }

void writeMap(std::string& out, const ValueMap& map, int indent) {
  // Sorts pointers to the keys rather than copies of them; they stay valid because the map is not
  // changed while it is written.
  std::vector<const std::string*> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(&entry.first);
  std::sort(keys.begin(), keys.end(), [](auto* a, auto* b) { return *a < *b; });
  writeIndent(out, indent);
  out += "<dict>\n";
  for (const std::string* key : keys) {
    writeIndent(out, indent + 1);
    out += "<key>" + escapeXmlText(*key) + "</key>\n";
    writeValue(out, map.at(*key), indent + 1);
  }
  writeIndent(out, indent);
  out += "</dict>\n";
}

void writeVector(std::string& out, const ValueVector& vector, int indent) {
  writeIndent(out, indent);
  out += "<array>\n";
  for (const Value& v : vector) writeValue(out, v, indent + 1);
  writeIndent(out, indent);
  out += "</array>\n";
}

void writeValue(std::string& out, const Value& value, int indent) {
  switch (value.getType()) {
    case Value::Type::MAP: writeMap(out, value.asValueMap(), indent); return;
    case Value::Type::VECTOR: writeVector(out, value.asValueVector(), indent); return;
    case Value::Type::INT_KEY_MAP: {
      ValueMap converted;
      // Integer keys become text before writeMap sorts them, so 10 is written before 2.
      for (const auto& [k, v] : value.asIntKeyMap()) converted.emplace(std::to_string(k), v);
      writeMap(out, converted, indent);
      return;
    }
    default: break;
  }
  writeIndent(out, indent);
  switch (value.getType()) {
    case Value::Type::INTEGER: out += "<integer>" + value.asString() + "</integer>\n"; break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE: out += "<real>" + realText(value.asDouble()) + "</real>\n"; break;
    case Value::Type::BOOLEAN: out += value.asBool() ? "<true/>\n" : "<false/>\n"; break;
    case Value::Type::STRING:
      out += "<string>" + escapeXmlText(value.asString()) + "</string>\n";
      break;
    // Any other type is written as an empty string, so that a dictionary key is still followed by
    // a value element.
    default: out += "<string></string>\n"; break;
  }
}

const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

}  // namespace

ValueMap parseDictionary(const std::string& text, bool* ok) {
  tinyxml2::XMLDocument doc;
  // Cleared before parsing so that each early return reports failure. An empty map with ok true
  // therefore means a valid but empty dict.
  if (ok) *ok = false;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};
  const XMLElement* top = topElement(doc);
  if (!top || std::string(top->Name()) != "dict") return {};
  if (ok) *ok = true;
  // top points into doc, so the tree has to be walked before doc is destroyed on return.
  return readDict(top, 0);
}

ValueVector parseArray(const std::string& text, bool* ok) {
  tinyxml2::XMLDocument doc;
  if (ok) *ok = false;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};
  const XMLElement* top = topElement(doc);
  if (!top || std::string(top->Name()) != "array") return {};
  if (ok) *ok = true;
  return readArray(top, 0);
}

std::string serialize(const ValueMap& map) {
  std::string out = kHeader;
  writeMap(out, map, 0);
  // Closes the plist element that kHeader opened.
  out += "</plist>\n";
  return out;
}

std::string serialize(const ValueVector& vector) {
  std::string out = kHeader;
  writeVector(out, vector, 0);
  out += "</plist>\n";
  return out;
}

}  // namespace stage::plist
