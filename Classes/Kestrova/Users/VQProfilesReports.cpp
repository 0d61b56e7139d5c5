/*
 * Keeps the users and their activity lists in memory and moves them to and from XML files.
 * loadUsers fills the user map, the current name and the next id; loadActivitiesForCurrentUser
 * then uses the current user's id to pick a reports file, so it has to run after loadUsers.
 * getActivities finds or adds lists in the reports map, and saveCurrentUserActivitiesToDisk writes
 * the whole map to the current user's file. After loadActivitiesForAllUsers the map holds other
 * users' lists too, so the current user's must be loaded again before a save. Loading marks files
 * that could not be backed up, and the save methods refuse to write those.
 */
#include "Kestrova/Users/VQProfilesReports.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQProfilesHelper.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

constexpr const char* kFileHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
constexpr const char* kFileFooter = "\n</ProfilesAndReports>\n";
constexpr int kMaxActivityResults = 1000;

// The id in "<prefix><digits><suffix>", or -1 when the name is not of that form.
int idInFileName(const std::string& name, const std::string& prefix, const std::string& suffix) {
  // At least one character must remain between prefix and suffix: "reports.xml" is 11 long, 7 + 4,
  // and gives -1. The test also keeps the offsets of the compares and the substr below in range.
  if (name.size() <= prefix.size() + suffix.size()) return -1;
  if (name.compare(0, prefix.size(), prefix) != 0) return -1;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return -1;
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Nine digits reach 999999999 at most, which fits a 32-bit int, so the conversion below can not
  // overflow.
  if (digits.size() > 9) return -1;
  for (char c : digits) {
    // File names may hold bytes that are negative as a plain char, and isdigit is undefined for
    // those without the cast.
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return FromString<int>(digits);
}

// The user id a per-user file of the user folder belongs to, or -1.
int userIdOfFile(const std::string& name) {
  // Zero is a valid id, the root user's, so a failed match is tested with < 0 before the next
  // pattern is tried.
  int id = idInFileName(name, "reports", ".xml");
  if (id < 0) id = idInFileName(name, "VQSettings", ".plist");
  if (id < 0 && name.compare(0, 9, "userData-") == 0) {
    // userData-<language>-<id>.plist
    const size_t dash = name.rfind('-');
    // The last dash starts the id: in "userData-en-12.plist" it is at 11, and "-12.plist" gives
    // 12. In "userData-12.plist" it is at 8, inside the prefix, so there is no language part and
    // the id stays -1.
    if (dash != std::string::npos && dash > 9) id = idInFileName(name.substr(dash), "-", ".plist");
  }
  return id;
}

}  // namespace

VQProfilesReports* VQProfilesReports::create(VQProfilesReportsDelegate* delegate) {
  auto* store = new VQProfilesReports();
  return stage::finishCreate(store, store->initWithDelegate(delegate));
}

VQProfilesReports::~VQProfilesReports() = default;

bool VQProfilesReports::initWithDelegate(VQProfilesReportsDelegate* newDelegate) {
  // The pointer is kept without ownership, so a delegate has to outlive its use here. Null is
  // allowed because the places that call it test it first.
  delegate = newDelegate;
  return true;
}

// ---- Users ------------------------------------------------------------------

bool VQProfilesReports::loadUsers() {
  const std::string path = VQProfilesHelper::userUsersListFile();
  const std::string templatePath = VQProfilesHelper::bundleUsersListFile();
  // Cleared on each load, so that a backup that failed earlier does not block saving once the file
  // can be read or replaced.
  usersFileReadOnly_ = false;
  bool copied = false;
  std::string text;
  if (!VQFileHelper::fileExistAtPath(path)) {
    copied = VQFileHelper::copyFileAsDataFromFullPath(templatePath, path);
    text = VQFileHelper::readStringFile(path);
  } else {
    text = VQFileHelper::readStringFile(path);
    // Parsed once here; the same content is applied below when the file stays in place.
    VQProfilesXMLHelper::UsersFileContent content = VQProfilesXMLHelper::readUsersText(text);
    // A broken users file (a write that broke off, a bad copy) or one left
    // without users is kept aside and the template takes its place, so there
    // is a current user to record runs for. The ids of the lost users stay
    // spent (findNextUserId).
    const bool broken = !content.parsed;
    // A file equal to the template is left alone even without users: replacing it would give the
    // same text again and add another backup on each load.
    if (broken || (!content.hasUsers && text != VQFileHelper::readStringFile(templatePath))) {
      stage::log("\n## VQERROR::VQProfilesReports::loadUsers users file %s: %s",
                 broken ? "unreadable" : "holds no user", path.c_str());
      // The backup has to succeed before the copy, because the copy overwrites what the file held.
      if (VQFileHelper::backUpBeforeReplacing(path)) {
        copied = VQFileHelper::copyFileAsDataFromFullPath(templatePath, path);
        // When the copy fails, copied stays false and the content parsed above is applied instead.
        if (copied) text = VQFileHelper::readStringFile(path);
      } else {
        // Without a copy of what it holds, the file must not be written over.
        usersFileReadOnly_ = true;
        stage::log(
            "\n## VQERROR::VQProfilesReports::loadUsers no backup could be made, the users file "
            "is kept as it is and not saved over: %s",
            path.c_str());
      }
    }
    if (!copied) {
      applyUsersFile(std::move(content));
      return false;
    }
  }
  if (!VQFileHelper::fileExistAtPath(path)) {
    stage::log("  > VQProfilesXMLHelper::loadUsers > file does not exist: %s", path.c_str());
  }
  // After a replacement, content still describes the old file, so the new text is parsed here.
  applyUsersFile(VQProfilesXMLHelper::readUsersText(text));
  return copied;
}

void VQProfilesReports::applyUsersFile(VQProfilesXMLHelper::UsersFileContent content) {
  if (!content.parsed) {
    stage::log(
        "  > VQProfilesXMLHelper: loadUsers xml parser returned nil, returning empty users list");
  }
  users = std::move(content.users);
  currentUserName = content.currentUser;
  // Needs users to be filled already. Without a user of id "0" the current name becomes
  // "undefined", and getCurrentUserId then answers 0 unless a user really has that name.
  if (currentUserName.empty()) currentUserName = getUserName("0");
  nextUserId = findNextUserId();
}

// Looks at file names as well as users, so files left by a deleted user keep their id taken. With
// users 0, 1 and 3 and a leftover "reports7.xml" the result is 8; with neither users nor files,
// highest stays -1 and the result is 0.
int VQProfilesReports::findNextUserId() const {
  int highest = -1;
  for (const auto& [name, id] : users) highest = std::max(highest, FromString<int>(id));
  const std::string folder = VQFileHelper::getWritablePath();
  for (const std::string& file : stage::FileUtils::getInstance()->listFiles(folder)) {
    highest = std::max(highest, userIdOfFile(file));
  }
  // Tested before the addition because signed overflow is undefined. The -1 makes
  // addUserAndIsCurrentUser refuse new users.
  if (highest == INT_MAX) {
    // Only a hand-made file holds such an id; there is no id after it.
    stage::log("\n## VQERROR::VQProfilesReports::loadUsers no user id left after %i", highest);
    return -1;
  }
  return highest + 1;
}

std::vector<std::string> VQProfilesReports::getUsers() const {
  std::vector<std::string> names;
  names.reserve(users.size());
  for (const auto& [name, id] : users) names.push_back(name);
  return names;
}

std::string VQProfilesReports::getUserName(const std::string& id) const {
  for (const auto& [name, userId] : users) {
    if (userId == id) return name;
  }
  return "undefined";
}

std::string VQProfilesReports::getUserId(const std::string& name) const {
  const auto found = users.find(name);
  return found == users.end() ? std::string() : found->second;
}

int VQProfilesReports::getCurrentUserId() const {
  const auto found = users.find(currentUserName);
  if (found == users.end()) {
    stage::log("---> ERROR ProfilesReports::getCurrentUserId , id not found for current user: %s",
               currentUserName.c_str());
    // Paths built from this answer then point to "reports0.xml", the root user's file.
    return 0;
  }
  return FromString<int>(found->second);
}

std::string VQProfilesReports::getCurrentUserStringId() const {
  const auto found = users.find(currentUserName);
  return found == users.end() ? std::string("0") : found->second;
}

int VQProfilesReports::addUserAndIsCurrentUser(const std::string& name, bool makeCurrent) {
  if (nextUserId < 0) {
    // Every id is spent: a second user on an id would share its files.
    stage::log("\n## VQERROR::ProfilesReports ERROR addUserAndIsCurrentUser-> no user id left for %s",
               name.c_str());
    return -1;
  }
  const int newId = nextUserId;
  // The next id is counted up in memory and not searched for again, so an id given out here is not
  // given again before the next loadUsers, even if its user is deleted.
  nextUserId = newId < INT_MAX ? newId + 1 : -1;
  // emplace leaves an existing entry as it is, so a name already in use keeps its old id. A name
  // from createUniqueName is sure to get a new entry.
  users.emplace(name, std::to_string(newId));
  // Read before currentUserName changes; afterwards it would give the new user's id.
  int previousId = getCurrentUserId();
  if (makeCurrent) {
    currentUserName = name;
    // Saved after the name is set, because usersToXML puts the currentUser mark on the entry that
    // equals currentUserName.
    saveUsersToDisk();
    loadActivitiesForCurrentUser();
  } else {
    saveUsersToDisk();
    previousId = -1;
  }
  if (delegate) delegate->newUserCreated(name, newId, previousId);
  return newId;
}

void VQProfilesReports::updateUserName(const std::string& oldName, const std::string& newName) {
  const auto found = users.find(oldName);
  if (found == users.end()) {
    stage::log("VQERROR: ProfilesReports ERROR updateUserName-> cannot find user id for %s",
               oldName.c_str());
    return;
  }
  const std::string trimmed = VQHelp::trim(newName);
  if (trimmed.empty()) {
    stage::log("VQERROR: ProfilesReports ERROR updateUserName-> empty name refused for %s",
               oldName.c_str());
    return;
  }
  // Tested before the count below, which would find the user's own entry and log the name as
  // taken.
  if (trimmed == oldName) return;
  if (users.count(newName)) {
    // Taking another user's name would drop this user from the file.
    stage::log("VQERROR: ProfilesReports ERROR updateUserName-> %s is already a user's name",
               newName.c_str());
    return;
  }
  // Copied first, since erase makes the iterator invalid. The map is keyed by name, so a rename is
  // an erase and a new entry under the same id.
  const std::string id = found->second;
  users.erase(found);
  users.emplace(newName, id);
  // The current name has to follow the rename before the save, or no entry in the file would be
  // marked current.
  if (currentUserName == oldName) currentUserName = newName;
  saveUsersToDisk();
}

void VQProfilesReports::deleteUser(const std::string& name) {
  const auto found = users.find(name);
  // A user without id text is refused as well, because the id picks the file that is removed
  // below.
  if (found == users.end() || found->second.empty()) {
    stage::log("\n## VQERROR::ProfilesReports ERROR deleteUser-> cannot find user -%s-",
               name.c_str());
    return;
  }
  const std::string idText = found->second;
  // Erased before the save because usersToXML writes what the map holds; a failed save puts the
  // entry back with the same id.
  users.erase(found);
  if (!saveUsersToDisk()) {
    // The file still lists the user: keep it, and its files, as they were.
    users.emplace(name, idText);
    return;
  }
  // Removed after the users file no longer lists the user. A stop between the two steps leaves a
  // stray reports file, whose id findNextUserId still counts as taken.
  stage::FileUtils::getInstance()->removeFile(VQProfilesHelper::userReportFile(FromString<int>(idText)));
  if (name == currentUserName) {
    // The users file was saved while the deleted name was still current, so it marks nobody;
    // unless a later save adds a mark, the next loadUsers falls back to the user with id "0".
    currentUserName = getRootUserName();
    // Loaded before the delegate is told, so the store already holds the root user's lists when
    // the delegate asks for them.
    loadActivitiesForCurrentUser();
    userSelectionUpdated();
  }
}

std::string VQProfilesReports::getRootUserName() const {
  for (const auto& [name, id] : users) {
    // Compared as numbers, so an id written "00" counts as root here, while getUserName("0")
    // compares text and would not find it.
    if (FromString<int>(id) == 0) return name;
  }
  stage::log(
      "\n## VQERROR::ProfilesReports --->ERROR getRootUserName-> cannot find root user with id=0");
  return "Root User not found";
}

bool VQProfilesReports::isRootUser(const std::string& name) const {
  return name == getRootUserName();
}

std::string VQProfilesReports::createUniqueName(const std::string& name) const {
  if (users.find(name) == users.end()) return name;
  // With "Ann" and "Ann 2" taken the result is "Ann 3". The loop ends because the map holds a
  // finite number of names.
  for (int n = 2;; ++n) {
    std::string candidate = name + " " + std::to_string(n);
    if (users.find(candidate) == users.end()) return candidate;
  }
}

void VQProfilesReports::userSelectionUpdated() {
  if (!delegate) {
    stage::log("\n## VQERROR::VQProfilesReports::userSelectionUpdated delegate is nullptr");
    return;
  }
  delegate->userSelectedAndUserID(currentUserName, getCurrentUserId());
}

std::string VQProfilesReports::usersToXML() const {
  std::string text = kFileHeader;
  for (const auto& [name, id] : users) {
    // Both values are escaped, since a quote or an ampersand in a name would otherwise break the
    // attribute and make the file unreadable.
    text += "\t<User name=\"" + VQXMLHelp::escape(name) + "\" id=\"" +
            VQXMLHelp::escape(id) + "\"";
    // Names are unique keys, so at most one entry gets the mark, and none does when the current
    // name is nobody's.
    text += name == currentUserName ? " currentUser=\"true\"/>\n" : "/>\n";
  }
  text += kFileFooter;
  return text;
}

bool VQProfilesReports::saveUsersToDisk() {
  const std::string path = VQProfilesHelper::userUsersListFile();
  if (usersFileReadOnly_) {
    stage::log("VQERROR : user file not saved !! (unreadable file without a backup)");
    return false;
  }
  if (!VQFileHelper::saveStringFile(path, usersToXML()) || !VQFileHelper::fileExistAtPath(path)) {
    stage::log("VQERROR : user file not saved !!");
    return false;
  }
  return true;
}

// ---- Reports ----------------------------------------------------------------

void VQProfilesReports::loadActivitiesForCurrentUser() {
  const std::string path = VQProfilesHelper::userReportFile(getCurrentUserId());
  // The template is copied only when the file is missing. If that fails too, loading goes on: a
  // missing file reads as empty and the user starts without lists.
  if (!VQFileHelper::fileExistAtPath(path) &&
      !VQFileHelper::copyFileAsDataFromFullPath(VQProfilesHelper::bundleReportFile(), path)) {
    stage::log("Error while creating reports file");
  }
  // Ends the store's hold on the lists, so pointers taken earlier from getActivities must not be
  // used after this unless the caller retained them.
  reports.clear();
  bool damaged = false;
  reports = VQProfilesXMLHelper::loadReports(path, &damaged);
  // Drops a mark from an earlier load, so a file that reads well again can be saved; it has to
  // come before the insert below.
  readOnlyReports_.erase(path);
  if (damaged) {
    // The next save replaces the file: keep what it held aside first, and
    // when that fails, never write over it.
    if (VQFileHelper::backUpBeforeReplacing(path)) {
      stage::log("\n## VQERROR::ProfilesReports reports file unreadable, backed up: %s",
                 path.c_str());
    } else {
      readOnlyReports_.insert(path);
      stage::log(
          "\n## VQERROR::ProfilesReports reports file unreadable and no backup could be made, "
          "it is kept as it is and not saved over: %s",
          path.c_str());
    }
  }
  // The XML reader leaves the owner store unset, so it is set here for the lists just read.
  for (auto& [id, lists] : reports) {
    for (VQProfilesActivities* list : lists) list->setProfilesAndReports(this);
  }
  sortActivitiesByDate();
}

void VQProfilesReports::loadActivitiesForAllUsers() {
  reports.clear();
  // One document for every file: its node memory is kept between them.
  tinyxml2::XMLDocument document;
  for (const auto& [name, id] : users) {
    // Users in a hand-made file can share an id; the first in name order fills the entry and the
    // file is not read again.
    if (reports.count(id)) continue;
    VQReportsMap groups = VQProfilesXMLHelper::loadReports(
        VQProfilesHelper::userReportFile(FromString<int>(id)), document);
    if (groups.empty()) continue;
    // A file can also hold a group of another id (recorded while that id was
    // current here): the user's own group is the user's report; another
    // group stands in only when the file has none of the user's own.
    auto own = groups.find(id);
    if (own == groups.end()) own = groups.begin();
    // Stored under the user's id even when the group carries another: if the file of user "2"
    // holds just a group "5", that group becomes the entry "2".
    reports.emplace(id, std::move(own->second));
  }
}

void VQProfilesReports::sortActivitiesByDate() {
  for (auto& [id, lists] : reports) {
    for (VQProfilesActivities* list : lists) list->sortByDate();
  }
}

std::string VQProfilesReports::getReportsFilePathForCurrentUser() const {
  return VQProfilesHelper::userReportFile(getCurrentUserId());
}

std::string VQProfilesReports::currentUserActivitiesToXML() const {
  std::string text = kFileHeader;
  // Groups follow the text order of the ids, so "10" is written before "2".
  for (const auto& [id, lists] : reports) {
    for (const VQProfilesActivities* list : lists) {
      text += list->toXML("\t");
      text += '\n';
    }
  }
  text += kFileFooter;
  return text;
}

bool VQProfilesReports::saveCurrentUserActivitiesToDisk() {
  const std::string path = VQProfilesHelper::userReportFile(getCurrentUserId());
  // The mark is tested first, so a marked file is refused before any text is built or written.
  if (readOnlyReports_.count(path) != 0 ||
      !VQFileHelper::saveStringFile(path, currentUserActivitiesToXML())) {
    stage::log(
        "\n## VQERROR::ProfilesReports::saveCurrentUserActivitiesToDisk ProfilesReports "
        "-------->Error saving reports file for current user");
    return false;
  }
  return true;
}

VQProfilesActivities* VQProfilesReports::getActivitiesAndUserName(const std::string& activityName,
                                                                  const std::string& userName) {
  const std::string userId = getUserId(userName);
  if (userId.empty()) {
    stage::log("VQProfilesReports ERROR -(ProfileActivity*) getActivity : userId not found for %s",
               userName.c_str());
    return nullptr;
  }
  // The reference lets the pushBack below change the map itself. The entry is created when the
  // user has none, and it goes into the current user's file with the next save even if userName is
  // another user.
  stage::Vector<VQProfilesActivities*>& lists = reports[userId];
  for (VQProfilesActivities* list : lists) {
    if (list->getName() == activityName) return list;
  }
  VQProfilesActivities* list = VQProfilesActivities::create();
  if (!list) return nullptr;
  list->setUserId(userId);
  list->setName(activityName);
  list->setProfilesAndReports(this);
  lists.pushBack(list);
  return list;
}

VQProfilesActivities* VQProfilesReports::getActivities(const std::string& activityName) {
  return getActivitiesAndUserName(activityName, currentUserName);
}

stage::Vector<ActivityResult*> VQProfilesReports::getActivityResults(
    const std::string& activityName, const std::string& resultName) {
  // Asking for results also adds an empty list when the activity has none yet, and the next save
  // writes it.
  VQProfilesActivities* list = getActivities(activityName);
  if (!list) return {};
  return list->getAllActivityResultNamed(resultName, kMaxActivityResults);
}

void VQProfilesReports::deleteReportsFor(const std::string& userName) {
  const auto found = users.find(userName);
  if (found == users.end()) {
    stage::log("\n## VQERROR::ProfilesReports ERROR deleteReportsFor-> cannot find user -%s-",
               userName.c_str());
    return;
  }
  const std::string path = VQProfilesHelper::userReportFile(FromString<int>(found->second));
  if (VQFileHelper::fileExistAtPath(path)) stage::FileUtils::getInstance()->removeFile(path);
  // The entry stays, empty, and the lists it held are released. Without this the next save of the
  // current user's reports would write the deleted runs back.
  reports[found->second] = stage::Vector<VQProfilesActivities*>();
}
