/*
 * Paints a stage::DrawList through an SDL_Renderer, either whole or only inside the boxes of a
 * DamageRegion. measure walks the list first and gives one CommandBox per command; draw with
 * damage then replays the list once per damage box and skips the pictures and shapes that miss it.
 * Measuring and drawing go through the same helpers (planCopy, textureFor, stretchedFor,
 * forEachLabelLine), so a change to how something is drawn must show in its box too. Each walk
 * starts with begin, which resets viewport_, clip_, scissor_ and target_; drawRendered saves them,
 * since it draws another list in the middle of a walk.
 */
#include "platform/desktop/render/DrawListRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"

namespace desktop {

namespace {

using stage::Vec2;

constexpr float kPi = 3.14159265358979f;
// Rendered textures may hold sprites of other rendered textures; this deep
// is plenty and stops a texture that (through its content) shows itself.
constexpr int kMaxRenderDepth = 4;

SDL_Color toSdl(const stage::Color4B& c) { return {c.r, c.g, c.b, c.a}; }

// Opacity scales the alpha alone. Channels are rounded and clamped, so 0.5 gives 128 and 1.2 gives
// 255.
SDL_Color toSdl(const stage::Color4F& c, float opacity) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.f), 0L, 255L)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * opacity)};
}

// u and v are fractions of the texture from 0 to 1; they stay 0 for shapes drawn without a
// texture.
SDL_Vertex vertex(const Vec2& p, SDL_Color colour, float u = 0.f, float v = 0.f) {
  return {{p.x, p.y}, colour, {u, v}};
}

SDL_BlendMode blendFor(stage::BlendMode mode) {
  return mode == stage::BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A filled convex polygon as a fan; DrawNode polygons are convex.
void fillPolygon(SDL_Renderer* renderer, const std::vector<Vec2>& pixels, SDL_Color colour) {
  // Fewer than three points enclose no area, and the index count below relies on at least one
  // triangle.
  if (pixels.size() < 3 || colour.a == 0) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(pixels.size());
  for (const Vec2& p : pixels) vertices.push_back(vertex(p, colour));
  std::vector<int> indices;
  // Each triangle starts at point 0: five points give (0,1,2), (0,2,3) and (0,3,4).
  for (size_t i = 1; i + 1 < pixels.size(); ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<int>(i));
    indices.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void fillDisc(SDL_Renderer* renderer, const Vec2& centre, float radius, SDL_Color colour) {
  if (radius <= 0.f) return;
  // The number of sides grows with the size within limits: radius 4 gets 12, radius 20 gets 30,
  // and from radius 43 on it is 64.
  const int steps = std::clamp(static_cast<int>(radius * 1.5f), 12, 64);
  std::vector<Vec2> points;
  for (int i = 0; i < steps; ++i) {
    const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  fillPolygon(renderer, points, colour);
}

// A segment of half width `radius` (pixels) with round ends.
void fillSegment(SDL_Renderer* renderer, const Vec2& from, const Vec2& to, float radius, SDL_Color colour) {
  const Vec2 along = to - from;
  const float length = along.length();
  // Keeps a thin line at least one pixel wide. primitivesBox starts its reach from the same half
  // pixel, so the two must change together.
  radius = std::max(radius, 0.5f);
  // A segment of no length has no direction to divide by; the two discs below then draw it as a
  // dot.
  if (length > 0.f) {
    const Vec2 normal = Vec2(-along.y, along.x) * (radius / length);
    fillPolygon(renderer, {from + normal, to + normal, to - normal, from - normal}, colour);
  }
  fillDisc(renderer, from, radius, colour);
  fillDisc(renderer, to, radius, colour);
}

// How a texture part is drawn onto the rectangle with corners (pixels)
// bottom-left, bottom-right, top-right, top-left of the picture: with SDL's
// copy, which takes scale, rotation and flips, and is exact in every SDL
// renderer (the software renderer's textured triangles read outside large
// textures). No rectangle when the corners are skewed.
struct RectangleCopy {
  bool rectangle = false;
  bool empty = false;
  // The rectangle before it is turned by angle about its own centre.
  SDL_FRect target{0.f, 0.f, 0.f, 0.f};
  // In degrees, clockwise on screen, as SDL_RenderCopyExF takes it.
  double angle = 0.0;
  int flip = SDL_FLIP_NONE;

  // SDL copies an unturned, unflipped picture straight, and scales it when
  // the sizes differ; anything else it turns in a picture of its own first.
  bool straight() const { return angle == 0.0 && flip == SDL_FLIP_NONE; }
};

RectangleCopy planCopy(const std::array<Vec2, 4>& corners, bool flipX, bool flipY) {
  RectangleCopy copy;
  const Vec2 across = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const float width = across.length(), height = up.length();
  copy.rectangle = true;
  // rectangle stays true here, so that callers take the picture as done with nothing to draw
  // instead of falling back to triangles.
  if (width <= 0.f || height <= 0.f) {
    copy.empty = true;
    return copy;
  }
  const float dot = across.x * up.x + across.y * up.y;
  // The dot product over the two lengths is the cosine of the angle between the sides, so up to
  // about 0.06 degrees off square still counts as a rectangle.
  if (std::fabs(dot) > 1e-3f * width * height) {
    copy.rectangle = false;
    return copy;
  }
  // SDL's rectangle has the picture's top row on its upper side (y down);
  // a turn of the corners the other way round is a mirror image.
  const bool mirrored = across.x * up.y - across.y * up.x > 0.f;
  // The middle of a diagonal is the centre whatever the turn, and SDL turns the picture about the
  // centre of its target when given no other point. The unturned rectangle is therefore laid
  // around it.
  const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  copy.target = SDL_FRect{centre.x - width / 2.f, centre.y - height / 2.f, width, height};
  copy.angle = std::atan2(across.y, across.x) * 180.0 / static_cast<double>(kPi);
  // An upright quad covers whole pixels with its edges rounded, so that
  // quads meeting at a fractional edge (the pieces of a 9-slice) share it
  // with no gap between them.
  if (std::fabs(across.y) < 1e-4f && std::fabs(up.x) < 1e-4f) {
    // Both edges are rounded and the size is taken from them, not rounded by itself. A piece from
    // 10.4 to 20.6 covers 10 to 21, and a neighbour that begins at 20.6 begins at 21.
    const float left = std::round(copy.target.x), top = std::round(copy.target.y);
    copy.target = SDL_FRect{left, top, std::round(copy.target.x + copy.target.w) - left,
                            std::round(copy.target.y + copy.target.h) - top};
    // A sliver can round away altogether: from 10.1 to 10.4 both edges become 10.
    if (copy.target.w <= 0.f || copy.target.h <= 0.f) copy.empty = true;
  }
  if (flipX) copy.flip |= SDL_FLIP_HORIZONTAL;
  // A mirrored quad that is also flipped upright cancels out. A node mirrored left to right has
  // its across side pointing left, which gives an angle of 180 and mirrored true; a half turn plus
  // a vertical flip is the horizontal mirror image wanted.
  if (flipY != mirrored) copy.flip |= SDL_FLIP_VERTICAL;
  return copy;
}

// Draws the copy; false when the corners are no rectangle (a skewed quad),
// drawing nothing.
bool copyToRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                     const std::array<Vec2, 4>& corners, bool flipX, bool flipY) {
  const RectangleCopy copy = planCopy(corners, flipX, flipY);
  if (!copy.rectangle) return false;
  // Nothing to draw is still handled, so the caller must not try triangles.
  if (copy.empty) return true;
  SDL_RenderCopyExF(renderer, texture, &source, &copy.target, copy.angle, nullptr,
                    static_cast<SDL_RendererFlip>(copy.flip));
  return true;
}

bool whole(float v) { return std::floor(v) == v; }

PixelBox cornersBox(const std::array<Vec2, 4>& pixels, int margin) {
  float minX = pixels[0].x, maxX = pixels[0].x, minY = pixels[0].y, maxY = pixels[0].y;
  // All four corners count, since in a turned quad any of them may be the outermost.
  for (const Vec2& p : pixels) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return PixelBox::around(minX, minY, maxX, maxY, margin);
}

// What a picture of `source` drawn onto the corners can touch. A straight
// copy is exact; a turned picture may spill a pixel past its corners, and so
// may textured triangles. A clip cuts a straight copy like the unclipped one
// only when it is not scaled, and textured triangles are not trusted to.
CommandBox pictureBox(const SDL_Rect& source, const std::array<Vec2, 4>& pixels, bool flipX, bool flipY) {
  const RectangleCopy copy = planCopy(pixels, flipX, flipY);
  if (!copy.rectangle) return {cornersBox(pixels, 2), false};
  if (copy.empty) return {};
  // The turning is finished in a picture of its own before the clip applies, so the clip cuts
  // pixels that are already made.
  if (!copy.straight()) return {cornersBox(pixels, 2), true};
  const SDL_FRect& t = copy.target;
  // On whole pixels the box is exact and needs no margin. A 40 x 30 part on a 40 x 30 target is
  // clipSafe; on 80 x 60 it is scaled and is not.
  if (whole(t.x) && whole(t.y) && whole(t.w) && whole(t.h)) {
    const int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    const int w = static_cast<int>(t.w), h = static_cast<int>(t.h);
    return {{x, y, x + w, y + h}, w == source.w && h == source.h};
  }
  // Reached when the sides are slightly off square but within planCopy's tolerance, so its edges
  // were not rounded. With sides of 100 and an up.x of 0.05 the dot product is 5, under the limit
  // of 10, yet up.x is above 1e-4.
  return {PixelBox::around(t.x, t.y, t.x + t.w, t.y + t.h, 1), false};
}

// SDL keeps these settings on the texture, and commands can share one, so they must be set before
// each use and not taken as left by the last.
void setModulation(SDL_Texture* texture, SDL_Color colour, stage::BlendMode blend) {
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  SDL_SetTextureBlendMode(texture, blendFor(blend));
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

void DrawListRenderer::clear() {
  // Label lines are made with textures_ at hand, so both stores are emptied together, the lines
  // first.
  labels_.clear();
  textures_.clear();
}

// Gives the flat colour of a tinting effect. On false *colour is left unwritten; GREY is among
// those because it is a picture variant and not a colour.
bool DrawListRenderer::effectColour(stage::GLProgram::Effect effect, SDL_Color* colour) {
  using Effect = stage::GLProgram::Effect;
  switch (effect) {
    case Effect::TINT_RED: *colour = {226, 32, 38, 255}; return true;
    case Effect::TINT_GREEN: *colour = {30, 178, 72, 255}; return true;
    case Effect::TINT_YELLOW: *colour = {255, 214, 0, 255}; return true;
    case Effect::TINT_WHITE: *colour = {255, 255, 255, 255}; return true;
    case Effect::TINT_BLACK: *colour = {0, 0, 0, 255}; return true;
    case Effect::NONE:
    case Effect::GREY: return false;
  }
  return false;
}

SDL_Texture* DrawListRenderer::textureFor(const stage::Texture2D& texture, PictureVariant variant, int depth) {
  if (!texture.isRendered()) return textures_.fileTexture(texture.getId(), texture.getPath(), variant);
  // Set by the store when the target does not hold this content version yet and has to be painted.
  bool fresh = false;
  SDL_Texture* target = textures_.targetTexture(texture.getId(), texture.getContentVersion(), texture.getPixelsWide(),
                                                texture.getPixelsHigh(), &fresh);
  // depth is 0 for the outermost list, so four levels of nested pictures are painted and a fifth
  // is left as it is. The painting must come before the variant below is asked for, which is given
  // this target.
  if (target && fresh && depth < kMaxRenderDepth) drawRendered(texture, target);
  // Shader effects apply to rendered pictures too (a grey board background).
  return textures_.targetVariant(texture.getId(), texture.getContentVersion(), variant, target);
}

// Paints the texture's own list into target. It can run in the middle of another list, from
// measure as well as from drawing, so it must leave SDL's target and clip and the walk's
// rectangles as it found them.
void DrawListRenderer::drawRendered(const stage::Texture2D& texture, SDL_Texture* target) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect previousClip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &previousClip);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Starts from fully transparent pixels, so nothing older shows through; a texture without
  // content stays that way.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  if (const auto& content = texture.getRenderedContent()) {
    // quadBox and drawQuad pass depth_ on to textureFor, which is how the nesting limit is
    // reached.
    ++depth_;
    const float scale = stage::Director::getInstance()->getContentScaleFactor();
    // The inner draw calls begin, which overwrites all four. The outer list still needs them for
    // its later scissors and stretched copies.
    const SDL_Rect outer = viewport_, outerClip = clip_, outerScissor = scissor_, outerTarget = target_;
    draw(*content, PixelMapping::forRenderedTexture(scale), SDL_Rect{0, 0, texture.getPixelsWide(), texture.getPixelsHigh()});
    viewport_ = outer;
    clip_ = outerClip;
    scissor_ = outerScissor;
    target_ = outerTarget;
    --depth_;
  }
  // The target goes back before the clip, because switching targets changes SDL's clip as well.
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &previousClip : nullptr);
}

// Takes the width from whatever is being drawn to but the height from the caller, because scissor
// boxes are counted up from the bottom of that height.
void DrawListRenderer::draw(const stage::DrawList& list, const PixelMapping& mapping, float frameHeight) {
  int width = 0, height = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  draw(list, mapping, SDL_Rect{0, 0, width, static_cast<int>(std::lround(frameHeight))});
}

void DrawListRenderer::draw(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport) {
  drawCommands(list, mapping, viewport, viewport, nullptr);
}

void DrawListRenderer::draw(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport,
                            const std::vector<CommandBox>& boxes, const DamageRegion& damage) {
  // boxes must come from measure for this same list, since they are matched by index. A differing
  // count cannot be matched, so everything is painted.
  if (damage.whole() || boxes.size() != list.commands.size()) {
    draw(list, mapping, viewport);
    return;
  }
  // Every box replays the list in order under its own clip. The boxes must not overlap, or
  // translucent pictures would be blended twice where they do.
  for (const PixelBox& box : damage.boxes()) {
    const SDL_Rect asked{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&asked, &viewport, &cut)) continue;
    drawCommands(list, mapping, viewport, cut, &boxes);
  }
  // Also lifts the clip when each box fell outside the viewport and drawCommands did not run.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::drawCommands(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport,
                                    const SDL_Rect& bound, const std::vector<CommandBox>* boxes) {
  begin(viewport);
  // Must follow begin, which sets clip_ to the whole viewport.
  clip_ = bound;
  const PixelBox area{bound.x, bound.y, bound.x + bound.w, bound.y + bound.h};
  SDL_RenderSetClipRect(renderer_, &clip_);
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const stage::DrawCommand& command = list.commands[i];
    // What can not reach the area is not drawn at all.
    const bool outside = boxes && !(*boxes)[i].box.intersects(area);
    // Scissor commands are obeyed even when nothing near them is drawn, because they decide the
    // clip of the commands that follow.
    switch (command.kind) {
      case stage::DrawCommand::Kind::QUAD:
        if (!outside) drawQuad(command, mapping);
        break;
      case stage::DrawCommand::Kind::LABEL:
        if (!outside) drawLabel(command, mapping);
        break;
      case stage::DrawCommand::Kind::PRIMITIVES:
        if (!outside) drawPrimitives(command, mapping);
        break;
      case stage::DrawCommand::Kind::CUSTOM:
        // Runs on each replay without regard to its box, which measure gives as the whole frame.
        if (command.custom) command.custom();
        break;
      case stage::DrawCommand::Kind::SCISSOR_ON: setScissor(command.scissorBox); break;
      case stage::DrawCommand::Kind::SCISSOR_OFF:
        // An OFF command with a size carries the box that applies from here on, such as that of an
        // enclosing scissor; one without a size ends scissoring.
        if (command.scissorBox.size.width > 0.f || command.scissorBox.size.height > 0.f) {
          setScissor(command.scissorBox);
        } else {
          // scissor_ opens to the viewport, but SDL's clip only to clip_, or a partial paint would
          // spill out of its damage box.
          scissor_ = viewport_;
          SDL_RenderSetClipRect(renderer_, &clip_);
        }
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Shared by measuring and drawing so that both start from the same state. target_ is the real size
// of what is drawn to, which can differ from the viewport; stretchedFor needs it to know which
// edges SDL cuts at anyway.
void DrawListRenderer::begin(const SDL_Rect& viewport) {
  viewport_ = viewport;
  clip_ = viewport;
  scissor_ = viewport;
  target_ = SDL_Rect{0, 0, 0, 0};
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &target_.w, &target_.h);
  } else {
    SDL_GetRendererOutputSize(renderer_, &target_.w, &target_.h);
  }
}

// Turns a box counted from the bottom into a rectangle counted from the top, rounded outwards so
// that partly covered pixels stay. With a viewport 600 high at 0,0, a box at 10.5,100 of size 20 x
// 50 gives x 10, width 21, top 450 and height 50.
SDL_Rect DrawListRenderer::scissorRect(const stage::Rect& box) const {
  // Boxes are in frame pixels counted from the frame's bottom-left corner.
  const float frameHeight = static_cast<float>(viewport_.h);
  const int x = static_cast<int>(std::floor(box.origin.x));
  const int w = static_cast<int>(std::ceil(box.origin.x + box.size.width)) - x;
  const int top = static_cast<int>(std::floor(frameHeight - (box.origin.y + box.size.height)));
  const int h = static_cast<int>(std::ceil(frameHeight - box.origin.y)) - top;
  // A box of negative size becomes an empty one.
  const SDL_Rect asked{viewport_.x + x, viewport_.y + top, std::max(w, 0), std::max(h, 0)};
  SDL_Rect rect;
  if (!SDL_IntersectRect(&asked, &viewport_, &rect)) rect = {0, 0, 0, 0};
  return rect;
}

void DrawListRenderer::setScissor(const stage::Rect& box) {
  // scissor_ is kept without the damage clip mixed in. stretchedFor tests against it, and must
  // decide alike in measure, which knows no damage box, and in a partial paint.
  scissor_ = scissorRect(box);
  SDL_Rect rect;
  // An empty clip must hide everything; SDL reads a 0 x 0 rect as "no clip".
  if (!SDL_IntersectRect(&scissor_, &clip_, &rect)) rect = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Gives exactly one box per command, in list order, as draw expects. It follows the scissor
// commands without touching SDL's clip, yet it is not free of drawing: quadBox fetches textures,
// which can paint rendered ones.
std::vector<CommandBox> DrawListRenderer::measure(const stage::DrawList& list, const PixelMapping& mapping,
                                                  const SDL_Rect& viewport) {
  const PixelBox frame{viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h};
  begin(viewport);
  std::vector<CommandBox> boxes;
  boxes.reserve(list.commands.size());
  for (const stage::DrawCommand& command : list.commands) {
    CommandBox box;
    switch (command.kind) {
      case stage::DrawCommand::Kind::QUAD: box = quadBox(command, mapping); break;
      case stage::DrawCommand::Kind::LABEL: box = labelBox(command, mapping); break;
      case stage::DrawCommand::Kind::PRIMITIVES: box = primitivesBox(command, mapping); break;
      // What a custom command touches is unknown. With the whole frame as its box and clipSafe
      // false, DamageRegion::settle widens any damage to the whole frame.
      case stage::DrawCommand::Kind::CUSTOM: box = {frame, false}; break;
      case stage::DrawCommand::Kind::SCISSOR_ON: scissor_ = scissorRect(command.scissorBox); break;
      case stage::DrawCommand::Kind::SCISSOR_OFF:
        if (command.scissorBox.size.width > 0.f || command.scissorBox.size.height > 0.f) {
          scissor_ = scissorRect(command.scissorBox);
        } else {
          scissor_ = viewport_;
        }
        break;
    }
    // The scissor is not applied to the box, so a box may be larger than what shows; that costs
    // extra painting but misses nothing.
    box.box = box.box.cutTo(frame);
    boxes.push_back(box);
  }
  return boxes;
}

namespace {

// The corners of a quad command in pixels: bottom-left, bottom-right,
// top-right, top-left of its rectangle.
std::array<Vec2, 4> quadPixels(const stage::DrawCommand& command, const PixelMapping& mapping) {
  // The corner order is what planCopy relies on: it takes corner 1 minus corner 0 as across and
  // corner 3 minus corner 0 as up.
  const stage::Rect& q = command.quad;
  const std::array<Vec2, 4> corners{Vec2(q.getMinX(), q.getMinY()), Vec2(q.getMaxX(), q.getMinY()),
                                    Vec2(q.getMaxX(), q.getMaxY()), Vec2(q.getMinX(), q.getMaxY())};
  std::array<Vec2, 4> pixels;
  for (size_t i = 0; i < 4; ++i) pixels[i] = mapping.apply(command.transform.apply(corners[i]));
  return pixels;
}

// The part of the texture an upright quad copies, in whole texture pixels.
SDL_Rect texturePart(const stage::Rect& r) {
  return {static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
          static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
}

}  // namespace

// Chooses which picture to fetch and, for a tint, multiplies the tint into *colour, so it must run
// before the colour is used. Alpha is untouched and the command's opacity holds.
PictureVariant DrawListRenderer::variantOf(const stage::DrawCommand& command, SDL_Color* colour) {
  if (!command.program) return PictureVariant::Plain;
  SDL_Color effect;
  if (effectColour(command.program->getEffect(), &effect)) {
    // TINT_RED on a red of 128 gives 226 * 128 / 255, cut to 113.
    colour->r = static_cast<Uint8>(effect.r * colour->r / 255);
    colour->g = static_cast<Uint8>(effect.g * colour->g / 255);
    colour->b = static_cast<Uint8>(effect.b * colour->b / 255);
    return PictureVariant::Silhouette;
  }
  return command.program->getEffect() == stage::GLProgram::Effect::GREY ? PictureVariant::Grey : PictureVariant::Plain;
}

// Returns a copy of the part already scaled to the target's size, or null when the texture itself
// is to be drawn. quadBox marks a quad clipSafe on the strength of this answer, so drawQuad has to
// get the same one from the same arguments.
SDL_Texture* DrawListRenderer::stretchedFor(const stage::DrawCommand& command, SDL_Texture* texture,
                                            PictureVariant variant, const SDL_Rect& part,
                                            const std::array<Vec2, 4>& pixels) {
  const RectangleCopy copy = planCopy(pixels, command.flipX, command.flipY);
  if (!copy.rectangle || copy.empty || !copy.straight()) return nullptr;
  const SDL_FRect& t = copy.target;
  if (!whole(t.x) || !whole(t.y) || !whole(t.w) || !whole(t.h)) return nullptr;
  const SDL_Rect target{static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.w), static_cast<int>(t.h)};
  // At equal size nothing is stretched and the plain copy is already exact.
  if (target.w == part.w && target.h == part.h) return nullptr;
  // SDL stretches a linear picture into one of the target's size, then
  // blends that; a nearest one it samples as it blends.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  // A failed query counts as not linear and leaves the ordinary copy.
  if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear) return nullptr;
  // Cut by a clip (other than the target's own edges), SDL stretches only
  // the part left, sampled otherwise: the copy would not match it.
  SDL_Rect shown;
  // Only a cut inside the render target matters. With a target 800 wide and a picture from 700 to
  // 900, a scissor up to 800 keeps all that shows; one up to 750 cuts it and gives null.
  if (SDL_IntersectRect(&target, &target_, &shown)) {
    SDL_Rect kept;
    if (!SDL_IntersectRect(&shown, &scissor_, &kept) || !SDL_RectEquals(&kept, &shown)) return nullptr;
  }
  // The content version is part of the request, so a repainted texture does not get a copy
  // stretched from its old content. File textures pass 0.
  const stage::Texture2D& source = *command.texture;
  return textures_.stretched(source.getId(), source.isRendered() ? source.getContentVersion() : 0, variant, texture,
                             part, target.w, target.h);
}

CommandBox DrawListRenderer::quadBox(const stage::DrawCommand& command, const PixelMapping& mapping) {
  const stage::Rect& q = command.quad;
  // The same tests as in drawQuad: what is not drawn has no box.
  if (command.color.a == 0 || q.size.width == 0.f || q.size.height == 0.f) return {};
  const std::array<Vec2, 4> pixels = quadPixels(command, mapping);
  // Plain rectangles are filled, whatever the clip, pixel for pixel alike.
  if (!command.texture) return {cornersBox(pixels, 2), true};
  SDL_Color colour = toSdl(command.color);
  // Called for the variant; the colour it mixes is not used in measuring.
  const PictureVariant variant = variantOf(command, &colour);
  // Also keeps the texture (and its stretched copy) in the store while the
  // quad is shown.
  SDL_Texture* texture = textureFor(*command.texture, variant, depth_);
  if (!texture) return {};
  // A part stored turned is drawn as textured triangles, which a clip may change.
  if (command.textureRotated) return {cornersBox(pixels, 2), false};
  const SDL_Rect part = texturePart(command.textureRect);
  CommandBox box = pictureBox(part, pixels, command.flipX, command.flipY);
  // A scaled quad becomes clipSafe once it has a stretched copy, because that is then drawn pixel
  // for pixel.
  if (!box.clipSafe && stretchedFor(command, texture, variant, part, pixels)) box.clipSafe = true;
  return box;
}

// Unites the boxes of all lines; one line that a clip would change makes the whole label not
// clipSafe, as a label is drawn or skipped as one command.
CommandBox DrawListRenderer::labelBox(const stage::DrawCommand& command, const PixelMapping& mapping) {
  CommandBox box;
  forEachLabelLine(command, mapping, [&box](const LineTexture& drawn, const std::array<Vec2, 4>& pixels) {
    const CommandBox line = pictureBox(SDL_Rect{0, 0, drawn.width, drawn.height}, pixels, false, false);
    box.box = box.box.united(line.box);
    box.clipSafe = box.clipSafe && line.clipSafe;
  });
  return box;
}

CommandBox DrawListRenderer::primitivesBox(const stage::DrawCommand& command, const PixelMapping& mapping) {
  if (!command.primitives) return {};
  // Pixels per node unit, measured along the x axis alone. drawPrimitives measures it the same
  // way, so the reach below matches the widths drawn.
  const float unitPixels = command.transform.applyToVector(Vec2(1.f, 0.f)).length() * mapping.pixelsPerUnit();
  PixelBox box;
  for (const stage::Primitive& shape : *command.primitives) {
    // Outlines and segments reach their width past the points; segments at
    // least half a pixel.
    float reach = 0.5f;
    // A border of 2 at 1.5 pixels per unit reaches 3 pixels past each point; a border of 0.1 would
    // reach 0.15 and is kept at 0.5.
    if (shape.kind == stage::Primitive::Kind::POLYGON) reach = std::max(reach, shape.borderWidth * unitPixels);
    if (shape.kind != stage::Primitive::Kind::POLYGON) reach = std::max(reach, shape.radius * unitPixels);
    for (const Vec2& point : shape.points) {
      const Vec2 p = mapping.apply(command.transform.apply(point));
      box = box.united(PixelBox::around(p.x - reach, p.y - reach, p.x + reach, p.y + reach, 2));
    }
  }
  // Shapes are filled without a texture, so a clip has no sampling to disturb, as with plain
  // rectangles.
  return {box, true};
}

// Tries the exact ways first: a stretched copy, then SDL's own copy, and textured triangles only
// for parts stored turned or skewed corners. Quads without a texture go straight to the triangles.
void DrawListRenderer::drawQuad(const stage::DrawCommand& command, const PixelMapping& mapping) {
  const stage::Rect& q = command.quad;
  if (command.color.a == 0 || q.size.width == 0.f || q.size.height == 0.f) return;
  const std::array<Vec2, 4> pixels = quadPixels(command, mapping);

  SDL_Color colour = toSdl(command.color);
  SDL_Texture* texture = nullptr;
  std::array<Vec2, 4> uv{};
  if (command.texture) {
    const stage::Texture2D& source = *command.texture;
    // Comes before textureFor, which needs the variant, and before setModulation, which needs the
    // tinted colour.
    const PictureVariant variant = variantOf(command, &colour);
    texture = textureFor(source, variant, depth_);
    if (!texture) return;
    const stage::Rect& r = command.textureRect;
    if (!command.textureRotated) {
      const SDL_Rect part = texturePart(r);
      if (SDL_Texture* copy = stretchedFor(command, texture, variant, part, pixels)) {
        // stretchedFor refuses flipped and turned quads, so planning without flips gives the same
        // target here, and the copy fills it one to one.
        const SDL_FRect target = planCopy(pixels, false, false).target;
        setModulation(copy, colour, command.blend);
        SDL_RenderCopyF(renderer_, copy, nullptr, &target);
        return;
      }
      setModulation(texture, colour, command.blend);
      // Only skewed corners go on to the triangles below.
      if (copyToRectangle(renderer_, texture, part, pixels, command.flipX, command.flipY)) return;
    }
    setModulation(texture, colour, command.blend);
    // At least 1, as the texture coordinates are divided by these.
    const float tw = static_cast<float>(std::max(source.getPixelsWide(), 1));
    const float th = static_cast<float>(std::max(source.getPixelsHigh(), 1));
    // Texture corners of the picture's bottom-left, bottom-right, top-right
    // and top-left, in texture pixels (y down from the first row).
    std::array<Vec2, 4> texel;
    if (!command.textureRotated) {
      texel = {Vec2(r.getMinX(), r.getMaxY()), Vec2(r.getMaxX(), r.getMaxY()), Vec2(r.getMaxX(), r.getMinY()),
               Vec2(r.getMinX(), r.getMinY())};
    } else {
      // Stored turned a quarter clockwise: the picture's top-left is at the
      // stored part's top-right, its bottom-left at the stored top-left.
      const float x0 = r.origin.x, y0 = r.origin.y;
      // textureRect keeps the upright picture's size, so width and height change places. A picture
      // 30 wide and 50 high stored at 100,200 covers x 100 to 150 and y 200 to 230.
      const float x1 = x0 + r.size.height, y1 = y0 + r.size.width;
      texel = {Vec2(x0, y0), Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0)};
    }
    // Flips exchange texture corners and leave the pixel corners alone, so the quad covers the
    // same area.
    if (command.flipX) {
      std::swap(texel[0], texel[1]);
      std::swap(texel[2], texel[3]);
    }
    if (command.flipY) {
      std::swap(texel[0], texel[3]);
      std::swap(texel[1], texel[2]);
    }
    for (size_t i = 0; i < 4; ++i) uv[i] = {texel[i].x / tw, texel[i].y / th};
    // The vertices carry the colour here.
    setModulation(texture, SDL_Color{255, 255, 255, 255}, command.blend);
  } else {
    // Without a texture SDL_RenderGeometry blends by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, blendFor(command.blend));
  }
  std::array<SDL_Vertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) vertices[i] = vertex(pixels[i], colour, uv[i].x, uv[i].y);
  // Two triangles that share the diagonal from bottom-left to top-right.
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, indices.data(), 6);
}

// Fetches each line's picture and hands it to `each` with its corners in pixels. labelBox and
// drawLabel both go through here, so a label is measured exactly where it is drawn.
template <typename Line>
void DrawListRenderer::forEachLabelLine(const stage::DrawCommand& command, const PixelMapping& mapping, Line&& each) {
  if (!command.label || command.color.a == 0) return;
  const stage::TextLayout& layout = *command.label;
  // Glyphs are drawn at the size they cover on screen, so they stay sharp.
  const Vec2 xAxis = command.transform.applyToVector(Vec2(1.f, 0.f));
  const Vec2 yAxis = command.transform.applyToVector(Vec2(0.f, 1.f));
  // The root of the area scale, one size for both directions: a node scaled 2 by 8 gives 4, so at
  // one pixel per unit a font of 10 is made at 40. The absolute value lets mirrored nodes through.
  const float nodeScale = std::sqrt(std::fabs(xAxis.x * yAxis.y - xAxis.y * yAxis.x));
  const float pixelsPerPoint = nodeScale * mapping.pixelsPerUnit();
  // A node scaled to nothing shows no text, and the divisions below need a value above zero.
  if (pixelsPerPoint <= 0.f) return;
  const float pixelSize = layout.fontSize * pixelsPerPoint;
  for (const stage::TextLayout::Line& line : layout.lines) {
    const LineTexture& drawn = labels_.line(textures_, layout.fontFile, pixelSize, line.text);
    if (!drawn.texture) continue;
    // The picture's box in node space: x right, y up from the baseline.
    const float left = line.pen.x + static_cast<float>(drawn.left) / pixelsPerPoint;
    // Dividing by pixelsPerPoint undoes the scale that transform and mapping add later. Under an
    // even scale the picture therefore lands at its own size, one texture pixel to one on screen.
    const float right = left + static_cast<float>(drawn.width) / pixelsPerPoint;
    // drawn.top counts pixels down from the baseline. With a pen at 0 and 2 pixels per point, a
    // top of -30 and a height of 40 put the box from 15 above the baseline to 5 below it.
    const float top = line.pen.y - static_cast<float>(drawn.top) / pixelsPerPoint;
    const float bottom = top - static_cast<float>(drawn.height) / pixelsPerPoint;
    const std::array<Vec2, 4> corners{Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
    std::array<Vec2, 4> pixels;
    for (size_t i = 0; i < 4; ++i) pixels[i] = mapping.apply(command.transform.apply(corners[i]));
    each(drawn, pixels);
  }
}

void DrawListRenderer::drawLabel(const stage::DrawCommand& command, const PixelMapping& mapping) {
  const SDL_Color colour = toSdl(command.color);
  forEachLabelLine(command, mapping, [&](const LineTexture& drawn, const std::array<Vec2, 4>& pixels) {
    setModulation(drawn.texture, colour, command.blend);
    if (copyToRectangle(renderer_, drawn.texture, SDL_Rect{0, 0, drawn.width, drawn.height}, pixels, false, false)) {
      // Leaves the lambda only; the next line of the label is still drawn.
      return;
    }
    // The vertices below carry the colour, which would be multiplied in twice if it stayed on the
    // texture.
    setModulation(drawn.texture, SDL_Color{255, 255, 255, 255}, command.blend);
    const std::array<Vec2, 4> uv{Vec2(0.f, 1.f), Vec2(1.f, 1.f), Vec2(1.f, 0.f), Vec2(0.f, 0.f)};
    std::array<SDL_Vertex, 4> vertices;
    for (size_t i = 0; i < 4; ++i) vertices[i] = vertex(pixels[i], colour, uv[i].x, uv[i].y);
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, drawn.texture, vertices.data(), 4, indices.data(), 6);
  });
}

void DrawListRenderer::drawPrimitives(const stage::DrawCommand& command, const PixelMapping& mapping) {
  if (!command.primitives) return;
  // Scales the alpha of every shape's own colours; the red, green and blue of command.color are
  // not used here.
  const float opacity = static_cast<float>(command.color.a) / 255.f;
  const Vec2 xAxis = command.transform.applyToVector(Vec2(1.f, 0.f));
  const float unitPixels = xAxis.length() * mapping.pixelsPerUnit();
  // Set once for all shapes, since fills without a texture take their blending from the renderer.
  SDL_SetRenderDrawBlendMode(renderer_, blendFor(command.blend));
  auto toPixels = [&](const Vec2& p) { return mapping.apply(command.transform.apply(p)); };
  for (const stage::Primitive& shape : *command.primitives) {
    switch (shape.kind) {
      case stage::Primitive::Kind::POLYGON: {
        std::vector<Vec2> pixels;
        for (const Vec2& p : shape.points) pixels.push_back(toPixels(p));
        // The fill goes first so that the border, which is centred on the outline, covers its
        // edge.
        fillPolygon(renderer_, pixels, toSdl(shape.fillColor, opacity));
        if (shape.borderWidth > 0.f && shape.borderColor.a > 0.f) {
          const SDL_Color border = toSdl(shape.borderColor, opacity);
          for (size_t i = 0; i < pixels.size(); ++i) {
            // The remainder closes the outline: with four points the last segment runs from 3 back
            // to 0. The width is passed as a radius, so 3 pixels reach 3 to either side.
            fillSegment(renderer_, pixels[i], pixels[(i + 1) % pixels.size()], shape.borderWidth * unitPixels, border);
          }
        }
        break;
      }
      case stage::Primitive::Kind::SEGMENT:
        if (shape.points.size() >= 2) {
          fillSegment(renderer_, toPixels(shape.points[0]), toPixels(shape.points[1]), shape.radius * unitPixels,
                      toSdl(shape.fillColor, opacity));
        }
        break;
      case stage::Primitive::Kind::DOT:
        if (!shape.points.empty()) {
          fillDisc(renderer_, toPixels(shape.points[0]), shape.radius * unitPixels, toSdl(shape.fillColor, opacity));
        }
        break;
    }
  }
}

}  // namespace desktop
