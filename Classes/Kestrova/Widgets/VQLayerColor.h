// VQLayerColor: a plain coloured rectangle covering (0, 0) to (w, h) of the
// node, drawn as a tinted 9-slice of "vqui/vq-cuikit-square9.png" (child tag
// kRectTag, z 1) that carries the colour and the opacity. Panels, cells,
// borders and the dimming layer behind windows are made of it.
//
//   VQLayerColor* line = VQLayerColor::create(VQ_VIEW_TINY_BORDER_COLOR, 300, 1);
//   dim->fadeToOpacityWithDuration(190, 0.2f);
//
// With a width and a height of 0 the node's content size stays unset and the
// rectangle keeps the picture's own size, centred on the node's origin. An
// owner may remove the rectangle child (the board's grid does): the node then
// draws nothing and fading does nothing.
#pragma once

#include "platform/engine/2d/Node.h"

class VQLayerColor : public stage::Node {
 public:
  static constexpr int kRectTag = 11050001;
  static constexpr const char* kPicture = "vqui/vq-cuikit-square9.png";

  static VQLayerColor* create(const stage::Color4B& color, float width, float height);
  static VQLayerColor* create(const stage::Color4B& color) { return create(color, 0.f, 0.f); }

  bool initLayer(const stage::Color4B& color, float width, float height);

  // Fades the rectangle to the opacity (truncated to a whole number) over the
  // duration in seconds.
  void fadeToOpacityWithDuration(float opacity, float duration);

 protected:
  VQLayerColor() = default;
};
