// Scale9Sprite stretches a picture to any size without stretching its
// corners: the cap insets cut it into 3 x 3 pieces; corners keep their size,
// edges stretch along their length, the centre both ways. Without insets
// (a zero rectangle) the centre is the middle third each way, as the engine
// does by default. With 9-slicing off the whole picture is stretched to the
// content size. The anchor is the centre; the content size starts at the
// picture's size.
#pragma once

#include <string>

#include "platform/engine/2d/Sprite.h"

namespace stage::ui {

class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                 const Rect& capInsets = Rect::ZERO);

  bool init() override;
  virtual bool initWithFile(const std::string& file, const Rect& rect = Rect::ZERO,
                            const Rect& capInsets = Rect::ZERO);
  virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

  // Shows another picture, keeping the content size; false when missing.
  bool setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  bool setTexture(const std::string& file);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  Texture2D* getTexture() const;

  void setCapInsets(const Rect& capInsets);
  // The insets in use (the default ones when none were set).
  Rect getCapInsets() const;
  float getInsetLeft() const { return getCapInsets().origin.x; }
  float getInsetTop() const { return getCapInsets().origin.y; }
  float getInsetRight() const;
  float getInsetBottom() const;
  void setInsetLeft(float value);
  void setInsetTop(float value);
  void setInsetRight(float value);
  void setInsetBottom(float value);

  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return contentSize_; }
  // The picture's own size, in points.
  Size getOriginalSize() const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  Scale9Sprite() = default;
  ~Scale9Sprite() override;

 private:
  void addPiece(Renderer* renderer, const AffineTransform& transform, const Rect& quad,
                const Rect& pixels) const;

  SpriteFrame* frame_ = nullptr;
  Rect capInsets_;
  bool scale9Enabled_ = true;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace stage::ui
