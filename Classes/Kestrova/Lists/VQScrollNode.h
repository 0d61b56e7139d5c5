// VQScrollNode: the base of every list screen: a VQNode panel whose content
// panel holds one scroll view of rows (kScrollViewTag, z 2). A
// VQScrollController shows it, slides sub lists in over it and brings it
// back.
//
// The contract of a concrete list:
//   1. Its creator calls initAsSubViewAndType (a list that needs the gate
//      shows it first).
//   2. rebuildIndex() sets rowCount and decides which rows are headers,
//      footers and tall rows.
//   3. It builds its rows with its own rebuildScrollView(): from onVQEnter()
//      when it may be gated, else at the end of its init.
//   4. rebuildScrollView() runs VQScrollNode::rebuildScrollView() first, takes
//      getScrollView(...) and adds one row per index from getStartY()
//      downwards, each heightForRowAtIndex(index) high, placed at its lower
//      left corner.
//   5. To open a sub list: create it as a sub view with its own viewType,
//      setScrollFather(this) on it, then getScrollNodeController()->addSubView.
//   6. back(true): rebuildScrollView(), then addMainViewAndSubHide(this, true)
//      on the controller; back(false) (the back button): back(true) on the
//      father.
//
//   class UserList : public VQScrollNode, public VQCellProtocol { ... };
//
// Row heights: header 80, footer 94, tall rows 1.8 x 60, others 60 (a row
// that is a header or a footer is never tall). A sub list retains its father
// (scrollFather) while it lives: after a push the father is out of the scene
// and lives through it.
#pragma once

#include <functional>
#include <string>

#include "Kestrova/Lists/VQScrollViewType.h"
#include "Kestrova/Panels/VQNode.h"
#include "platform/engine/ui/ScrollView.h"

class VQCellLayout;
class VQScrollController;

class VQScrollNode : public VQNode {
 public:
  static constexpr int kScrollViewTag = 12500001;
  static constexpr int kBorderZ = 300;

  static VQScrollNode* createMainViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                              const std::string& title, bool parental);
  static VQScrollNode* createSubViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                             const std::string& title, bool parental);
  bool initAsSubViewAndType(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                            const std::string& title, bool parental);
  // Title bar, border, buttons and content panel, then the gate or the content.
  void prepareLayout();

  // The scroll view, made when missing: a vertical list view (listView) or
  // a plain scroll view, 4 smaller than the content panel, with the inner
  // container (panel width, the larger of the rows' height and the content
  // panel's). Null without a content panel.
  stage::ui::ScrollView* getScrollView(bool listView);
  // The scroll view when there is one; never makes it.
  stage::ui::ScrollView* findScrollView() const;
  // The sum of all row heights.
  float getFullHeight();
  // The top edge of the first row in the inner container: the rows' height,
  // or the scroll view's height + 4 when the rows are shorter.
  float getStartY();
  // Rebuilds the rows and keeps the list where it was (within the new
  // scroll range when the rows shrank).
  void reload();
  // Puts the inner container at `position`, kept within its scroll range.
  void restoreInnerPosition(const stage::Vec2& position);
  // Step 4 for lists of cell rows: one VQCellLayout per index, as wide as
  // `view`'s inner container and heightForRowAtIndex(index) high, each below
  // the one before from getStartY(); `fill` dresses it, then it is added to
  // `view` at z `rowZ`, tagged with its index. A row whose cell can not be
  // made leaves its place empty, so the rows below stay where they belong.
  void addCellRows(stage::ui::ScrollView* view, int rowZ,
                   const std::function<void(int index, VQCellLayout* cell)>& fill);

  // Closes the window through the controller.
  void dismiss() override;
  void onVQEnter() override { VQNode::onVQEnter(); }
  void back(bool) override {}

  virtual void rebuildIndex() {}
  virtual void rebuildScrollView();
  virtual float heightForRowAtIndex(long index);
  virtual bool isFooterAtIndex(long) { return false; }
  virtual bool isHeaderAtIndex(long) { return false; }
  virtual bool isBigHeightAtIndex(long) { return false; }

  // Retains the father; the destructor releases it.
  void setScrollFather(VQScrollNode* father);
  VQScrollNode* getScrollFather() const { return scrollFather; }
  void setScrollNodeController(VQScrollController* controller) { scrollNodeController = controller; }
  VQScrollController* getScrollNodeController() const { return scrollNodeController; }
  void setOffsetTable(const stage::Vec2& offset) { offsetTable = offset; }
  const stage::Vec2& getOffsetTable() const { return offsetTable; }

  int getRowCount() const { return rowCount; }
  VQ_Scroll_View_Type getViewType() const { return viewType; }
  bool getIsSubView() const { return isSubView; }

 protected:
  VQScrollNode() = default;
  ~VQScrollNode() override;

  int rowCount = 0;
  VQ_Scroll_View_Type viewType = VQ_SCROLL_TITLE_CLOSE;
  bool isSubView = false;
  bool hasTitle = true;
  stage::Vec2 offsetTable;
  VQScrollNode* scrollFather = nullptr;
  VQScrollController* scrollNodeController = nullptr;
};
