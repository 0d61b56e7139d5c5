// List geometry: row heights by kind, the inner container against the
// content panel, where the first row starts and where each row stands; and
// reload keeping the scroll place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ListsFixture.h"

namespace liststest {
namespace {

class ScrollNodeTest : public ListsFixture {};

TEST_F(ScrollNodeTest, RowsStackDownFromTheTopOfTheInnerContainer) {
  struct Case {
    const char* name;
    int rows;
    std::set<long> headers, footers, tall;
    float full;       // sum of the row heights
    float inner;      // inner container height
    float startY;
  };
  // A 460-high list: a 400-high content panel, a 396-high scroll view.
  const Case cases[] = {
      {"3 rows", 3, {}, {}, {}, 180, 400, 400},
      {"10 rows", 10, {}, {}, {}, 600, 600, 600},
      {"no rows", 0, {}, {}, {}, 0, 400, 400},
      {"header and footer", 4, {0}, {3}, {}, 80 + 60 + 60 + 94, 400, 400},
      {"tall rows", 6, {}, {}, {1, 2}, 4 * 60 + 2 * 108, 456, 456},
      {"header that is tall", 2, {0}, {}, {0}, 80 + 60, 400, 400},
      {"footer that is tall", 2, {}, {1}, {1}, 60 + 94, 400, 400},
      {"just taller than the view", 7, {}, {}, {}, 420, 420, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = CountingList::create({800, 460}, false, 0);
    list->headers = c.headers;
    list->footers = c.footers;
    list->tall = c.tall;
    list->setRows(c.rows);
    list->rebuildScrollView();
    stage::ui::ScrollView* view = list->findScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), stage::Size(796, 396));
    // Flush with the panel's left edge, 4 short of its right and bottom edges.
    EXPECT_EQ(view->getPosition(), stage::Vec2(0, 4));
    EXPECT_FLOAT_EQ(list->getFullHeight(), c.full);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, c.inner);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 800.f);
    EXPECT_FLOAT_EQ(list->getStartY(), c.startY);
    float top = c.startY;
    for (int i = 0; i < c.rows; ++i) {
      const float h = list->heightForRowAtIndex(i);
      stage::Node* row = list->row(i);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->getContentSize().height, h);
      EXPECT_EQ(row->getPosition(), stage::Vec2(0, top - h)) << "row " << i;
      top -= h;
    }
    // The first row's top edge is the top of the view, scrolled to the top.
    if (c.rows > 0) {
      const stage::Vec2 topLeft = list->row(0)->convertToWorldSpace({0, list->heightForRowAtIndex(0)});
      EXPECT_FLOAT_EQ(topLeft.y, view->convertToWorldSpace({0, 396}).y);
    }
  }
}

TEST_F(ScrollNodeTest, ListTypesLayOutTheirTitleBar) {
  struct Case {
    VQ_Scroll_View_Type type;
    bool sub;
    bool cross, back;
    float contentHeight;
  };
  const Case cases[] = {
      {VQ_SCROLL_TITLE_CLOSE, false, true, false, 400},
      {VQ_SCROLL_TITLE_CLOSE, true, true, true, 400},
      {VQ_SCROLL_TITLE_ONLY, false, false, false, 400},
      {VQ_SCROLL_TITLE_ONLY, true, false, true, 400},
      {VQ_SCROLL_NO_TITLE, false, true, false, 460},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << (c.sub ? " sub" : ""));
    VQScrollNode* list = c.sub ? VQScrollNode::createSubViewWithType({800, 460}, c.type, "Title", false)
                               : VQScrollNode::createMainViewWithType({800, 460}, c.type, "Title", false);
    ASSERT_NE(list, nullptr);
    stage::Node* root = list->getChildByTag(VQNode::kRootTag);
    EXPECT_EQ(root->getPosition(), stage::Vec2::ZERO);
    EXPECT_FLOAT_EQ(root->getChildByTag(VQNode::kContentTag)->getContentSize().height, c.contentHeight);
    stage::Node* bar = root->getChildByTag(VQNode::kTitleBarTag);
    ASSERT_NE(bar, nullptr);  // the title makes one even for type 2
    EXPECT_EQ(bar->getChildByTag(VQNode::kCrossTag) != nullptr, c.cross && c.type != VQ_SCROLL_NO_TITLE);
    EXPECT_EQ(bar->getChildByTag(VQNode::kBackTag) != nullptr, c.back);
    EXPECT_EQ(list->getIsSubView(), c.sub);
  }
}

TEST_F(ScrollNodeTest, ReloadKeepsThePlaceWithinTheNewRange) {
  CountingList* list = showMain(30);  // 1800 high in a 536-high view
  stage::ui::ScrollView* view = list->findScrollView();
  const float minY = view->getContentSize().height - view->getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, minY);  // at the top
  view->setInnerContainerPosition({0, minY / 2.f});
  list->reload();
  view = list->findScrollView();
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, minY / 2.f);
  EXPECT_EQ(list->builds, 2);
  // Rows removed meanwhile: the place is kept inside the new range, no
  // empty space past the end.
  list->setRows(12);  // 720 high
  list->reload();
  view = list->findScrollView();
  const float newMin = view->getContentSize().height - view->getInnerContainerSize().height;
  EXPECT_GE(view->getInnerContainerPosition().y, newMin);
  EXPECT_LE(view->getInnerContainerPosition().y, 0.f);
  list->setRows(2);
  list->reload();
  view = list->findScrollView();
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y,
                  view->getContentSize().height - view->getInnerContainerSize().height);
}

TEST_F(ScrollNodeTest, AFirstBuildStartsAtTheTop) {
  CountingList* list = CountingList::create(kBox, true, 40);
  stage::ui::ScrollView* view = list->findScrollView();
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y,
                  view->getContentSize().height - view->getInnerContainerSize().height);
}

TEST_F(ScrollNodeTest, AGatedListBuildsNoRowsUntilTheGateIsAnswered) {
  CountingList* list = CountingList::create(kBox, false, 5, true);
  controller->addMainViewAndSubHide(list, false);
  EXPECT_EQ(list->builds, 0);
  EXPECT_EQ(list->findScrollView(), nullptr);
  EXPECT_TRUE(list->isInParentCheckin());
  list->didParentControlSuccess();
  EXPECT_EQ(list->builds, 1);
  EXPECT_NE(list->row(4), nullptr);
}

}  // namespace
}  // namespace liststest
