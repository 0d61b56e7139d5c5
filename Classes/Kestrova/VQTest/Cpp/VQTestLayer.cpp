/*
 * Shows a test screen whose menu items choose which test node is on display. buttonAction stores
 * the chosen tag in selectedItemTag and calls resetDraw, which clears the background, draws it
 * afresh and asks makeTestNode for the node. Entering the scene and a FRAMESIZE notification take
 * the same path, so the selection outlives a redraw while the test node itself is made anew. Test
 * nodes hang on the layer under their item's tag, and getTestNode finds them that way.
 */
#include "Kestrova/VQTest/Cpp/VQTestLayer.h"

#include <cstdio>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/VQTest/Cpp/TestColors.h"
#include "Kestrova/VQTest/Cpp/VQColorTests.h"
#include "Kestrova/VQTest/Cpp/VQTestButton.h"
#include "Kestrova/VQTest/Cpp/VQTestButton2.h"
#include "Kestrova/VQTest/Cpp/VQTestButton3.h"
#include "Kestrova/VQTest/Cpp/VQTestCpp.h"
#include "Kestrova/VQTest/Cpp/VQTestDevice.h"
#include "Kestrova/VQTest/Cpp/VQTestUi.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Screens/HomeLayer.h"
#include "platform/engine/2d/Menu.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/Device.h"
#include "platform/engine/ui/Scale9Sprite.h"

namespace {

VQDevice* device() { return VQDevice::getInstance(); }

}  // namespace

stage::Scene* VQTestLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  auto* layer = new VQTestLayer();
  if (stage::finishCreate(layer, layer->init())) scene->addChild(layer);
  return scene;
}

bool VQTestLayer::init() {
  if (!stage::Layer::init()) return false;
  VQDevice* d = device();
  if (VQLayerColor* background = VQLayerColor::create(stage::Color4B(kBlue, 255), d->sizeWidth(), d->sizeHeight())) {
    addChild(background, 0, kBackgroundTag);
  }
  // Both labels start empty; setLabelString and setMessaString look them up by tag and place them
  // once there is text.
  addChild(VQHelp::createSysLabel(""), 1, kInfoTag);
  addChild(VQHelp::createSysLabel(""), 1, kMessageTag);
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  return true;
}

void VQTestLayer::onEnter() {
  VQLayer::onEnter();
  // init leaves the menu and the test node undrawn, so the first full drawing happens here.
  resetDraw();
}

void VQTestLayer::newNotification(const std::string& name) {
  stage::log("VQTestLayer::newNotification %s", name.c_str());
  if (name == "FRAMESIZE") {
    stage::log("  > framesize change");
    resetDraw();
  }
}

void VQTestLayer::buttonAction(stage::Ref* sender) {
  stage::log("VQTestLayer::buttonAction");
  // The tag is read before the redraw, which takes away the menu that holds the sender. A sender
  // that is no node leaves the selection as it was.
  if (auto* item = dynamic_cast<stage::Node*>(sender)) selectedItemTag = item->getTag();
  resetDraw();
}

std::string VQTestLayer::inchText(float diagonal) {
  char text[64];
  // A diagonal of 5.5 gives the text 1" on 5.50" device.
  std::snprintf(text, sizeof text, "1\" on %.2f\" device", static_cast<double>(diagonal));
  return text;
}

void VQTestLayer::resetDraw() {
  VQDevice* d = device();
  setContentSize(d->getWinSize());
  // The member must be fresh before the label methods run, since they place their text with it.
  padding = d->getPadding();
  const float p = padding;
  if (stage::Node* background = getChildByTag(kBackgroundTag)) {
    // Everything drawn on it goes; the colour layer's own rectangle stays.
    std::vector<stage::Node*> drawn;
    // The children are gathered first and removed in a second loop, because removal changes the
    // list being walked.
    for (stage::Node* child : background->getChildren()) {
      if (child->getTag() != VQLayerColor::kRectTag) drawn.push_back(child);
    }
    for (stage::Node* child : drawn) child->removeFromParentAndCleanup(true);
    const stage::Size visible = d->getWinSize();
    background->setContentSize(visible);
    background->setPosition(d->getOrigin());
    // The colour under everything drawn on it, whatever their z.
    if (stage::Node* rect = background->getChildByTag(VQLayerColor::kRectTag)) {
      rect->setContentSize(visible);
      rect->setLocalZOrder(-1);
    }

    // Squares are placed by their lower-left corner, so the right and top ones step back by p: at
    // 800x600 with p 10 they sit at x 790 and y 590.
    const stage::Vec2 corners[] = {{0.f, 0.f},
                                   {visible.width - p, 0.f},
                                   {visible.width - p, visible.height - p},
                                   {0.f, visible.height - p}};
    for (const stage::Vec2& corner : corners) {
      if (VQLayerColor* square = VQLayerColor::create(stage::Color4B(255, 255, 255, 255), p, p)) {
        square->setPosition(corner);
        background->addChild(square, 0, kCornerTag);
      }
    }

    if (stage::Sprite* card = stage::Sprite::create(kTestCard)) {
      const stage::Size size = card->getContentSize();
      card->setPosition(p + size.width / 2.f, p + size.height / 2.f);
      background->addChild(card, 0);
    } else {
      stage::log("\n## VQERROR::VQTestLayer::resetDraw missing picture %s", kTestCard);
    }

    stage::Vector<stage::MenuItem*> items;
    for (int i = 0; i < kItemCount; ++i) {
      stage::MenuItemImage* item = stage::MenuItemImage::create(
          kItemPicture, kItemSelectedPicture, [this](stage::Ref* sender) { buttonAction(sender); });
      if (!item) continue;
      item->setPosition(stage::Vec2::ZERO);
      item->setTag(kFirstItemTag + i);
      // The item's number, so that a developer can tell them apart.
      if (stage::Label* number = stage::Label::createWithSystemFont(std::to_string(i), "", d->getFontSize())) {
        number->setTextColor(stage::Color4B(kBlue, 255));
        number->setPosition(item->getContentSize().width / 2.f, item->getContentSize().height / 2.f);
        item->addChild(number, 1);
      }
      items.pushBack(item);
    }
    if (!items.empty()) {
      stage::Menu* menu = stage::Menu::createWithArray(items);
      menu->alignItemsHorizontallyWithPadding(p);
      const stage::Size item = items.at(0)->getContentSize();
      // The offset counts nine items with nine paddings and halves the sum, as the menu is placed
      // by its middle. Items 40 wide and high with p 10 give x 236 and y 80.
      menu->setPosition((9.f * item.width + 9.f * p) * 0.5f + 10.f + 1.f, p + 10.f + 1.5f * item.height);
      background->addChild(menu, 1);
    }

    stage::Label* inch = stage::Label::createWithSystemFont(inchText(d->computeDiagonal()), "", d->getFontSize());
    if (inch) {
      inch->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
      inch->setHorizontalAlignment(stage::TextAlignment::LEFT);
      inch->setPosition(visible.width / 2.f, visible.height / 2.f);
      background->addChild(inch, 1);
    }

    if (stage::ui::Scale9Sprite* ruler = stage::ui::Scale9Sprite::create(kItemPicture)) {
      // The bar is as wide as the device's value for one inch, so the text above it can be checked
      // with a real ruler.
      ruler->setContentSize(stage::Size(d->oneInchPixelValue(), 4.f));
      ruler->setPosition(visible.width / 2.f, visible.height / 2.f - 20.f);
      background->addChild(ruler, 0);
    }

    if (VQButton* back = VQButton::buttonWithTitle(kBackTitle, VQ_BT_DEFAULT)) {
      back->setName(kBackTitle);
      back->setPosition(visible.width / 2.f, visible.height - back->getContentSize().height);
      back->addTouchEventListener([](stage::Ref*, stage::ui::Widget::TouchEventType type) {
        if (type != stage::ui::Widget::TouchEventType::ENDED) return;
        stage::Director::getInstance()->replaceScene(
            stage::TransitionMoveInL::create(0.f, HomeLayer::createScene()));
      });
      background->addChild(back, 1);
    }

    // The whole tag range is cleared, as selectedItemTag already holds the new choice and no
    // longer tells which node is up.
    for (int i = 0; i < kItemCount; ++i) VQHelp::removeByTag(this, kFirstItemTag + i);
    const int item = selectedItemTag - kFirstItemTag;
    // A tag outside the item range shows no test node and leaves the message label untouched.
    if (item >= 0 && item < kItemCount) {
      std::string message;
      stage::Node* node = makeTestNode(item, &message);
      // The message is set even when no node comes back, as for item 0, which serves to clear the
      // display.
      setMessaString(message);
      if (node) addChild(node, kTestNodeZ, selectedItemTag);
    }
  }
  setLabelString("size: " + std::to_string(static_cast<int>(d->sizeWidth())) + " x  " +
                 std::to_string(static_cast<int>(d->sizeHeight())));
}

// Returns the test node for an item, or null for item 0 and unknown numbers. The message is
// written through the pointer, which must not be null; an unknown number leaves it as it was.
// Items 1, 5 and 6 also get a resetDraw call here, so they are drawn before the caller adds them.
stage::Node* VQTestLayer::makeTestNode(int item, std::string* message) {
  switch (item) {
    case 0:
      *message = "Cleaned";
      return nullptr;
    case 1: {
      *message = "VQTestUi: some UI tests";
      VQTestUi* node = VQTestUi::create(this);
      if (node) node->resetDraw();
      return node;
    }
    case 2:
      *message = "VQTestButton: some button 1 tests";
      return VQTestButton::create();
    case 3:
      *message = "VQTestButton: some button 2 tests";
      return VQTestButton2::create();
    case 4:
      *message = "VQTestButton: some button 3 tests";
      return VQTestButton3::create();
    case 5: {
      *message = "VQTestDevice: some device tests";
      VQTestDevice* node = VQTestDevice::create(this);
      if (node) node->resetDraw();
      return node;
    }
    case 6: {
      *message = "VQTestCpp: language tests (strings, value maps)";
      VQTestCpp* node = VQTestCpp::create(this);
      if (node) node->resetDraw();
      return node;
    }
    case 7:
      *message = "UI Color tests";
      return VQColorTests::create();
    case 8:
      *message = "App Color tests";
      return TestColors::create();
    default:
      return nullptr;
  }
}

void VQTestLayer::setMessaString(const std::string& text) {
  auto* label = dynamic_cast<stage::Label*>(getChildByTag(kMessageTag));
  if (!label) return;
  VQDevice* d = device();
  label->setSystemFontSize(d->getFontSize());
  label->setString(text);
  label->setHorizontalAlignment(stage::TextAlignment::LEFT);
  label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
  // Font size and text are set before this, because the width read here depends on both. Half of
  // it is added so that the text starts 3 paddings from the origin however long it is.
  label->setPosition(d->getOrigin().x + 3.f * padding + label->getContentSize().width / 2.f,
                     d->getOrigin().y + padding);
}

void VQTestLayer::setLabelString(const std::string& text) {
  auto* label = dynamic_cast<stage::Label*>(getChildByTag(kInfoTag));
  if (!label) return;
  VQDevice* d = device();
  label->setSystemFontSize(d->getFontSize());
  label->setString(text);
  label->setHorizontalAlignment(stage::TextAlignment::LEFT);
  label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
  // One padding higher than the message: with p 10 the two lines are centred at 10 and 20 above
  // the origin.
  label->setPosition(d->getOrigin().x + 3.f * padding + label->getContentSize().width / 2.f,
                     d->getOrigin().y + 2.f * padding);
}

stage::Node* VQTestLayer::getTestNode() const {
  for (int i = 0; i < kItemCount; ++i) {
    // Menu items bear the same tags, but they hang under the menu, so this search among the
    // layer's own children does not return one.
    if (stage::Node* node = getChildByTag(kFirstItemTag + i)) return node;
  }
  return nullptr;
}

std::string VQTestLayer::labelText(const stage::Node* node) {
  // The cast gives null for a null node as well as for another type, so both end in an empty text.
  auto* label = dynamic_cast<const stage::Label*>(node);
  return label ? label->getString() : "";
}

std::string VQTestLayer::getMessage() const { return labelText(getChildByTag(kMessageTag)); }
std::string VQTestLayer::getInfo() const { return labelText(getChildByTag(kInfoTag)); }

void VQTestLayer::addAccelerometerListener() {
  stage::Device::setAccelerometerEnabled(true);
  // Any earlier listener goes first, so that repeated calls do not deliver the same reading twice.
  removeAccelerometerListener();
  accelerationListener = stage::EventListenerAcceleration::create(
      [this](stage::Acceleration* acceleration, stage::Event* event) { onAcceleration(acceleration, event); });
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(accelerationListener, this);
}

void VQTestLayer::removeAccelerometerListener() {
  if (!accelerationListener) return;
  getEventDispatcher()->removeEventListener(accelerationListener);
  // Clearing the pointer makes a second call return at the test above.
  accelerationListener = nullptr;
}
