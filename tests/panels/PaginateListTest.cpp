// The page bar: its elements for a page, the record of a row, page changes
// clamped to the pages that exist, and taps on its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Kestrova/Cells/VQPaginateList.h"
#include "Kestrova/Widgets/VQButton.h"
#include "PanelsFixture.h"

namespace panels {
namespace {

// Drives a page bar that shows 20 records a page, and notes each page it reports to its delegate.
// updatePagination sets the page and draws the elements without reporting, while pagePrev,
// pageNext, pageNumber and taps on the buttons move the page and report it without drawing. An
// owner that wants the bar to follow must therefore call updatePagination itself, which the last
// test does from inside the report. Pages count from 0 in the code and from 1 on the buttons.
class Pages : public VQPageListDelegate {
 public:
  void pageListDidChangePage(int page) override { pages.push_back(page); }
  std::vector<int> pages;
};

class PaginateListTest : public PanelsFixture {
 protected:
  VQPaginateList* bar(int records) {
    VQPaginateList* b = VQPaginateList::create({900, 60}, records);
    EXPECT_NE(b, nullptr);
    b->setPosition(50, 300);
    b->setPaginationDelegate(&delegate);
    scene->addChild(b);
    return b;
  }
  // The bar's elements left to right: a button's title ("*" after the light
  // one), a label's text in brackets; the count label last.
  static std::vector<std::string> elements(VQPaginateList* b) {
    std::vector<stage::Node*> nodes;
    for (stage::Node* child : b->getChildren()) {
      EXPECT_EQ(child->getTag(), VQPaginateList::kElementTag);
      nodes.push_back(child);
    }
    // The order of the children need not be the order on screen, so they are sorted by x. The sort
    // is stable, so elements at the same x keep their order as children.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](stage::Node* a, stage::Node* c) { return a->getPositionX() < c->getPositionX(); });
    std::vector<std::string> out;
    for (stage::Node* node : nodes) {
      if (auto* button = dynamic_cast<VQButton*>(node)) {
        out.push_back(button->getTitle() + (button->getType() == VQ_BT_LIGHT ? "*" : ""));
        EXPECT_EQ(button->getLocalZOrder(), 1);
      } else if (auto* label = dynamic_cast<stage::Label*>(node)) {
        out.push_back("[" + label->getString() + "]");
        EXPECT_EQ(label->getLocalZOrder(), 2);
      }
    }
    return out;
  }
  // Takes the plain title: the "*" is added by elements() and is not part of the button, so the
  // current page is found as "3", not "3*".
  VQButton* button(VQPaginateList* b, const std::string& title) {
    for (stage::Node* child : b->getChildren()) {
      if (auto* found = dynamic_cast<VQButton*>(child); found && found->getTitle() == title) return found;
    }
    return nullptr;
  }
  // Shared by all the bars that bar() makes in one test, so a test that needs a fresh record
  // clears it first.
  Pages delegate;
};

using Strings = std::vector<std::string>;

TEST_F(PaginateListTest, TheBarShowsTheElementsOfThePage) {
  struct Case {
    int records;
    int page;
    int lastPage;
    Strings shown;
    int onPage;
  };
  // The last page is the record count divided by 20, rounded up, less one: 21 records give page 1,
  // none give -1. The first, the current and the last page have a button, and "..." stands where
  // pages between them are left out. The arrows go missing at the ends. INT_MAX checks that the
  // sums do not overflow: 107374182 full pages hold 2147483640 records, which leaves 7 for the
  // last one.
  const Case cases[] = {
      {0, 0, -1, {}, 0},
      {1, 0, 0, {}, 1},
      {20, 0, 0, {}, 20},
      {21, 0, 1, {"1*", "2", ">", "[1/2]"}, 20},
      {21, 1, 1, {"<", "1", "2*", "[2/2]"}, 1},
      {40, 1, 1, {"<", "1", "2*", "[2/2]"}, 20},
      {60, 1, 2, {"<", "1", "2*", "3", ">", "[2/3]"}, 20},
      {100, 0, 4, {"1*", "[...]", "5", ">", "[1/5]"}, 20},
      {100, 1, 4, {"<", "1", "2*", "[...]", "5", ">", "[2/5]"}, 20},
      {100, 2, 4, {"<", "1", "[...]", "3*", "[...]", "5", ">", "[3/5]"}, 20},
      {100, 3, 4, {"<", "1", "[...]", "4*", "5", ">", "[4/5]"}, 20},
      {100, 4, 4, {"<", "1", "[...]", "5*", "[5/5]"}, 20},
      {INT_MAX, 0, 107374182, {"1*", "[...]", "107374183", ">", "[1/107374183]"}, 20},
      {INT_MAX, 107374182, 107374182, {"<", "1", "[...]", "107374183*", "[107374183/107374183]"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << " records, page " << c.page);
    // Each case starts from an empty scene, so bars of earlier cases do not pile up in it.
    scene->removeAllChildren();
    VQPaginateList* b = bar(c.records);
    b->updatePagination(c.page);
    EXPECT_EQ(b->getPageMax(), c.lastPage);
    EXPECT_EQ(b->isPagination(), c.lastPage > 0);
    EXPECT_EQ(elements(b), c.shown);
    EXPECT_EQ(b->getRecordsNumber(), c.onPage);
    EXPECT_EQ(b->getFirstRecord(), 20 * c.page);
    // Drawn twice, the bar is the same.
    b->updatePagination(c.page);
    EXPECT_EQ(elements(b), c.shown);
  }
  // Drawing a page is not a page change, so none of the calls above may have reached the delegate.
  EXPECT_TRUE(delegate.pages.empty());
}

TEST_F(PaginateListTest, ElementsStandLeftToRightWithGaps) {
  VQPaginateList* b = bar(100);
  b->updatePagination(2);
  std::vector<stage::Node*> buttons;
  for (stage::Node* child : b->getChildren()) {
    if (dynamic_cast<VQButton*>(child) || dynamic_cast<stage::Label*>(child)) buttons.push_back(child);
  }
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](stage::Node* a, stage::Node* c) { return a->getPositionX() < c->getPositionX(); });
  ASSERT_GE(buttons.size(), 3u);
  EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().getMinX(), 24.f);
  // Stops before the count label. On page 2 of 100 records there are eight nodes, so i runs from 0
  // to 5 and compares the first seven in pairs. Writing i + 2 rather than size() - 2 keeps the
  // unsigned sum from wrapping on a short list.
  for (size_t i = 0; i + 2 < buttons.size(); ++i) {  // the count label stands at the right
    const float gap = buttons[i + 1]->getBoundingBox().getMinX() - buttons[i]->getBoundingBox().getMaxX();
    EXPECT_GE(gap, 11.f);
    EXPECT_LE(gap, 13.f);
    EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), 29.f);
  }
  const stage::Node* count = buttons.back();
  // Leaves 24 between the label's right edge and the end of the bar: a label 50 wide stands at 900
  // - 25 - 24 = 851.
  EXPECT_FLOAT_EQ(count->getPositionX(), 900.f - count->getContentSize().width / 2.f - 24.f);
}

TEST_F(PaginateListTest, RowsMapToRecordsOfThePage) {
  VQPaginateList* paged = bar(45);
  paged->updatePagination(1);
  EXPECT_EQ(paged->translatedId(0), 19);  // row 0 holds the bar
  // With several pages, row r shows record 20 * page + r - 1, the 1 being the bar's own row: 20 +
  // 1 - 1 = 20. A single page has no bar, so there the row is the record.
  EXPECT_EQ(paged->translatedId(1), 20);
  VQPaginateList* single = bar(15);
  single->updatePagination(0);
  EXPECT_EQ(single->translatedId(0), 0);
  EXPECT_EQ(single->translatedId(14), 14);
  // A page past the end is the last page, so rows stay inside the records.
  paged->updatePagination(99);
  EXPECT_EQ(paged->getCurrentPage(), 2);
  // The last page of 45 records starts at 40, and 40 + 5 - 1 = 44 is the last record there is.
  EXPECT_EQ(paged->translatedId(5), 44);
  VQPaginateList* empty = bar(0);
  empty->updatePagination(3);
  // With no records the last page is -1, yet the current page must still be 0 and not follow it
  // down.
  EXPECT_EQ(empty->getCurrentPage(), 0);
  EXPECT_EQ(empty->translatedId(0), 0);
  VQPaginateList* negative = bar(-5);
  // A negative count behaves as an empty list.
  EXPECT_EQ(negative->getPageMax(), -1);
  negative->updatePagination(-2);
  EXPECT_EQ(negative->getCurrentPage(), 0);
}

TEST_F(PaginateListTest, PageChangesAreClampedAndReported) {
  VQPaginateList* b = bar(100);
  b->pagePrev();
  b->pageNext();
  b->pageNext();
  b->pageNumber(10);
  b->pageNext();
  b->pageNumber(-4);
  // In order: back from 0 stays at 0, two steps forward give 1 and 2, page 10 becomes the last
  // page 4, one more step stays at 4, and -4 becomes 0. A call that leaves the page where it was
  // is still reported.
  EXPECT_EQ(delegate.pages, (std::vector<int>{0, 1, 2, 4, 4, 0}));
  VQPaginateList* empty = bar(0);
  delegate.pages.clear();
  empty->pageNext();
  empty->pagePrev();
  empty->pageNumber(7);
  EXPECT_EQ(delegate.pages, (std::vector<int>{0, 0, 0}));
  // The operations do not redraw the bar.
  EXPECT_TRUE(elements(empty).empty());
}

TEST_F(PaginateListTest, TappedBarButtonsChangeThePage) {
  VQPaginateList* b = bar(100);
  b->updatePagination(2);
  engine.step();
  struct Case {
    const char* title;
    int page;
  };
  // Each tap starts from page 2, whose button reads "3". Tapping the current page's own button
  // reports it as well.
  const Case cases[] = {{"<", 1}, {"1", 0}, {"3", 2}, {"5", 4}, {">", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Goes back to page 2 before the button is looked up, because the titles depend on the page:
    // after the tap on "5" the bar would have neither a "3" nor a ">".
    b->updatePagination(2);
    delegate.pages.clear();
    VQButton* target = button(b, c.title);
    ASSERT_NE(target, nullptr);
    cancelledTouch(target);
    EXPECT_TRUE(delegate.pages.empty());
    tap(target);
    EXPECT_EQ(delegate.pages, std::vector<int>{c.page});
    EXPECT_EQ(b->getCurrentPage(), c.page);
  }
}

// An owner that redraws the bar from inside the tap, as a list screen does.
class Redrawer : public VQPageListDelegate {
 public:
  // Runs while the tapped button is still handling its touch, so the bar must cope with a redraw
  // that may take that very button away. The bar pointer has to be set before the first tap, as it
  // is used unchecked.
  void pageListDidChangePage(int page) override {
    bar->updatePagination(page);
    pages.push_back(page);
  }
  VQPaginateList* bar = nullptr;
  std::vector<int> pages;
};

TEST_F(PaginateListTest, TheOwnerMayRedrawTheBarFromInsideATap) {
  Redrawer owner;
  VQPaginateList* b = bar(100);
  owner.bar = b;
  b->setPaginationDelegate(&owner);
  b->updatePagination(0);
  engine.step();
  tap(button(b, ">"));
  engine.step();
  // The button is looked up afresh, since the first tap had the bar redrawn and the earlier
  // pointer may no longer be valid. This tap goes from page 1 to page 2.
  tap(button(b, ">"));
  EXPECT_EQ(owner.pages, (std::vector<int>{1, 2}));
  EXPECT_EQ(elements(b), (Strings{"<", "1", "[...]", "3*", "[...]", "5", ">", "[3/5]"}));
}

}  // namespace
}  // namespace panels
