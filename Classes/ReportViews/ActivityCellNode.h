// ActivityCellNode: one quiz run drawn in a table row: on the upper line the
// hour, the date (both UTC), the list's name and the percent of words done
// without hint in the run's colour; on the lower line the overview,
// right-aligned.
//
//   cell->addChild(ActivityCellNode::create(run, cell->getContentSize()), 1);
//
// An overview longer than 120 letters (80 on a phone) shows its first 120
// (80) and "..."; a name that would run into the percent ends with an
// ellipsis, and an overview wider than the row is drawn smaller.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class ActivityResult;

class ActivityCellNode : public stage::Node {
 public:
  // The labels, by tag.
  static constexpr int kNameTag = 1;
  static constexpr int kPercentTag = 2;
  static constexpr int kDateTag = 3;
  static constexpr int kHourTag = 4;
  static constexpr int kOverviewTag = 5;
  static constexpr int kLabelZ = 10;

  // Null when the run is missing.
  static ActivityCellNode* create(ActivityResult* run, const stage::Size& size);

  // The overview as the row shows it: cut after `maxLetters` letters with
  // "..." when it is longer.
  static std::string shortenedOverview(const std::string& overview, int maxLetters);
  // 120 on a tablet, 80 on a phone.
  static int overviewLetters();

  ActivityResult* getActivityResult() const { return _activityResult; }

 protected:
  ActivityCellNode() = default;

 private:
  bool initWithRun(ActivityResult* run, const stage::Size& size);

  ActivityResult* _activityResult = nullptr;  // not retained
};
