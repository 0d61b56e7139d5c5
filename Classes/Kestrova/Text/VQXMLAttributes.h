// VQXMLAttributes: reading element names and attributes straight from a
// parsed tinyxml2 document, for the readers of large files (reports, word
// lists): names are compared in place, without a string made, and the
// wanted attributes of an element are all found in one walk of its
// attributes.
//
//   static constexpr const char* kNames[] = {"name", "date"};
//   const char* values[2];
//   VQXMLAttributes::read(element, kNames, values);  // values[1]: date or null
#pragma once

#include <tinyxml2.h>

#include <cstddef>
#include <cstring>

class VQXMLAttributes {
 public:
  VQXMLAttributes() = delete;

  // True when the NUL-ended text is exactly the literal `name`, compared
  // inline letter by letter; reads no further than the first difference.
  template <size_t N>
  static bool isNamed(const char* text, const char (&name)[N]) {
    for (size_t i = 0; i + 1 < N; ++i) {
      if (text[i] != name[i]) return false;
    }
    return text[N - 1] == '\0';
  }

  // values[i] is the value of the attribute named names[i], or null (tinyxml2
  // refuses an element that repeats one). The writers put the attributes in
  // the order of `names`, so each one is first compared with the name
  // expected next.
  template <size_t N>
  static void read(const tinyxml2::XMLElement* element, const char* const (&names)[N],
                   const char* (&values)[N]) {
    for (const char*& value : values) value = nullptr;
    size_t expected = 0;
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      const char* name = attribute->Name();
      size_t found = N;
      if (expected < N && values[expected] == nullptr && sameText(name, names[expected])) {
        found = expected;
      } else {
        for (size_t i = 0; i < N; ++i) {
          if (values[i] == nullptr && sameText(name, names[i])) {
            found = i;
            break;
          }
        }
      }
      if (found == N) continue;
      values[found] = attribute->Value();
      expected = found + 1;
    }
  }

  // The value of the attribute named by the literal `name`, or null.
  template <size_t N>
  static const char* value(const tinyxml2::XMLElement* element, const char (&name)[N]) {
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      if (isNamed(attribute->Name(), name)) return attribute->Value();
    }
    return nullptr;
  }

  // The first child element, or null; the next sibling element, or null.
  // (Walked inline: the library's own calls compare an optional name.)
  static const tinyxml2::XMLElement* firstChildElement(const tinyxml2::XMLNode* node) {
    return elementFrom(node->FirstChild());
  }
  static const tinyxml2::XMLElement* nextSiblingElement(const tinyxml2::XMLNode* node) {
    return elementFrom(node->NextSibling());
  }

  // The number of child nodes of any kind: room enough for the elements.
  static size_t childCount(const tinyxml2::XMLNode* node) {
    size_t count = 0;
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling()) {
      ++count;
    }
    return count;
  }

 private:
  // The first letters compared inline settle most differences without a call.
  static bool sameText(const char* text, const char* name) {
    return text[0] == name[0] && std::strcmp(text, name) == 0;
  }

  static const tinyxml2::XMLElement* elementFrom(const tinyxml2::XMLNode* node) {
    for (; node; node = node->NextSibling()) {
      if (const tinyxml2::XMLElement* element = node->ToElement()) return element;
    }
    return nullptr;
  }
};
