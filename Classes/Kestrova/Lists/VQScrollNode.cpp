/*
 * Lays out a list screen and provides the measuring, rebuilding and scroll keeping that concrete
 * lists share. Init stores the settings, prepareLayout() makes the title bar and content panel,
 * and then either the gate or onVQEnter() follows. The scroll view is not held in a field but
 * found by tag under the content panel, so removing it is enough to make the next getScrollView()
 * create a fresh one. Row geometry flows from rowCount and heightForRowAtIndex(), which must be
 * right before a view is made or measured.
 */
#include "Kestrova/Lists/VQScrollNode.h"

#include <algorithm>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "platform/engine/ui/ListView.h"

namespace {
constexpr int kScrollViewZ = 2;
constexpr int kContentZ = 1;
// The scroll view is 4 smaller than the content panel, 2 in from each side.
constexpr float kInset = 4.f;
}  // namespace

VQScrollNode* VQScrollNode::createMainViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                                   const std::string& title, bool parental) {
  auto* list = new VQScrollNode();
  return stage::finishCreate(list, list->initAsSubViewAndType(size, false, type, title, parental));
}

VQScrollNode* VQScrollNode::createSubViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                                  const std::string& title, bool parental) {
  auto* list = new VQScrollNode();
  return stage::finishCreate(list, list->initAsSubViewAndType(size, true, type, title, parental));
}

// Releasing the father can free it too, and then its own father in turn, when nothing else holds
// them.
VQScrollNode::~VQScrollNode() { stage::safeRelease(scrollFather); }

bool VQScrollNode::initAsSubViewAndType(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                        const std::string& titleText, bool parental) {
  if (!initVQNode(true)) return false;
  title = titleText;
  panelSize = size;
  needsParentalCheck = parental;
  isSubView = sub;
  viewType = type;
  setContentSize(size);
  offsetTable = stage::Vec2::ZERO;
  hasTitle = type != VQ_SCROLL_NO_TITLE;
  // Needs the fields above: it reads the title, type, sub view and gate settings to choose what to
  // lay out.
  prepareLayout();
  return true;
}

void VQScrollNode::prepareLayout() {
  stage::Node* root = getRootNode();
  if (!root) return;
  stage::ui::Scale9Sprite* panel = nullptr;
  if (hasTitle) {
    if (stage::ui::Scale9Sprite* bar = getTitleSprite()) {
      if (VQLayerColor* border = VQNodeMaker::tinyBorderWithSizeAndBottom(bar->getContentSize(), true)) {
        bar->addChild(border, kBorderZ);
      }
    }
    panel = getContentSprite(false);
    if (isSubView) doBackButton();
    if (viewType != VQ_SCROLL_TITLE_ONLY) doDismissCrossButton();
  } else {
    panel = getContentSprite(true);
  }
  // The tag is what findScrollView() and getScrollView() look for; the check keeps a second layout
  // from adding the panel twice.
  if (panel && !root->getChildByTag(kContentTag)) root->addChild(panel, kContentZ, kContentTag);
  if (needsParentalCheck) {
    doParentalControl();
  } else {
    resetTitle();
    // A virtual call made during init: an override runs before the rest of a subclass's own init,
    // so it can not count on fields set there.
    onVQEnter();
  }
}

stage::ui::ScrollView* VQScrollNode::findScrollView() const {
  const stage::Node* root = getChildByTag(kRootTag);
  const stage::Node* panel = root ? root->getChildByTag(kContentTag) : nullptr;
  return panel ? dynamic_cast<stage::ui::ScrollView*>(panel->getChildByTag(kScrollViewTag)) : nullptr;
}

stage::ui::ScrollView* VQScrollNode::getScrollView(bool listView) {
  // An existing view is returned whatever kind was asked for; listView matters just when a view is
  // made.
  if (stage::ui::ScrollView* view = findScrollView()) return view;
  stage::Node* root = getChildByTag(kRootTag);
  stage::Node* panel = root ? root->getChildByTag(kContentTag) : nullptr;
  if (!panel) return nullptr;
  stage::ui::ScrollView* view = nullptr;
  if (listView) {
    stage::ui::ListView* list = stage::ui::ListView::create();
    list->setDirection(stage::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    view = list;
  } else {
    view = stage::ui::ScrollView::create();
  }
  if (!view) return nullptr;
  const stage::Size area = panel->getContentSize();
  view->setContentSize(stage::Size(area.width - kInset, area.height - kInset));
  view->setScrollBarWidth(4.f);
  view->setScrollBarPositionFromCorner(stage::Vec2(2.f, 2.f));
  view->setScrollBarColor(stage::Color3B::WHITE);
  view->setPosition((panelSize.width - area.width) / 2.f, kInset);
  panel->addChild(view, kScrollViewZ, kScrollViewTag);
  // Uses the row count of this moment. Rows counted later do not enlarge the inner container by
  // themselves.
  view->setInnerContainerSize(stage::Size(panelSize.width, std::max(getFullHeight(), area.height)));
  return view;
}

float VQScrollNode::getFullHeight() {
  float height = 0.f;
  for (long i = 0; i < rowCount; ++i) height += heightForRowAtIndex(i);
  return height;
}

float VQScrollNode::getStartY() {
  const float full = getFullHeight();
  // Makes a plain scroll view when there is none, so a list that wants a list view must call
  // getScrollView(true) first.
  stage::ui::ScrollView* view = getScrollView(false);
  const float viewHeight = view ? view->getContentSize().height : 0.f;
  // Short rows hang from the panel's top instead of the bottom: 3 rows of 60 make 180, and in a
  // view 396 high the start is 400.
  return full < viewHeight ? viewHeight + kInset : full;
}

float VQScrollNode::heightForRowAtIndex(long index) {
  VQDevice* device = VQDevice::getInstance();
  // The order decides when a row answers to several kinds: header wins over footer, and footer
  // over tall. With a plain height of 60 a tall row is 108.
  if (isHeaderAtIndex(index)) return device->getCellHeaderHeight();
  if (isFooterAtIndex(index)) return device->getCellFooterHeight();
  if (isBigHeightAtIndex(index)) return 1.8f * device->getCellHeight();
  return device->getCellHeight();
}

void VQScrollNode::rebuildScrollView() {
  if (stage::Node* root = getChildByTag(kRootTag)) {
    // Removes the old view with its rows but makes no new one; the subclass does that through
    // getScrollView() after this call.
    if (stage::Node* panel = root->getChildByTag(kContentTag)) panel->removeChildByTag(kScrollViewTag, true);
  }
  // Runs before a subclass measures anything, so row count and row kinds are fresh for the new
  // view.
  rebuildIndex();
  if (viewType == VQ_SCROLL_TITLE_CLOSE) doDismissCrossButton();
  if (isSubView) doBackButton();
}

void VQScrollNode::restoreInnerPosition(const stage::Vec2& position) {
  stage::ui::ScrollView* view = findScrollView();
  if (!view) return;
  const stage::Size inner = view->getInnerContainerSize();
  const stage::Size shown = view->getContentSize();
  const float minX = std::min(0.f, shown.width - inner.width);
  // An inner height of 1000 in a view 396 high gives a range of -604 to 0, so a request for -700
  // ends at -604. The min with 0 keeps the lower bound from passing the upper one, which
  // std::clamp requires, when the content is smaller than the view.
  const float minY = std::min(0.f, shown.height - inner.height);
  view->setInnerContainerPosition(
      stage::Vec2(std::clamp(position.x, minX, 0.f), std::clamp(position.y, minY, 0.f)));
}

void VQScrollNode::reload() {
  stage::ui::ScrollView* before = findScrollView();
  const bool hadView = before != nullptr;
  // Copied out now, because the rebuild removes this view; `before` must not be used after it.
  const stage::Vec2 position = hadView ? before->getInnerContainerPosition() : stage::Vec2::ZERO;
  rebuildScrollView();
  // A first build stays at the top; a rebuild keeps the place it had.
  if (hadView) restoreInnerPosition(position);
}

void VQScrollNode::dismiss() {
  VQNode::dismiss();
  if (scrollNodeController) scrollNodeController->tableNodeDismiss();
}

// Fathers must form a chain without a loop: lists that retain each other would never be freed, and
// the controller's destructor would walk round them forever.
void VQScrollNode::setScrollFather(VQScrollNode* father) { stage::safeAssign(scrollFather, father); }

void VQScrollNode::addCellRows(stage::ui::ScrollView* view, int rowZ,
                               const std::function<void(int index, VQCellLayout* cell)>& fill) {
  if (view == nullptr) return;
  const float width = view->getInnerContainerSize().width;
  float y = getStartY();
  for (int i = 0; i < rowCount; ++i) {
    const float h = heightForRowAtIndex(i);
    // Taken off before the cell is made, so a failed cell still leaves its gap.
    y -= h;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(width, h));
    if (cell == nullptr) continue;
    cell->setPosition(0.f, y);
    // The cell has its size and place here but no parent yet, so `fill` can not reach the scroll
    // view through it. With rows to build, `fill` must not be empty.
    fill(i, cell);
    view->addChild(cell, rowZ, i);
  }
}
