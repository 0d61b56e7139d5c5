/*
 * Makes sample push buttons with different factories and stacks them in a column. init first
 * gathers the buttons that were made, then sets their places in one pass, so the order of the keep
 * calls is the order on screen.
 */
#include "Kestrova/VQTest/Cpp/VQTestButton2.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/base/Vector.h"

VQTestButton2* VQTestButton2::create() {
  auto* node = new VQTestButton2();
  return stage::finishCreate(node, node->init());
}

bool VQTestButton2::init() {
  if (!stage::Node::init()) return false;
  VQDevice* device = VQDevice::getInstance();
  setContentSize(device->getWinSize());
  const stage::Size small(160.f, 20.f);

  stage::Vector<VQButton*> buttons;
  // Null is left out of the list but still handed back, so a failed factory leaves no gap and the
  // callers below can test the result before changing the button.
  const auto keep = [&buttons](VQButton* button) {
    if (button) buttons.pushBack(button);
    return button;
  };
  keep(VQButton::buttonWithTitleSizeAndColors("With colors bt", small, stage::Color3B(10, 222, 29),
                                              stage::Color3B(0, 183, 211), stage::Color3B(222, 0, 49),
                                              stage::Color3B(0, 183, 211), stage::Color3B(10, 222, 29)));
  keep(VQButton::buttonWithTitle("With title bt inv", VQ_BT_LIGHT));
  keep(VQButton::buttonWithTitleAndSize("With title and size bt", small, VQ_BT_DEFAULT));
  if (VQButton* add = keep(VQButton::createWithImage("vqui/vq-add.png", stage::Size::ZERO, VQ_BT_LIGHT))) {
    add->colorImage(VQ_MAIN_UI_COLOR);
  }
  if (VQButton* close = keep(VQButton::createWithImageAlone("vqui/vq-table-close-circle.png", stage::Size::ZERO))) {
    close->setScaleType(VQ_BT_SCALE_BASIC);
    close->setScale(device->basicButtonScaledHeight(false));
  }
  keep(VQButton::createWithImageAloneAndSelected("ui/options-button-small.png",
                                                 "ui/options-button-small-selected.png", stage::Size::ZERO));
  keep(VQButton::createWithTitleAndImage("With title and img", "vqui/vq-folder.png", small, VQ_BT_IMAGE_LEFT));
  keep(VQButton::warningButtonWithTitle("Warning bt", small));

  const stage::Vec2 origin = device->getOrigin();
  float top = origin.y + device->getWinSize().height - 10.f;
  for (VQButton* button : buttons) {
    // The size is read after any setScale above, so the scaled close button takes up its drawn
    // height. A top of 710 and a height of 20 put the centre at 700 and the next top at 680.
    const stage::Size size = button->getBoundingBox().size;
    button->setPosition(origin.x + 30.f + size.width / 2.f, top - size.height / 2.f);
    top -= size.height + 10.f;
    addChild(button);
  }
  return true;
}
