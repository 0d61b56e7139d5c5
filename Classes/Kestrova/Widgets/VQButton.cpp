/*
 * Builds buttons from a tinted 9-sliced face or from a picture alone, with an optional label and
 * picture on top. The factories all pass through make to initButton, which stores the colours and
 * type before the engine's init, because initRenderer reads them during it. It then adds the label
 * and picture as tagged children, works out the size and places both. Later press states change
 * the label colour and the scale, both looked up anew from the stored type and colours.
 */
#include "Kestrova/Widgets/VQButton.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr stage::Color3B kWhite{255, 255, 255};

float padding() { return VQDevice::getInstance()->getPadding(); }

}  // namespace

// The values stand in the order background, pressed, selected, label, pressed label. A type
// without a case of its own gets the default set.
VQButtonColors VQButtonColors::forType(VQ_BT_Type type) {
  switch (type) {
    case VQ_BT_LIGHT:
      return {kWhite, VQ_GRAY_COLOR, VQ_MAIN_UI_COLOR, VQ_GREEN_BITDARKER_COLOR, VQ_GREEN_BITDARKER_COLOR};
    case VQ_BT_WARNING:
      return {VQBT_WARNING_DEF_BACK_COLOR, VQBT_WARNING_HIT_BACK_COLOR, VQBT_WARNING_HIT_BACK_COLOR,
              VQBT_WARNING_DEF_STRING_COLOR, VQBT_WARNING_HIT_STRING_COLOR};
    case VQ_BT_PLAIN:
    case VQ_BT_IMAGE_ALONE:
      // A white tint leaves a texture's own colours unchanged, which a button made of a picture
      // needs.
      return {kWhite, kWhite, kWhite, kWhite, VQBT_HIT_STRING_COLOR};
    case VQ_BT_GRAY:
    case VQ_BT_GRAY_IMAGE_LEFT:
      return {VQ_GRAY_COLOR, VQ_ALMOSTWHITE_COLOR, VQ_MAIN_UI_COLOR, kWhite, VQBT_HIT_STRING_COLOR};
    case VQ_BT_DEFAULT:
    case VQ_BT_IMAGE_LEFT:
    default:
      return {VQBT_DEF_BACK_COLOR, VQBT_HIT_BACK_COLOR, VQBT_DEF_BORDER_COLOR, VQBT_DEF_STRING_COLOR,
              VQBT_HIT_STRING_COLOR};
  }
}

// ---- factories ------------------------------------------------------------

VQButton* VQButton::make(const std::string& title, const std::string& picture, const stage::Size& size,
                         VQ_BT_Type type, const std::string& pressedTexture, const VQButtonColors& colors) {
  auto* button = new VQButton();
  return stage::finishCreate(button, button->initButton(title, picture, size, type, pressedTexture, colors));
}

VQButton* VQButton::buttonWithTitle(const std::string& title, VQ_BT_Type type) {
  return make(title, "", stage::Size::ZERO, type, "", {});
}

VQButton* VQButton::buttonWithTitleAndSize(const std::string& title, const stage::Size& size, VQ_BT_Type type) {
  return make(title, "", size, type, "", {});
}

VQButton* VQButton::buttonWithTitleSizeAndColors(const std::string& title, const stage::Size& size,
                                                 const stage::Color3B& background, const stage::Color3B& pressed,
                                                 const stage::Color3B& selected, const stage::Color3B& label,
                                                 const stage::Color3B& pressedLabel) {
  return make(title, "", size, VQ_BT_DEFAULT, "", {background, pressed, selected, label, pressedLabel});
}

VQButton* VQButton::createWithImage(const std::string& picture, const stage::Size& size, VQ_BT_Type type) {
  return make("", picture, size, type, "", {});
}

VQButton* VQButton::createWithImageAlone(const std::string& picture, const stage::Size& size) {
  return make("", picture, size, VQ_BT_IMAGE_ALONE, "", {});
}

VQButton* VQButton::createWithImageAloneAndSelected(const std::string& picture, const std::string& pressedPicture,
                                                    const stage::Size& size) {
  return make("", picture, size, VQ_BT_IMAGE_ALONE, pressedPicture, {});
}

VQButton* VQButton::createWithTitleAndImage(const std::string& title, const std::string& picture,
                                            const stage::Size& size, VQ_BT_Type type) {
  return make(title, picture, size, type, "", {});
}

VQButton* VQButton::warningButtonWithTitle(const std::string& title, const stage::Size& size) {
  return make(title, "", size, VQ_BT_WARNING, "", {});
}

// ---- initialisation -----------------------------------------------------------

bool VQButton::initButton(const std::string& title, const std::string& picture, const stage::Size& size,
                          VQ_BT_Type type, const std::string& pressedTexture, const VQButtonColors& given) {
  // The given set counts only when one of its three face colours differs from white. White faces
  // with a red label therefore still get the colours of the type, label included.
  customColors_ = given.background != kWhite || given.pressed != kWhite || given.selected != kWhite;
  if (customColors_) custom_ = given;
  const bool imageAlone = type == VQ_BT_IMAGE_ALONE;
  // A picture button uses the picture as its face texture, so an empty picture name makes the init
  // fail below.
  const std::string normal = imageAlone ? picture : std::string(kNormalTexture);
  title_ = title;
  picture_ = picture;
  requestedSize_ = size;
  type_ = type;
  pressedTexture_ = pressedTexture.empty() ? normal : pressedTexture;

  // The renderer set-up (initRenderer) tints the textures with the colours
  // stored above.
  if (normal.empty() || !Button::init(normal, pressedTexture_, normal, stage::ui::TextureResType::LOCAL)) {
    return false;
  }
  // The size the engine gave the button from its texture, before 9-slicing
  // hands the size over to the caller.
  const stage::Size textureSize = getContentSize();
  setScale9Enabled(!imageAlone);
  if (imageAlone) setZoomScale(0.1f);

  // r is the asked size, or the picture's size once a picture is loaded and no width was asked; l
  // is the label's size. l starts equal to r, so that an untitled button without a picture does
  // not count as having too large a label.
  stage::Size r = size;
  stage::Size l = r;
  doLabel();
  stage::Label* label = getLabel();
  if (!title.empty()) {
    label->setString(title);
    label->setSystemFontSize(VQDevice::getInstance()->getFontSize());
    label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
    label->setTextColor(stage::Color4B(colors().label, 255));
    l = label->getContentSize();
  }
  label->setPosition(r.width / 2.f, r.height / 2.f);

  // A picture button already shows the picture as its face, so it gets no child sprite.
  if (!picture.empty() && !imageAlone) {
    doImage(picture);
    if (r.width == 0.f) {
      if (stage::Sprite* sprite = getPicture()) r = sprite->getContentSize();
    }
  }

  const float p = 0.8f * padding();
  stage::Size s = size;
  stage::Sprite* sprite = getPicture();
  const bool fitsLabel = l.width > r.width || l.height > r.height;
  // The sprite is required when there is a title, because the width below reads it. If the picture
  // failed to load, a titled button is sized by its label instead.
  if (hasImageOnLeft() && (title.empty() || sprite)) {
    if (!title.empty()) {
      // With a padding of 10, p is 8. A 40 by 40 picture, a label 100 wide and no asked size give
      // 24 + 40 + 100 = 164 by 52.
      s = stage::Size(3.f * p + sprite->getContentSize().width + label->getContentSize().width, r.height + 12.f);
    } else {
      // The picture's height when no size was asked, so it fits the face.
      s = stage::Size(2.f * p + r.width, r.height + 12.f);
    }
    // An asked width larger than the computed one brings back the asked size, height included: 200
    // by 44 wins over 164 by 56.
    if (r.width > s.width) s = r;
  } else if (fitsLabel) {
    // Both sides come from the label, even if only one was too small. With p at 8 and a label of
    // 100 by 20, an asked 80 by 44 becomes 116 by 32, while an asked 120 by 44 does not get here
    // and stays.
    s = stage::Size(2.f * p + l.width, l.height + 12.f);
  } else if (size.width == 0.f) {
    // The texture sets the width when none was asked and the label does not decide: a 64 by 64
    // picture button with p at 8 becomes 80 by 68.
    s = stage::Size(2.f * p + textureSize.width, size.height != 0.f ? size.height : textureSize.height + 4.f);
  }

  setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  // The size must be set before the two calls below, which place the label and picture by it.
  setContentSize(s);
  labelReposition();
  imageReposition();
  return true;
}

VQButtonColors VQButton::colors() const { return customColors_ ? custom_ : VQButtonColors::forType(type_); }

void VQButton::initRenderer() {
  // The engine's call comes first, since the two renderers tinted below are made by it.
  Button::initRenderer();
  const VQButtonColors set = colors();
  getRendererNormal()->setColor(set.background);
  getRendererClicked()->setColor(set.pressed);
}

// ---- press states -------------------------------------------------------------

void VQButton::applyNormalLook() {
  // The scale is looked up again and not reduced by a step, so repeated presses can't make it
  // drift.
  getLabel()->setTextColor(stage::Color4B(colors().label, 255));
  setScale(normalScaleForType(scaleType_));
}

void VQButton::onPressStateChangedToNormal() {
  Button::onPressStateChangedToNormal();
  applyNormalLook();
}

void VQButton::onPressStateChangedToPressed() {
  Button::onPressStateChangedToPressed();
  getLabel()->setTextColor(stage::Color4B(colors().pressedLabel, 255));
  // The test relies on the order of the enum: each scale type from basic to custom grows by 0.1
  // while pressed, so a custom 0.8 becomes 0.9. Other values keep their scale.
  if (scaleType_ >= VQ_BT_SCALE_BASIC && scaleType_ <= VQ_BT_SCALE_CUSTOM) {
    setScale(normalScaleForType(scaleType_) + 0.1f);
  }
}

void VQButton::onPressStateChangedToDisabled() {
  Button::onPressStateChangedToDisabled();
  // A button disabled while it is pressed would otherwise keep the enlarged scale.
  setScale(normalScaleForType(scaleType_));
}

// ---- scale --------------------------------------------------------------------

void VQButton::setScaleType(VQ_BT_ScaleType scaleType) {
  scaleType_ = scaleType;
  applyNormalLook();
}

void VQButton::setScaleRef(float scale) {
  // The value is kept because each change of press state sets the scale again from the type; one
  // set through setScale alone would be lost at the next change.
  customScale_ = scale;
  scaleType_ = VQ_BT_SCALE_CUSTOM;
  setScale(scale);
}

float VQButton::normalScaleForType(VQ_BT_ScaleType scaleType) const {
  VQDevice* device = VQDevice::getInstance();
  switch (scaleType) {
    case VQ_BT_SCALE_BASIC:
      return device->basicButtonScaledHeight(false);
    case VQ_BT_SCALE_BASIC_LARGE:
      return device->basicButtonScaledHeight(true);
    case VQ_BT_SCALE_SMALLER:
      return device->smallerBasicButtonScale();
    case VQ_BT_SCALE_CUSTOM:
      return customScale_;
    case VQ_BT_SCALE_NONE:
    default:
      return 1.f;
  }
}

// ---- look ---------------------------------------------------------------------

void VQButton::setSelected(bool selected) {
  if (!isNormalTextureLoaded()) return;
  const VQButtonColors set = colors();
  // Only the normal face changes colour; the pressed face keeps its own tint.
  getRendererNormal()->setColor(selected ? set.selected : set.background);
}

void VQButton::setFontSize(float size) {
  stage::Label* label = getLabel();
  label->setSystemFontSize(size);
  const stage::Size l = label->getContentSize();
  setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  // The new size comes from the label and replaces the earlier one. With a padding of 10, a label
  // of 100 by 20 gives 116 by 44.
  setContentSize(stage::Size(l.width + 2.f * 0.8f * padding(), l.height + 24.f));
  labelReposition();
}

// The button keeps its size when the text changes.
void VQButton::setButtonString(const std::string& text) { getLabel()->setString(text); }

void VQButton::colorImage(const stage::Color3B& color) {
  if (stage::Sprite* sprite = getPicture()) sprite->setColor(color);
}

stage::Sprite* VQButton::getPicture() const { return getChildByTag<stage::Sprite*>(kPictureTag); }

void VQButton::doImage(const std::string& picture) {
  // The old picture goes even if the new one can't be loaded. An empty name thus leaves the button
  // without a picture, and is logged.
  if (stage::Node* old = getChildByTag(kPictureTag)) removeChild(old, true);
  stage::Sprite* sprite = picture.empty() ? nullptr : stage::Sprite::create(picture);
  if (!sprite) {
    stage::log("\n## VQERROR::VQButton::doImage: can not load >%s<", picture.c_str());
    return;
  }
  addChild(sprite, kPictureZ, kPictureTag);
  // The sprite is looked up by its tag, so it has to be added first. During initButton the size is
  // not final yet, which is why that method places the picture again at its end.
  imageReposition();
}

bool VQButton::hasImageOnLeft() const { return type_ == VQ_BT_IMAGE_LEFT || type_ == VQ_BT_GRAY_IMAGE_LEFT; }

void VQButton::imageReposition() {
  stage::Sprite* sprite = getPicture();
  if (!sprite) return;
  const stage::Size size = getContentSize();
  if (hasImageOnLeft()) {
    // The picture's left edge lies half a padding inside the button: a padding of 10 and a width
    // of 40 put its centre at x 25.
    sprite->setPosition(padding() / 2.f + sprite->getContentSize().width / 2.f, size.height / 2.f);
  } else {
    sprite->setPosition(size.width / 2.f, size.height / 2.f);
  }
}

stage::Label* VQButton::getLabel() {
  // A missing label is made here, so the press handlers can ask for it at any time, even before
  // initButton has reached doLabel.
  if (auto* label = getChildByTag<stage::Label*>(kLabelTag)) return label;
  stage::Label* label = stage::Label::create();
  addChild(label, kLabelZ, kLabelTag);
  return label;
}

void VQButton::doLabel() {
  // The new label is blank: text, font size and colour of the old one are gone and must be set
  // again.
  if (stage::Node* old = getChildByTag(kLabelTag)) removeChild(old, true);
  addChild(stage::Label::create(), kLabelZ, kLabelTag);
}

void VQButton::labelReposition() {
  stage::Label* label = getLabel();
  const stage::Size size = getContentSize();
  stage::Sprite* sprite = getPicture();
  if (hasImageOnLeft() && sprite) {
    // The label moves right to make room for the picture: in a button 164 wide with a picture of
    // 40, its centre is at 82 + 12 = 94.
    label->setPosition(size.width / 2.f + 0.3f * sprite->getContentSize().width, size.height / 2.f);
  } else {
    label->setPosition(size.width / 2.f, size.height / 2.f + 1.5f);
  }
}
