// ListView is a scroll view that stacks its items: vertically from the top
// (or horizontally from the left), with a margin between them. The inner
// container is sized to hold them all. pushBackDefaultItem adds a clone of
// the item model. A tap on an item (a touch that ends on it without
// scrolling) selects it and tells the listener.
#pragma once

#include <functional>

#include "platform/engine/ui/ScrollView.h"

namespace stage::ui {

class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
  enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
  using Callback = std::function<void(Ref*, EventType)>;

  static ListView* create();
  bool init() override;

  void setItemModel(Widget* model);
  void pushBackDefaultItem();
  void insertDefaultItem(size_t index);
  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, size_t index);
  void removeLastItem();
  void removeItem(size_t index);
  void removeAllItems();
  Widget* getItem(size_t index) const;
  const Vector<Widget*>& getItems() const { return items_; }
  long getIndex(Widget* item) const { return items_.getIndex(item); }

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);
  // Lays the items out again (done at once after every change).
  void doLayout();
  void requestDoLayout() { doLayout(); }
  void forceDoLayout() { doLayout(); }
  void refreshView() { doLayout(); }

  void addEventListener(const Callback& callback) { callback_ = callback; }
  long getCurSelectedIndex() const { return selectedIndex_; }

  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

 protected:
  ListView() = default;
  ~ListView() override;
  Widget* createCloneInstance() override { return ListView::create(); }
  void copySpecialProperties(Widget* model) override;
  void copyClonedWidgetChildren(Widget* model) override;

 private:
  Widget* model_ = nullptr;
  Vector<Widget*> items_;
  float margin_ = 0.f;
  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
  Callback callback_;
  long selectedIndex_ = -1;
};

}  // namespace stage::ui
