// Layer: a node the size of the design resolution, positioned by its
// bottom-left corner whatever its anchor (the anchor is ignored for
// positioning).
//
// LayerColor: a layer filled with one colour and opacity (drawn as a plain
// quad of its content size).
#pragma once

#include "platform/engine/2d/Node.h"

namespace stage {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer() = default;
};

class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color);

  void changeWidth(float width) { setContentSize(Size(width, contentSize_.height)); }
  void changeHeight(float height) { setContentSize(Size(contentSize_.width, height)); }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  LayerColor() = default;
};

}  // namespace stage
