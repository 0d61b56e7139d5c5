// A concrete list screen as the app's lists are built (rows from getStartY
// downwards, back(true) rebuilds and slides back), which counts its builds,
// taps and destructions, and a window that records being asked to close.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Lists/VQScrollNode.h"

namespace liststest {

// Lays out rowsWanted cells as a list screen and keeps counts and logs that a test reads back.
// create fills rowsWanted, rebuildIndex copies it to rowCount, and rebuildScrollView stacks that
// many cells, tagged by index so that row can find them and with this list as delegate so that
// clicks land in taps.
class CountingList : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr int kRowZ = 50;

  static CountingList* create(const stage::Size& size, bool sub, int rows, bool parental = false,
                              const std::string& titleText = "List") {
    auto* list = new CountingList();
    list->rowsWanted = rows;
    return stage::finishCreate(
        list, list->initAsSubViewAndType(size, sub, VQ_SCROLL_TITLE_CLOSE, titleText, parental));
  }

  void onVQEnter() override { rebuildScrollView(); }
  void rebuildIndex() override { rowCount = rowsWanted; }
  // The base rebuild runs first, since the view and the start height are read after it. Each
  // height is subtracted before its cell is placed: from 500 with rows of 50, row 0 stands at 450
  // and row 1 at 400.
  void rebuildScrollView() override {
    VQScrollNode::rebuildScrollView();
    ++builds;
    stage::ui::ScrollView* view = getScrollView(false);
    if (!view) return;
    float y = getStartY();
    for (int i = 0; i < rowCount; ++i) {
      const float h = heightForRowAtIndex(i);
      y -= h;
      VQCellLayout* cell = VQCellLayout::create({panelSize.width, h});
      cell->setDelegate(this);
      cell->updateCell(i, "Row " + std::to_string(i), M_CELL_BUTTON);
      cell->setPosition(0.f, y);
      view->addChild(cell, kRowZ, i);
    }
  }
  bool isHeaderAtIndex(long i) override { return headers.count(i) > 0; }
  bool isFooterAtIndex(long i) override { return footers.count(i) > 0; }
  bool isBigHeightAtIndex(long i) override { return tall.count(i) > 0; }

  void tagDidClick(VQCellLayout*, int id) override { taps.push_back(id); }
  // back(false) on a sub list becomes back(true) on its father, which rebuilds before it slides
  // in, so it comes back with fresh rows.
  void back(bool comingBack) override {
    backs.push_back(comingBack);
    if (comingBack) {
      rebuildScrollView();
      if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
    } else if (scrollFather) {
      scrollFather->back(true);
    }
  }
  ~CountingList() override { ++destroyed; }

  // Pushes a sub list of `rows` rows over this one; returns it.
  CountingList* push(int rows) {
    // Needs a list that already has its controller. The father is set before the slide so that
    // back(false) has somewhere to go.
    CountingList* sub = create(panelSize, true, rows);
    sub->setScrollFather(this);
    scrollNodeController->addSubView(sub);
    return sub;
  }
  stage::Node* row(int i) const {
    stage::ui::ScrollView* view = findScrollView();
    return view ? view->getInnerContainer()->getChildByTag(i) : nullptr;
  }
  // Takes effect at the next rebuildIndex, not at once.
  void setRows(int rows) { rowsWanted = rows; }

  int rowsWanted = 0;
  int builds = 0;
  std::vector<int> taps;
  std::vector<bool> backs;
  std::set<long> headers, footers, tall;
  // Shared by all lists and not reset here, so compare it with a value taken beforehand.
  static inline int destroyed = 0;
};

class Window : public VQScrollControllerProtocol {
 public:
  void scrollAskForDismiss() override { ++asked; }
  int asked = 0;
};

}  // namespace liststest
