/*
 * Each measure of a frame is held twice: in pixels as given, and in points divided by the content
 * scale factor read when the frame is made. The points overload and the file overload both end in
 * the pixel overload, the one place where a frame is filled in. The frame holds a texture
 * reference that its destructor releases.
 */
#include "platform/engine/2d/SpriteFrame.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

namespace {
float scaleFactor() { return Director::getInstance()->getContentScaleFactor(); }
}  // namespace

SpriteFrame::~SpriteFrame() { safeRelease(texture_); }

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  // With a factor of 2, a rect of (10, 5, 30, 20) points becomes (20, 10, 60, 40) pixels. The zero
  // offset and equal original size mark the frame as untrimmed.
  const float f = scaleFactor();
  const Rect pixels(rect.origin * f, rect.size * f);
  return createWithTexture(texture, pixels, false, Vec2::ZERO, pixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels,
                                            bool rotated, const Vec2& offsetInPixels,
                                            const Size& originalSizeInPixels) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  const float f = scaleFactor();
  safeAssign(frame->texture_, texture);
  frame->rectInPixels_ = rectInPixels;
  frame->rect_ = Rect(rectInPixels.origin / f, rectInPixels.size / f);
  frame->rotated_ = rotated;
  frame->offsetInPixels_ = offsetInPixels;
  frame->offset_ = offsetInPixels / f;
  frame->originalSizeInPixels_ = originalSizeInPixels;
  frame->originalSize_ = originalSizeInPixels / f;
  return finishCreate(frame, true);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture ? createWithTexture(texture, rect) : nullptr;
}

// Starts again from the pixel values, so the copy's sizes in points follow the scale factor at the
// time of cloning.
SpriteFrame* SpriteFrame::clone() const {
  return createWithTexture(texture_, rectInPixels_, rotated_, offsetInPixels_, originalSizeInPixels_);
}

}  // namespace stage
