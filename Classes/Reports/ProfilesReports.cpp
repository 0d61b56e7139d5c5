#include "Reports/ProfilesReports.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Kestrova/Users/VQResultHistory.h"
#include "Reports/ActivityResult.h"
#include "Reports/ReportText.h"

namespace {

std::string localized(const std::string& key) { return VQLocalization::getString(key, ""); }

std::string dateText(int64_t stamp) { return VQHelp::dateFromTimeStamp(static_cast<long>(stamp)); }

// One CSV value, without its surrounding quotes.
std::string csvValue(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
    out += '\'';
  }
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out;
}

void appendCSVField(std::string& line, const std::string& text) {
  line += '"';
  line += csvValue(text);
  line += "\",";
}

// The texts `cell` gives for the entries of the word's later history, the
// entry itself left out, joined by `separator`.
template <typename Cell>
std::string historyCell(const ActivityResult* run, aResult* entry, const char* separator, Cell cell) {
  std::string out;
  VQResultHistory* history = run->getaResultWithHistory(entry, true);
  if (!history) return out;
  bool first = true;
  for (aResult* other : history->history) {
    if (other == entry) continue;
    if (!first) out += separator;
    out += cell(other);
    first = false;
  }
  return out;
}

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
  reports = std::move(held);
}

std::string ProfilesReports::toCSV(const std::string& userId, int64_t since) {
  std::string text = "User,Date,Quiz Name,Word,Result,History\n";
  auto build = [&] {
    for (const auto& [id, lists] : reports) {
      if (!userId.empty() && userId != id) continue;
      const std::string user = getUserName(id);
      for (VQProfilesActivities* list : lists) {
        for (ActivityResult* run : list->getResults()) {
          if (run->date < since) continue;
          const std::string date = dateText(run->date);
          for (aResult* entry : run->results) {
            appendCSVField(text, user);
            appendCSVField(text, date);
            appendCSVField(text, run->name);
            appendCSVField(text, entry->name);
            appendCSVField(text, entry->getResultForCSV());
            text += '"';
            text += csvValue(historyCell(run, entry, ";",
                                         [](aResult* other) { return other->getResultForCSV(); }));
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
    period = currentUserOnly ? ReportText::fill(localized("Report for %s since %s"),
                                                {VQXMLHelp::escapeForHTML(currentUserName), dateText(since)})
                             : ReportText::fill(localized("Reports for all users since %s"),
                                                {dateText(since)});
  } else {
    period = localized("All Time Reports");
  }
  text += "\n<b>" + period + "</b><br/><br/>";

  const std::string filter = currentUserOnly ? getCurrentUserStringId() : std::string();
  auto build = [&] {
    bool anyRun = false;
    for (const auto& [id, lists] : reports) {
      if (!filter.empty() && filter != id) continue;
      const std::string user = VQXMLHelp::escapeForHTML(getUserName(id));
      for (VQProfilesActivities* list : lists) {
        for (ActivityResult* run : list->getResults()) {
          if (run->date < since) continue;
          anyRun = true;
          text += "\n" + localized("User") + ", <b>" + user + "</b><br />";
          text += "\n" + localized("Date") + ", <b>" + dateText(run->date) + "</b><br />";
          text += "\n" + localized("Quiz") + ", <b>" + VQXMLHelp::escapeForHTML(run->name) + "</b><br />";
          const std::string type = run->type == "practice"    ? "Word Practice"
                                   : run->type == "scrambled" ? "Scrambled Letters"
                                                              : "Spelling Test";
          text += localized("Type") + ",  <b>" + localized(type) + "</b><br />";
          text += "<br />\n" + tableHead + "\n";
          for (aResult* entry : run->results) {
            text += "\n<tr>";
            text += "<td style=\"padding:10px;\">" + VQXMLHelp::escapeForHTML(entry->name) + "</td>";
            text += "<td style=\"padding:10px;\">" + entry->getResultForHTML() + "</td>";
            text += "<td style=\"padding:10px;\">" + entry->getShortDurationDisplay() + "</td>";
            text += "<td style=\"padding:10px;\">" +
                    historyCell(run, entry, ", ",
                                [](aResult* other) { return other->getResultForHTML(); }) +
                    "</td>";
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
  if (since != 0) title += "-" + VQHelp::shortDateWithTimeStamp(static_cast<long>(since));
  title = VQHelp::replace(title, "/", "_");
  const std::string separator = VQHelp::folderSeparator();
  if (!separator.empty() && separator != "_") title = VQHelp::replace(title, separator, "_");
  title = VQHelp::replace(title, "?", "_");
  title = VQHelp::replace(title, "*", "_");
  return title;
}
