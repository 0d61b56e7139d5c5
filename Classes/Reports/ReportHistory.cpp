/*
 * Finds a word's entries across the runs of one name, indexing a list the first time one of its
 * runs is asked about and reusing that index unchanged afterwards.
 */
#include "Reports/ReportHistory.h"

#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Reports/aResult.h"

std::string ReportHistory::wordKey(const std::string& word) {
  for (unsigned char c : word) {
    if (c >= 0x80) return VQStr::nfc(word);
  }
  return word;
}

const ReportHistory::Occurrences* ReportHistory::occurrencesOf(const ActivityResult* run,
                                                               const std::string& word) {
  const VQProfilesActivities* list = run->activities;
  if (list == nullptr) return nullptr;
  auto [at, made] = index_.try_emplace(list);
  ByName& byName = at->second;
  if (made) {
    std::unordered_map<std::string, size_t> runsOfName;
    for (const ActivityResult* each : list->runs()) {
      size_t& taken = runsOfName[each->name];
      // The cap is per name: the 101st run of one name is skipped while runs of other names are
      // still taken.
      if (taken >= static_cast<size_t>(ActivityResult::kHistoryRuns)) continue;
      ++taken;
      Group& group = byName[each->name];
      for (const aResult* entry : each->results) {
        Occurrences& occurrences = group[wordKey(entry->name)];
        // Only a word's first entry in a run counts.
        if (occurrences.empty() || occurrences.back().first != each) {
          occurrences.emplace_back(each, entry);
        }
      }
    }
  }
  const auto group = byName.find(run->name);
  if (group == byName.end()) return nullptr;
  const auto found = group->second.find(wordKey(word));
  return found == group->second.end() ? nullptr : &found->second;
}
