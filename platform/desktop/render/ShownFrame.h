// ShownFrame remembers the draw list the window last showed, so that a frame
// whose list would paint the same pixels is not drawn again: a still screen
// costs no drawing. Two lists look the same when their commands match one by
// one in everything that reaches the pixels (kind, order, transform, colour,
// blend, rectangles, texture and its rendered content's version, shader,
// label lines, primitives, scissor boxes). A list with a custom command
// always counts as changed, since what it does can not be compared.
//
//   if (shown.differs(*list)) { draw(*list); shown.remember(list); }
//   shown.forget();   // after a resize or an expose: draw the next one
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/renderer/DrawCommand.h"

namespace desktop {

class ShownFrame {
 public:
  // True when drawing `list` could change what the window shows.
  bool differs(const stage::DrawList& list) const;
  void remember(std::shared_ptr<const stage::DrawList> list);
  void forget();

 private:
  std::shared_ptr<const stage::DrawList> shown_;
  // The content versions of the rendered textures it drew, in list order.
  std::vector<uint64_t> versions_;
};

}  // namespace desktop
