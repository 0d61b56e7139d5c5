/*
 * Shows a scrolling table with two contents, chosen by _showsHistory: the words of one run, or the
 * list of runs in its history. rowsListSize, titleText and the row building all follow that flag,
 * so the header's switch only sets it and calls rebuildScrollView. Rows are numbered with the
 * header at 0 and entries from 1, so entry lookups use the row number minus one. Tapping a run in
 * the history pushes another node of this class, showing that run's words.
 */
#include "ReportViews/ActivityResultViewNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQResultHistory.h"
#include "Kestrova/Widgets/VQMultiButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "ReportViews/ActivityCellNode.h"
#include "ReportViews/ActivityHistoryCellNode.h"
#include "ReportViews/ReportRows.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/label/Label.h"

namespace {

constexpr stage::Color3B kDateColor{20, 49, 143};

std::string localized(const char* key) { return VQLocalization::getString(key, ""); }

}  // namespace

ActivityResultViewNode* ActivityResultViewNode::create(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                                       bool parental, ActivityResult* run, bool hasResultSwitch,
                                                       bool showsHistory) {
  if (!run) return nullptr;
  auto* node = new ActivityResultViewNode();
  // These fields and the history must be filled before finishCreate, because initView already
  // builds the title and the rows from them.
  node->_activityResult = run;
  node->_hasResultSwitch = hasResultSwitch;
  node->_showsHistory = showsHistory;
  for (ActivityResult* earlier : run->getHistory(ActivityResult::kHistoryRuns)) {
    // The node holds its own reference to each run in its history; the destructor gives back
    // exactly these.
    earlier->retain();
    node->_historyResults.push_back(earlier);
  }
  return stage::finishCreate(node, node->initView(size, sub, type, parental));
}

ActivityResultViewNode::~ActivityResultViewNode() {
  for (ActivityResult* earlier : _historyResults) earlier->release();
}

bool ActivityResultViewNode::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, "", parental)) return false;
  rebuildScrollView();
  return true;
}

size_t ActivityResultViewNode::rowsListSize() const {
  if (_showsHistory) return _historyResults.size();
  return _activityResult ? _activityResult->results.size() : 0;
}

bool ActivityResultViewNode::isTableEmpty() const { return rowsListSize() == 0; }

std::string ActivityResultViewNode::titleText() const {
  if (_showsHistory) return localized("Quiz History");
  const ActivityResult* run = _activityResult;
  // A run without activities has no user to name, and the title then starts with an empty name.
  const std::string user = run->activities ? run->activities->getUserName() : std::string();
  std::string text = VQFormat::fill("%s - %s - %s", {user, run->name, run->getResultPercent()});
  // The type is added behind the finished title, as in "user - list - percent (Scrambled
  // Letters)"; other types add nothing.
  if (run->type == "scrambled") {
    text = VQFormat::fill("%s (%s)", {text, localized("Scrambled Letters")});
  } else if (run->type == "practice") {
    text = VQFormat::fill("%s (%s)", {text, localized("Word Practice")});
  }
  return text;
}

void ActivityResultViewNode::rebuildIndex() {
  _headerRow = 0;
  if (isTableEmpty()) {
    _noResultRow = 1;
    _footerRow = 2;
  } else {
    _noResultRow = kNoRow;
    // Five entries take rows 1 to 5, the footer row 6, and rowCount is 7. An empty table still has
    // three rows: header, the "No result" line and footer.
    _footerRow = static_cast<int64_t>(rowsListSize()) + 1;
  }
  rowCount = static_cast<int>(_footerRow + 1);
}

float ActivityResultViewNode::heightForRowAtIndex(long index) {
  VQDevice* device = VQDevice::getInstance();
  if (index == _footerRow) return device->getCellFooterHeight();
  if (index == _headerRow) return device->getCellHeaderHeight();
  return device->getCellHeight();
}

void ActivityResultViewNode::fillHeader(VQCellLayout* cell) {
  const stage::Size size = cell->getContentSize();
  if (_hasResultSwitch) {
    VQMultiButton* toggle = VQMultiButton::createWithText({localized("Result"), localized("Quiz History")},
                                                          VQDevice::getInstance()->getButtonSize(), true, 0.9f);
    if (toggle) {
      // The switch is made anew with the header, so it has to be told which content is showing.
      toggle->setButtonSelected(_showsHistory ? 1 : 0);
      toggle->setPosition(VQHelp::cellDecoratorPositionAtRight(size, toggle->getBoundingBox().size));
      // Presses come back through multiButtonAndDidIndex, which accepts them only from a node with
      // kSwitchTag.
      toggle->delegate = this;
      cell->addChild(toggle, kSwitchZ, kSwitchTag);
    }
  }
  // The date and hour below belong to the single run, so the history header has only the switch.
  if (_showsHistory) return;
  VQDevice* device = VQDevice::getInstance();
  const float fontSize = device->getFontSize() * 0.8f;
  const auto stamp = static_cast<long>(_activityResult->date);
  stage::Label* date = VQNodeMaker::labelWithSize(size, VQHelp::dateFromTimeStamp(stamp), fontSize, kDateColor);
  stage::Label* hour = VQNodeMaker::labelWithSize(size, VQHelp::hourAPFromTimeStamp(stamp), fontSize, kDateColor);
  if (!date || !hour) return;
  const stage::Size dateSize = date->getContentSize();
  const stage::Size hourSize = hour->getContentSize();
  date->setPosition(VQHelp::cellDecoratorPositionAtLeft(size, dateSize));
  // Positions are centres: a date centred at 60 and 100 wide, a padding of 10 and an hour 40 wide
  // give 60 + 10 + 50 + 20 = 140, so the hour starts at 120, one padding after the date.
  hour->setPosition(date->getPositionX() + device->getPadding() + dateSize.width / 2.f + hourSize.width / 2.f,
                    date->getPositionY());
  cell->addChild(date, kDateZ, kDateTag);
  cell->addChild(hour, kDateZ, kHourTag);
}

void ActivityResultViewNode::rebuildScrollView() {
  setTitle(titleText());
  VQScrollNode::rebuildScrollView();
  const bool empty = isTableEmpty();
  // Every word row takes its columns from the runs holding the first word.
  std::vector<int64_t> dates;
  // The callback refers to locals of this method, so it may run only during this call. It also
  // needs the row numbers of rebuildIndex to fit the current content.
  ReportRows::build(this, this, [&](int row, VQCellLayout* cell, ReportRows::Row& out) {
    const int64_t index = row;
    if (index == _headerRow) {
      out.type = M_CELL_HEADER;
      fillHeader(cell);
    } else if (index == _footerRow) {
      out.type = M_CELL_FOOTER;
    } else if (empty) {
      if (index == _noResultRow) out.text = localized("No result");
    } else if (_showsHistory) {
      out.type = M_CELL_PANE;
      if (ActivityCellNode* content =
              ActivityCellNode::create(_historyResults.at(static_cast<size_t>(row - 1)), cell->getContentSize())) {
        cell->addChild(content, kRunZ);
      }
    } else {
      aResult* entry = _activityResult->results.at(static_cast<size_t>(row - 1));
      VQResultHistory* history = _activityResult->getaResultWithHistory(entry, false);
      // Row 1 is the first word. Its dates are kept for the rows after it, so the rows have to be
      // built in ascending order; a later row built first would get no columns.
      if (row == 1) dates = _activityResult->getDatesWithHistory(entry, false);
      if (ActivityHistoryCellNode* content =
              ActivityHistoryCellNode::create(history, entry, cell->getContentSize(), dates)) {
        cell->addChild(content, kWordZ);
      }
    }
  });
}

void ActivityResultViewNode::multiButtonAndDidIndex(stage::Ref* sender, int index) {
  auto* node = dynamic_cast<stage::Node*>(sender);
  if (!node || node->getTag() != kSwitchTag) return;
  // Index 1 is the history and 0 the result, in the order the texts are given in fillHeader.
  // Another index leaves the table as it is.
  if (index == 1) {
    _showsHistory = true;
  } else if (index == 0) {
    _showsHistory = false;
  } else {
    return;
  }
  rebuildScrollView();
}

void ActivityResultViewNode::tagDidClick(VQCellLayout*, int id) {
  // Header, footer and the "No result" line do not react. With five runs, ids 1 to 5 pass and 0
  // and 6 are dropped; word rows pass too but open nothing.
  if (id <= _headerRow || id >= _footerRow || isTableEmpty()) return;
  if (_showsHistory) loadActivity(id);
}

void ActivityResultViewNode::loadActivity(int id) {
  if (id < 1 || static_cast<size_t>(id) > _historyResults.size()) return;
  // The pushed node is a sub view of the same size and type that shows words and has no switch, so
  // a run opened from the history does not lead into a further history.
  ReportRows::push(this, create(panelSize, true, viewType, false, _historyResults.at(static_cast<size_t>(id - 1)),
                                false, false));
}

void ActivityResultViewNode::back(bool slideIn) { ReportRows::back(this, slideIn); }
