/*
 * Maps a tapped period to a start time, has the report store produce HTML and CSV text from that
 * time on, and passes both files as one zip to the export screen. The tap handler stores the start
 * in _sinceDate before it exports, and the file title and the CSV read it from there, so
 * exportReportsViaActivity depends on that field matching the HTML it is given. The row numbers
 * set by rebuildIndex tie the drawn buttons to their periods.
 */
#include "ReportViews/ProfileExportAll.h"

#include <ctime>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "ReportViews/ReportRows.h"
#include "Reports/ProfilesReports.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

std::string localized(const char* key) { return VQLocalization::getString(key, ""); }

// Builds the path without making the folder; getCSVDirectory adds that step, while the cleaning
// uses the bare path.
std::string csvFolderPath() {
  return VQHelp::addSlashToPath(VQDevice::getInstance()->getSharableRoot()) + ProfileExportAll::kCSVFolder;
}

bool writeWhole(const std::string& path, const std::string& text) {
  if (stage::FileUtils::getInstance()->writeStringToFile(text, path)) return true;
  stage::log("\n## VQERROR::ProfileExportAll::exportReportsViaActivity: can not write \n%s", path.c_str());
  return false;
}

}  // namespace

ProfileExportAll* ProfileExportAll::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                               const std::string& titleText, bool parental, bool currentUserOnly) {
  auto* node = new ProfileExportAll();
  return stage::finishCreate(node, node->initView(size, sub, type, titleText, parental, currentUserOnly));
}

bool ProfileExportAll::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                const std::string& titleText, bool parental, bool currentUserOnly) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  _currentUserOnly = currentUserOnly;
  rebuildScrollView();
  return true;
}

std::string ProfileExportAll::getCSVDirectory() {
  VQSystemContext::getInstance()->createSubFolders(VQDevice::getInstance()->getSharableRoot(), kCSVFolder, false);
  return csvFolderPath();
}

// Besides building the path, this asks the host to make the folder, through getCSVDirectory.
std::string ProfileExportAll::getCSVPath(const std::string& stem) {
  return VQFormat::fill("%s/%s.csv", {getCSVDirectory(), stem});
}

std::string ProfileExportAll::getHTMLPath(const std::string& csvPath) {
  static const std::string kCSV = ".csv";
  std::string path = csvPath;
  // The length test comes first because a name shorter than four characters would make the
  // unsigned subtraction wrap and compare throw. "a.csv.csv" becomes "a.csv.html", and "report",
  // which has no extension, becomes "report.html".
  if (path.size() >= kCSV.size() && path.compare(path.size() - kCSV.size(), kCSV.size(), kCSV) == 0) {
    path.resize(path.size() - kCSV.size());
  }
  return path + ".html";
}

void ProfileExportAll::cleanCSVReportsDirectory() {
  VQSystemContext::getInstance()->clearDirectory(csvFolderPath(), false);
}

void ProfileExportAll::rebuildIndex() {
  _headerRow = 0;
  _todayRow = 1;
  _lastWeekRow = 2;
  _lastMonthRow = 3;
  _allTimeRow = 4;
  _footerRow = 5;
  rowCount = 6;
}

void ProfileExportAll::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  ReportRows::build(this, this, [&](int row, VQCellLayout*, ReportRows::Row& out) {
    if (row == _headerRow) {
      out.type = M_CELL_HEADER;
    } else if (row == _footerRow) {
      out.type = M_CELL_FOOTER;
    } else if (row == _todayRow) {
      out = {localized("Today Reports"), M_CELL_BUTTON};
    } else if (row == _lastWeekRow) {
      out = {localized("Last Week Reports"), M_CELL_BUTTON};
    } else if (row == _lastMonthRow) {
      out = {localized("Last Month Reports"), M_CELL_BUTTON};
    } else if (row == _allTimeRow) {
      out = {localized("All Time Reports"), M_CELL_BUTTON};
    }
  });
}

// Taken from the local clock fields: 14:30:15 gives 50400 + 1800 + 15 = 52215. If the time can't
// be converted the result is 0, and the today period then starts at `now` itself.
int64_t ProfileExportAll::secondsSinceLocalMidnight(int64_t now) {
  const auto seconds = static_cast<std::time_t>(now);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
}

// With the device on UTC, now = 1700000000 is 22:13:20, or 80000 seconds into the day, so today
// starts at 1699920000, last week at 1699315200 and last month at 1697241600. All time returns 0,
// which is a valid start, so rows without a period need the separate value -1.
int64_t ProfileExportAll::sinceDateForRow(int id, int64_t now) const {
  if (id == _allTimeRow) return 0;
  const int64_t today = now - secondsSinceLocalMidnight(now);
  if (id == _todayRow) return today;
  if (id == _lastWeekRow) return today - kWeekSeconds;
  if (id == _lastMonthRow) return today - kMonthSeconds;
  return -1;
}

void ProfileExportAll::tagDidClick(VQCellLayout*, int id) {
  const int64_t since = sinceDateForRow(id, stage::Clock::get().secondsSince1970());
  // Header and footer ids give -1 and end here, leaving the last chosen period untouched.
  if (since < 0) return;
  _sinceDate = since;
  ProfilesReports* store = TTSModel::getInstance()->getProfiles();
  if (!store) return;
  exportReportsViaActivity(store->getHTMLReportAndSinceDate(_currentUserOnly, _sinceDate));
}

void ProfileExportAll::showExportError() {
  TTSModel::getInstance()->showAlertDialogInModel(localized("Error"), localized(kErrorMessage));
}

bool ProfileExportAll::exportReportsViaActivity(const std::string& htmlReport) {
  ProfilesReports* store = TTSModel::getInstance()->getProfiles();
  if (!store) return false;
  const std::string stem = VQHelp::replace(store->getReportTitleAndSinceDate(_currentUserOnly, _sinceDate), " ", "_");
  // Cleaning must come before getCSVPath, which asks the host for the folder, and before the
  // writes, whose files it would otherwise delete.
  cleanCSVReportsDirectory();
  const std::string csvPath = getCSVPath(stem);
  const std::string userId = _currentUserOnly ? store->getCurrentUserStringId() : std::string();
  // Both files are tried even when the first fails, so each failure gets its own log line; the
  // archive is attempted only if both succeeded.
  const bool csvWritten = writeWhole(csvPath, store->toCSV(userId, _sinceDate));
  const std::string htmlPath = getHTMLPath(csvPath);
  // The report is text, never a format.
  const bool htmlWritten = writeWhole(htmlPath, "<html>" + htmlReport + "</html>");
  VQAppHelper::prepareExportPath();
  const std::string zipPath = VQHelp::addSlashToPath(VQAppHelper::getExportPath()) + stem + ".zip";
  bool zipped = false;
  if (csvWritten && htmlWritten) {
    // The host's answer is not enough: the archive must also exist on disk before the export
    // screen is given its path.
    zipped = VQSystemContext::getInstance()->zipFilePaths(csvPath + "<||>" + htmlPath, zipPath) &&
             VQFileHelper::fileExistAtPath(zipPath);
    if (!zipped) stage::log("\n## VQERROR::ProfileExportAll::exportReportsViaActivity: no archive \n%s", zipPath.c_str());
  }
  if (!zipped) {
    showExportError();
    return false;
  }
  const std::string subject = VQFormat::fill("%s - %s", {localized("Tavrello Reports"), stem});
  const std::string body = localized(
      "Please find below Tavrello Quiz Reports. You can also find attached a CSV file that can be opened in any "
      "spreadsheet application.");
  VQExportNode* exporter = VQExportNode::create(panelSize, localized("Export"), VQ_SCROLL_TITLE_CLOSE, 0,
                                                VQSystem::externalPath(), zipPath, subject, body);
  if (!exporter) return false;
  ReportRows::push(this, exporter);
  return true;
}

void ProfileExportAll::back(bool slideIn) { ReportRows::back(this, slideIn); }
