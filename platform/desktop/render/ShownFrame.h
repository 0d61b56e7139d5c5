// ShownFrame remembers the draw list the window last showed, so that a frame
// whose list would paint the same pixels is not drawn again: a still screen
// costs no drawing, and a frame where a few things move paints only around
// them. Two commands look the same when they match in everything that
// reaches the pixels (kind, transform, colour, blend, rectangles, texture and
// its rendered content's version, shader effect, label lines, primitives,
// scissor box). A list with a custom command always counts as changed, since
// what it does can not be compared.
//
//   if (shown.differs(*list)) { draw(*list); shown.remember(list); }
//   DamageRegion damage = shown.damage(*list, boxes, frame);  // what to paint
//   shown.forget();   // after a resize or an expose: draw the next one whole
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop/render/DamageRegion.h"
#include "platform/desktop/render/PixelBox.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace desktop {

class ShownFrame {
 public:
  // True when drawing `list` could change what the window shows.
  bool differs(const stage::DrawList& list) const;
  // Where drawing `list`, whose commands reach `boxes` (one per command),
  // would change the shown frame: the boxes of the commands shown that are
  // gone or changed and of those that are new, or the whole frame when the
  // change can not be bounded (nothing shown, a custom command, a scissor
  // box that came, went or moved). Settled (see DamageRegion).
  DamageRegion damage(const stage::DrawList& list, const std::vector<CommandBox>& boxes, const PixelBox& frame) const;
  // `boxes`: the boxes `list` was drawn with (none: a later damage is whole).
  void remember(std::shared_ptr<const stage::DrawList> list, std::vector<CommandBox> boxes = {});
  void forget();

 private:
  std::shared_ptr<const stage::DrawList> shown_;
  // The content versions of the rendered textures it drew, in list order.
  std::vector<uint64_t> versions_;
  // Per command: its box, and the version of its rendered texture (0: none).
  std::vector<CommandBox> boxes_;
  std::vector<uint64_t> commandVersions_;
};

}  // namespace desktop
