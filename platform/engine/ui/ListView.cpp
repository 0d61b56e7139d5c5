/*
 * Keeps an ordered list of items beside the scroll view's container and turns that order into
 * positions. An item has to be in both items_ and the container, so the methods that insert or
 * remove items change the two together and then call doLayout, which sizes the container and
 * places the items afresh. Touches on items come through interceptTouchEvent, which lets the
 * scroll view act first and then works out the selection.
 */
#include "platform/engine/ui/ListView.h"

#include <algorithm>

namespace stage::ui {

ListView* ListView::create() {
  auto* view = new ListView();
  return finishCreate(view, view->init());
}

bool ListView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::VERTICAL);
  return true;
}

ListView::~ListView() { safeRelease(model_); }

void ListView::setItemModel(Widget* model) { safeAssign(model_, model); }

void ListView::pushBackDefaultItem() {
  if (model_) pushBackCustomItem(model_->clone());
}

void ListView::insertDefaultItem(size_t index) {
  if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
  // A widget that already has a parent is refused, because it can not be a child of two
  // containers.
  if (!item || item->getParent()) return;
  // An index past the end appends: with 3 items, index 9 becomes 3.
  items_.insert(std::min(index, items_.size()), item);
  ScrollView::addChild(item);
  doLayout();
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeItem(size_t index) {
  if (index >= items_.size()) return;
  Widget* item = items_.at(index);
  // Leaving the list and leaving the container can each drop a reference, so the item is held
  // until both are done.
  item->retain();
  items_.erase(index);
  ScrollView::removeChild(item, true);
  item->release();
  if (selectedIndex_ >= static_cast<long>(items_.size())) selectedIndex_ = -1;
  doLayout();
}

void ListView::removeAllItems() {
  // The loop runs over a copy, so items_ can be empty before the first widget leaves the
  // container.
  Vector<Widget*> old(items_);
  items_.clear();
  for (Widget* item : old) ScrollView::removeChild(item, true);
  selectedIndex_ = -1;
  doLayout();
}

void ListView::removeChild(Node* child, bool cleanup) {
  auto* widget = dynamic_cast<Widget*>(child);
  if (widget && items_.contains(widget)) {
    widget->retain();
    items_.eraseObject(widget);
    ScrollView::removeChild(child, cleanup);
    widget->release();
    doLayout();
    return;
  }
  ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
  items_.clear();
  ScrollView::removeAllChildrenWithCleanup(cleanup);
  selectedIndex_ = -1;
  doLayout();
}

Widget* ListView::getItem(size_t index) const { return index < items_.size() ? items_.at(index) : nullptr; }

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

void ListView::doLayout() {
  if (!inner_) return;
  const bool vertical = direction_ != Direction::HORIZONTAL;
  float total = 0.f;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size s = items_.at(i)->getContentSize();
    total += (vertical ? s.height * items_.at(i)->getScaleY() : s.width * items_.at(i)->getScaleX());
    if (i + 1 < items_.size()) total += margin_;
  }
  const Vec2 keep = inner_->getPosition();
  if (vertical) {
    setInnerContainerSize(Size(contentSize_.width, total));
  } else {
    setInnerContainerSize(Size(total, contentSize_.height));
    // setInnerContainerSize put the container back at its left edge; the saved x undoes that, so a
    // relayout keeps the place reached.
    setInnerContainerPosition(Vec2(keep.x, 0.f));
  }
  const Size inner = inner_->getContentSize();
  // Three items 40 high with a margin of 10 make a total of 140; in a shorter view the cursor
  // starts at 140 and their bottoms land at 100, 50 and 0.
  float cursor = vertical ? inner.height : 0.f;
  for (Widget* item : items_) {
    const Size s(item->getContentSize().width * item->getScaleX(),
                 item->getContentSize().height * item->getScaleY());
    const Vec2 anchor = item->getAnchorPoint();
    if (vertical) {
      float x = anchor.x * s.width;
      // The left edge plus the anchor's share: a 100 wide item with anchor 0.5 in a 300 wide
      // container gets 100 + 50 = 150.
      if (gravity_ == Gravity::CENTER_HORIZONTAL) x = (inner.width - s.width) / 2.f + anchor.x * s.width;
      if (gravity_ == Gravity::RIGHT) x = inner.width - s.width + anchor.x * s.width;
      item->setPosition(x, cursor - s.height + anchor.y * s.height);
      cursor -= s.height + margin_;
    } else {
      float y = anchor.y * s.height;
      if (gravity_ == Gravity::CENTER_VERTICAL) y = (inner.height - s.height) / 2.f + anchor.y * s.height;
      if (gravity_ == Gravity::TOP) y = inner.height - s.height + anchor.y * s.height;
      item->setPosition(cursor + anchor.x * s.width, y);
      cursor += s.width + margin_;
    }
  }
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // The base method clears dragging_ when the touch ends, so its value is saved first; without it
  // the end of a scroll could count as a tap.
  const bool wasDragging = dragging_;
  ScrollView::interceptTouchEvent(event, sender, touch);
  if (event != TouchEventType::BEGAN && event != TouchEventType::ENDED) return;
  // The item that holds the touched widget.
  Node* node = sender;
  while (node && node->getParent() != inner_) node = node->getParent();
  auto* item = dynamic_cast<Widget*>(node);
  if (!item || !items_.contains(item)) return;
  if (event == TouchEventType::BEGAN) {
    selectedIndex_ = items_.getIndex(item);
    if (callback_) callback_(this, EventType::ON_SELECTED_ITEM_START);
  } else if (!wasDragging && sender->isHighlighted()) {
    selectedIndex_ = items_.getIndex(item);
    if (callback_) callback_(this, EventType::ON_SELECTED_ITEM_END);
  }
}

void ListView::copySpecialProperties(Widget* model) {
  ScrollView::copySpecialProperties(model);
  if (auto* view = dynamic_cast<ListView*>(model)) {
    setItemModel(view->model_);
    margin_ = view->margin_;
    gravity_ = view->gravity_;
    callback_ = view->callback_;
  }
}

void ListView::copyClonedWidgetChildren(Widget* model) {
  auto* view = dynamic_cast<ListView*>(model);
  if (!view) return;
  // Goes through pushBackCustomItem so that the clones enter items_ as well as the container and
  // are laid out.
  for (Widget* item : view->items_) pushBackCustomItem(item->clone());
}

}  // namespace stage::ui
