/*
 * Draws a fixed seven-row menu and sends each tap to the sub list behind it. The current user is
 * read from the report store on each draw and not cached here, which is how a change made in the
 * user list reaches the first row. The sub lists all go through ReportRows::push, which makes this
 * menu their father, so closing one leads to back(true) here and a fresh draw.
 */
#include "ReportViews/ProfileScrollMenu.h"

#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Users/VQUserListNode.h"
#include "Model/TTSModel.h"
#include "ReportViews/ProfileActivitiesViewNode.h"
#include "ReportViews/ProfileExportAll.h"
#include "ReportViews/ReportRows.h"
#include "Reports/ProfilesReports.h"
#include "platform/engine/base/Log.h"

namespace {
std::string localized(const char* key) { return VQLocalization::getString(key, ""); }
}  // namespace

ProfileScrollMenu* ProfileScrollMenu::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                                 const std::string& titleText, bool parental) {
  auto* menu = new ProfileScrollMenu();
  return stage::finishCreate(menu, menu->initAsSubViewAndType(size, sub, type, titleText, parental));
}

void ProfileScrollMenu::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

// These numbers are shared by the drawing, the header and footer tests and the click dispatch, so
// a new row needs a number here, a branch in rebuildScrollView and a higher rowCount.
void ProfileScrollMenu::rebuildIndex() {
  _currentUserRow = 0;
  _changeUserRow = 1;
  _reportsHeaderRow = 2;
  _viewReportRow = 3;
  _exportUserRow = 4;
  _exportAllRow = 5;
  _footerRow = 6;
  rowCount = 7;
}

void ProfileScrollMenu::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  const ProfilesReports* store = TTSModel::getInstance()->getProfiles();
  // Without a store the name is empty and the menu is still drawn.
  const std::string user = store ? store->getCurrentUser() : std::string();
  ReportRows::build(this, this, [&](int row, VQCellLayout*, ReportRows::Row& out) {
    if (row == _currentUserRow) {
      // The text is translated first and filled afterwards, so a translation can put the name
      // where its language needs it.
      out = {VQFormat::fill(localized("Current User: %s"), {user}), M_CELL_HEADER};
    } else if (row == _changeUserRow) {
      out = {localized("Change Current User"), M_CELL_PANE};
    } else if (row == _reportsHeaderRow) {
      out = {localized("Reports"), M_CELL_HEADER};
    } else if (row == _viewReportRow) {
      out = {localized("View Current User Report"), M_CELL_PANE};
    } else if (row == _exportUserRow) {
      out = {localized("Export Current User Report"), M_CELL_PANE};
    } else if (row == _exportAllRow) {
      out = {localized("Export All Users Reports"), M_CELL_PANE};
    } else if (row == _footerRow) {
      out.type = M_CELL_FOOTER;
    }
  });
}

void ProfileScrollMenu::tagDidClick(VQCellLayout*, int id) {
  if (id == _changeUserRow) {
    loadChangeUser();
  } else if (id == _viewReportRow) {
    loadUserReport();
  } else if (id == _exportUserRow) {
    loadExportUserReport();
  } else if (id == _exportAllRow) {
    loadExportAllReports();
  }
}

void ProfileScrollMenu::loadChangeUser() {
  ReportRows::push(this, VQUserListNode::createView(panelSize, true, viewType, localized("Select User"), false));
}

void ProfileScrollMenu::loadUserReport() {
  ProfilesReports* store = TTSModel::getInstance()->getProfiles();
  // A missing store and a missing list both end as null here, so one check covers them. The name
  // passed is not translated, unlike the row texts.
  VQProfilesActivities* list = store ? store->getActivities("Spelling Quiz") : nullptr;
  if (!list) {
    stage::log("\n## VQERROR::ProfileScrollMenu::loadUserReport: no activity list for the current user");
    return;
  }
  ReportRows::push(this, ProfileActivitiesViewNode::createWithProfileActivities(panelSize, true, list));
}

void ProfileScrollMenu::loadExportUserReport() { loadExport(localized("Export Current User Report"), true); }

void ProfileScrollMenu::loadExportAllReports() { loadExport(localized("Export All Users Reports"), false); }

// Both exports open the same screen; the flag decides whose runs it reports, and the title tells
// the user which.
void ProfileScrollMenu::loadExport(const std::string& titleText, bool currentUserOnly) {
  ReportRows::push(this, ProfileExportAll::createView(panelSize, true, viewType, titleText, false, currentUserOnly));
}

void ProfileScrollMenu::back(bool slideIn) { ReportRows::back(this, slideIn); }
