/*
 * Draws a popup card in one pass and decides there what goes in it: an offline notice, a parental
 * gate, or the title with the extra graphics. resetDraw clears the children and rebuilds them, and
 * later steps look up the card, title and gate by tag instead of keeping pointers. Titles and the
 * gate change through fades whose callbacks finish the work, so the text to show waits in
 * shownTitle and a node on its way out is retagged to -1. Closing goes through onDismissNode,
 * which sets closing_ before selfRemove animates the exit.
 */
#include "Kestrova/Cards/VQToastNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQVisitNode.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/ui/Scale9Sprite.h"

namespace {

constexpr float kShowDuration = 0.2f;
constexpr float kTitleFade = 0.3f;
// Given to the gate's hideAll and to the fade of the gate node itself, so both get the same
// duration.
constexpr float kGateFade = 0.3f;
constexpr float kBackdropOut = 0.1f;
constexpr float kPhoneMinScale = 0.86f;
constexpr const char* kBackdropPicture = "vqui/vq-cuikit-square9.png";
constexpr const char* kCloseBackground = "vqui/vq-table-close-circle.png";
constexpr const char* kCloseCross = "vqui/vq-table-close.png";

// A 9-slice part of the card, anchored at the middle of its bottom edge.
stage::ui::Scale9Sprite* cardPart(const std::string& picture, const stage::Size& size, const stage::Color3B& tint) {
  stage::ui::Scale9Sprite* part = stage::ui::Scale9Sprite::create(picture);
  // A missing picture costs only this part: resetDraw tests the result and goes on with the rest
  // of the card.
  if (!part) {
    stage::log("card: missing picture %s", picture.c_str());
    return nullptr;
  }
  part->setScale9Enabled(true);
  part->setContentSize(size);
  part->setColor(tint);
  // With this anchor, x = 0 centres the part in the card, whose own origin is the middle of its
  // bottom edge.
  part->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE_BOTTOM);
  return part;
}

}  // namespace

bool VQToastNode::initVQToastNode(float ratioValue, float cardScaleValue, bool parental, bool internet,
                                  const std::string& titleText, const std::string& top,
                                  const std::string& bottom, const stage::Color3B& topTint,
                                  const stage::Color3B& bottomTint, const stage::Color3B& thirdTint) {
  if (!stage::Node::init()) return false;
  ratio = ratioValue;
  cardScale = cardScaleValue;
  drawScale = cardScaleValue;
  needsParentalCheck = parental;
  needsInternet = internet;
  title = titleText;
  topImage = top;
  bottomImage = bottom;
  topColor = topTint;
  bottomColor = bottomTint;
  thirdColor = thirdTint;
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  // A first value only: updateCardSize() replaces it at the start of each redraw, with equal
  // margins instead of scaled sides.
  cardSize = stage::Size(win.width * cardScale, win.height * cardScale);
  auto* listener = stage::EventListenerTouchOneByOne::create();
  if (!listener) return false;
  // Swallowing works only together with onTouchBegan returning true; a false there would let the
  // touch go on to whatever lies under the card.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](stage::Touch* touch, stage::Event* event) { return onTouchBegan(touch, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

bool VQToastNode::onTouchBegan(stage::Touch*, stage::Event*) { return true; }

bool VQToastNode::isInternetCheckin() const {
  return !needsInternet || VQSystemContext::getInstance()->isOnline();
}

// Takes the smaller of the two scaled margins off both sides. On a phone with a 1000 x 500 window
// and cardScale 0.7, drawScale rises to 0.86, the margins are 140 and 70, and the card becomes 930
// x 430. cardScale itself is left alone, so repeated redraws start from the same value.
void VQToastNode::updateCardSize() {
  VQDevice* device = VQDevice::getInstance();
  drawScale = cardScale;
  if (!device->isTablet() && drawScale < kPhoneMinScale) drawScale = kPhoneMinScale;
  const stage::Size win = device->getWinSize();
  const float a = win.width * (1.f - drawScale);
  const float b = win.height * (1.f - drawScale);
  const float m = a < b ? a : b;
  cardSize = stage::Size(win.width - m, win.height - m);
}

void VQToastNode::resetDraw() {
  // The size comes first because every position and part below is computed from cardSize.
  updateCardSize();
  removeAllChildren();
  VQDevice* device = VQDevice::getInstance();
  const stage::Size win = device->getWinSize();
  setContentSize(win);
  setPosition(device->getOrigin());

  // The bottom middle of a centred card: in a window 500 high, a card 430 high starts at y = 250 -
  // 215 = 35.
  const stage::Vec2 cardPosition(win.width / 2, win.height / 2 - cardSize.height / 2);
  if (stage::ui::Scale9Sprite* backdrop = VQNodeMaker::contentWithImageAndSize(kBackdropPicture, win)) {
    backdrop->setColor(stage::Color3B::BLACK);
    backdrop->setOpacity(opacityShow);
    backdrop->setPosition(win.width / 2, 0);
    addChild(backdrop, 0, kBackdropTag);
  }
  VQVisitNode* card = VQVisitNode::createWithSize(cardSize);
  stage::Node* overlay = stage::Node::create();
  stage::Node* extra = stage::Node::create();
  if (!card || !overlay || !extra) return;
  card->setPosition(cardPosition);
  addChild(card, 2, kCardTag);
  overlay->setContentSize(cardSize);
  overlay->setPosition(cardPosition);
  addChild(overlay, 2, kOverlayTag);
  extra->setContentSize(cardSize);
  extra->setPosition(cardPosition);
  extra->setVisible(false);
  addChild(extra, 1, kExtraTag);

  // Cut down to a whole number, and the top part is placed at this same value, so the two parts
  // meet without a gap: 430 x 0.35 = 150.5 gives a seam at 150.
  const float bottomHeight = static_cast<float>(static_cast<int>(cardSize.height * ratio));
  if (auto* part = cardPart(bottomImage, stage::Size(cardSize.width, bottomHeight), bottomColor)) {
    part->setPosition(0, 0);
    card->addChild(part, 2, kBottomTag);
  }
  if (auto* part = cardPart(topImage, stage::Size(cardSize.width, cardSize.height * (1.f - ratio)), topColor)) {
    part->setPosition(0, bottomHeight);
    card->addChild(part, 3, kTopTag);
  }

  // The close button goes in the overlay because the card clips its children and would cut off
  // what reaches past the corner. The overlay has the card's z and is added after it, so it draws
  // above.
  if (VQComplexButton* close =
          VQComplexButton::createButton(cardSize, kCloseBackground, kCloseCross, bottomColor, topColor, false)) {
    if (!device->isTablet()) close->setScale(0.65f);
    close->delegate = this;
    close->setPosition(cardSize.width / 2, cardSize.height);
    overlay->addChild(close, 5, kCloseTag);
  }

  // The connection is tested before the gate, so an offline card that needs both shows the notice
  // and no gate.
  if (!isInternetCheckin()) {
    drawOfflineNotice(card);
    return;
  }
  if (isInParentCheckin()) {
    doParentalControl();
  } else {
    resetTitle(title);
    showMoreGraphics();
  }
}

// Places the notice at three quarters of the bottom part's height and the Close button under it.
// With a bottom part 200 high, y is 150; a notice 50 high at scale 0.8 takes 40, and 20 more of
// space puts the button at 90. Without the notice the button falls back to the middle, 100.
void VQToastNode::drawOfflineNotice(stage::Node* card) {
  resetTitle(VQLocalization::getString("Internet required", ""));
  stage::Label* notice = fontLabel(VQLocalization::getString("Please check your Internet connection.", ""));
  float closeY = cardSize.height * ratio / 2;
  if (notice) {
    notice->setAlignment(stage::TextAlignment::CENTER);
    notice->setScale(0.8f);
    notice->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
    notice->setColor(stage::Color3B(101, 101, 101));
    VQHelp::nodeAutoResize(notice, stage::Size(cardSize.width * 0.65f, cardSize.height * ratio * 0.5f));
    const float y = cardSize.height * 3.f * ratio / 4.f;
    notice->setPosition(0, y);
    VQHelp::removeByTag(card, kTitleTag);
    card->addChild(notice, 20, kTitleTag);
    closeY = y - notice->getContentSize().height * notice->getScaleY() - 20.f;
  }
  VQButton* close = VQButton::buttonWithTitleSizeAndColors(VQLocalization::getString("Close", ""), stage::Size(0, 0),
                                                           topColor, thirdColor, topColor, thirdColor, topColor);
  if (!close) return;
  close->setScaleType(VQ_BT_SCALE_BASIC_LARGE);
  close->setPosition(0, closeY);
  close->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) onDismissNode();
  });
  card->addChild(close, 3);
}

stage::Label* VQToastNode::fontLabel(const std::string& text) {
  stage::Label* label = stage::Label::createWithBMFont(kFontFile, text);
  if (!label) stage::log("card: missing bitmap font %s", kFontFile);
  return label;
}

void VQToastNode::resetTitle(const std::string& text) {
  stage::Node* card = getChildByTag(kCardTag);
  if (!card) {
    stage::log("error resetTitle: no content found!");
    return;
  }
  // Stored before the fade because afterhideOldTitle() reads it only when the fade ends; if two
  // changes come in quick succession, the later text is the one drawn.
  if (!text.empty()) shownTitle = text;
  stage::Node* old = card->getChildByTag(kTitleTag);
  if (!old) {
    afterhideOldTitle();
    return;
  }
  // Stops a fade still running together with its callback, so a second change during the fade does
  // not create two new labels.
  old->stopAllActions();
  old->runAction(stage::Sequence::create(stage::FadeTo::create(kTitleFade, 0),
                                         stage::CallFunc::create([this] { afterhideOldTitle(); })));
}

void VQToastNode::afterhideOldTitle() {
  stage::Node* card = getChildByTag(kCardTag);
  if (!card) return;
  // The old label is removed after the action that called us has finished.
  if (stage::Node* old = card->getChildByTag(kTitleTag)) {
    // Without the new tag, a lookup of kTitleTag could return the outgoing label instead of the
    // one added below.
    old->setTag(-1);
    old->runAction(stage::RemoveSelf::create(true));
  }
  stage::Label* label = fontLabel(shownTitle);
  if (!label) return;
  const float padding = VQDevice::getInstance()->getPadding();
  label->setAlignment(stage::TextAlignment::LEFT);
  label->setOpacity(0);
  label->setAnchorPoint(stage::Vec2::ANCHOR_BOTTOM_LEFT);
  VQHelp::nodeAutoResize(label, stage::Size(cardSize.width * 0.8f, cardSize.height * (1.f - ratio)));
  // Puts the label's bottom left corner one padding in from the card's left edge and 0.4 padding
  // above the seam: with padding 20 and a card 800 wide, x is 20 - 400 = -380.
  label->setPosition(padding - cardSize.width / 2, 0.4f * padding + cardSize.height * ratio);
  card->addChild(label, 20, kTitleTag);
  label->runAction(stage::FadeTo::create(kTitleFade, 255));
}

// Needs a drawn card. Offline it does nothing; once the check has been passed it goes straight to
// onVQEnter() without building a gate.
void VQToastNode::doParentalControl() {
  stage::Node* card = getChildByTag(kCardTag);
  if (!card) {
    stage::log("error doParentalControl: no content found!");
    return;
  }
  if (!isInternetCheckin()) return;
  if (parentalCheckPassed) {
    onVQEnter();
    return;
  }
  resetTitle(VQLocalization::getString("Parental Control", ""));
  VQParentNode* gate =
      VQParentNode::create(this, stage::Size(cardSize.width, cardSize.height * ratio), topColor, thirdColor);
  if (!gate) return;
  // The gate is as large as the bottom part, and this moves its origin from the card's middle to
  // the card's left edge.
  gate->setPosition(-cardSize.width / 2, 0);
  VQHelp::removeByTag(card, kGateTag);
  card->addChild(gate, 6100, kGateTag);
}

void VQToastNode::didParentControlSuccess() {
  // Set before the lookups that can return early, so the pass is remembered and later redraws skip
  // the gate.
  parentalCheckPassed = true;
  stage::Node* card = getChildByTag(kCardTag);
  if (!card) {
    stage::log("error didParentControlSuccess: no content found!");
    return;
  }
  auto* gate = dynamic_cast<VQParentNode*>(card->getChildByTag(kGateTag));
  if (!gate) {
    stage::log("error didParentControlSuccess: no parent found!");
    return;
  }
  gate->hideAll(kGateFade);
  // The gate is still inside its key's handler: it goes at the end of the fade.
  gate->runAction(stage::Sequence::create(stage::FadeTo::create(kGateFade, 0), stage::CallFunc::create([this] {
                                            if (stage::Node* c = getChildByTag(kCardTag)) {
                                              if (stage::Node* g = c->getChildByTag(kGateTag)) {
                                                // Retagged before onVQEnter() runs, so code called
                                                // from there no longer finds a gate under kGateTag.
                                                // The removal is an action of its own because this
                                                // callback still runs inside one of the gate's
                                                // actions.
                                                g->setTag(-1);
                                                g->runAction(stage::RemoveSelf::create(true));
                                              }
                                            }
                                            resetTitle(title);
                                            onVQEnter();
                                          })));
}

void VQToastNode::showMoreGraphics() {
  if (stage::Node* extra = getChildByTag(kExtraTag)) extra->setVisible(true);
}

void VQToastNode::clicByVQCpButton(VQComplexButton* button) {
  if (button && button->getTag() == kCloseTag) onDismissNode();
}

void VQToastNode::selfShow() {
  stopAllActions();
  // The redraw waits for the end of the slide. The call is virtual, so a subclass's content is
  // rebuilt as well.
  runAction(stage::Sequence::create(stage::MoveTo::create(kShowDuration, VQDevice::getInstance()->getOrigin()),
                                    stage::CallFunc::create([this] { resetDraw(); })));
}

void VQToastNode::onDismissNode() {
  if (!viewNodeDelegate || closing_) return;
  // Set before the delegate is called, so a close requested from inside that call returns at the
  // test above.
  closing_ = true;
  // Keeps the card alive until this method returns, even if the delegate drops the last other
  // reference; getParent() below still needs it.
  stage::RefPtr<VQToastNode> self(this);
  viewNodeDelegate->dismissByViewNode(this);
  // An owner that took the card away itself leaves nothing to animate.
  if (getParent()) selfRemove();
}

void VQToastNode::fadeBackdrop(float opacity, float duration) {
  if (stage::Node* backdrop = getChildByTag(kBackdropTag)) {
    backdrop->stopAllActions();
    backdrop->runAction(stage::FadeTo::create(duration, static_cast<uint8_t>(opacity)));
  }
}

// Does not tell the delegate; onDismissNode() does that first. The backdrop's fade runs on the
// backdrop, so stopAllActions() on the card node leaves it going. The 0.1 s delay matches that
// fade, and with the 0.2 s slide the node is removed after about 0.3 s.
void VQToastNode::selfRemove() {
  fadeBackdrop(0.f, kBackdropOut);
  const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
  const float height = VQDevice::getInstance()->getWinSize().height;
  stopAllActions();
  runAction(stage::Sequence::create(stage::DelayTime::create(0.1f),
                                    stage::MoveTo::create(kShowDuration, stage::Vec2(origin.x, origin.y - height)),
                                    stage::RemoveSelf::create(true)));
}
