/*
 * Draws named colours as labelled circles for checking by eye. init passes the toolkit's table to
 * showPalette, which turns each entry into a swatch through addColor3B and sets the swatches out
 * in columns. The 4B and 4F variants only convert their colour and then use addColor3B too.
 * showPalette works on whatever node it is given, which lets TestColors reuse it with its own
 * table.
 */
#include "Kestrova/VQTest/Cpp/VQColorTests.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/label/Label.h"

namespace {

// The table holds RGB colours only, so the two RGBA constants pass through here and show at full
// strength.
stage::Color3B opaque(const stage::Color4B& color) { return stage::Color3B(color.r, color.g, color.b); }

}  // namespace

const VQNamedColors& VQColorTests::colors() {
  static const VQNamedColors table = {
      {"VQ_MAIN_UI_COLOR", VQ_MAIN_UI_COLOR},
      {"VQ_SECOND_UI_COLOR", VQ_SECOND_UI_COLOR},
      {"VQ_TITLE_UI_COLOR", VQ_TITLE_UI_COLOR},
      {"VQ_TITLE_BACK_COLOR", VQ_TITLE_BACK_COLOR},
      {"VQ_CONTENT_BACK_COLOR", VQ_CONTENT_BACK_COLOR},
      {"VQ_VIEW_TINY_BORDER_COLOR", opaque(VQ_VIEW_TINY_BORDER_COLOR)},
      {"VQ_VIEW_BACK_ROOTNODE_COLOR", opaque(VQ_VIEW_BACK_ROOTNODE_COLOR)},
      {"VQ_CELLVIEW_BACK_COLOR", VQ_CELLVIEW_BACK_COLOR},
      {"VQ_CELLVIEW_HIT_COLOR", VQ_CELLVIEW_HIT_COLOR},
      {"VQ_CELL_TITLE_COLOR", VQ_CELL_TITLE_COLOR},
      {"VQ_CLOSE_UIBT_COLOR", VQ_CLOSE_UIBT_COLOR},
      {"VQ_ALMOSTWHITE_COLOR", VQ_ALMOSTWHITE_COLOR},
      {"VQ_ALMOSTDARK_COLOR", VQ_ALMOSTDARK_COLOR},
      {"VQBT_DEF_BORDER_COLOR", VQBT_DEF_BORDER_COLOR},
      {"VQBT_DEF_BACK_COLOR", VQBT_DEF_BACK_COLOR},
      {"VQBT_DEF_STRING_COLOR", VQBT_DEF_STRING_COLOR},
      {"VQBT_HIT_BORDER_COLOR", VQBT_HIT_BORDER_COLOR},
      {"VQBT_HIT_BACK_COLOR", VQBT_HIT_BACK_COLOR},
      {"VQBT_HIT_STRING_COLOR", VQBT_HIT_STRING_COLOR},
      {"VQBT_SELECTED_BORDER_COLOR", VQBT_SELECTED_BORDER_COLOR},
      {"VQBT_SELECTED_BACK_COLOR", VQBT_SELECTED_BACK_COLOR},
      {"VQBT_IMAGE_BACK_COLOR", VQBT_IMAGE_BACK_COLOR},
      {"VQBT_WARNING_DEF_BORDER_COLOR", VQBT_WARNING_DEF_BORDER_COLOR},
      {"VQBT_WARNING_DEF_BACK_COLOR", VQBT_WARNING_DEF_BACK_COLOR},
      {"VQBT_WARNING_DEF_STRING_COLOR", VQBT_WARNING_DEF_STRING_COLOR},
      {"VQBT_WARNING_HIT_BORDER_COLOR", VQBT_WARNING_HIT_BORDER_COLOR},
      {"VQBT_WARNING_HIT_BACK_COLOR", VQBT_WARNING_HIT_BACK_COLOR},
      {"VQBT_WARNING_HIT_STRING_COLOR", VQBT_WARNING_HIT_STRING_COLOR},
      {"VQ_RECORD_BT_UI_COLOR", VQ_RECORD_BT_UI_COLOR},
      {"VQ_PLAY_BT_UI_COLOR", VQ_PLAY_BT_UI_COLOR},
      {"VQ_STOP_BT_UI_COLOR", VQ_STOP_BT_UI_COLOR},
  };
  return table;
}

VQColorTests* VQColorTests::create() {
  auto* node = new VQColorTests();
  return stage::finishCreate(node, node->init());
}

bool VQColorTests::init() {
  if (!stage::Node::init()) return false;
  showPalette(this, colors());
  return true;
}

stage::Node* VQColorTests::addColor3B(const std::string& name, const stage::Color3B& color) {
  stage::Node* node = stage::Node::create();
  stage::Sprite* circle = stage::Sprite::create(kSwatchPicture);
  // Stays 0 when the picture cannot be loaded; the swatch is then just the name, starting at the
  // node's origin.
  float circleWidth = 0.f;
  if (circle) {
    circle->setColor(color);
    circleWidth = circle->getContentSize().width;
    node->addChild(circle);
  }
  if (stage::Label* label = VQHelp::createSysLabel(name)) {
    // The circle and label are both centred on their positions. A circle 30 wide ends at x 15, so
    // a label 100 wide is centred at 15 + 50 = 65 and spans 15 to 115.
    label->setPosition(circleWidth / 2.f + label->getContentSize().width / 2.f, 0.f);
    node->addChild(label);
  }
  return node;
}

stage::Node* VQColorTests::addColor4B(const std::string& name, const stage::Color4B& color) {
  return addColor3B(name, opaque(color));
}

stage::Node* VQColorTests::addColor4F(const std::string& name, const stage::Color4F& color) {
  // Meant for components from 0 to 1; the cast cuts rather than rounds, so 0.5 gives 127.5 and
  // then 127, while 1 gives 255.
  const auto channel = [](float value) { return static_cast<uint8_t>(static_cast<int>(value * 255.f)); };
  return addColor3B(name, stage::Color3B(channel(color.r), channel(color.g), channel(color.b)));
}

void VQColorTests::showPalette(stage::Node* view, const VQNamedColors& colors) {
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  view->setContentSize(visible);
  view->setPosition(device->getOrigin());
  stage::Vector<stage::Node*> swatches;
  for (const auto& [name, color] : colors) swatches.pushBack(addColor3B(name, color));
  // Heights count down from the top. At a visible height of 768 the cursor starts at 708, so the
  // first swatch sits at y 680, the next at 652.
  float cursor = visible.height - kTopMargin;
  float column = 0.f;
  float previousHeight = 0.f;
  for (stage::Node* swatch : swatches) {
    // addColor3B sets no content size, so this is zero and kLineSpacing alone separates the lines.
    const stage::Size size = swatch->getContentSize();
    cursor -= previousHeight + kLineSpacing;
    swatch->setPosition(column + 40.f + size.width / 2.f, cursor - size.height / 2.f);
    view->addChild(swatch);
    previousHeight = size.height;
    // Tested after placing, so the last swatch of a column may lie below kLowestLine. At height
    // 768 the twentieth sits at 148, which is under 160; the next one starts the column 300
    // further right, at y 680 again.
    if (cursor < kLowestLine) {
      cursor = visible.height - kTopMargin;
      column += kColumnWidth;
    }
  }
}
