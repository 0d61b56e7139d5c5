/*
 * Turns touches on a menu into selecting and activating the items it holds. A menu registers one
 * touch listener at init; its handlers find the topmost item under the finger, move the highlight
 * as the finger slides, and run the item's callback on release. The menu shares two pieces of
 * state between those handlers: whether a finger is being tracked, and which item is highlighted.
 * Items keep their own selected and enabled flags, and the sprite kind recomputes which picture
 * shows after a change to either. The align methods place items around the menu's origin.
 */
#include "platform/engine/2d/Menu.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/events/Touch.h"

namespace stage {

// ---- MenuItem ------------------------------------------------------------

MenuItem* MenuItem::create(const Callback& callback) {
  auto* item = new MenuItem();
  return finishCreate(item, item->initWithCallback(callback));
}

bool MenuItem::initWithCallback(const Callback& callback) {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  callback_ = callback;
  // Cascading makes a tint or fade set on the item reach its pictures, which are child nodes.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may call setCallback on this very item, which would replace the function while it
  // runs, so a copy is called.
  Callback callback = callback_;
  // Holds the item in case its callback removes it from the menu. The release below may be what
  // destroys it, so nothing may use a member after that.
  retain();
  callback(this);
  release();
}

// Built from position, anchor and content size alone, so scale and rotation are not counted. A
// 100x40 item with a middle anchor at (10, 0) gives the box (-40, -20, 100, 40).
Rect MenuItem::rect() const {
  const Vec2 anchor = getAnchorPointInPoints();
  return Rect(position_.x - anchor.x, position_.y - anchor.y, contentSize_.width, contentSize_.height);
}

// ---- MenuItemSprite ------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
  auto* item = new MenuItemSprite();
  return finishCreate(item, item->initWithNormalSprite(normal, selected, disabled, callback));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const Callback& callback) {
  // A null normal picture fails the init; the other two may be null, and the normal one then
  // stands in for them.
  if (!normal || !initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

namespace {
// Swaps one picture of an item. The old picture leaves the tree before the new one enters, and a
// null image just empties the slot. Passing the current picture returns early, so it is not
// detached and added again.
void replaceImage(Node* item, Node*& slot, Node* image, int tag) {
  if (image == slot) return;
  if (slot) item->removeChild(slot, true);
  slot = image;
  if (image) {
    item->addChild(image, 0, tag);
    // With anchor and position both zero, the picture's bottom-left corner sits on the item's own,
    // so the item's content box and the normal picture coincide.
    image->setAnchorPoint(Vec2::ZERO);
    image->setPosition(Vec2::ZERO);
  }
}
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(this, normal_, image, kNormalTag);
  // The normal picture alone sets the content size, and with it the touch area; larger selected or
  // disabled pictures don't widen it. Clearing the picture keeps the last size.
  if (normal_) setContentSize(normal_->getContentSize());
  updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(this, selected_image_, image, kSelectedTag);
  updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(this, disabled_, image, kDisabledTag);
  updateImagesVisibility();
}

// Shows one picture at a time. Being disabled wins over being selected, and a state without its
// own picture falls back to the normal one. The selected flag is kept while disabled, so enabling
// the item again can bring the selected picture back.
void MenuItemSprite::updateImagesVisibility() {
  const bool showSelected = enabled_ && selected_ && selected_image_;
  const bool showDisabled = !enabled_ && disabled_;
  if (normal_) normal_->setVisible(!showSelected && !showDisabled);
  if (selected_image_) selected_image_->setVisible(showSelected);
  if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const Callback& callback) {
  return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Callback& callback) {
  Sprite* normalSprite = Sprite::create(normal);
  // Returning here, before the item is allocated, leaves nothing to undo. A null selected or
  // disabled sprite is accepted further down.
  if (!normalSprite) return nullptr;
  Sprite* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
  Sprite* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
  auto* item = new MenuItemImage();
  return finishCreate(item, item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback));
}

// ---- Menu ----------------------------------------------------------------

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
  auto* menu = new Menu();
  return finishCreate(menu, menu->initWithArray(items));
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  const Size size = Director::getInstance()->getWinSize();
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(size);
  // With the anchor ignored, the position is where the menu's local origin lands. For a 480x320
  // window that is (240, 160), so an item at (0, 0) appears in the middle of the screen.
  setPosition(size.width / 2.f, size.height / 2.f);
  int z = 0;
  // Rising z values make later items in the list draw above earlier ones, and so be hit first
  // where they overlap.
  for (MenuItem* item : items) Node::addChild(item, z++);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  safeAssign(listener_, static_cast<EventListenerTouchOneByOne*>(listener));
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

Menu::~Menu() {
  // The listener's lambdas capture a bare this, so it has to leave the dispatcher before the menu
  // is gone.
  if (listener_) getEventDispatcher()->removeEventListener(listener_);
  safeRelease(listener_);
}

void Menu::addChild(Node* child, int localZOrder, int tag) { Node::addChild(child, localZOrder, tag); }

void Menu::removeChild(Node* child, bool cleanup) {
  // Forgets the item before it is detached, so that later touch events don't reach it through
  // selectedItem_, and frees the menu to take a new touch.
  if (child == selectedItem_) {
    selectedItem_ = nullptr;
    tracking_ = false;
  }
  Node::removeChild(child, cleanup);
}

void Menu::onExit() {
  // Leaving the scene in mid-touch drops the highlight, so the item is not still selected when the
  // menu returns.
  if (tracking_ && selectedItem_) selectedItem_->unselected();
  tracking_ = false;
  selectedItem_ = nullptr;
  Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
  const Vec2 location = touch->getLocation();
  const auto& children = getChildren();
  // Children are sorted in drawing order, so walking backwards meets the topmost first. Hidden or
  // disabled items are skipped, and an item beneath them can take the touch.
  for (auto it = children.data().rbegin(); it != children.data().rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // Testing in the item's own space takes its scale and rotation into account, unlike rect().
    const Vec2 local = item->convertToNodeSpace(location);
    if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  // While one finger is tracked, a second is refused. Returning false leaves a touch unclaimed.
  if (tracking_ || !visible_ || !enabled_) return false;
  for (Node* c = parent_; c; c = c->getParent()) {
    if (!c->isVisible()) return false;
  }
  selectedItem_ = itemForTouch(touch);
  if (!selectedItem_) return false;
  tracking_ = true;
  selectedItem_->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  MenuItem* current = itemForTouch(touch);
  // Nothing changes while the finger stays on one item. Sliding off leaves selectedItem_ null with
  // tracking still on, so sliding onto any enabled item highlights that one.
  if (current == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = current;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
  // The state is reset before any item code runs, so a callback finds the menu idle.
  tracking_ = false;
  MenuItem* item = selectedItem_;
  selectedItem_ = nullptr;
  if (!item) return;
  // The callback may remove the item from the menu; this reference keeps it alive until the last
  // line.
  item->retain();
  item->unselected();
  // Only an item the finger lifts on is activated.
  if (itemForTouch(touch) == item) item->activate();
  item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
  tracking_ = false;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  // Starting at minus one padding cancels the gap after the last item. Two 40-high items with
  // padding 5 total 85; the first is centred at y 22.5 and the second at -22.5, so the first in
  // drawing order is on top. The offsets assume middle anchors.
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2.f;
  for (Node* child : getChildren()) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0.f, y - h / 2.f);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  // Same scheme, left to right. Widths 100 and 50 with padding 10 total 160: x starts at -80, and
  // the centres fall at -30 and 55.
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2.f;
  for (Node* child : getChildren()) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2.f, 0.f);
    x += w + padding;
  }
}

}  // namespace stage
