// ProfileActivitiesViewNode: the report of one user, a table with one row
// per recorded quiz run of an activity list, newest first (date, hour, list,
// percent and overview; see ActivityCellNode). A run's row opens its detail
// (ActivityResultViewNode) as a sub list. "No Report Available" when the
// list holds no run; then a footer. No header row.
//
//   auto* report = ProfileActivitiesViewNode::createWithProfileActivities(size, true, list);
//   report->setScrollFather(menu);
//   controller->addSubView(report);
//
// The table always takes the modal table size and VQ_SCROLL_TITLE_CLOSE,
// whatever size it is given, with the title "<user> Report". It keeps the
// list retained while it lives, and with it the runs its details show.
#pragma once

#include <cstdint>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class ActivityResult;
class VQProfilesActivities;

class ProfileActivitiesViewNode : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr uint32_t kNoRow = 9999;
  static constexpr int kContentZ = 1;

  // Null (logged) when the list is missing or the init fails.
  static ProfileActivitiesViewNode* createWithProfileActivities(const stage::Size& size, bool isSubView,
                                                                VQProfilesActivities* activities);
  ~ProfileActivitiesViewNode() override;

  void onVQEnter() override { VQScrollNode::onVQEnter(); }
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == static_cast<long>(_footerRow); }
  void tagDidClick(VQCellLayout* cell, int id) override;

  // Opens the detail of run `id` (newest first).
  void loadActivity(int id);

  VQProfilesActivities* getActivities() const { return _activities; }
  uint32_t getNoReportRow() const { return _noReportRow; }
  uint32_t getFooterRow() const { return _footerRow; }

 protected:
  ProfileActivitiesViewNode() = default;

 private:
  bool initWithProfileActivities(bool isSubView, VQProfilesActivities* activities);
  ActivityResult* runAt(int row) const;

  uint32_t _noReportRow = kNoRow;
  uint32_t _footerRow = 1;
  VQProfilesActivities* _activities = nullptr;
};
