/*
 * Collects the entries of one run, writes them out as XML and derives the summary texts,
 * percentage, colour and word histories. The summaries are worked out afresh on each call with
 * countResults as their base, so adding an entry leaves nothing stale. History is read through the
 * owner list in activities, and walkHistory picks the matching entries out of the runs found
 * there. Entries point back at their run, and those pointers are cleared before the run lets go of
 * them.
 */
#include "Reports/ActivityResult.h"

#include <cinttypes>
#include <cmath>

#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQResultHistory.h"
#include "Reports/ReportText.h"

namespace {
std::string localized(const std::string& key) { return VQLocalization::getString(key, ""); }
}  // namespace

ActivityResult* ActivityResult::create() {
  auto* run = new ActivityResult();
  return stage::finishCreate(run, run->init());
}

ActivityResult::~ActivityResult() {
  if (activities) activities->forgetRun(this);
  for (aResult* entry : results) {
    // An entry that something else retains can outlive the run, so its pointer is cleared. One
    // that was since added to another run points there and is left alone.
    if (entry->activityResult == this) entry->activityResult = nullptr;
  }
}

bool ActivityResult::init() {
  // The back pointers have to be cleared first, while the entries can still be reached through the
  // list.
  for (aResult* entry : results) {
    if (entry->activityResult == this) entry->activityResult = nullptr;
  }
  results.clear();
  name.clear();
  details.clear();
  type.clear();
  date = 0;
  return true;
}

void ActivityResult::addResultAndResultAndDetailsAndDuration(const std::string& word,
                                                             const std::string& value,
                                                             const std::string& hintCount,
                                                             int seconds) {
  aResult* entry = aResult::create();
  if (!entry) return;
  entry->name = word;
  entry->result = value;
  entry->details = hintCount;
  entry->duration = seconds;
  addResult(entry);
}

void ActivityResult::addResultAndResultAndDetails(const std::string& word,
                                                  const std::string& value,
                                                  const std::string& hintCount) {
  addResultAndResultAndDetailsAndDuration(word, value, hintCount, -1);
}

void ActivityResult::addResult(aResult* entry) {
  if (!entry) return;
  // The entry is not taken out of an earlier run's list, but it has a single back pointer, so the
  // last run to add it is its owner.
  entry->activityResult = this;
  results.pushBack(entry);
}

std::string ActivityResult::toXML(const std::string& indent) const {
  std::string text = indent + "<ActivityResult name=\"" +
                     VQXMLHelp::escape(name) + "\" date=\"" +
                     std::to_string(date) + "\" details=\"" +
                     VQXMLHelp::escape(details) + "\" type=\"" +
                     VQXMLHelp::escape(type) + "\">\n";
  const std::string childIndent = "\t" + indent;
  for (const aResult* entry : results) {
    text += entry->toXML(childIndent);
    text += '\n';
  }
  text += indent + "</ActivityResult>\n\n";
  return text;
}

ActivityResult::Counts ActivityResult::countResults() const {
  Counts counts;
  for (const aResult* entry : results) {
    switch (entry->kind()) {
      case aResult::Kind::Done: ++counts.done; break;
      case aResult::Kind::Hinted: ++counts.hinted; break;
      case aResult::Kind::Skipped: ++counts.skipped; break;
      // Left out of all three counts, which can therefore add up to less than the number of
      // entries.
      case aResult::Kind::Other: break;
    }
  }
  return counts;
}

std::string ActivityResult::getOverview() const {
  const Counts c = countResults();
  // The placeholders are filled by position, so a translation has to keep the order done, hinted,
  // skipped.
  std::string pattern = localized("%i w/o hint, %i with hints, %i skipped");
  if (type == "scrambled") {
    pattern += " | " + localized("Scrambled Letters");
  } else if (type == "practice") {
    pattern += " | " + localized("Practice");
  }
  return ReportText::fill(pattern, {std::to_string(c.done), std::to_string(c.hinted),
                                    std::to_string(c.skipped)});
}

std::string ActivityResult::getiPhoneOverview1() const {
  return ReportText::fill(localized("%i without hint"), {std::to_string(countResults().done)});
}

std::string ActivityResult::getiPhoneOverview2() const {
  const Counts c = countResults();
  return ReportText::fill(localized("%i with hints, %i skipped"),
                          {std::to_string(c.hinted), std::to_string(c.skipped)});
}

std::string ActivityResult::getResultPercent() const {
  // The share is of the word count in details, not of the entries answered: with details "3" and
  // two done, 2 / 3 * 100 = 66.67 is cut to "66%".
  const float words = FromString<float>(details);
  // A run of no words (never recorded by the quiz) has no share to show.
  if (!(words > 0.0f)) return "0%";
  const float percent = static_cast<float>(countResults().done) / words * 100.0f;
  // Converting a float outside the int range is undefined, so a huge quotient from a tiny word
  // count stops here.
  if (!std::isfinite(percent) || percent > 1e9f) return "0%";
  return std::to_string(static_cast<int>(percent)) + "%";
}

stage::Color3B ActivityResult::getResultColor() const {
  // Read back from the shown text, so the colour follows the truncated figure: 199 of 200 is 99
  // and misses the first colour.
  const int percent = FromString<int>(getResultPercent());
  if (percent == 100 && countResults().hinted == 0) return stage::Color3B(76, 117, 8);
  if (percent != 0) return stage::Color3B(18, 102, 117);
  return stage::Color3B(156, 65, 65);
}

stage::Vector<ActivityResult*> ActivityResult::getHistory() const {
  if (!activities) return {};
  return activities->getAllActivityResultNamed(name, kHistoryRuns);
}

stage::Vector<ActivityResult*> ActivityResult::getHistory(int max) const {
  if (!activities) return {};
  stage::Vector<ActivityResult*> runs = activities->getAllActivityResultNamed(name, max);
  // This run is removed after the limit was applied, so if it was among the max runs found, at
  // most max - 1 remain.
  runs.eraseObject(const_cast<ActivityResult*>(this));
  return runs;
}

template <typename Take>
void ActivityResult::walkHistory(const aResult* entry, bool fromThisRunOn, Take take) const {
  if (!entry) return;
  for (ActivityResult* run : getHistory()) {
    // Equal dates pass, so this run takes part: for a run dated 200 in a history of 300, 200 and
    // 100, entries come from 300 and 200.
    if (fromThisRunOn && run->date < date) continue;
    for (aResult* candidate : run->results) {
      if (ReportText::sameText(candidate->name, entry->name)) {
        take(run, candidate);
        break;
      }
    }
  }
}

VQResultHistory* ActivityResult::getaResultWithHistory(aResult* entry, bool fromThisRunOn) const {
  stage::Vector<aResult*> taken;
  walkHistory(entry, fromThisRunOn, [&](ActivityResult*, aResult* found) { taken.pushBack(found); });
  return VQResultHistory::createWithHistory(entry, taken);
}

std::vector<int64_t> ActivityResult::getDatesWithHistory(aResult* entry,
                                                         bool fromThisRunOn) const {
  std::vector<int64_t> dates;
  // The walk is the same as in getaResultWithHistory, so for the same arguments the date at an
  // index belongs to the entry taken at that index.
  walkHistory(entry, fromThisRunOn, [&](ActivityResult* run, aResult*) { dates.push_back(run->date); });
  return dates;
}
