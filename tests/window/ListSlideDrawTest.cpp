// A list with a pushed sub list, drawn by the desktop renderer mid-slide:
// nothing of either list shows outside the controller's box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "SceneDrawing.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

using windowtest::near;

// A list of clickable rows.
class RowsList : public VQScrollNode, public VQCellProtocol {
 public:
  // Stores the row count before the init runs, so rebuildIndex copies the right number into
  // rowCount whenever it is called.
  static RowsList* create(const stage::Size& size, int rows) {
    auto* list = new RowsList();
    list->rows_ = rows;
    return stage::finishCreate(list, list->initAsSubViewAndType(size, false, VQ_SCROLL_TITLE_CLOSE, "Lists", false));
  }
  void onVQEnter() override { rebuildScrollView(); }
  void rebuildIndex() override { rowCount = rows_; }
  // The base class's rebuild comes first, then the cells are stacked downwards from getStartY(). y
  // drops by the row's height before the cell is placed, because the cell's position is its lower
  // edge. The loop counts to rowCount, which in this class only rebuildIndex sets.
  void rebuildScrollView() override {
    VQScrollNode::rebuildScrollView();
    stage::ui::ScrollView* view = getScrollView(false);
    float y = getStartY();
    for (int i = 0; i < rowCount; ++i) {
      y -= heightForRowAtIndex(i);
      VQCellLayout* cell = VQCellLayout::create({panelSize.width, heightForRowAtIndex(i)});
      cell->setDelegate(this);
      // Titles count from 1 while the index counts from 0, so row 1 reads "Word list 2"; it is
      // also the one row with the pane style.
      cell->updateCell(i, "Word list " + std::to_string(i + 1), i == 1 ? M_CELL_PANE : M_CELL_BUTTON);
      cell->setPosition(0, y);
      view->addChild(cell, 50, i);
    }
  }
  void tagDidClick(VQCellLayout*, int) override {}
  // Does nothing unless the list is being returned to; then the rows are rebuilt before the
  // controller shows the list again.
  void back(bool comingBack) override {
    if (!comingBack) return;
    rebuildScrollView();
    scrollNodeController->addMainViewAndSubHide(this, true);
  }

 private:
  int rows_ = 0;
};

// Points the process-wide file and device singletons at the real resources and a 1024x768 screen
// for one test, then puts them back. The engine is a member, so it exists before the constructor
// body runs and outlives the destructor body; both bodies rely on that.
class ListSlideDrawTest : public ::testing::Test {
 protected:
  ListSlideDrawTest() {
    auto* files = stage::FileUtils::getInstance();
    // The old root and search paths must be read before setResourceRoot changes them, or there
    // would be nothing to restore.
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    scene = stage::Scene::create();
    // A dark backdrop, so that a row drawn outside the box would show.
    scene->addChild(VQLayerColor::create({30, 30, 30, 255}, 1024, 768), -1);
    stage::Director::getInstance()->runWithScene(scene);
  }
  ~ListSlideDrawTest() override {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
    VQDevice::resetForTesting();
  }
  stage::harness::EngineHarness engine;
  stage::Scene* scene = nullptr;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

TEST_F(ListSlideDrawTest, NothingShowsOutsideTheBoxWhileASubListSlides) {
  // With its corner at 48,48 the box leaves a margin of 48 on all four sides: 48 + 928 + 48 = 1024
  // and 48 + 672 + 48 = 768.
  const stage::Size box(928, 672);
  VQScrollController* controller = VQScrollController::create();
  controller->setContentSize(box);
  controller->setPosition(48, 48);
  scene->addChild(controller);
  RowsList* list = RowsList::create(box, 25);
  controller->addMainViewAndSubHide(list, false);
  engine.step();
  windowtest::SceneDrawing drawing;
  ASSERT_TRUE(drawing.open());
  // A copy, not a reference: draw() returns the drawing's own image, which the next draw
  // overwrites. The picture from the middle of the slide can stay a reference because nothing is
  // drawn again until it has been compared.
  const desktop::RgbaImage before = drawing.draw();
  drawing.save("list-before-push");

  VQPaneList* pane = VQPaneList::create(box, "Voice", 1, 1, {"Anna", "Ben", "Cleo", "Dave"}, {},
                                        VQ_SCROLL_TITLE_CLOSE);
  pane->setScrollFather(list);
  controller->addSubView(pane);
  engine.advance(0.03);
  const desktop::RgbaImage& middle = drawing.draw();
  drawing.save("list-mid-slide");
  // Every pixel outside the box is as it was before the push.
  int changed = 0;
  // Image rows count from the top, so the box covers rows 48 to 719. Checking every second pixel
  // both ways is enough to notice a stray row or title.
  for (int y = 0; y < 768; y += 2) {
    for (int x = 0; x < 1024; x += 2) {
      const bool inside = x >= 48 && x < 48 + 928 && y >= 768 - 48 - 672 && y < 768 - 48;
      if (!inside && !(before.pixel(x, y) == middle.pixel(x, y))) ++changed;
    }
  }
  EXPECT_EQ(changed, 0);
  // Inside, both lists show: the sub's white rows and the father's title bar.
  const float paneLeft = pane->convertToWorldSpace({0, 0}).x;
  // Proves that the picture was taken during the slide. A pane at rest on the box's left edge
  // would be at 48, and one just past its right edge at 976.
  ASSERT_GT(paneLeft, 100.f);
  ASSERT_LT(paneLeft, 900.f);
  // Both probes are at y 710, 10 below the box's top, one on each side of the pane's left edge,
  // and both expect the title bar green.
  EXPECT_TRUE(near(drawing.at({paneLeft + 200, 48 + 672 - 10}), 147, 183, 51));
  EXPECT_TRUE(near(drawing.at({paneLeft - 100, 48 + 672 - 10}), 147, 183, 51));
  engine.advance(0.3);
  drawing.draw();
  drawing.save("list-pane-shown");
  EXPECT_TRUE(near(drawing.at({48 + 600, 48 + 672 - 60 - 30}), 255, 255, 255));
}

}  // namespace
