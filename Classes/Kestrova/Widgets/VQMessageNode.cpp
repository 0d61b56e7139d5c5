/*
 * Builds a hidden bubble with a label over it, then reveals both with a fade and a slide. The two
 * children share one point inside the node, while the slide moves the node itself, so the two
 * movements never disturb each other. Later calls find the children by tag, which lets the node
 * work with the label alone when the bubble picture is missing.
 */
#include "Kestrova/Widgets/VQMessageNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"

namespace {
constexpr const char* kBubblePicture = "vqui/vq-cuikit-rounded9.png";
}

VQMessageNode* VQMessageNode::create(const std::string& text, const stage::Vec2& point, float fontSize) {
  auto* node = new VQMessageNode();
  return stage::finishCreate(node, node->initNode(text, point, fontSize));
}

bool VQMessageNode::initNode(const std::string& text, const stage::Vec2& point, float fontSize) {
  if (!Node::init()) return false;
  VQDevice* device = VQDevice::getInstance();
  stage::Label* label = VQNodeMaker::titleWithString(text);
  if (!label) return false;
  // Replaces the device font size that titleWithString gave the label. It has to come before the
  // bubble is built, since the label's height depends on it.
  label->setSystemFontSize(fontSize);
  label->setTextColor(stage::Color4B(255, 255, 255, 255));
  label->setPosition(point);
  label->setVisible(false);
  // A long message wraps inside the bubble rather than running past it.
  label->setMaxLineWidth(0.8f * device->sizeWidth() - 2.f * device->getPadding());

  if (stage::ui::Scale9Sprite* bubble = stage::ui::Scale9Sprite::create(kBubblePicture)) {
    bubble->setScale9Enabled(true);
    bubble->setColor(VQ_MAIN_UI_COLOR);
    // The label is measured after its font size and wrap width are set, so the height covers all
    // wrapped lines. With a visible width of 1000 and a padding of 20 the bubble is 800 wide and
    // the text wraps at 760.
    bubble->setContentSize(stage::Size(0.8f * device->sizeWidth(),
                                       label->getContentSize().height + 2.29f * device->getPadding()));
    bubble->setPosition(point);
    bubble->setVisible(false);
    addChild(bubble, 1, kBubbleTag);
  } else {
    stage::log("\n## VQERROR::VQMessageNode::initNode: can not load %s", kBubblePicture);
  }
  setVisible(false);
  addChild(label, 2, kLabelTag);
  return true;
}

void VQMessageNode::setString(const std::string& text) {
  if (auto* label = getChildByTag<stage::Label*>(kLabelTag)) label->setString(text);
}

void VQMessageNode::setPositionLabel(const stage::Vec2& point) {
  for (int tag : {kBubbleTag, kLabelTag}) {
    // The bubble tag finds nothing when its picture failed to load; the label still moves.
    if (stage::Node* child = getChildByTag(tag)) child->setPosition(point);
  }
}

void VQMessageNode::showWithDelay(float delay) {
  // The position set by the owner is the end of the slide, so it is read before the node is
  // shifted down: with a visible height of 800, a node at y 300 starts from y -100 and returns to
  // 300.
  const stage::Vec2 place = getPosition();
  setPosition(place - stage::Vec2(0.f, VQDevice::getInstance()->sizeHeight() / 2.f));
  setVisible(true);
  for (stage::Node* child : getChildren()) {
    child->setVisible(true);
    // The children are visible from now on, so zero opacity is what hides them during the delay.
    child->setOpacity(0);
    child->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::FadeIn::create(0.2f)));
  }
  // Waits as long as the fades do, so both start together; the fade ends after 0.2 seconds, the
  // slide after 0.5.
  runAction(stage::Sequence::create(stage::DelayTime::create(delay),
                                    stage::EaseOut::create(stage::MoveTo::create(0.5f, place), 0.5f)));
}
