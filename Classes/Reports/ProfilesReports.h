// ProfilesReports is the app's users store: the in-house VQProfilesReports
// with the report builders on top.
//
// Reports cover one user (by id text or the current user) or all users, and
// the runs whose date is at or after `since` (seconds since 1970; 0 for all
// time). A CSV report is a spreadsheet file, an HTML report the body of a web
// page (the export screen wraps it in an html element); the title names the
// exported files.
//
// An all-users report reads every user's reports file into the store and
// puts the lists the store held before back when it is done, so runs that a
// screen or a running quiz still holds keep their lists. The builders write
// nothing. Engine thread only.
//
//   std::string csv = store->toCSV(store->getCurrentUserStringId(), 0);
//   std::string html = store->getHTMLReportAndSinceDate(false, since);
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Users/VQProfilesReports.h"

class ProfilesReports : public VQProfilesReports {
 public:
  // A store telling `delegate` (not owned), no current user; autoreleased.
  static ProfilesReports* create(VQProfilesReportsDelegate* delegate);

  ~ProfilesReports() override;
  bool initWithDelegate(VQProfilesReportsDelegate* delegate);

  // Writes the current user's reports file.
  bool saveToDisk() { return saveCurrentUserActivitiesToDisk(); }

  // Every list held, entries in byte order of the id texts.
  stage::Vector<VQProfilesActivities*> getAllActivities() const;

  // The CSV report of the user with this id text ("" for all users): a
  // header line, then one line per word of each run in the period with the
  // user, date, list, word, result and the word's results in the later runs
  // of that list. Every data field is quoted, quotes inside doubled, and a
  // field starting with = + - or @ gets a leading apostrophe so spreadsheets
  // show it as text.
  std::string toCSV(const std::string& userId, int64_t since);

  // The HTML body: titles, then one block per run in the period with a table
  // of its words; "No report available." when there is none. Names and words
  // are written with & < > " as character references.
  std::string getHTMLReportAndSinceDate(bool currentUserOnly, int64_t since);

  // The current user's name (or the localized "All Students"), with
  // "-MM-DD-YY" of `since` unless it is 0, made safe as a file name stem.
  std::string getReportTitleAndSinceDate(bool currentUserOnly, int64_t since) const;

 private:
  ProfilesReports() = default;

  // Loads every user's lists for the duration of `build`, then restores the
  // lists held before.
  template <typename Build>
  void withAllUsers(Build build);
};
