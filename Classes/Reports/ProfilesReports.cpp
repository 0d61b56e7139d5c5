/*
 * Builds the CSV and HTML reports by walking the store's lists user by user, run by run and entry
 * by entry, appending to one growing string. A report for all users runs inside withAllUsers,
 * which brings every user's lists into the store and then restores the earlier ones; a report for
 * one user reads just what the store already holds. Both builders create their ReportHistory and
 * ReportTexts inside the build step, so the plain pointers in the index do not outlast the lists
 * they point into. The title builder works apart from this and yields a file name stem.
 */
#include "Reports/ProfilesReports.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQResultHistory.h"
#include "Reports/ActivityResult.h"
#include "Reports/ReportHistory.h"
#include "Reports/ReportText.h"
#include "Reports/aResult.h"

#include <string_view>
#include <unordered_map>

namespace {

std::string localized(const std::string& key) { return VQLocalization::getString(key, ""); }

std::string dateText(int64_t stamp) { return VQHelp::dateFromTimeStamp(static_cast<long>(stamp)); }

// Appends one CSV value, without its surrounding quotes: quotes doubled, and
// a leading apostrophe before = + - @ so spreadsheets keep it as text.
void appendCSVValue(std::string& out, std::string_view text) {
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
    out += '\'';
  }
  size_t start = 0;
  for (size_t quote = text.find('"'); quote != std::string_view::npos;
       quote = text.find('"', start)) {
    // Each pass copies up to and including the quote and then adds a second one, so a"b comes out
    // as a""b.
    out.append(text, start, quote + 1 - start);
    out += '"';
    start = quote + 1;
  }
  // When the text ends in a quote, start equals its length and this appends nothing.
  out.append(text, start, std::string_view::npos);
}

void appendCSVField(std::string& line, std::string_view text) {
  line += '"';
  appendCSVValue(line, text);
  // The comma comes with every field, so the last column of a row cannot be written with this
  // function.
  line += "\",";
}

// The texts of one report, looked up once per build. A word's result text
// is kept per result and details, as many entries share them.
class ReportTexts {
 public:
  const std::string& csvResult(const aResult* entry) { return cached(csv_, entry, false); }
  const std::string& htmlResult(const aResult* entry) { return cached(html_, entry, true); }

 private:
  using Cache = std::unordered_map<std::string, std::string>;
  // The key has to cover whatever the result texts depend on: if getResultForCSV or
  // getResultForHTML came to use another field of the entry, that field would have to join the
  // key. The returned reference stays valid as the cache grows, since an unordered_map does not
  // move its elements when it rehashes.
  static const std::string& cached(Cache& cache, const aResult* entry, bool html) {
    std::string key = entry->result;
    // The zero byte keeps the two parts apart: without it, result "1" with details "23" and result
    // "12" with details "3" would share a key.
    key += '\0';
    key += entry->details;
    auto found = cache.find(key);
    if (found == cache.end()) {
      found = cache.emplace(std::move(key), html ? entry->getResultForHTML() : entry->getResultForCSV()).first;
    }
    return found->second;
  }
  Cache csv_;
  Cache html_;
};

}  // namespace

ProfilesReports* ProfilesReports::create(VQProfilesReportsDelegate* delegate) {
  auto* store = new ProfilesReports();
  return stage::finishCreate(store, store->initWithDelegate(delegate));
}

ProfilesReports::~ProfilesReports() = default;

bool ProfilesReports::initWithDelegate(VQProfilesReportsDelegate* newDelegate) {
  if (!VQProfilesReports::initWithDelegate(newDelegate)) return false;
  currentUserName.clear();
  return true;
}

stage::Vector<VQProfilesActivities*> ProfilesReports::getAllActivities() const {
  stage::Vector<VQProfilesActivities*> all;
  for (const auto& [id, lists] : reports) all.pushBack(lists);
  return all;
}

template <typename Build>
void ProfilesReports::withAllUsers(Build build) {
  // Holding the lists keeps them, and the runs that point at them, alive
  // while the store shows every user's lists.
  VQReportsMap held = reports;
  loadActivitiesForAllUsers();
  build();
  // The lists loaded for the report can go away here, so no pointer that build collected may be
  // used after this.
  reports = std::move(held);
}

std::string ProfilesReports::toCSV(const std::string& userId, int64_t since) {
  std::string text = "User,Date,Quiz Name,Word,Result,History\n";
  auto build = [&] {
    ReportHistory history;
    ReportTexts texts;
    for (const auto& [id, lists] : reports) {
      // An id the store holds no lists for matches nothing, and the report is then the header line
      // alone.
      if (!userId.empty() && userId != id) continue;
      const std::string user = getUserName(id);
      for (VQProfilesActivities* list : lists) {
        for (const ActivityResult* run : list->runs()) {
          if (run->date < since) continue;
          const std::string date = dateText(run->date);
          for (const aResult* entry : run->results) {
            appendCSVField(text, user);
            appendCSVField(text, date);
            appendCSVField(text, run->name);
            appendCSVField(text, entry->name);
            appendCSVField(text, texts.csvResult(entry));
            // The history cell: each later result, ";" between them. The
            // apostrophe rule looks at the cell's first character.
            text += '"';
            bool first = true;
            // Later runs are dated at or after this run, so they satisfy since without a test of
            // their own.
            history.forEachLater(run, entry, [&](const aResult* other) {
              if (first) {
                // If the later texts are -2 and =3, the cell reads '-2;=3, with the apostrophe at
                // its start alone.
                appendCSVValue(text, texts.csvResult(other));
                first = false;
              } else {
                text += ';';
                const std::string& result = texts.csvResult(other);
                // Only the cell's start gets the apostrophe.
                for (char c : result) {
                  if (c == '"') text += '"';
                  text += c;
                }
              }
            });
            text += "\"\n";
          }
        }
      }
    }
  };
  if (userId.empty()) {
    withAllUsers(build);
  } else {
    build();
  }
  return text;
}

std::string ProfilesReports::getHTMLReportAndSinceDate(bool currentUserOnly, int64_t since) {
  std::string text =
      "\n<head><meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"><style> body "
      "{ font-family:Helvetica,serif} </style></head>\n<body>";
  text += "\n<b>" + LocaleHelper::getAppTitle() + " Report<br/></b>";
  const std::string tableHead =
      "\n<table border=\"1\" style=\"border:1px black;border-collapse:collapse;\" ><tr><th>" +
      localized("Word") + "</th><th>" + localized("Result") + "</th><th>" + localized("Duration") +
      "</th><th>" + localized("History") + "</th></tr>";
  text += dateText(VQHelp::timeSinceZero()) + "\n<br/><br/>";

  std::string period;
  if (since != 0) {
    // fill inserts its arguments as they stand and does not scan them again, so a user name
    // containing %s does not upset the pattern. The name comes first and the date second, an order
    // that translations have to keep.
    period = currentUserOnly ? ReportText::fill(localized("Report for %s since %s"),
                                                {VQXMLHelp::escapeForHTML(currentUserName), dateText(since)})
                             : ReportText::fill(localized("Reports for all users since %s"),
                                                {dateText(since)});
  } else {
    // With no start date the heading names no user, even in a report on the current user alone.
    period = localized("All Time Reports");
  }
  text += "\n<b>" + period + "</b><br/><br/>";

  const std::string filter = currentUserOnly ? getCurrentUserStringId() : std::string();
  auto build = [&] {
    ReportHistory history;
    ReportTexts texts;
    // These pieces are looked up once, not per run. Each closes the bold tag that the one before
    // it opened, so they fit together only in the order user, date, quiz, type, runHead.
    const std::string userLine = "\n" + localized("User") + ", <b>";
    const std::string dateLine = "</b><br />\n" + localized("Date") + ", <b>";
    const std::string quizLine = "</b><br />\n" + localized("Quiz") + ", <b>";
    const std::string typeLine = "</b><br />" + localized("Type") + ",  <b>";
    const std::string typeNames[] = {localized("Word Practice"), localized("Scrambled Letters"),
                                     localized("Spelling Test")};
    const std::string runHead = "</b><br /><br />\n" + tableHead + "\n";
    constexpr const char* kCell = "<td style=\"padding:10px;\">";
    bool anyRun = false;
    for (const auto& [id, lists] : reports) {
      if (!filter.empty() && filter != id) continue;
      const std::string user = VQXMLHelp::escapeForHTML(getUserName(id));
      for (VQProfilesActivities* list : lists) {
        for (const ActivityResult* run : list->runs()) {
          if (run->date < since) continue;
          // Set after the date test, so lists whose runs are all older than since still lead to
          // the no-report line.
          anyRun = true;
          text += userLine;
          text += user;
          text += dateLine;
          text += dateText(run->date);
          text += quizLine;
          text += VQXMLHelp::escapeForHTML(run->name);
          text += typeLine;
          // Any other type, an empty one included, is shown under the third name.
          text += run->type == "practice"    ? typeNames[0]
                  : run->type == "scrambled" ? typeNames[1]
                                             : typeNames[2];
          text += runHead;
          for (const aResult* entry : run->results) {
            text += "\n<tr>";
            text += kCell;
            text += VQXMLHelp::escapeForHTML(entry->name);
            text += "</td>";
            text += kCell;
            text += texts.htmlResult(entry);
            text += "</td>";
            text += kCell;
            text += entry->getShortDurationDisplay();
            text += "</td>";
            text += kCell;
            bool first = true;
            history.forEachLater(run, entry, [&](const aResult* other) {
              if (!first) text += ", ";
              text += texts.htmlResult(other);
              first = false;
            });
            text += "</td>";
            text += "</tr>\n";
          }
          text += "</table><br />\n<br />\n\n\n";
        }
      }
    }
    if (!anyRun) text += "\n<br /><b>No report available.</b><br />";
  };
  if (currentUserOnly) {
    build();
  } else {
    withAllUsers(build);
  }
  text += "\n</body>";
  return text;
}

std::string ProfilesReports::getReportTitleAndSinceDate(bool currentUserOnly, int64_t since) const {
  std::string title = currentUserOnly ? currentUserName : localized("All Students");
  if (since != 0) {
    title += '-';
    title += VQHelp::shortDateWithTimeStamp(static_cast<long>(since));
  }
  // The replacements come after the date is appended, so they cover the whole title: A/B? with
  // since 0 gives A_B_.
  title = VQHelp::replace(title, "/", "_");
  const std::string separator = VQHelp::folderSeparator();
  // An empty separator leaves nothing to look for, and one equal to _ would only be replaced by
  // itself.
  if (!separator.empty() && separator != "_") title = VQHelp::replace(title, separator, "_");
  title = VQHelp::replace(title, "?", "_");
  title = VQHelp::replace(title, "*", "_");
  return title;
}
