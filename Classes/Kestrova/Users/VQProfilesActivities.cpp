/*
 * Keeps a user's runs sorted by date under a fixed cap and writes them as XML. Adding a run
 * inserts it at its place and then trims from the back, which drops the oldest only while the
 * order holds. The list retains its runs, but a run's pointer back is plain, so the destructor has
 * to clear it. For runs the cap dropped, droppedRuns_ keeps unretained pointers, and forgetRun
 * must take a run out before it is freed.
 */
#include "Kestrova/Users/VQProfilesActivities.h"

#include <algorithm>
#include <vector>

#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Reports/ActivityResult.h"

namespace {
// Strict, as the sort and the search require: of two equal dates neither is newer.
bool newerThan(const ActivityResult* a, const ActivityResult* b) { return a->date > b->date; }
}  // namespace

VQProfilesActivities* VQProfilesActivities::create() {
  auto* list = new VQProfilesActivities();
  return stage::finishCreate(list, list->init());
}

VQProfilesActivities::~VQProfilesActivities() {
  for (ActivityResult* run : results_) {
    // A run may have been added to another list since and still be held here; its new owner must
    // stay.
    if (run->activities == this) run->activities = nullptr;
  }
  for (ActivityResult* run : droppedRuns_) {
    if (run->activities == this) run->activities = nullptr;
  }
}

bool VQProfilesActivities::init() { return true; }

void VQProfilesActivities::addActivityResult(ActivityResult* run) {
  if (!run) return;
  // Takes the run off the former list's dropped runs only; that list's results are not touched.
  if (run->activities) run->activities->forgetRun(run);
  run->activities = this;
  // The list is kept sorted, so the run goes after every run at least as new:
  // the same order a full sort gives, and runs of equal date keep the order
  // they came in.
  const auto& runs = results_.data();
  // With dates 9, 7, 7, 5 a new 7 goes to index 3, behind its equals.
  const auto at = std::upper_bound(runs.begin(), runs.end(), run, newerThan);
  results_.insert(static_cast<size_t>(at - runs.begin()), run);
  removeOldActivitiesIfNeeded();
}

// Restores the order that addActivityResult searches by, for instance after a date has changed.
// The sorted list retains every run before the swap lets the old one go.
void VQProfilesActivities::sortByDate() {
  std::vector<ActivityResult*> runs = results_.data();
  std::stable_sort(runs.begin(), runs.end(), newerThan);
  stage::Vector<ActivityResult*> sorted(runs.size());
  for (ActivityResult* run : runs) sorted.pushBack(run);
  results_.swap(sorted);
}

void VQProfilesActivities::removeOldActivitiesIfNeeded() {
  while (results_.size() > kMaxResults) {
    ActivityResult* oldest = results_.back();
    // A run kept elsewhere still names this list: remember it, so that its
    // owner pointer is cleared when the list goes first.
    if (oldest->activities == this && oldest->getReferenceCount() > 1) {
      // The list itself holds one reference, so a count above 1 means the run outlives the
      // removal. Otherwise it is freed below and must not be remembered.
      droppedRuns_.push_back(oldest);
    }
    results_.popBack();
  }
}

void VQProfilesActivities::forgetRun(ActivityResult* run) {
  // Compares addresses only, and does nothing when the run is not there.
  droppedRuns_.erase(std::remove(droppedRuns_.begin(), droppedRuns_.end(), run),
                     droppedRuns_.end());
}

stage::Vector<ActivityResult*> VQProfilesActivities::getResults() const { return results_; }

stage::Vector<ActivityResult*> VQProfilesActivities::getAllActivityResultNamed(
    const std::string& runName, int max) const {
  stage::Vector<ActivityResult*> found;
  for (ActivityResult* run : results_) {
    // Tested before each run, so a max of 0 or less gives an empty list.
    if (static_cast<int>(found.size()) >= max) break;
    if (run->name == runName) found.pushBack(run);
  }
  return found;
}

std::string VQProfilesActivities::getUserName() const {
  if (!profilesAndReports_) return "undefined";
  return profilesAndReports_->getUserName(userId_);
}

// The user name is looked up at the time of writing, not stored with the list.
std::string VQProfilesActivities::toXML(const std::string& indent) const {
  std::string text = indent + "<ProfileActivities name=\"" +
                     VQXMLHelp::escape(name_) + "\" userId=\"" +
                     VQXMLHelp::escape(userId_) + "\" userName=\"" +
                     VQXMLHelp::escape(getUserName()) + "\">\n";
  const std::string childIndent = "\t" + indent;
  for (const ActivityResult* run : results_) {
    text += run->toXML(childIndent);
    text += '\n';
  }
  text += indent + "</ProfileActivities>\n\n";
  return text;
}
