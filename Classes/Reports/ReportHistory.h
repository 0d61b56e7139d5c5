// ReportHistory gives the reports each word's history (the word's results in
// the runs of the same list name from that run on, as
// ActivityResult::getaResultWithHistory(entry, true) gives them) from an
// index built once per report: for each list, its runs by name (the first
// ActivityResult::kHistoryRuns of each), and in those runs each word's first
// entry. Walking the list for every word instead made a report's cost grow
// with the square of the runs of a list.
//
//   ReportHistory history;
//   for (aResult* entry : run->results)
//     history.forEachLater(run, entry, [&](const aResult* other) { ... });
//
// The index holds plain pointers: build and use it while the lists stay as
// they are (within one report build).
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ActivityResult;
class VQProfilesActivities;
class aResult;

class ReportHistory {
 public:
  // Calls take(other) for each entry of the history of `entry` of `run`,
  // newest run first, the entry itself left out.
  template <typename Take>
  void forEachLater(const ActivityResult* run, const aResult* entry, Take take);

  // Two words are the same word of a history when their keys are equal: the
  // text itself when it is ASCII, else its NFC form (ReportText::sameText).
  static std::string wordKey(const std::string& word);

 private:
  // The first entry of each word in each run of one name, in list order.
  using Occurrences = std::vector<std::pair<const ActivityResult*, const aResult*>>;
  using Group = std::unordered_map<std::string, Occurrences>;
  using ByName = std::unordered_map<std::string, Group>;
  // The occurrences of `word` in the runs named like `run` of its owner
  // list; null when there are none or the run has no owner.
  const Occurrences* occurrencesOf(const ActivityResult* run, const std::string& word);

  std::unordered_map<const VQProfilesActivities*, ByName> index_;
};

#include "Reports/ActivityResult.h"

template <typename Take>
void ReportHistory::forEachLater(const ActivityResult* run, const aResult* entry, Take take) {
  if (run == nullptr || entry == nullptr) return;
  const Occurrences* found = occurrencesOf(run, entry->name);
  if (found == nullptr) return;
  for (const auto& [other, otherEntry] : *found) {
    if (other->date >= run->date && otherEntry != entry) take(otherEntry);
  }
}
