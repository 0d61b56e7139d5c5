// VQTestList: an engine list view showing 50 logical items with a small
// pool of reused item widgets (a red rounded row with a slider): every
// 1/24 s a widget that scrolled more than 150 past one end of the view
// jumps to the other end of the pool and stands for another item (its tag).
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {
class ListView;
}

class VQTestList : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr float kItemHeightDesign = 60.f;
  static constexpr float kItemsMargin = 4.f;

  static VQTestList* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  void update(float dt) override;
  void rebuildIndex() override {}
  void rebuildScrollView() override;
  void tagDidClick(VQCellLayout*, int) override {}

  // The item's y in the list view's own space; 0 without a list view.
  float getItemPositionYInView(stage::ui::Widget* item) const;
  // The item at the pool position stands for `itemId`.
  void updateItem(int itemId, int poolPosition);
  void sliderEvent(stage::Ref*, int) {}
  void selectedItemEvent(stage::Ref* sender, int event);
  void selectedItemEventScrollView(stage::Ref* sender, int event);

  int getPoolSize() const { return poolSize; }
  int getItemCount() const { return itemCount; }
  float getRecycleShift() const { return recycleShift; }
  // Recycling passes run so far.
  int getPasses() const { return passes; }
  stage::ui::ListView* getListView() const;

 protected:
  VQTestList() = default;

 private:
  int poolSize = 10;
  int itemCount = 50;
  float reuseMargin = 150.f;
  float itemHeight = 0.f;
  float updatePeriod = 1.f / 24.f;
  float updateElapsed = 0.f;
  float lastInnerY = 0.f;
  float recycleShift = 0.f;
  int passes = 0;
};
