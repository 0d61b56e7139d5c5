/*
 * Builds the home screen's marketing button from a background picture, a smaller apps picture and
 * a label. updateSimpleMarketingButton() can be called repeatedly, since it starts from a clean
 * state and finds the old button by its tag. A missing background ends the build with a log line,
 * whereas a missing apps picture only leaves that part out. The touch goes to the virtual
 * doMarketing(), so a subclass supplies the action.
 */
#include "Kestrova/Scenes/VQHomeLayer.h"

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

VQHomeLayer* VQHomeLayer::create() {
  auto* layer = new VQHomeLayer();
  return stage::finishCreate(layer, layer->init());
}

void VQHomeLayer::onEnter() { VQLayer::onEnter(); }

void VQHomeLayer::onExit() { VQLayer::onExit(); }

void VQHomeLayer::updateSimpleMarketingButton() {
  // Removal comes before the online test, so a button built earlier disappears once the device is
  // offline, and repeated calls do not stack buttons.
  VQHelp::removeByTag(this, kMarketingTag);
  if (!VQSystemContext::getInstance()->isOnline()) return;

  VQDevice* device = VQDevice::getInstance();
  const float b = device->basicButtonScaledHeight(false);
  const float p = device->getPadding();
  VQButton* button = VQButton::createWithImageAlone(AppMapper::getMarketingBackground(), stage::Size::ZERO);
  if (!button) {
    stage::log("\n## VQERROR::VQHomeLayer::updateSimpleMarketingButton: no button picture %s",
               AppMapper::getMarketingBackground().c_str());
    return;
  }
  // The listener holds a plain pointer to this layer; the button is the layer's child and is
  // removed with the others in VQLayer::onExit().
  button->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) doMarketing();
  });
  button->setScaleRef(device->basicButtonScaledHeight(true));
  const stage::Size size = button->getContentSize();

  const std::string shortPic = "market/" + AppMapper::getMarketingShortPic() + ".png";
  if (stage::Sprite* apps = stage::Sprite::create(shortPic)) {
    apps->setScale(b * 0.33f);
    // Offsets are in the button's own unscaled size: at a height of 200, the picture sits 10 above
    // the centre and the label 25 above the bottom edge.
    apps->setPosition(size.width / 2.f + b * p / 2.f, size.height / 2.f + 0.05f * size.height);
    button->addChild(apps, 4);
  } else {
    stage::log("\n## VQERROR::VQHomeLayer::updateSimpleMarketingButton: no picture %s", shortPic.c_str());
  }

  stage::Label* label = stage::Label::createWithSystemFont(VQLocalization::getString("More Apps", ""), "",
                                                           device->getFontSize() * 0.76f);
  label->setTextColor(stage::Color4B(255, 255, 255, 255));
  label->setHorizontalAlignment(stage::TextAlignment::CENTER);
  label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  label->setPosition(b * p / 2.f + size.width / 2.f, 0.125f * size.height);
  button->addChild(label, 5);

  addChild(button, kMarketingZ, kMarketingTag);
}
