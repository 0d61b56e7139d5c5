/*
 * Shows a rectangle of a texture as one quad. The creators that take a picture or a frame end in
 * initWithTexture() or initWithSpriteFrame(), which set the texture, rectangle, rotation, trim
 * offset and content size together. These are kept in points; getQuadRect() places the rectangle
 * inside the content box, and draw() converts it to pixels for the renderer. A sprite from the
 * plain create() has no texture and draws nothing until it is given one.
 */
#include "platform/engine/2d/Sprite.h"

#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

Sprite::~Sprite() { safeRelease(texture_); }

Sprite* Sprite::create() {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& filename) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrameName(name));
}

bool Sprite::init() {
  anchorPoint_ = Vec2::ANCHOR_MIDDLE;
  transformDirty_ = true;
  return true;
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) {
    log("Sprite: picture >%s< not found", filename.c_str());
    return false;
  }
  return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) {
    log("Sprite: picture >%s< not found", filename.c_str());
    return false;
  }
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  // Checked here as well as in the overload, because the texture's size is read before that call.
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

// The file and texture initialisers end here, and init() runs here for them. The content size
// equals the rectangle, so nothing counts as trimmed.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!texture || !init()) return false;
  safeAssign(texture_, texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Sprite: frame >%s< not found", name.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
  // A null texture leaves the current picture in place. The overload taking a file name relies on
  // this when the picture cannot be loaded.
  if (!texture) return;
  safeAssign(texture_, texture);
  setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()), false, texture->getContentSize());
}

void Sprite::setTexture(const std::string& filename) {
  setTexture(TextureCache::getInstance()->addImage(filename));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rectRotated_ = rotated;
  // Drops the offset a trimmed frame may have left, which would otherwise shift the new picture.
  unflippedOffset_ = Vec2::ZERO;
  setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  safeAssign(texture_, frame->getTexture());
  rect_ = frame->getRect();
  rectRotated_ = frame->isRotated();
  unflippedOffset_ = frame->getOffset();
  // The content size is the untrimmed size, so frames trimmed differently keep the same box and
  // anchor point while an animation swaps them.
  setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: frame >%s< not found", frameName.c_str());
    return;
  }
  setSpriteFrame(frame);
}

// Builds a frame from the sprite's present state instead of returning the one it was given. The
// fields are in points and are scaled back up for the frame: a width of 50 at a scale of 2 is
// passed as 100.
SpriteFrame* Sprite::getSpriteFrame() const {
  if (!texture_) return nullptr;
  const float f = Director::getInstance()->getContentScaleFactor();
  return SpriteFrame::createWithTexture(texture_, Rect(rect_.origin * f, rect_.size * f),
                                        rectRotated_, unflippedOffset_ * f, contentSize_ * f);
}

// Compares the texture and rectangle only, so two frames that differ just in offset or rotation
// both count as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

// Centres the visible rectangle in the content box, then applies the trim offset, mirrored when
// flipped. A 60 x 40 rectangle in a 100 x 80 box with offset (5, 0) starts at (25, 20), or at (15,
// 20) when flipped in x.
Rect Sprite::getQuadRect() const {
  const Size shown = rect_.size;
  Vec2 offset = unflippedOffset_;
  if (flippedX_) offset.x = -offset.x;
  if (flippedY_) offset.y = -offset.y;
  const float x = (contentSize_.width - shown.width) / 2.f + offset.x;
  const float y = (contentSize_.height - shown.height) / 2.f + offset.y;
  return Rect(x, y, shown.width, shown.height);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  if (!texture_) return;
  const Rect quad = getQuadRect();
  // Culling tests the visible quad, not the content box, so transparent margins that were trimmed
  // off do not keep a sprite in the queue.
  if (renderer->isCulled(transform, quad, globalZOrder_)) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::QUAD;
  prepareCommand(command, transform);
  command.quad = quad;
  command.texture = texture_;
  const float f = Director::getInstance()->getContentScaleFactor();
  Rect pixels(rect_.origin * f, rect_.size * f);
  // rect_ holds the upright size, while a rotated frame lies on its side in the texture: a 60 x 40
  // picture covers 40 x 60 pixels there at a scale of 1.
  if (rectRotated_) pixels.size = Size(pixels.size.height, pixels.size.width);
  command.textureRect = pixels;
  command.textureRotated = rectRotated_;
  command.flipX = flippedX_;
  command.flipY = flippedY_;
  command.blend = blend_;
  renderer->addCommand(std::move(command));
}

}  // namespace stage

