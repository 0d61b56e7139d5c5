#include "Kestrova/Users/VQProfilesXMLHelper.h"

#include <tinyxml2.h>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLAttributes.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQProfilesHelper.h"
#include "Reports/ProfilesXMLHelper.h"
#include "platform/engine/base/Log.h"

namespace {

bool isTrueMarker(const char* value) {
  // A missing attribute arrives as null, and building a std::string from null is undefined.
  if (!value) return false;
  const std::string text(value);
  // The word must match exactly, in lower case; otherwise the text is read as a number, so "1"
  // marks the user and "0" does not.
  return text == "true" || FromString<int>(text) != 0;
}

// The users file's text; a missing file, logged with `missingLine` and the
// path, reads as an empty text.
std::string usersFileText(const std::string& path, const char* missingLine) {
  if (VQFileHelper::fileExistAtPath(path)) return VQFileHelper::readStringFile(path);
  stage::log("%s%s", missingLine, path.c_str());
  return "";
}

}  // namespace

bool VQProfilesXMLHelper::parsesToDocument(const std::string& text) {
  tinyxml2::XMLDocument document;
  // Both tests are needed: a text holding just a comment parses without error but has no root
  // element. An empty text already fails in Parse.
  return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS &&
         document.RootElement() != nullptr;
}

VQProfilesXMLHelper::UsersFileContent VQProfilesXMLHelper::readUsersText(
    const std::string& text) {
  UsersFileContent content;
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS ||
      !document.RootElement()) {
    return content;
  }
  // Set before the users are read, so a root without User elements gives parsed true and hasUsers
  // false, which VQProfilesReports::loadUsers tells apart from a broken file.
  content.parsed = true;
  bool currentFound = false;
  for (auto* user : VQXMLHelp::elementsForName(document.RootElement(), "User")) {
    content.hasUsers = true;
    const char* name = user->Attribute("name");
    const char* id = user->Attribute("id");
    if (!name) {
      stage::log(
          "  > \n## VQERROR::VQProfilesXMLHelper::loadUsers -->Profiles Parsing: user name not "
          "found");
    }
    if (!id) {
      stage::log(
          "  > \n## VQERROR::VQProfilesXMLHelper::loadUsers -->Profiles Parsing: user id not "
          "found");
    }
    // An element without a name or id is still read, under stand-ins that
    // match neither a real name nor the root id.
    content.users.emplace(name ? name : "No Name", id ? id : "-1");
    if (!currentFound && isTrueMarker(user->Attribute("currentUser"))) {
      currentFound = true;
      content.currentUser = name ? name : "No Name";
    }
  }
  return content;
}

std::map<std::string, std::string> VQProfilesXMLHelper::loadUsers(const std::string& path) {
  UsersFileContent content =
      readUsersText(usersFileText(path, "  > VQProfilesXMLHelper::loadUsers > file does not exist: "));
  if (!content.parsed) {
    stage::log(
        "  > VQProfilesXMLHelper: loadUsers xml parser returned nil, returning empty users list");
  }
  // A member of a local object is not moved implicitly on return; without std::move the map would
  // be copied.
  return std::move(content.users);
}

std::string VQProfilesXMLHelper::getCurrentUser(const std::string& path) {
  const std::string text =
      usersFileText(path, "  VQProfilesXMLHelper::getCurrentUser > file does not exist: ");
  // Parsed without the element logs: loadUsers gives them.
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS ||
      !document.RootElement()) {
    // A missing file ends here too, since its empty text does not parse; createBackup then has
    // nothing to copy.
    createBackup(path);
    return "";
  }
  for (auto* user : VQXMLHelp::elementsForName(document.RootElement(), "User")) {
    if (isTrueMarker(user->Attribute("currentUser"))) {
      const char* name = user->Attribute("name");
      return name ? name : "No Name";
    }
  }
  return "";
}

bool VQProfilesXMLHelper::createBackup(const std::string& path) {
  return VQFileHelper::createBackup(path);
}

VQReportsMap VQProfilesXMLHelper::loadReports(const std::string& path, bool* damaged) {
  tinyxml2::XMLDocument document;
  return loadReports(path, document, damaged);
}

VQReportsMap VQProfilesXMLHelper::loadReports(const std::string& path,
                                              tinyxml2::XMLDocument& document, bool* damaged) {
  // Set first, so the caller's flag has a defined value on both ways out.
  if (damaged) *damaged = false;
  VQReportsMap reports;
  const bool exists = VQFileHelper::fileExistAtPath(path);
  const std::string text = exists ? VQFileHelper::readStringFile(path) : std::string();
  // Parse drops what the document held before, so a document passed in again carries nothing over
  // from the previous file.
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS ||
      !document.RootElement()) {
    // A missing file is not damaged, but one that exists and is empty is, because an empty text
    // does not parse.
    if (damaged) *damaged = exists;
    return reports;
  }
  for (auto* group : VQXMLHelp::elementsForName(document.RootElement(), "ProfileActivities")) {
    VQProfilesActivities* list = processProfileActivities(group);
    // Groups with ids 3, 3 and 5 give two entries, the first with two lists in file order. The
    // vector retains the lists, which are autoreleased.
    if (list) reports[list->getUserId()].pushBack(list);
  }
  return reports;
}

VQProfilesActivities* VQProfilesXMLHelper::processProfileActivities(
    const tinyxml2::XMLElement* element) {
  VQProfilesActivities* list = VQProfilesActivities::create();
  // A null element gives a new list with neither user id nor name set.
  if (!list || !element) return list;
  const char* userId = element->Attribute("userId");
  if (!userId) stage::log("-!!!!!->ProfileActivities: user id not found");
  // Set before the name is looked up, because the log line below reads the id back from the list.
  list->setUserId(userId ? userId : "-1");
  const char* name = element->Attribute("name");
  if (!name) {
    stage::log("-!!!!!->ProfileActivities:  name not found for userid %s",
               list->getUserId().c_str());
  }
  list->setName(name ? name : "not found");
  // The child elements named ActivityResult, in order, names compared in place.
  for (auto* child = VQXMLAttributes::firstChildElement(element); child;
       child = VQXMLAttributes::nextSiblingElement(child)) {
    // Children with other names are skipped without a log line.
    if (VQXMLAttributes::isNamed(child->Name(), "ActivityResult")) {
      list->addActivityResult(ProfilesXMLHelper::processActivityResult(child));
    }
  }
  return list;
}
