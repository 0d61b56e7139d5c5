// ProfilesXMLHelper reads the ActivityResult and aResult elements of a
// reports file. Missing attributes take their defaults; nothing is rejected.
#pragma once

namespace tinyxml2 {
class XMLElement;
}
class ActivityResult;
class aResult;

class ProfilesXMLHelper {
 public:
  ProfilesXMLHelper() = delete;

  // A new run (autoreleased) with its entries. Defaults: name "User Name not
  // found", details and type empty, date the time of reading (a date that is
  // not a number reads as 0).
  static ActivityResult* processActivityResult(const tinyxml2::XMLElement* element);
  // A new entry (autoreleased). Defaults: name "User Name not found", result
  // "N/A", details empty, duration -1.
  static aResult* processaResult(const tinyxml2::XMLElement* element);
};
