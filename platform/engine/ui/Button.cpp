/*
 * Shows one of three picture sprites at a time under a title label, and sizes them to the button.
 * Loading a picture records its file, type and success; the success flags then decide which sprite
 * a press state shows and whether it zooms. Size changes, picture loads, title changes and state
 * changes all go through layoutRenderers, which sets position and scale afresh, so a zoom must be
 * applied after it.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/2d/SpriteFrameCache.h"

namespace stage::ui {

namespace {
constexpr int kTitleZ = 1;
}

Button* Button::create() {
  auto* button = new Button();
  return finishCreate(button, button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
  auto* button = new Button();
  return finishCreate(button, button->init(normal, pressed, disabled, type));
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

// Fails when a normal picture is named but can not be loaded. An empty name is accepted, and a
// missing pressed or disabled picture does not fail the button.
bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, TextureResType type) {
  if (!init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return normal.empty() || normalLoaded_;
}

void Button::initRenderer() {
  normal_ = Scale9Sprite::create();
  pressed_ = Scale9Sprite::create();
  disabled_ = Scale9Sprite::create();
  for (Scale9Sprite* renderer : {normal_, pressed_, disabled_}) renderer->setScale9Enabled(false);
  addProtectedChild(normal_, -2);
  addProtectedChild(pressed_, -2);
  addProtectedChild(disabled_, -2);
  title_ = Label::create();
  title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  addProtectedChild(title_, kTitleZ);
  showOnly(normal_);
}

// The stored cap insets go along with a sprite frame only; a picture loaded by file name gets none
// here.
bool Button::loadInto(Scale9Sprite* renderer, const std::string& file, TextureResType type) {
  if (file.empty()) return false;
  if (type == TextureResType::PLIST) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
    return frame && renderer->setSpriteFrame(frame, capInsets_);
  }
  return renderer->setTexture(file);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

// The file and type are kept even when loading fails, because copySpecialProperties repeats the
// load from them.
void Button::loadTextureNormal(const std::string& file, TextureResType type) {
  normalFile_ = file;
  normalType_ = type;
  normalLoaded_ = loadInto(normal_, file, type);
  if (normalLoaded_) normal_->setContentSize(normal_->getOriginalSize());
  // The button takes its picture's size until told otherwise.
  if (ignoreSize_ || customSize_ == Size::ZERO) {
    // Calling Node's version directly passes by any override, so this automatic size does not go
    // through the path of a size set by a caller.
    Node::setContentSize(getVirtualRendererSize());
  }
  onSizeChanged();
  updateDisplayedColor(parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::WHITE);
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
  pressedFile_ = file;
  pressedType_ = type;
  pressedLoaded_ = loadInto(pressed_, file, type);
  onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
  disabledFile_ = file;
  disabledType_ = type;
  disabledLoaded_ = loadInto(disabled_, file, type);
  onSizeChanged();
}

// Turning scaling on saves ignoreSize_ and forces it off, and turning it off restores the saved
// value. The early return matters: a second call with true would otherwise save the forced false
// and lose the earlier setting.
void Button::setScale9Enabled(bool enabled) {
  if (scale9Enabled_ == enabled) return;
  scale9Enabled_ = enabled;
  for (Scale9Sprite* renderer : {normal_, pressed_, disabled_}) renderer->setScale9Enabled(enabled);
  if (enabled) {
    prevIgnoreSize_ = ignoreSize_;
    ignoreContentAdaptWithSize(false);
  } else {
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
}

void Button::setCapInsets(const Rect& capInsets) {
  capInsets_ = capInsets;
  for (Scale9Sprite* renderer : {normal_, pressed_, disabled_}) renderer->setCapInsets(capInsets);
}

// The normal picture decides first, then a non-empty title. With neither, the current size is
// returned, so assigning the result changes nothing.
Size Button::getVirtualRendererSize() const {
  if (normalLoaded_) return normal_->getOriginalSize();
  if (title_ && !title_->getString().empty()) return title_->getContentSize();
  return contentSize_;
}

void Button::onSizeChanged() {
  if (!normal_) return;  // during init
  layoutRenderers();
}

// Sets each sprite's scale from scratch, which also removes a zoom left by the pressed state. With
// 9-slice scaling on, the scale is 1 and the sprite takes the button's size.
void Button::layoutRenderers() {
  const Vec2 centre(contentSize_.width / 2.f, contentSize_.height / 2.f);
  for (Scale9Sprite* renderer : {normal_, pressed_, disabled_}) {
    renderer->setPosition(centre);
    const Size original = renderer->getOriginalSize();
    if (scale9Enabled_) {
      renderer->setScale(1.f);
      renderer->setContentSize(contentSize_);
    } else if (original.width > 0.f && original.height > 0.f) {
      // A picture of 100 x 50 in a button of 200 x 50 keeps its own content size and gets the
      // scale 2 x 1. A sprite without a size is left alone, which avoids a division by zero.
      renderer->setContentSize(original);
      // A button given another size stretches its picture to it.
      renderer->setScale(contentSize_.width / original.width, contentSize_.height / original.height);
    }
  }
  title_->setPosition(centre);
}

void Button::showOnly(Scale9Sprite* shown) {
  normal_->setVisible(shown == normal_);
  pressed_->setVisible(shown == pressed_);
  disabled_->setVisible(shown == disabled_);
}

// The layout resets the sprites' scale but not the title's, so the title is set back separately.
void Button::onPressStateChangedToNormal() {
  showOnly(normal_);
  layoutRenderers();
  title_->setScale(1.f);
}

void Button::onPressStateChangedToPressed() {
  if (pressedLoaded_) {
    showOnly(pressed_);
    layoutRenderers();
    if (pressedActionEnabled_) {
      // The zoom multiplies the scale just laid out, so repeated presses do not add up: a stretch
      // of 2 with a zoom of 0.1 gives 2.2 each time. With a pressed picture this happens only when
      // the pressed action is enabled.
      pressed_->setScale(pressed_->getScaleX() * (1.f + zoomScale_), pressed_->getScaleY() * (1.f + zoomScale_));
      title_->setScale(1.f + zoomScale_);
    }
  } else {
    // Without a pressed picture the zoom is the only sign of the press, so it does not depend on
    // pressedActionEnabled_.
    showOnly(normal_);
    layoutRenderers();
    normal_->setScale(normal_->getScaleX() * (1.f + zoomScale_), normal_->getScaleY() * (1.f + zoomScale_));
    title_->setScale(1.f + zoomScale_);
  }
}

void Button::onPressStateChangedToDisabled() {
  showOnly(disabledLoaded_ ? disabled_ : normal_);
  layoutRenderers();
  title_->setScale(1.f);
}

// The text sets the button's size only while the size is ignored and no normal picture is loaded;
// otherwise the title is just centred again.
void Button::setTitleText(const std::string& text) {
  title_->setString(text);
  if (ignoreSize_ && !normalLoaded_) Node::setContentSize(getVirtualRendererSize());
  layoutRenderers();
}

std::string Button::getTitleText() const { return title_->getString(); }
void Button::setTitleColor(const Color3B& color) { title_->setTextColor(Color4B(color, 255)); }
// Alpha is dropped here, and setTitleColor makes the title fully opaque.
Color3B Button::getTitleColor() const {
  const Color4B c = title_->getTextColor();
  return Color3B(c.r, c.g, c.b);
}
void Button::setTitleFontSize(float size) { title_->setSystemFontSize(size); }
float Button::getTitleFontSize() const { return title_->getSystemFontSize(); }
void Button::setTitleFontName(const std::string& name) { title_->setSystemFontName(name); }

void Button::copySpecialProperties(Widget* model) {
  auto* button = dynamic_cast<Button*>(model);
  if (!button) return;
  prevIgnoreSize_ = button->prevIgnoreSize_;
  setScale9Enabled(button->scale9Enabled_);
  // The insets must come before the pictures, since loadInto hands them to each sprite frame it
  // sets.
  setCapInsets(button->capInsets_);
  loadTextureNormal(button->normalFile_, button->normalType_);
  loadTexturePressed(button->pressedFile_, button->pressedType_);
  loadTextureDisabled(button->disabledFile_, button->disabledType_);
  setTitleText(button->getTitleText());
  setTitleFontName(button->title_->getSystemFontName());
  setTitleFontSize(button->getTitleFontSize());
  setTitleColor(button->getTitleColor());
  setPressedActionEnabled(button->pressedActionEnabled_);
  setZoomScale(button->zoomScale_);
  normal_->setColor(button->normal_->getColor());
  pressed_->setColor(button->pressed_->getColor());
  disabled_->setColor(button->disabled_->getColor());
}

}  // namespace stage::ui
