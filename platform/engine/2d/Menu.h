// Menu holds menu items and tracks one finger at a time: the item under a
// touch that begins is selected, follows the finger while it moves, and is
// activated (its callback called) when the finger lifts on it. A menu
// swallows the touches it takes. Like the engine's, a menu is a screen-sized
// layer placed at the screen's centre, its items around it; it cascades
// colour and opacity.
//
// MenuItemSprite / MenuItemImage show a normal, a selected and a disabled
// picture.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Vector.h"

namespace stage {

class EventListenerTouchOneByOne;
class Touch;
class Event;

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;
  static MenuItem* create(const Callback& callback = nullptr);
  bool initWithCallback(const Callback& callback);

  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(const Callback& callback) { callback_ = callback; }
  // The item's box in its parent's space.
  Rect rect() const;

 protected:
  MenuItem() = default;
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                const Callback& callback = nullptr);
  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_image_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;

 private:
  void updateImagesVisibility();
  Node* normal_ = nullptr;
  Node* selected_image_ = nullptr;
  Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
 public:
  // Null when the normal picture is missing.
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const Callback& callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled = "", const Callback& callback = nullptr);

 protected:
  MenuItemImage() = default;
};

class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithArray(const Vector<MenuItem*>& items);
  template <class... Items>
  static Menu* create(Items*... items) {
    Vector<MenuItem*> list;
    (list.pushBack(items), ...);
    return createWithArray(list);
  }
  bool initWithArray(const Vector<MenuItem*>& items);

  void addChild(Node* child) override { Node::addChild(child); }
  void addChild(Node* child, int localZOrder) override { Node::addChild(child, localZOrder); }
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override {
    Node::addChild(child, localZOrder, name);
  }

  void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
  void alignItemsHorizontallyWithPadding(float padding);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  MenuItem* getSelectedItem() const { return selectedItem_; }

  void onExit() override;
  void removeChild(Node* child, bool cleanup = true) override;

 protected:
  Menu() = default;
  ~Menu() override;

 private:
  bool onTouchBegan(Touch* touch, Event* event);
  void onTouchMoved(Touch* touch, Event* event);
  void onTouchEnded(Touch* touch, Event* event);
  void onTouchCancelled(Touch* touch, Event* event);
  MenuItem* itemForTouch(Touch* touch);

  bool enabled_ = true;
  bool tracking_ = false;
  MenuItem* selectedItem_ = nullptr;
  EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace stage
