/*
 * Records draw commands in a list and hands that list to a texture as its content. begin()
 * redirects the renderer into a copy of content_, and end() takes the recorded list back and
 * publishes it through texture_. Whatever is visited between the two calls lands in the texture,
 * so they must come as a pair.
 */
#include "platform/engine/2d/RenderTexture.h"

#include <cmath>

#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage {

RenderTexture::~RenderTexture() {
  safeRelease(sprite_);
  safeRelease(texture_);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat) {
  auto* rt = new RenderTexture();
  return finishCreate(rt, rt->initWithSize(width, height));
}

bool RenderTexture::initWithSize(int width, int height) {
  if (width <= 0 || height <= 0 || !init()) return false;
  const float f = Director::getInstance()->getContentScaleFactor();
  // Points become whole pixels, rounded to the nearest: 101 points at a scale of 1.5 give 152
  // pixels.
  Texture2D* texture = Texture2D::createRendered(static_cast<int>(std::lround(width * f)),
                                                 static_cast<int>(std::lround(height * f)));
  if (!texture) return false;
  safeAssign(texture_, texture);
  Sprite* sprite = Sprite::createWithTexture(texture_);
  if (!sprite) return false;
  safeAssign(sprite_, sprite);
  sprite_->setFlippedY(true);
  sprite_->setAnchorPoint(Vec2::ZERO);
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  content_ = std::make_shared<DrawList>();
  return true;
}

void RenderTexture::begin() {
  if (drawing_) return;
  drawing_ = true;
  // Recording goes into a copy because the texture may still hold the current list. Starting from
  // its commands keeps what was drawn before.
  auto list = std::make_shared<DrawList>(*content_);
  Director::getInstance()->getRenderer()->beginRedirect(std::move(list));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  // The clear has to come first, since begin() copies content_ as it stands.
  clear(r, g, b, a);
  begin();
}

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  content_ = Director::getInstance()->getRenderer()->endRedirect();
  texture_->setRenderedContent(content_);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  // A new list is made instead of emptying the old one, which the texture shares.
  content_ = std::make_shared<DrawList>();
  DrawCommand fill;
  fill.kind = DrawCommand::Kind::QUAD;
  fill.quad = Rect(Vec2::ZERO, contentSize_);
  fill.color = Color4B(static_cast<uint8_t>(r * 255.f), static_cast<uint8_t>(g * 255.f),
                       static_cast<uint8_t>(b * 255.f), static_cast<uint8_t>(a * 255.f));
  fill.owner = this;
  content_->commands.push_back(std::move(fill));
  texture_->setRenderedContent(content_);
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform,
                          uint32_t parentFlags) {
  if (!visible_) return;
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  // sprite_ is not added as a child, so it is visited by hand with this node's full transform,
  // before Node::visit() runs.
  sprite_->visit(renderer, transform, parentFlags);
  Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace stage
