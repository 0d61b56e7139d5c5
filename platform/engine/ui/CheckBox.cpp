/*
 * Draws a box from five stacked sprites, two of them crosses, and flips its state when a touch is
 * released on it. Pictures, file names and load flags share one index order: background, pressed
 * background, cross, disabled background, disabled cross. The flip, setSelected, the press-state
 * changes and picture loads all end in show, which works out every sprite's visibility again from
 * the state and the load flags.
 */
#include "platform/engine/ui/CheckBox.h"

#include "platform/engine/2d/SpriteFrameCache.h"

namespace stage::ui {

CheckBox* CheckBox::create() {
  auto* box = new CheckBox();
  return finishCreate(box, box->init());
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
  CheckBox* box = create();
  // The result of loading is not checked, so a box is returned even when a picture is missing.
  if (box) box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
  return box;
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
  return create(background, "", cross, "", "", type);
}

bool CheckBox::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void CheckBox::releaseUpEvent() {
  // The listener may drop the last other reference to the box, so it is held until the end.
  retain();
  Widget::releaseUpEvent();
  // The state flips before the listener runs, so isSelected already gives the new value there.
  selected_ = !selected_;
  show();
  if (callback_) {
    // The copy keeps the running function alive if the listener sets another one on this box.
    Callback callback = callback_;
    callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
  }
  release();
}

void CheckBox::initRenderer() {
  background_ = Scale9Sprite::create();
  backgroundSelected_ = Scale9Sprite::create();
  cross_ = Scale9Sprite::create();
  backgroundDisabled_ = Scale9Sprite::create();
  crossDisabled_ = Scale9Sprite::create();
  // z runs from -5 for the background to -1 for the disabled cross, so the list's order is the
  // stacking order and each cross lies above its own background.
  int z = -5;
  for (Scale9Sprite* s : {background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_}) {
    s->setScale9Enabled(false);
    addProtectedChild(s, z++);
  }
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
  const std::string* files[] = {&background, &backgroundSelected, &cross, &backgroundDisabled, &crossDisabled};
  Scale9Sprite* renderers[] = {background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_};
  for (int i = 0; i < 5; ++i) {
    files_[i] = *files[i];
    // Clearing the flag first means an empty name counts as not loaded, even if an earlier call
    // had loaded a picture there.
    loaded_[i] = false;
    if (files_[i].empty()) continue;
    if (type == TextureResType::PLIST) {
      SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(files_[i]);
      loaded_[i] = frame && renderers[i]->setSpriteFrame(frame);
    } else {
      loaded_[i] = renderers[i]->setTexture(files_[i]);
    }
    if (loaded_[i]) renderers[i]->setContentSize(renderers[i]->getOriginalSize());
  }
  // The box always takes the size of its background picture, whatever size it had before.
  Node::setContentSize(getVirtualRendererSize());
  onSizeChanged();
  show();
}

Size CheckBox::getVirtualRendererSize() const {
  return background_ ? background_->getOriginalSize() : Size::ZERO;
}

// The sprites are centred but not stretched, so another content size only moves them.
void CheckBox::onSizeChanged() {
  if (!background_) return;
  for (Scale9Sprite* s : {background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_}) {
    s->setPosition(contentSize_.width / 2.f, contentSize_.height / 2.f);
  }
}

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  show();
}

// A disabled or non-bright box ignores the highlight. Each special picture replaces its plain one
// only if it was loaded: a pressed box without a pressed background keeps the plain one, and a
// disabled box that is selected shows the plain cross when index 4 is not loaded.
void CheckBox::show() {
  if (!background_) return;
  const bool disabled = !enabled_ || !bright_;
  const bool pressed = highlighted_ && !disabled;
  background_->setVisible(!disabled && !(pressed && loaded_[1]));
  backgroundSelected_->setVisible(pressed && loaded_[1]);
  backgroundDisabled_->setVisible(disabled && loaded_[3]);
  // The first rule hides the plain background for every disabled box; this brings it back when no
  // disabled one can take its place.
  if (disabled && !loaded_[3]) background_->setVisible(true);
  cross_->setVisible(selected_ && !(disabled && loaded_[4]));
  crossDisabled_->setVisible(selected_ && disabled && loaded_[4]);
}

void CheckBox::onPressStateChangedToNormal() { show(); }
void CheckBox::onPressStateChangedToPressed() { show(); }
void CheckBox::onPressStateChangedToDisabled() { show(); }

void CheckBox::copySpecialProperties(Widget* model) {
  auto* box = dynamic_cast<CheckBox*>(model);
  if (!box) return;
  loadTextures(box->files_[0], box->files_[1], box->files_[2], box->files_[3], box->files_[4]);
  setSelected(box->selected_);
  callback_ = box->callback_;
}

}  // namespace stage::ui
