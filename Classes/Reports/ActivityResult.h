// ActivityResult is the stored result of one quiz run: the word list's name,
// the start of the run (seconds since 1970, UTC), the number of words as
// decimal text, the run type ("default", "practice", "scrambled") and one
// aResult per word answered, in the order answered.
//
// The run's owner list (`activities`, set when a VQProfilesActivities adds
// it) gives its history: the other runs of the same list name. The owner is
// not retained; a list that goes away clears it, and a run without an owner
// has no history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Reports/aResult.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/base/Vector.h"

class VQProfilesActivities;
class VQResultHistory;

class ActivityResult : public stage::Ref {
 public:
  static constexpr int kHistoryRuns = 100;

  // Empty texts, date 0, no entries, no owner; autoreleased.
  static ActivityResult* create();

  ~ActivityResult() override;
  // Releases the entries and empties the texts; date 0.
  virtual bool init();

  void addResultAndResultAndDetailsAndDuration(const std::string& word, const std::string& value,
                                               const std::string& hintCount, int seconds);
  void addResultAndResultAndDetails(const std::string& word, const std::string& value,
                                    const std::string& hintCount);
  // Makes this run the entry's owner and appends it (retained).
  void addResult(aResult* entry);

  // The ActivityResult element for this indent (a text of tabs): the start
  // tag, one aResult line per entry one tab deeper, the end tag and two line
  // feeds. Attribute values escaped; the date as a signed 64-bit number.
  std::string toXML(const std::string& indent) const;

  // "<done> w/o hint, <hinted> with hints, <skipped> skipped", with
  // " | Scrambled Letters" or " | Practice" by type (localized).
  std::string getOverview() const;
  std::string getOverviewAttributedString() const { return getOverview(); }
  std::string getiPhoneOverview1() const;
  std::string getiPhoneOverview2() const;
  // Words done without hint as a whole percent of `details`: "66%". A run
  // whose word count is not a positive number gives "0%".
  std::string getResultPercent() const;
  // Green all done without hint, blue some done, red none.
  stage::Color3B getResultColor() const;
  std::string getHeader() const { return "getHeader default"; }
  std::string getSubHeader() const { return "getSubHeader default"; }

  // Up to 100 runs of the owner list with this run's name, newest first,
  // this run included.
  stage::Vector<ActivityResult*> getHistory() const;
  // Up to `max` runs of that kind, without this run.
  stage::Vector<ActivityResult*> getHistory(int max) const;
  // The entry with the same word's entries in the runs of this list (only in
  // this run and later ones when fromThisRunOn), newest first.
  VQResultHistory* getaResultWithHistory(aResult* entry, bool fromThisRunOn) const;
  // The dates of the runs that getaResultWithHistory takes entries from.
  std::vector<int64_t> getDatesWithHistory(aResult* entry, bool fromThisRunOn) const;

  // Counts of done, hinted and skipped entries.
  struct Counts {
    int done = 0;
    int hinted = 0;
    int skipped = 0;
  };
  Counts countResults() const;

  std::string name;
  std::string details;
  int64_t date = 0;
  stage::Vector<aResult*> results;
  VQProfilesActivities* activities = nullptr;  // not retained
  std::string type;

 private:
  ActivityResult() = default;
  // Calls `take` with each run of the history walk and the first entry of
  // that run for the entry's word.
  template <typename Take>
  void walkHistory(const aResult* entry, bool fromThisRunOn, Take take) const;
};
