// Sprite shows a picture (a texture, or a frame of a sprite sheet).
//
// Its content size is the picture's original (untrimmed) size in points:
// the pixel size over the director's content scale factor. The anchor is the
// centre. A missing file or unknown frame makes create() fail (null).
// A trimmed sheet frame is drawn at its place inside the original picture.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/SpriteFrame.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace stage {

class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithSpriteFrameName(const std::string& name);

  // Shows another texture, whole.
  virtual void setTexture(Texture2D* texture);
  // Shows another picture file, whole; nothing changes when it is missing.
  void setTexture(const std::string& filename);
  Texture2D* getTexture() const { return texture_; }
  // Shows a part of the texture (points); the content size becomes its size.
  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }

  virtual void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
  // A frame of what is shown now.
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendMode(BlendMode blend) { blend_ = blend; }
  // GL factors: a destination of ONE (1) draws additively, anything else normally.
  void setBlendFunc(const BlendFunc& func) {
    blendFunc_ = func;
    blend_ = func.dst == 1 ? BlendMode::ADDITIVE : BlendMode::NORMAL;
  }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }
  BlendMode getBlendMode() const { return blend_; }

  // Where the picture sits in node space (the trimmed rectangle).
  Rect getQuadRect() const;

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  Sprite() = default;
  ~Sprite() override;

  Texture2D* texture_ = nullptr;
  Rect rect_;            // in points, in the texture
  bool rectRotated_ = false;
  Vec2 unflippedOffset_; // trimmed offset in points
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendMode blend_ = BlendMode::NORMAL;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace stage
