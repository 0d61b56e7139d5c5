/*
 * Builds a chooser row from two tagged children, an icon and a name label, which are replaced
 * rather than edited when the name changes. The icon is settled first and the label second,
 * because the label's position is worked out from the icon's right edge. Drawing the row through
 * updateCell runs the base class layout and then places the name again.
 */
#include "Kestrova/Cells/VQCellPathChooser.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {
constexpr int kIconZ = 50;
constexpr int kNameZ = 20;
}  // namespace

VQCellPathChooser* VQCellPathChooser::create(const stage::Size& size) {
  auto* cell = new VQCellPathChooser();
  return stage::finishCreate(cell, cell->initPathChooser(size));
}

bool VQCellPathChooser::initPathChooser(const stage::Size& size) { return initCellLayout(size); }

void VQCellPathChooser::setFileName(const std::string& name) {
  fileName_ = name;
  // The text alone decides: a dot anywhere gives the file picture, and the disk is not consulted.
  if (VQHelp::contains(name, ".")) {
    loadImage(kFilePicture);
  } else if (!name.empty()) {
    loadImage(kFolderPicture);
  } else {
    VQHelp::removeByTag(this, kIconTag);
  }
  // The old label goes before the new one is made, so if no label can be created the row shows no
  // name instead of a stale one.
  VQHelp::removeByTag(this, kNameTag);
  stage::Label* label = VQHelp::createSysLabel(name);
  if (!label) return;
  label->setSystemFontSize(0.9f * VQDevice::getInstance()->getFontSize());
  label->setTextColor(stage::Color4B::BLACK);
  addChild(label, kNameZ, kNameTag);
  placeName();
}

void VQCellPathChooser::loadImage(const std::string& picture) {
  VQHelp::removeByTag(this, kIconTag);
  stage::Sprite* icon = stage::Sprite::create(picture);
  if (!icon) {
    stage::log("\n## VQERROR::VQCellPathChooser::loadImage: can not load %s", picture.c_str());
    return;
  }
  icon->setColor(VQ_MAIN_UI_COLOR);
  icon->setPosition(VQHelp::cellDecoratorPositionAtLeft(getContentSize(), icon->getContentSize()));
  addChild(icon, kIconZ, kIconTag);
}

void VQCellPathChooser::updateCell(int id, const std::string& text, VQ_CellLayout_Type type) {
  VQCellLayout::updateCell(id, text, type);
  placeName();
}

void VQCellPathChooser::placeName() {
  stage::Node* name = getChildByTag(kNameTag);
  if (!name) return;
  const float padding = VQDevice::getInstance()->getCellPadding();
  const float half = name->getContentSize().width / 2.f;
  float x = half;
  // Positions are treated as centres. An icon at 40 that is 32 wide, a padding of 24 and a name
  // 100 wide give 40 + 16 + 24 + 50 = 130, so the name starts at 80. Without an icon it starts at
  // the cell's left edge.
  if (stage::Node* icon = getChildByTag(kIconTag)) {
    x = icon->getPositionX() + icon->getContentSize().width / 2.f + padding + half;
  }
  name->setPosition(x, getContentSize().height / 2.f);
}
