// ProfileExportAll: the report export list of the users-and-reports menu.
// Four rows offer a period (today, last week, last month, all time); a tap
// builds the CSV and HTML reports of the runs since the period's start, for
// the current user or for all users, writes both into the "csv" folder under
// the sharable root, has the host zip them into the "export" folder and
// pushes the export screen (VQExportNode) that hands the zip over.
//
//   auto* exporter = ProfileExportAll::createView(size, true, type, title, false, true);
//   exporter->setScrollFather(menu);
//   controller->addSubView(exporter);
//
// Files, named from one stem (the report title with blanks as "_"):
//   <sharable root>/csv/<stem>.csv, <sharable root>/csv/<stem>.html and
//   <sharable root>/export/<stem>.zip. Each export empties both folders
//   first, so only the last export's files remain.
// Periods start at local midnight (the device's time zone at the tap):
// today, 7 days before it, 31 days before it; all time starts at 0. "Now" is
// the engine clock's.
// A report that can not be written, or a zip the host did not make, shows
// the "Error" alert and pushes no export screen.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class ProfileExportAll : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr int64_t kWeekSeconds = 604800;
  static constexpr int64_t kMonthSeconds = 2678400;  // 31 days
  static constexpr const char* kCSVFolder = "csv";
  static constexpr const char* kErrorMessage = "Sorry, there was an error when trying to export the reports";

  static ProfileExportAll* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                      const std::string& title, bool parental, bool currentUserOnly);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental, bool currentUserOnly);

  // Has the host make the "csv" folder; its path, without a separator at
  // the end.
  static std::string getCSVDirectory();
  static std::string getCSVPath(const std::string& stem);
  // The CSV path with its ".csv" extension as ".html" (a ".csv" inside the
  // name stays).
  static std::string getHTMLPath(const std::string& csvPath);
  static void cleanCSVReportsDirectory();

  // Does nothing: the rows are built at creation.
  void onVQEnter() override {}
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == _footerRow; }
  bool isHeaderAtIndex(long index) override { return index == _headerRow; }
  void tagDidClick(VQCellLayout* cell, int id) override;

  // The start of the period of row `id` for the time `now` (seconds since
  // 1970), local midnight based; -1 for a row that is no period.
  int64_t sinceDateForRow(int id, int64_t now) const;
  // Writes both reports, zips them and pushes the export screen; false
  // (alert shown, nothing pushed) when a file could not be made.
  bool exportReportsViaActivity(const std::string& htmlReport);

  int32_t getTodayRow() const { return _todayRow; }
  int32_t getLastWeekRow() const { return _lastWeekRow; }
  int32_t getLastMonthRow() const { return _lastMonthRow; }
  int32_t getAllTimeRow() const { return _allTimeRow; }
  int64_t getSinceDate() const { return _sinceDate; }
  bool isCurrentUserOnly() const { return _currentUserOnly; }

 protected:
  ProfileExportAll() = default;

 private:
  // Seconds since local midnight at `now`.
  static int64_t secondsSinceLocalMidnight(int64_t now);
  static void showExportError();

  int32_t _headerRow = 0;
  int32_t _todayRow = 1;
  int32_t _lastWeekRow = 2;
  int32_t _lastMonthRow = 3;
  int32_t _allTimeRow = 4;
  int32_t _footerRow = 0;
  int64_t _sinceDate = 0;
  bool _currentUserOnly = false;
};
