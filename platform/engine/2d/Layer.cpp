/*
 * Sets up layers at the window size and draws the coloured kind as one quad. The LayerColor create
 * and init forms without a size all end in the three-argument initWithColor, which is virtual, so
 * an override of it serves them too.
 */
#include "platform/engine/2d/Layer.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage {

Layer* Layer::create() {
  auto* layer = new Layer();
  return finishCreate(layer, layer->init());
}

bool Layer::init() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

LayerColor* LayerColor::create() {
  auto* layer = new LayerColor();
  return finishCreate(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = new LayerColor();
  return finishCreate(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size size = Director::getInstance()->getWinSize();
  return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The call names Layer:: because a plain init() would come back here through LayerColor::init
  // and never end. It also sets the window size, so the size asked for must be set after it.
  if (!Layer::init()) return false;
  // Real and displayed values start equal; alpha goes to the opacity, apart from the colour.
  realColor_ = displayedColor_ = Color3B(color.r, color.g, color.b);
  realOpacity_ = displayedOpacity_ = color.a;
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  renderer->addCommand(contentQuadCommand(transform));
}

}  // namespace stage
