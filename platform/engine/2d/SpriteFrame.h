// SpriteFrame is a part of a texture shown by a sprite: a rectangle of the
// texture, possibly stored turned 90 degrees clockwise (sheets pack frames
// that way), and, for trimmed frames, where that rectangle sits inside the
// original untrimmed picture.
//
// Sizes in points are the pixel sizes over the content scale factor at the
// time the frame is made. `offset` is the shift of the trimmed rectangle's
// centre from the centre of the original picture (y up).
#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

class SpriteFrame : public Ref {
 public:
  // rect in points; the whole rectangle, not rotated, not trimmed.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  // All values in pixels.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                        const Vec2& offsetInPixels, const Size& originalSizeInPixels);
  // A picture file, whole.
  static SpriteFrame* create(const std::string& filename, const Rect& rect);

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  const Rect& getRectInPixels() const { return rectInPixels_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
  const Size& getOriginalSize() const { return originalSize_; }
  const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
  SpriteFrame* clone() const;

 protected:
  SpriteFrame() = default;
  ~SpriteFrame() override;

 private:
  Texture2D* texture_ = nullptr;
  Rect rect_;
  Rect rectInPixels_;
  bool rotated_ = false;
  Vec2 offset_;
  Vec2 offsetInPixels_;
  Size originalSize_;
  Size originalSizeInPixels_;
};

}  // namespace stage
