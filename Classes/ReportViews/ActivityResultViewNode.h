// ActivityResultViewNode: the detail of one quiz run. By its switch it shows
// either the run's words, each with its result and the icons of the same
// word in the runs of the same list (ActivityHistoryCellNode), or the earlier
// runs of that list (ActivityCellNode rows), which open their own detail.
//
//   auto* detail = ActivityResultViewNode::create(size, true, type, false, run, true, false);
//   detail->setScrollFather(report);
//   controller->addSubView(detail);
//
// Rows: 0 header (the "Result" / "Quiz History" switch when it has one; the
// run's date and hour, UTC, when it shows the words) | the rows of the list
// shown, or "No result" when it is empty | footer. Only history rows are
// clickable; a detail opened from one has no switch.
//
// The earlier runs are taken once, at creation (at most 100 asked, newest
// first, the run shown left out) and kept retained; the run itself is not
// retained (its activity list, held by the report under this detail, keeps
// it alive).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Widgets/VQMultiButtonDelegate.h"

class ActivityResult;

class ActivityResultViewNode : public VQScrollNode, public VQCellProtocol, public VQMultiButtonDelegate {
 public:
  static constexpr int64_t kNoRow = 9999;
  static constexpr int kSwitchTag = 12;
  static constexpr int kSwitchZ = 1;
  static constexpr int kDateZ = 1;
  static constexpr int kRunZ = 1;
  static constexpr int kWordZ = 2;
  // The date and hour labels of the header, by tag.
  static constexpr int kDateTag = 13;
  static constexpr int kHourTag = 14;

  // Null when the run is missing or the list init fails.
  static ActivityResultViewNode* create(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                        bool parental, ActivityResult* run, bool hasResultSwitch,
                                        bool showsHistory);
  ~ActivityResultViewNode() override;

  void onVQEnter() override { VQScrollNode::onVQEnter(); }
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == _footerRow; }
  bool isHeaderAtIndex(long index) override { return index == _headerRow; }
  float heightForRowAtIndex(long index) override;
  void tagDidClick(VQCellLayout* cell, int id) override;
  void multiButtonAndDidIndex(stage::Ref* sender, int index) override;

  // The rows' list is empty (no word, or no earlier run).
  bool isTableEmpty() const;
  // Opens the detail of earlier run `id` - 1, its words shown, no switch.
  void loadActivity(int id);

  // "<user> - <list> - <percent>" with " (Scrambled Letters)" or
  // " (Word Practice)" by the run's type; "Quiz History" in history mode.
  std::string titleText() const;

  ActivityResult* getActivityResult() const { return _activityResult; }
  const std::vector<ActivityResult*>& getHistoryResults() const { return _historyResults; }
  bool showsHistory() const { return _showsHistory; }
  bool hasResultSwitch() const { return _hasResultSwitch; }
  int64_t getNoResultRow() const { return _noResultRow; }
  int64_t getFooterRow() const { return _footerRow; }

 protected:
  ActivityResultViewNode() = default;

 private:
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, bool parental);
  size_t rowsListSize() const;
  void fillHeader(VQCellLayout* cell);

  int64_t _headerRow = 0;
  int64_t _noResultRow = kNoRow;
  int64_t _footerRow = 2;
  ActivityResult* _activityResult = nullptr;
  std::vector<ActivityResult*> _historyResults;
  bool _showsHistory = false;
  bool _hasResultSwitch = false;
};
