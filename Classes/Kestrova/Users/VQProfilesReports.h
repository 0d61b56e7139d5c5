// VQProfilesReports is the store of users and of their activity reports.
//
// Users: a map of user name to id text (ordered by byte order of the names),
// one current user, and the users file "users.xml" in the user folder, which
// is rewritten whole after every add, rename, delete and selection. Ids are
// decimal texts of non-negative ints, never given twice: the next id is one
// more than the highest id found in the users file or in a per-user file of
// the user folder, so a new user never inherits an old user's files. The root
// user is the one whose id reads as 0.
//
// Reports: a map of user id text to that user's activity lists (each list
// retained), and one reports file "reports<id>.xml" per user. Normally the
// map holds the current user's lists; loadActivitiesForAllUsers() fills it
// with every user's lists for the report builders.
//
// Files are written whole or not at all. A users or reports file that does
// not parse is copied to "<file>.<seconds>" before anything can replace it.
//
// Engine thread only; no lock. Nothing throws: errors are logged.
//
//   auto* store = VQProfilesReports::create(model);
//   store->loadUsers();
//   store->loadActivitiesForCurrentUser();
//   if (auto* quiz = store->getActivities("Spelling Quiz")) quiz->addActivityResult(run);
//   store->saveCurrentUserActivitiesToDisk();
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQProfilesReportsDelegate.h"
#include "Kestrova/Users/VQProfilesXMLHelper.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class ActivityResult;

class VQProfilesReports : public stage::Ref {
 public:
  // An empty store telling `delegate` (not owned; may be null); autoreleased.
  static VQProfilesReports* create(VQProfilesReportsDelegate* delegate);

  ~VQProfilesReports() override;
  bool initWithDelegate(VQProfilesReportsDelegate* delegate);

  // ---- Users --------------------------------------------------------------

  // Reads users.xml, copying the template first when the user folder has
  // none; true when this call copied the template. A users file that does not
  // parse, or holds no user and is not the template, is backed up and
  // replaced by the template, so the app starts with its root user; when no
  // backup can be made the file is kept and never saved over (every save
  // answers false). The current user is the first one marked current, else
  // the user with id "0".
  bool loadUsers();

  // All names, ascending byte order.
  std::vector<std::string> getUsers() const;
  // The first user, in name order, with this id text; "undefined" for none.
  std::string getUserName(const std::string& id) const;
  // The id text of the user; "" when no user has that name.
  std::string getUserId(const std::string& name) const;

  std::string getCurrentUser() const { return currentUserName; }
  // Only sets the name: nothing is written, loaded or told.
  void setCurrentUser(const std::string& name) { currentUserName = name; }
  // The current user's id as a number; 0 (logged) when the name is nobody's.
  int getCurrentUserId() const;
  // The current user's id text; "0" when the name is nobody's.
  std::string getCurrentUserStringId() const;

  // Adds a user under the next id and saves users.xml. With makeCurrent the
  // user becomes current and its reports are loaded. Tells the delegate.
  // Returns the new id (spent even when the name already existed); -1
  // (logged, nothing changed) when every id up to the largest int is spent.
  int addUserAndIsCurrentUser(const std::string& name, bool makeCurrent);
  // Gives the user a new name under the same id (so its files stay) and
  // saves. Unknown old names, names that are empty or blanks and names that
  // another user has are refused (logged); a new name equal to the old one
  // after trimming changes nothing.
  void updateUserName(const std::string& oldName, const std::string& newName);
  // Removes the user from users.xml and then its reports file; when it was
  // current, the root user becomes current and the delegate is told. When
  // users.xml can not be written, the user and its files stay.
  void deleteUser(const std::string& name);

  // The first user, in name order, whose id reads as 0; "Root User not found"
  // (logged) when there is none.
  std::string getRootUserName() const;
  bool isRootUser(const std::string& name) const;
  // The name itself when nobody has it, else the first free "<name> <n>" for
  // n = 2, 3, ...
  std::string createUniqueName(const std::string& name) const;

  // Tells the delegate that the current user was selected.
  void userSelectionUpdated();

  // The whole text of users.xml.
  std::string usersToXML() const;
  // Writes users.xml (whole or not at all); false, logged, when it was not
  // written.
  bool saveUsersToDisk();

  // ---- Reports ------------------------------------------------------------

  // Replaces the lists held by those of the current user's reports file
  // (created from the template when missing).
  void loadActivitiesForCurrentUser();
  // Replaces the lists held by one entry per user: from each user's file, the
  // group of that user's own id, else the file's first group.
  void loadActivitiesForAllUsers();
  void sortActivitiesByDate();

  std::string getReportsFilePathForCurrentUser() const;
  // The whole reports file text for every list held.
  std::string currentUserActivitiesToXML() const;
  // Writes the current user's reports file; false (logged) when it could not
  // be written, and the old file is then left as it was. A file that did not
  // parse and could not be backed up when it was loaded is never written.
  bool saveCurrentUserActivitiesToDisk();

  // The user's list of that name, created (held by the store, not saved)
  // when missing; null (logged) when no user has that name.
  VQProfilesActivities* getActivitiesAndUserName(const std::string& activityName,
                                                 const std::string& userName);
  VQProfilesActivities* getActivities(const std::string& activityName);
  // Up to 1000 of the current user's runs named `resultName` in the list
  // `activityName`, newest first; empty when the current user is nobody.
  stage::Vector<ActivityResult*> getActivityResults(const std::string& activityName,
                                                    const std::string& resultName);
  // Removes the user's reports file and empties its entry; nothing is saved.
  void deleteReportsFor(const std::string& userName);

 protected:
  VQProfilesReports() = default;

  // One more than the highest user id found in `users` and in the names of
  // the per-user files of the user folder; 0 when there is none.
  // -1 when that would pass the largest int.
  int findNextUserId() const;
  // Takes the users, the current user and the next id from a parsed file.
  void applyUsersFile(VQProfilesXMLHelper::UsersFileContent content);

  VQProfilesReportsDelegate* delegate = nullptr;  // not owned
  std::map<std::string, std::string> users;       // name -> id text
  VQReportsMap reports;                           // id text -> lists
  std::string currentUserName;
  int nextUserId = 0;  // -1: no id left
  bool usersFileReadOnly_ = false;           // damaged and not backed up
  std::set<std::string> readOnlyReports_;    // reports files likewise
};
