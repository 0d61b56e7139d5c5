// VQProfilesXMLHelper reads the users file and the reports files. Their
// writers escape attribute values with VQXMLHelp::escape.
//
// Readers take the document's root element whatever its name. A file that
// does not parse into a document with a root element reads as empty; nothing
// throws. Writers live with the records (VQProfilesReports::usersToXML,
// VQProfilesActivities::toXML, ActivityResult::toXML, aResult::toXML).
#pragma once

#include <map>
#include <string>

#include "platform/engine/base/Vector.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}
class VQProfilesActivities;

// User id text -> the activity lists read for that id, in file order.
using VQReportsMap = std::map<std::string, stage::Vector<VQProfilesActivities*>>;

class VQProfilesXMLHelper {
 public:
  VQProfilesXMLHelper() = delete;

  // What one parse of a users file's text gives.
  struct UsersFileContent {
    bool parsed = false;    // a document with a root element
    bool hasUsers = false;  // at least one User element under the root
    std::map<std::string, std::string> users;  // as loadUsers gives them
    std::string currentUser;                   // as getCurrentUser gives it
  };
  static UsersFileContent readUsersText(const std::string& text);

  // Name -> id text of every User element; of two equal names the first in
  // the file wins. Missing or unreadable file: empty map (logged).
  static std::map<std::string, std::string> loadUsers(const std::string& path);

  // The name of the first User marked currentUser ("true" or a non-zero
  // number), or "". An unreadable file is backed up first.
  static std::string getCurrentUser(const std::string& path);

  // Copies an existing file to "<path>.<seconds since 1970>"; the file itself
  // stays. False when there is nothing to copy or the copy fails.
  static bool createBackup(const std::string& path);

  // The activity lists of a reports file by user id. A missing file reads as
  // empty. `damaged`, when given, tells whether the file exists but does not
  // parse into a document with a root element.
  static VQReportsMap loadReports(const std::string& path, bool* damaged = nullptr);
  // The same, parsed into `document`: a reader of many files passes one
  // document, which keeps its node memory from one file to the next.
  static VQReportsMap loadReports(const std::string& path, tinyxml2::XMLDocument& document,
                                  bool* damaged = nullptr);

  // One ProfileActivities element as a new list (autoreleased); missing
  // "userId" reads as "-1", missing "name" as "not found". The list's owner
  // store is not set.
  static VQProfilesActivities* processProfileActivities(const tinyxml2::XMLElement* element);

  // True when the text parses into a document with a root element.
  static bool parsesToDocument(const std::string& text);
};
