/*
 * Builds a node around one engine button and animates the overlays inside it. createButton makes
 * the node and initButton fills it, routing the button's touches to onButtonTouch. That handler
 * tells the delegate first when a touch ends, then rescales the overlays found by tag at that
 * moment, so overlays added later through getButton follow the press as well.
 */
#include "Kestrova/Widgets/VQComplexButton.h"

#include "Kestrova/Text/FromString.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {
constexpr stage::Color3B kWhite{255, 255, 255};
}

VQComplexButton* VQComplexButton::createButton(const stage::Size& size, const std::string& background,
                                               const std::string& overlay, const stage::Color3B& backgroundTint,
                                               const stage::Color3B& overlayTint, bool scale9) {
  auto* button = new VQComplexButton();
  return stage::finishCreate(button,
                             button->initButton(size, background, overlay, backgroundTint, overlayTint, scale9));
}

bool VQComplexButton::initButton(const stage::Size& size, const std::string& background, const std::string& overlay,
                                 const stage::Color3B& backgroundTint, const stage::Color3B& overlayTint,
                                 bool scale9) {
  if (!Node::init()) return false;
  size_ = size;
  stage::ui::Button* button = stage::ui::Button::create(background, "", "", stage::ui::TextureResType::LOCAL);
  if (!button) {
    stage::log("\n## VQERROR::VQComplexButton::initButton: can not load >%s<", background.c_str());
    return true;
  }
  // The size stretches only a 9-slice background. Otherwise it is just stored, and the button
  // keeps the size it was created with.
  if (scale9) {
    button->setScale9Enabled(true);
    button->setContentSize(size);
  }
  button->setZoomScale(0.1f);
  if (backgroundTint != kWhite) button->setColor(backgroundTint);
  button->addTouchEventListener(
      [this](stage::Ref* sender, stage::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
  addChild(button, 1, kButtonTag);
  // The node takes the button's size, so whoever lays it out measures the real face and not the
  // requested size.
  setContentSize(button->getContentSize());

  if (!overlay.empty()) {
    stage::Sprite* sprite = stage::Sprite::create(overlay);
    if (!sprite) {
      stage::log("\n## VQERROR::VQComplexButton::initButton: can not load >%s<", overlay.c_str());
      return true;
    }
    if (overlayTint != kWhite) sprite->setColor(overlayTint);
    // Overlay positions are in the button's own coordinates, so half the face centres the picture:
    // a 200 x 60 face puts it at (100, 30).
    const stage::Size face = button->getContentSize();
    sprite->setPosition(face.width / 2.f, face.height / 2.f);
    button->addChild(sprite, 1, kOverlayTag);
  }
  return true;
}

stage::ui::Button* VQComplexButton::getButton() const {
  return getChildByTag<stage::ui::Button*>(kButtonTag);
}

void VQComplexButton::onButtonTouch(stage::Ref* sender, stage::ui::Widget::TouchEventType type) {
  auto* button = dynamic_cast<stage::ui::Button*>(sender);
  if (!button || button->getTag() != kButtonTag) return;
  using T = stage::ui::Widget::TouchEventType;
  // The delegate may close what holds this button: both stay alive until
  // the overlays are scaled back.
  retain();
  button->retain();
  // f stays 1 for an ended or cancelled touch, which is what brings the overlays back to rest.
  float f = 1.f;
  if (type == T::ENDED) {
    if (delegate) delegate->clicByVQCpButton(this);
  } else if (type == T::BEGAN || type == T::MOVED) {
    f = 1.1f;
  }
  for (stage::Node* overlay : button->getChildren()) {
    if (overlay->getTag() != kOverlayTag) continue;
    // The node name carries the resting scale: "0.8" gives 0.9 while pressed and 0.8 afterwards.
    // An unnamed overlay goes to 1.1, then 1.
    const float base = overlay->getName().empty() ? 0.f : FromString<float>(overlay->getName());
    if (base > 0.f) {
      overlay->setScale(f > 1.f ? base + 0.1f : base);
    } else {
      overlay->setScale(f);
    }
  }
  button->release();
  release();
}
