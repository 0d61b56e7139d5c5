/*
 * Runs the value map check as soon as the node is made, and draws a backdrop and a label when
 * asked. resetDraw puts the label in place, and setLabelString later finds it by its tag, so text
 * set before the first resetDraw is dropped.
 */
#include "Kestrova/VQTest/Cpp/VQTestCpp.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/VQTest/Cpp/VQTestEngine.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

VQTestCpp* VQTestCpp::create(stage::Node* layer) {
  auto* node = new VQTestCpp();
  return stage::finishCreate(node, node->initTest(layer));
}

bool VQTestCpp::initTest(stage::Node*) {
  if (!stage::Node::init()) return false;
  stage::log("VQTestCpp::init");
  doMainTests();
  return true;
}

void VQTestCpp::doMainTests() { VQTestEngine::testValueMap(); }

void VQTestCpp::resetDraw() {
  stage::log("VQTestCpp::resetDraw");
  VQDevice* device = VQDevice::getInstance();
  // The old backdrop goes first, so that repeated calls do not stack translucent layers.
  VQHelp::removeByTag(this, kBackdropTag);
  if (VQLayerColor* backdrop =
          VQLayerColor::create(stage::Color4B(255, 255, 255, 100), device->sizeWidth(), device->sizeHeight())) {
    backdrop->setPosition(device->getOrigin());
    addChild(backdrop, 0, kBackdropTag);
  }
  VQHelp::removeByTag(this, kLabelTag);
  if (stage::Label* label = stage::Label::createWithSystemFont("", "", device->getFontSize())) {
    label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(stage::TextAlignment::LEFT);
    addChild(label, 1, kLabelTag);
  }
  setLabelString("");
}

void VQTestCpp::setLabelString(const std::string& text) {
  auto* label = dynamic_cast<stage::Label*>(getChildByTag(kLabelTag));
  if (!label) return;
  label->setString(text);
  VQDevice* device = VQDevice::getInstance();
  const float p = device->getPadding();
  const stage::Size size = label->getContentSize();
  // The label is placed by its centre, so half its size is added: with p 10 and a 100 by 20 text,
  // the centre lies (90, 20) from the origin.
  label->setPosition(device->getOrigin().x + 4.f * p + size.width / 2.f,
                     device->getOrigin().y + p + size.height / 2.f);
}
