/*
 * Builds three sample segmented buttons and hangs them on white panels against the right edge of
 * the visible area. Positions come from rowSize, worked out once in init, so the node must be made
 * anew after a screen size change.
 */
#include "Kestrova/VQTest/Cpp/VQTestButton.h"

#include <string>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQMultiButton.h"

VQTestButton* VQTestButton::create() {
  auto* node = new VQTestButton();
  return stage::finishCreate(node, node->init());
}

bool VQTestButton::init() {
  if (!stage::Node::init()) return false;
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  const stage::Vec2 origin = device->getOrigin();
  setContentSize(visible);
  rowSize = stage::Size(0.7f * visible.width, 2.f * device->getCellHeight());
  // With a cell height of 40, h is 80 and the panels start 360, 240 and 120 above the origin,
  // leaving gaps of half a row.
  const float h = rowSize.height;
  struct Row {
    float height;
    VQMultiButton* widget;
    int z;
  };
  const Row rows[] = {
      {4.5f * h, VQMultiButton::createWithImage({kPicture, kPicture, kPicture}, rowSize, stage::Size(h, h), true), 2},
      {3.f * h, VQMultiButton::createWithText({"Button A", "Button B"}, rowSize, true, 1.6f), 1},
      {1.5f * h, VQMultiButton::createWithBoth({"Button A", "Button B"}, {kPicture, kPicture}, rowSize, true), 1},
  };
  for (const Row& row : rows) {
    VQLayerColor* panel = VQLayerColor::create(stage::Color4B(255, 255, 255, 255), rowSize.width, rowSize.height);
    if (!panel) continue;
    panel->setPosition(origin.x + visible.width - rowSize.width, origin.y + row.height);
    addChild(panel, 0);
    if (!row.widget) continue;
    row.widget->setButtonSelected(1);
    // The position is in the panel's own space, so the widget goes with its panel.
    row.widget->setPosition(VQHelp::cellDecoratorPositionAtRight(rowSize, row.widget->getBoundingBox().size));
    panel->addChild(row.widget, row.z);
  }
  return true;
}
