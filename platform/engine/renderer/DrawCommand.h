// The draw list: what one visit of the scene asks to be drawn, in order.
//
// Coordinates: every command carries `transform`, which maps its node's own
// space (points, x right, y up) to design space (the 1024 x 768 design
// resolution, y up, origin bottom-left). The renderer maps design space to
// the frame with the GL view's scale and no-border centring.
//
// Colour: `color` is the node's displayed colour (its tint, cascaded from its
// parents when cascading is on) and `color.a` its displayed opacity, 0..255.
// A texel is drawn as texel.rgb * color.rgb / 255 and texel.a * color.a / 255,
// blended with `blend` (NORMAL: source alpha over one minus source alpha, the
// textures being straight alpha; ADDITIVE: source alpha onto one).
//
// Command kinds:
//   QUAD        A textured rectangle. `quad` is the rectangle in node space;
//               `texture` the picture (null: a plain rectangle of `color`);
//               `textureRect` the region of the texture in pixels as stored,
//               origin at the texture's first row (the top of a PNG), y down;
//               `textureRotated`: the picture was turned 90 degrees clockwise
//               to be stored (sprite sheets), so the region is as wide as the
//               picture is high; the quad's corners then take the region's
//               corners as: bottom-left <- top-left, bottom-right <-
//               bottom-left, top-left <- top-right, top-right <- bottom-right.
//               `flipX`/`flipY` mirror the picture inside the quad (applied
//               before the rotation rule); `program` an optional shader.
//               Sprites, 9-slice pieces, colour layers, bitmap-font glyphs,
//               particles and render-texture sprites are quads.
//   LABEL       A line-broken system-font text. `label` holds the font file,
//               the pixel size and the lines with their pen positions in node
//               space (baseline of each line); draw the glyphs in `color`.
//   PRIMITIVES  `primitives`: filled or outlined polygons, segments and dots
//               of a DrawNode, in node space, in their own colours (times
//               color.a / 255 for opacity).
//   CUSTOM      `custom` is called when the renderer reaches the command
//               (the headless renderer only records it).
//   SCISSOR_ON  Clip what follows to `scissorBox`, in frame pixels as the GL
//               scissor test takes it (origin at the bottom-left of the frame).
//   SCISSOR_OFF End of a clipped part: when `scissorBox` has a size, clip to
//               it again (the enclosing clip of nested clipping), otherwise
//               stop clipping.
//
// Order: the list is sorted stably by `globalZ` (lower first); within one
// global z the commands keep the order of the visit (parents before their
// children of z >= 0, children of z < 0 before their parent).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/2d/AffineTransform.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

enum class TextAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A system-font text broken into lines, ready to draw.
struct TextLayout {
  struct Line {
    std::string text;  // UTF-8
    Vec2 pen;          // start of the baseline, node space
    float width = 0.f; // advance width of the line, points
  };
  std::string fontFile;  // full path of the font file
  float fontSize = 0.f;  // em size in points
  std::vector<Line> lines;
};

// One shape of a DrawNode, in node space.
struct Primitive {
  enum class Kind { POLYGON, SEGMENT, DOT };
  Kind kind = Kind::POLYGON;
  std::vector<Vec2> points;  // POLYGON: the corners; SEGMENT: the 2 ends; DOT: the centre
  Color4F fillColor;         // POLYGON fill (alpha 0: none), SEGMENT and DOT colour
  Color4F borderColor;       // POLYGON outline
  float borderWidth = 0.f;   // POLYGON outline width (0: none)
  float radius = 0.f;        // SEGMENT half width, DOT radius
};

enum class BlendMode { NORMAL, ADDITIVE };

struct DrawCommand {
  enum class Kind { QUAD, LABEL, PRIMITIVES, CUSTOM, SCISSOR_ON, SCISSOR_OFF };

  Kind kind = Kind::QUAD;
  float globalZ = 0.f;
  AffineTransform transform;
  Color4B color = Color4B::WHITE;
  BlendMode blend = BlendMode::NORMAL;

  // QUAD
  Rect quad;
  RefPtr<Texture2D> texture;
  Rect textureRect;
  bool textureRotated = false;
  bool flipX = false;
  bool flipY = false;
  RefPtr<GLProgram> program;

  // LABEL
  std::shared_ptr<const TextLayout> label;

  // PRIMITIVES
  std::shared_ptr<const std::vector<Primitive>> primitives;

  // CUSTOM
  std::function<void()> custom;

  // SCISSOR_ON / SCISSOR_OFF
  Rect scissorBox;

  // The node that asked for the command (for tests and debugging; it may be
  // gone by the time the list is read, never dereference it then).
  const void* owner = nullptr;
};

struct DrawList {
  std::vector<DrawCommand> commands;
};

}  // namespace stage
