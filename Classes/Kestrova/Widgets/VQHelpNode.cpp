/*
 * Lays out a text bubble at a point, with an optional bar and dot leading to a target, and
 * animates its entrance. initNode measures the label first, because the bubble, the bar and their
 * places derive from its size, and leaves everything hidden. It also records the direction that
 * showWithDelay later uses to choose between a slide and a plain fade.
 */
#include "Kestrova/Widgets/VQHelpNode.h"

#include <algorithm>
#include <cmath>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"

VQHelpNode* VQHelpNode::create(const std::string& text, const stage::Vec2& point) {
  return createWithArrow(text, point, stage::Vec2::ZERO);
}

VQHelpNode* VQHelpNode::createWithArrow(const std::string& text, const stage::Vec2& point,
                                        const stage::Vec2& target) {
  auto* node = new VQHelpNode();
  return stage::finishCreate(node, node->initNode(text, point, target));
}

bool VQHelpNode::initNode(const std::string& text, const stage::Vec2& point, const stage::Vec2& target) {
  if (!Node::init()) return false;
  VQDevice* device = VQDevice::getInstance();
  const float p = device->getPadding();
  const bool arrow = !(target.x == 0.f && target.y == 0.f);
  const float fontFactor = arrow ? 1.1f : 0.9f;
  const float marginFactor = arrow ? 1.f : 2.29f;

  setVisible(false);
  stage::Label* label = VQNodeMaker::titleWithString(text);
  if (!label) return false;
  label->setSystemFontSize(fontFactor * device->getFontSize());
  label->setTextColor(stage::Color4B(255, 255, 255, 255));
  if (!arrow) {
    // A bubble near an edge wraps its text rather than run off the screen.
    const float left = point.x - device->getOrigin().x;
    const float right = device->getOrigin().x + device->sizeWidth() - point.x;
    // The bubble is centred on the point, so the nearer side limits its half width. With p = 24
    // and 100 to the nearer side, room is 200 - 54.96 - 12 = 133.04; adding the margin back gives
    // a bubble 188 wide, 6 short of the limit on each side. At 4p or less the text is left
    // unwrapped.
    const float room = 2.f * std::min(left, right) - p * marginFactor - p / 2.f;
    if (label->getContentSize().width > room && room > 4.f * p) {
      label->setMaxLineWidth(room);
      label->setHorizontalAlignment(stage::TextAlignment::CENTER);
    }
  }
  // Measured after the font size and the wrapping are set, since both change it.
  const stage::Size l = label->getContentSize();

  stage::Vec2 c = point;
  if (arrow) {
    // The horizontal test comes first, so a target even slightly to one side counts as left or
    // right however far above it is: point (20, 100) and target (10, 500) give kTargetLeft. Above
    // and below need equal x values.
    if (target.x < point.x) {
      direction_ = kTargetLeft;
      c.x = point.x + l.width / 2.f;
    } else if (target.x > point.x) {
      direction_ = kTargetRight;
      c.x = point.x - l.width / 2.f;
    } else if (target.y > point.y) {
      direction_ = kTargetAbove;
      c.y = point.y + l.height / 2.f;
      // Far to the right, the bubble is moved left until its right edge lies p beyond the point:
      // half the label width comes off, and half of p goes back on for the margin.
      if (c.x > 0.8f * device->sizeWidth()) c.x = c.x - l.width / 2.f + p / 2.f;
    } else if (target.y < point.y) {
      direction_ = kTargetBelow;
      c.y = point.y - l.height / 2.f;
    }
  }

  stage::ui::Scale9Sprite* bubble = stage::ui::Scale9Sprite::create(kBubblePicture);
  if (bubble) {
    bubble->setScale9Enabled(true);
    bubble->setContentSize(stage::Size(l.width + p * marginFactor, l.height + p * marginFactor));
    bubble->setColor(VQ_MAIN_UI_COLOR);
    bubble->setVisible(false);
    bubble->setPosition(c);
    addChild(bubble, 0, kBubbleTag);
  } else {
    stage::log("\n## VQERROR::VQHelpNode::initNode: can not load %s", kBubblePicture);
  }
  label->setVisible(false);
  label->setPosition(c);

  if (arrow) {
    // Without its picture the bubble has no size, so the bar is measured from the label instead.
    const stage::Size b = bubble ? bubble->getContentSize() : l;
    if (direction_ != kNoArrow) {
      stage::Size bar;
      stage::Vec2 barPlace;
      if (direction_ == kTargetAbove || direction_ == kTargetBelow) {
        // s points from the target towards the bubble. The bar ends a quarter of the bubble's
        // height from its centre, so it runs in under the edge.
        const float s = c.y < target.y ? -1.f : 1.f;
        const float length = std::fabs(c.y - s * b.height / 4.f - target.y);
        bar = stage::Size(6.f, length);
        barPlace = target + stage::Vec2(0.f, s * length / 2.f);
      } else {
        // Here the bar stops at the bubble's side. With the target at x 100 and a bubble 120 wide
        // centred at 300, the length is 300 - 60 - 100 = 140 and the bar's centre is at 170,
        // covering 100 to 240.
        const float s = c.x < target.x ? -1.f : 1.f;
        const float length = std::fabs(c.x - s * b.width / 2.f - target.x);
        bar = stage::Size(length, 6.f);
        barPlace = target + stage::Vec2(s * length / 2.f, 0.f);
      }
      if (stage::ui::Scale9Sprite* connector = stage::ui::Scale9Sprite::create(kBarPicture)) {
        connector->setScale9Enabled(true);
        connector->setContentSize(bar);
        connector->setColor(VQ_MAIN_UI_COLOR);
        connector->setVisible(false);
        connector->setPosition(barPlace);
        addChild(connector, 1, kBarTag);
      }
    }
    if (stage::Sprite* dot = stage::Sprite::create(kDotPicture)) {
      dot->setColor(VQ_MAIN_UI_COLOR);
      dot->setVisible(false);
      dot->setPosition(target);
      addChild(dot, 2, kDotTag);
    }
  }
  addChild(label, 3, kLabelTag);
  return true;
}

void VQHelpNode::showWithDelay(float delay) {
  VQDevice* device = VQDevice::getInstance();
  const float W = device->sizeWidth();
  const float H = device->sizeHeight();
  const float fade = direction_ == kNoArrow ? 1.f : 0.2f;
  if (direction_ != kNoArrow) {
    // The current position is where the slide ends, so the owner must place the node before this
    // call.
    const stage::Vec2 place = getPosition();
    stage::Vec2 offset;
    switch (direction_) {
      case kTargetLeft: offset = stage::Vec2(-2.f * W / 3.f, 0.f); break;
      case kTargetRight: offset = stage::Vec2(2.f * W / 3.f, 0.f); break;
      case kTargetAbove: offset = stage::Vec2(0.f, 2.f * H / 3.f); break;
      default: offset = stage::Vec2(0.f, -2.f * H / 3.f); break;
    }
    // The node waits two thirds of the screen away; at a width of 900, a target on the left starts
    // it 600 to the left.
    setPosition(place + offset);
    runAction(stage::Sequence::create(stage::DelayTime::create(delay),
                                      stage::EaseOut::create(stage::MoveTo::create(0.5f, place), 0.5f)));
  } else {
    setOpacity(0);
  }
  setVisible(true);
  // Children were hidden one by one in initNode, so each is made visible here, but transparent
  // until the shared delay has passed.
  for (stage::Node* child : getChildren()) {
    child->setVisible(true);
    child->setOpacity(0);
    child->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::FadeIn::create(fade)));
  }
}
