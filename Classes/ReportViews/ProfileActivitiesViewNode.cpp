/*
 * Turns an activity list into clickable rows and opens the detail of the one tapped. There is no
 * header row, so a row number is also the run's index in the list; drawing and opening both rely
 * on that through runAt. The list must be stored before the rows are built, because rebuildIndex
 * and runAt read it.
 */
#include "ReportViews/ProfileActivitiesViewNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "ReportViews/ActivityCellNode.h"
#include "ReportViews/ActivityResultViewNode.h"
#include "ReportViews/ReportRows.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Log.h"

ProfileActivitiesViewNode* ProfileActivitiesViewNode::createWithProfileActivities(const stage::Size&, bool sub,
                                                                                  VQProfilesActivities* activities) {
  // Checked before the node is made, because the init reads the user's name from the list for the
  // title.
  if (!activities) {
    stage::log("\n## VQERROR::ProfileActivitiesViewNode::createWithProfileActivities: no activity list");
    return nullptr;
  }
  auto* node = new ProfileActivitiesViewNode();
  return stage::finishCreate(node, node->initWithProfileActivities(sub, activities));
}

ProfileActivitiesViewNode::~ProfileActivitiesViewNode() { stage::safeRelease(_activities); }

bool ProfileActivitiesViewNode::initWithProfileActivities(bool sub, VQProfilesActivities* activities) {
  const std::string titleText =
      VQFormat::fill(VQLocalization::getString("%s Report", ""), {activities->getUserName()});
  if (!initAsSubViewAndType(VQDevice::getInstance()->getModalTableSize(), sub, VQ_SCROLL_TITLE_CLOSE, titleText,
                            false)) {
    return false;
  }
  // Retained only after the base init has succeeded, so a node that failed holds no reference and
  // the destructor's release matches this one retain.
  activities->retain();
  _activities = activities;
  rebuildScrollView();
  return true;
}

ActivityResult* ProfileActivitiesViewNode::runAt(int row) const {
  if (!_activities || row < 0 || static_cast<size_t>(row) >= _activities->size()) return nullptr;
  return _activities->runs().at(static_cast<size_t>(row));
}

// With 3 runs, rows 0 to 2 are runs, the footer is 3 and rowCount is 4. With none, row 0 holds the
// message, the footer is 1 and rowCount is 2.
void ProfileActivitiesViewNode::rebuildIndex() {
  const size_t runs = _activities ? _activities->size() : 0;
  if (runs == 0) {
    _noReportRow = 0;
    _footerRow = 1;
  } else {
    _noReportRow = kNoRow;
    _footerRow = static_cast<uint32_t>(runs);
  }
  rowCount = static_cast<int>(_footerRow + 1);
}

void ProfileActivitiesViewNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  ReportRows::build(this, this, [&](int row, VQCellLayout* cell, ReportRows::Row& out) {
    const auto index = static_cast<uint32_t>(row);
    if (index == _footerRow) {
      out.type = M_CELL_FOOTER;
    } else if (index == _noReportRow) {
      out.text = VQLocalization::getString("No Report Available", "");
    } else if (ActivityResult* run = runAt(row)) {
      out.type = M_CELL_PANE;
      if (ActivityCellNode* content = ActivityCellNode::create(run, cell->getContentSize())) {
        cell->addChild(content, kContentZ);
      }
    }
  });
}

void ProfileActivitiesViewNode::tagDidClick(VQCellLayout*, int id) {
  // In an empty list the message row 0 is below the footer, so the range test alone would let it
  // through; the last test stops it.
  if (id < 0 || static_cast<uint32_t>(id) >= _footerRow || _noReportRow != kNoRow) return;
  loadActivity(id);
}

void ProfileActivitiesViewNode::loadActivity(int id) {
  ActivityResult* run = runAt(id);
  if (!run) return;
  ReportRows::push(this, ActivityResultViewNode::create(panelSize, true, viewType, false, run, true, false));
}

void ProfileActivitiesViewNode::back(bool slideIn) { ReportRows::back(this, slideIn); }
