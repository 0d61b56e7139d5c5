/*
 * Parks a window off screen, builds its panel, slides it in and later takes it out along a one-way
 * path: dismiss() marks it as hiding, hide() runs the slide, afterHide() tells the delegate and
 * removeAfterHide() detaches it. The layout reads moveType and needsParentalCheck, so both must be
 * set before a prepare call. Each prepare call drops all children and ends in show(), so a
 * subclass adds its own nodes afterwards or in onVQEnter().
 */
#include "Kestrova/Windows/VQViewNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/renderer/RefPtr.h"

namespace {
// The engine's rate ease-out of every window slide: progress t^(1/0.2) = t^5.
constexpr float kSlideRate = 0.2f;
constexpr float kShowDuration = 0.2f;
constexpr float kHideDuration = 0.1f;
constexpr float kDimDuration = 0.02f;
}  // namespace

VQViewNode::VQViewNode() : layoutPadding(VQDevice::getInstance()->getPadding()) { setTag(0); }

bool VQViewNode::init() { return initWithTitleAndDismissString("", "", false); }

bool VQViewNode::initWithTitle(const std::string& titleText, bool parental) {
  return initWithTitleAndDismissString(titleText, "", parental);
}

bool VQViewNode::initWithTitleAndDismissString(const std::string& titleText, const std::string& dismissText,
                                               bool parental) {
  if (!initVQNode(false)) return false;
  needsParentalCheck = parental;
  title = titleText;
  dismissString = dismissText;
  setContentSize(VQDevice::getInstance()->getWinSize());
  auto* listener = stage::EventListenerTouchOneByOne::create();
  if (!listener) return false;
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](stage::Touch* touch, stage::Event* event) { return onTouchBegan(touch, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void VQViewNode::prepareLayoutWithSize(const stage::Size& size) {
  removeAllChildren();
  panelSize = size;
  prepareBaseLayout();
  prepareViewLayout();
  show();
}

void VQViewNode::prepareTableNodeLayout(const stage::Size& size, bool withView) {
  removeAllChildren();
  panelSize = size;
  prepareBaseLayout();
  // Without the view there is no title bar, cross or gate, and the layout does not call
  // onVQEnter().
  if (withView) prepareViewLayout();
  show();
}

void VQViewNode::prepareBaseLayout() {
  const stage::Size own = getContentSize();
  // For an area of 1024 x 768 the window waits at (2048, 0) with move type 2, otherwise at (0,
  // -768).
  hidePosition = moveType == 2 ? stage::Vec2(2.f * own.width, 0.f) : stage::Vec2(0.f, -own.height);
  setPosition(hidePosition);
  backgroundOpacity = (moveType == 1 || moveType == 2) ? 140.f : 190.f;
  VQDevice* device = VQDevice::getInstance();
  // Starts fully transparent; fadeDim() finds it by its tag and darkens it once the window has
  // arrived.
  if (VQLayerColor* dim = VQLayerColor::create(stage::Color4B(30, 30, 30, 0), device->sizeWidth(), device->sizeHeight())) {
    dim->setPosition(dummyOrigin);
    addChild(dim, 1, kDimTag);
  }
  stage::Node* root = getRootNode();
  if (!root) return;
  // The root is a child of the window, so this box is in window coordinates, the space
  // onTouchBegan() tests it in.
  insideRect = root->getBoundingBox();
  if (moveType == 1) {
    root->setAnchorPoint(stage::Vec2::ZERO);
    root->setPosition(stage::Vec2::ZERO);
  }
}

void VQViewNode::prepareViewLayout() {
  stage::Node* root = getRootNode();
  if (!root) return;
  setTitle("");
  stage::ui::Scale9Sprite* content = getContentSprite(false);
  if (!content) return;
  // The sprite may already be attached, and a node can have only one parent.
  if (!content->getParent()) root->addChild(content, 1, kContentTag);
  doDismissCrossButton();
  if (needsParentalCheck) {
    doParentalControl();
  } else {
    resetTitle();
    // Runs while a subclass is still inside its init, so fields it sets after the layout are not
    // filled yet.
    onVQEnter();
  }
  if (VQLayerColor* border = VQNodeMaker::tinyBorderWithSize(content->getContentSize())) {
    content->addChild(border, kBorderZ, kBorderTag);
  }
}

void VQViewNode::fadeDim(float opacity, float duration) {
  if (auto* dim = dynamic_cast<VQLayerColor*>(getChildByTag(kDimTag))) dim->fadeToOpacityWithDuration(opacity, duration);
}

void VQViewNode::show() {
  // Drops a running slide, so that two moves do not compete for the position. With the t^5 ease,
  // half the time covers 0.5^5, about 3% of the way: 24 of 768 units.
  stopAllActions();
  runAction(stage::Sequence::create(
      stage::EaseOut::create(stage::MoveTo::create(kShowDuration, showPosition), kSlideRate),
      stage::CallFunc::create([this] { fadeDim(backgroundOpacity, kDimDuration); })));
}

void VQViewNode::afterShow() { fadeDim(backgroundOpacity, kDimDuration); }

void VQViewNode::hide() {
  if (!moveWithAnimation) {
    hideWithoutMovement();
    return;
  }
  // The sequence holds the window until its last step has removed it.
  stage::RefPtr<VQViewNode> self(this);
  // Timeline: the dimming starts to clear at once, the owner is told after the 0.1 s slide, and
  // the window leaves its parent another 0.1 s later.
  runAction(stage::Sequence::create(
      stage::CallFunc::create([this] { fadeDim(0.f, kDimDuration); }),
      stage::EaseOut::create(stage::MoveTo::create(kHideDuration, hidePosition), kSlideRate),
      stage::CallFunc::create([this] { afterHide(); }), stage::DelayTime::create(0.1f),
      stage::CallFunc::create([self] { self->removeAfterHide(); })));
}

void VQViewNode::showWithoutMovement() {
  // Makes a later hide() fade out as well instead of sliding.
  moveWithAnimation = false;
  // Cancels the slide that the layout's show() started.
  stopAllActions();
  setPosition(showPosition);
  setOpacity(0);
  runAction(stage::Sequence::create(stage::FadeTo::create(kShowDuration, 255),
                                    stage::CallFunc::create([this] { fadeDim(backgroundOpacity, kDimDuration); })));
}

void VQViewNode::hideWithoutMovement() {
  // A fade-in still running would pull the opacity back towards 255.
  stopAllActions();
  stage::RefPtr<VQViewNode> self(this);
  runAction(stage::Sequence::create(stage::FadeTo::create(kHideDuration, 0),
                                    stage::CallFunc::create([this] { afterHide(); }), stage::DelayTime::create(0.1f),
                                    stage::CallFunc::create([self] { self->removeAfterHide(); })));
}

void VQViewNode::afterHide() {
  fadeDim(0.f, kDimDuration);
  if (ownerTold_ || !viewNodeDelegate) return;
  // Set before the call, so an owner that reaches this method again from its callback is not told
  // twice.
  ownerTold_ = true;
  viewNodeDelegate->dismissByViewNode(this);
}

void VQViewNode::removeAfterHide() {
  // The owner may have removed the window itself when it was told.
  if (getParent()) removeFromParentAndCleanup(true);
}

void VQViewNode::dismiss() {
  if (hiding_) return;
  // Set before anything else runs, so a nested dismiss() stops at the guard. Nothing in the class
  // clears it: a window closes once.
  hiding_ = true;
  VQNode::dismiss();
  hide();
}

void VQViewNode::didParentControlSuccess() {
  if (hiding_) return;
  VQNode::didParentControlSuccess();
}

stage::Node* VQViewNode::getContentPanel() const {
  stage::Node* root = getChildByTag(kRootTag);
  return root ? root->getChildByTag(kContentTag) : nullptr;
}

void VQViewNode::fadeBackgroundLayer(float opacity) { fadeDim(opacity, kDimDuration); }

void VQViewNode::deleteAfterHide() { removeAfterHide(); }

bool VQViewNode::onTouchBegan(stage::Touch* touch, stage::Event*) {
  if (dismissOnOutsideTouch && getParent()) {
    const stage::Vec2 inParent = getParent()->convertToNodeSpace(touch->getLocation());
    const stage::Vec2 inWindow = convertToNodeSpace(touch->getLocation());
    // The bounding box is in the parent's space and insideRect in the window's, hence the two
    // conversions. With insideRect starting at x 376, a touch at x 100 closes the window, provided
    // the window itself covers that point.
    if (getBoundingBox().containsPoint(inParent) && !insideRect.containsPoint(inWindow)) dismiss();
  }
  return true;
}
