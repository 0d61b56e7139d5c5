// RenderTexture draws nodes into a texture of its own, shown by its sprite:
//
//   auto* rt = RenderTexture::create(w, h, Texture2D::PixelFormat::RGBA8888);
//   rt->begin();
//   node->visit();          // node space = the texture's space, points
//   rt->end();
//   Sprite* copy = Sprite::createWithTexture(rt->getSprite()->getTexture());
//
// The texture keeps the draw list it was given (see Texture2D.h), which the
// window's renderer rasterises. What is drawn adds to what the texture holds
// until clear(). As with GL render targets, the texture holds its content
// bottom row first: the render texture's own sprite is flipped vertically to
// show it upright, a sprite made from the bare texture shows it upside down.
#pragma once

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

class RenderTexture : public Node {
 public:
  // w and h in points; null when either is not above 0.
  static RenderTexture* create(int width, int height,
                               Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Empties the texture and fills it with a colour.
  void clear(float r, float g, float b, float a);

  Sprite* getSprite() const { return sprite_; }
  Texture2D* getTexture() const { return texture_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

 protected:
  RenderTexture() = default;
  ~RenderTexture() override;

 private:
  bool initWithSize(int width, int height);

  Texture2D* texture_ = nullptr;
  Sprite* sprite_ = nullptr;
  std::shared_ptr<DrawList> content_;
  bool drawing_ = false;
};

}  // namespace stage
