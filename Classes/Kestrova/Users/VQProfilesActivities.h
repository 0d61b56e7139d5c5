// VQProfilesActivities is one named activity list of one user: the user's
// recorded runs, newest first, at most kMaxResults of them. The app keeps
// every quiz run in the list named "Spelling Quiz"; the users store holds the
// lists by user id and writes them into the user's reports file.
//
// Each run added points back to this list (ActivityResult::activities), which
// the run uses to find the history of its words. A list that goes away clears
// that pointer in the runs that still name it (those it holds and those the
// cap dropped while someone else kept them), so a run kept elsewhere never
// points at a freed list.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class ActivityResult;
class VQProfilesReports;

class VQProfilesActivities : public stage::Ref {
 public:
  static constexpr size_t kMaxResults = 500;

  // An empty list with no user, no name and no owner; autoreleased.
  static VQProfilesActivities* create();

  ~VQProfilesActivities() override;
  virtual bool init();

  // Makes this list the run's owner, adds it (retained) keeping the list
  // newest first, then drops the oldest runs beyond kMaxResults (which may be
  // the run just added).
  void addActivityResult(ActivityResult* run);
  // Newest first by date.
  void sortByDate();
  // Drops runs from the end while more than kMaxResults remain.
  void removeOldActivitiesIfNeeded();

  // A copy of the runs, newest first.
  stage::Vector<ActivityResult*> getResults() const;
  // The runs themselves, newest first, for readers that keep no reference.
  const stage::Vector<ActivityResult*>& runs() const { return results_; }
  // The runs whose name equals `runName` byte for byte, newest first, at
  // most `max` of them.
  stage::Vector<ActivityResult*> getAllActivityResultNamed(const std::string& runName,
                                                           int max) const;

  // The owning store's name for userId; "undefined" when no user has that id
  // or no store is set.
  std::string getUserName() const;

  // The list's ProfileActivities element for this indent (a text of tabs),
  // its runs one tab deeper, followed by two line feeds.
  std::string toXML(const std::string& indent) const;

  // Called by a run that goes away or moves to another list: the list no
  // longer needs to clear its owner pointer.
  void forgetRun(ActivityResult* run);

  void setProfilesAndReports(VQProfilesReports* store) { profilesAndReports_ = store; }
  VQProfilesReports* getProfilesAndReports() const { return profilesAndReports_; }

  const std::string& getUserId() const { return userId_; }
  void setUserId(const std::string& id) { userId_ = id; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  size_t size() const { return results_.size(); }

 private:
  VQProfilesActivities() = default;

  std::string userId_;
  std::string name_;
  stage::Vector<ActivityResult*> results_;
  // Runs the cap dropped that still name this list as owner; not retained.
  std::vector<ActivityResult*> droppedRuns_;
  VQProfilesReports* profilesAndReports_ = nullptr;  // not retained
};
