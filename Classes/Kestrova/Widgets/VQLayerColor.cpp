/*
 * Builds one tinted 9-slice rectangle as a tagged child and later fades it through that tag. The
 * node holds the size and the child holds colour and opacity, so a fade acts on the child and not
 * on the node.
 */
#include "Kestrova/Widgets/VQLayerColor.h"

#include <algorithm>

#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/ui/Scale9Sprite.h"

VQLayerColor* VQLayerColor::create(const stage::Color4B& color, float width, float height) {
  auto* layer = new VQLayerColor();
  return stage::finishCreate(layer, layer->initLayer(color, width, height));
}

bool VQLayerColor::initLayer(const stage::Color4B& color, float width, float height) {
  if (!Node::init()) return false;
  stage::ui::Scale9Sprite* rect = stage::ui::Scale9Sprite::create(kPicture);
  // Set before the picture is checked, so a node whose picture fails to load still has its size
  // for layout and still counts as created.
  if (width > 0.f || height > 0.f) setContentSize(stage::Size(width, height));
  if (!rect) {
    stage::log("\n## VQERROR::VQLayerColor::initLayer: can not load %s", kPicture);
    return true;
  }
  rect->setScale9Enabled(true);
  if (width > 0.f || height > 0.f) rect->setContentSize(stage::Size(width, height));
  rect->setColor(stage::Color3B(color.r, color.g, color.b));
  rect->setOpacity(color.a);
  // Half the size centres the picture in the box: 300 by 1 puts it at (150, 0.5).
  rect->setPosition(width / 2.f, height / 2.f);
  addChild(rect, 1, kRectTag);
  return true;
}

void VQLayerColor::fadeToOpacityWithDuration(float opacity, float duration) {
  stage::Node* rect = getChildByTag(kRectTag);
  if (!rect) return;
  // Clamped before the cast, because converting a float outside 0 to 255 to uint8_t is undefined:
  // 300 becomes 255, 190.7 becomes 190.
  const float clamped = std::clamp(opacity, 0.f, 255.f);
  rect->runAction(stage::FadeTo::create(duration, static_cast<uint8_t>(clamped)));
}
