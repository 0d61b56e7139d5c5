// The node services of VQHelp.
#include <algorithm>
#include <cmath>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/2d/RenderTexture.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/label/Label.h"

// Finds, replaces, places and scales nodes for the screens. Sizes, margins and scales of the
// screen are asked from the VQDevice singleton at each call, so nothing is remembered here. A tag
// is the handle that ties the calls together: removeCreateAddGraphic and removeCreateAddButton
// clear the tag through removeByTag before they add under it, and the show and hide calls find the
// child by it later. The placing methods return the middle point of a node, not its corner.
stage::Label* VQHelp::createSysLabel(const std::string& text) {
  stage::Label* label = stage::Label::create();
  if (!label) return nullptr;
  label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  label->setHorizontalAlignment(stage::TextAlignment::LEFT);
  if (!text.empty()) label->setString(text);
  return label;
}

// Looks among the direct children of the node and removes one match per call. The child's
// listeners and its own children go first, because removeChild may free it and it must not be
// touched afterwards.
void VQHelp::removeByTag(stage::Node* node, int tag) {
  if (!node) return;
  stage::Node* child = node->getChildByTag(tag);
  if (!child) return;
  child->getEventDispatcher()->removeEventListenersForTarget(child, false);
  child->removeAllChildren();
  node->removeChild(child, true);
}

// A null node and a missing tag both end as a null child, so neither needs its own check. The
// child stays attached and showNodeWithTag can bring it back.
void VQHelp::hideNodeWithTag(stage::Node* node, int tag) {
  if (stage::Node* child = node ? node->getChildByTag(tag) : nullptr) child->setVisible(false);
}

void VQHelp::showNodeWithTag(stage::Node* node, int tag) {
  if (stage::Node* child = node ? node->getChildByTag(tag) : nullptr) child->setVisible(true);
}

stage::Vec2 VQHelp::centerOfScreen() {
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  // The visible area need not start at 0,0: with origin (0, 20) and size 400 x 300 the centre is
  // (200, 170).
  return device->getOrigin() + stage::Vec2(visible.width / 2.f, visible.height / 2.f);
}

stage::Vec2 VQHelp::cellDecoratorPositionAtLeft(const stage::Size& cell, const stage::Size& decorator) {
  // A decorator 20 wide with padding 5 in a cell 44 high gets (15, 21).
  return {decorator.width / 2.f + VQDevice::getInstance()->getCellPadding(), cell.height / 2.f - 1.f};
}

stage::Vec2 VQHelp::cellDecoratorPositionAtRight(const stage::Size& cell, const stage::Size& decorator) {
  // Mirror of the left case: in a cell 300 wide, the same decorator gets x = 300 - 10 - 5 = 285.
  return {cell.width - decorator.width / 2.f - VQDevice::getInstance()->getCellPadding(), cell.height / 2.f - 1.f};
}

float VQHelp::realNodeWidth(const stage::Node* node) {
  // Counts the node's own scale, not that of its parents.
  return node ? node->getContentSize().width * node->getScaleX() : 0.f;
}

float VQHelp::realNodeHeight(const stage::Node* node) {
  return node ? node->getContentSize().height * node->getScaleY() : 0.f;
}

// Returns a new sprite and leaves the given one flipped, scaled and moved, even when a later step
// fails and gives null.
stage::Sprite* VQHelp::resizeToFitScreen(stage::Sprite* sprite) {
  if (!sprite) {
    stage::log("Error:VQHelp::resizeToFitScreen nullptr");
    return nullptr;
  }
  VQDevice* device = VQDevice::getInstance();
  const float W = device->sizeWidth();
  const float H = device->sizeHeight();
  const stage::Size size = sprite->getContentSize();
  // Checked before the divisions below, while the sprite is still unchanged.
  if (size.width == 0.f || size.height == 0.f || W == 0.f || H == 0.f) return nullptr;
  // A sprite of a bare render texture shows it upside down: drawing the
  // picture flipped makes the baked copy upright.
  sprite->setFlippedY(true);
  // Each axis gets its own factor, so proportions are not kept: 200 x 100 on a 400 x 800 screen is
  // scaled by 2 and 8.
  sprite->setScale(W / size.width, H / size.height);
  // A position inside the target, so the screen origin is left out; centerOfScreen adds it for the
  // baked copy.
  sprite->setPosition(W / 2.f, H / 2.f);
  stage::RenderTexture* target =
      stage::RenderTexture::create(static_cast<int>(W), static_cast<int>(H), stage::Texture2D::PixelFormat::RGBA8888);
  if (!target) return nullptr;
  target->begin();
  sprite->visit();
  target->end();
  stage::Sprite* baked = stage::Sprite::createWithTexture(target->getTexture());
  if (!baked) return nullptr;
  baked->setPosition(centerOfScreen());
  return baked;
}

// The old child is gone even when the new picture can not be loaded.
void VQHelp::removeCreateAddGraphic(stage::Node* node, const std::string& picture, int tag, int z) {
  if (!node) return;
  removeByTag(node, tag);
  stage::Sprite* sprite = stage::Sprite::create(picture);
  if (!sprite) {
    stage::log("\n## VQERROR::VQHelp::removeCreateAddGraphic: can not load >%s<", picture.c_str());
    return;
  }
  // Starts hidden; showNodeWithTag with the same tag reveals it.
  sprite->setVisible(false);
  sprite->setScale(VQDevice::getInstance()->basicScaledHeight());
  node->addChild(sprite, z, tag);
}

// On a failed load the result is null and the old child is already removed. Unlike the graphic,
// the button is not hidden here.
VQButton* VQHelp::removeCreateAddButton(stage::Node* node, const std::string& picture, int tag, int z) {
  if (!node) return nullptr;
  removeByTag(node, tag);
  VQButton* button = VQButton::createWithImageAlone(picture, stage::Size::ZERO);
  if (!button) {
    stage::log("\n## VQERROR::VQHelp::removeCreateAddButton: can not load >%s<", picture.c_str());
    return nullptr;
  }
  button->setScaleType(VQ_BT_SCALE_SMALLER);
  button->setScale(VQDevice::getInstance()->smallerBasicButtonScale());
  node->addChild(button, z, tag);
  return button;
}

stage::Vec2 VQHelp::fromPhotoshop(const stage::Vec2& position) {
  return fromPhotoshopAndIphone(position, stage::Vec2::ZERO);
}

// Turns a point measured from the top left into one measured from the bottom left. On a 2048 x
// 1536 screen, position (512, 192) gives x = 1024 and d = 384, so the result is (1024, 1152).
stage::Vec2 VQHelp::fromPhotoshopAndIphone(const stage::Vec2& position, const stage::Vec2& phonePosition) {
  VQDevice* device = VQDevice::getInstance();
  float x = phonePosition.x;
  float d = phonePosition.y;
  // Exactly (0, 0) means that no phone position is given. Any other value is used unscaled, with
  // only its y turned over.
  if (phonePosition.x == 0.f && phonePosition.y == 0.f) {
    x = device->sizeWidth() / 1024.f * position.x;
    d = device->sizeHeight() / 768.f * position.y;
  }
  return {x, device->sizeHeight() - d};
}

void VQHelp::nodeAutoResize(stage::Node* node, const stage::Size& box) {
  if (!node || box.width <= 0.f || box.height <= 0.f) return;
  const float scale = node->getScale();
  const stage::Size size = node->getContentSize();
  // The side that overflows most decides, so both fit afterwards: 200 x 50 at scale 1 in a box of
  // 100 x 50 gives r = 2 and scale 0.5. Below 1 the node already fits and is never enlarged.
  const float r = std::max(size.height * scale / box.height, size.width * scale / box.width);
  if (r < 1.f) return;
  node->setScale(scale / r);
}
