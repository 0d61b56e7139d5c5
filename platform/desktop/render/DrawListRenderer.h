// DrawListRenderer draws the engine's draw list with an SDL renderer:
// textured quads (tint, opacity, flips, sheet frames stored turned, the
// recolouring shader effects), label lines, DrawNode primitives, rendered
// textures, scissor boxes and custom commands, in list order.
//
//   desktop::DrawListRenderer renderer(sdlRenderer);
//   renderer.draw(director->getRenderer()->getDrawList(), mapping, viewport);
//
// A kept frame can be painted again only where it changed: measure() gives
// the box of pixels each command can touch, ShownFrame works out the damage
// region from them, and the damage form of draw() paints each of its boxes,
// cleared by the caller, with just the commands that reach it, clipped to
// it. The pixels come out as a whole draw would paint them.
//
// Shader effects: a recolouring effect draws the picture's silhouette in the
// effect's colour (the letter turned red, green, yellow, white or black); the
// grey effect draws the picture in grey scale.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/desktop/render/DamageRegion.h"
#include "platform/desktop/render/LabelTextures.h"
#include "platform/desktop/render/PixelBox.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/desktop/render/TextureStore.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace desktop {

class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer);
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Draws every command of `list` onto the current target, inside
  // `viewport` (target pixels from the top-left): the frame the engine
  // draws, whose bottom-left corner scissor boxes count from. Nothing is
  // drawn outside it.
  void draw(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport);
  // Paints the boxes of `damage` again (all of `viewport` when it is
  // whole), which the caller has cleared as it clears a whole frame;
  // `boxes` are the list's, from measure().
  void draw(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport,
            const std::vector<CommandBox>& boxes, const DamageRegion& damage);
  // The pixels of the target each command of `list` can touch inside
  // `viewport`, one per command (empty for scissor commands). Loads what
  // the commands draw, so that a frame drawn only in part keeps it all.
  std::vector<CommandBox> measure(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport);
  // The same over the whole target, `frameHeight` pixels high.
  void draw(const stage::DrawList& list, const PixelMapping& mapping, float frameHeight);

  // Call once a presented frame is done: drops label lines no longer shown
  // and textures not drawn for a while.
  void endFrame() {
    labels_.endFrame();
    textures_.endFrame();
  }

  // Forgets every texture (before the SDL renderer changes).
  void clear();

  // The colour a recolouring effect gives a picture; false for none and grey.
  static bool effectColour(stage::GLProgram::Effect effect, SDL_Color* colour);

 private:
  // Draws the commands that reach `bound` (all when `boxes` is null),
  // clipped to it.
  void drawCommands(const stage::DrawList& list, const PixelMapping& mapping, const SDL_Rect& viewport,
                    const SDL_Rect& bound, const std::vector<CommandBox>* boxes);
  // Starts a pass over a list drawn inside `viewport` of the current target.
  void begin(const SDL_Rect& viewport);
  // A scissor box in target pixels, cut to the viewport (empty: none left).
  SDL_Rect scissorRect(const stage::Rect& box) const;
  // The stretched copy a quad drawn scaled and upright is drawn with (see
  // TextureStore), when it paints what SDL's scaled copy paints; null when
  // it is drawn by SDL's scaled copy.
  SDL_Texture* stretchedFor(const stage::DrawCommand& command, SDL_Texture* texture, PictureVariant variant,
                            const SDL_Rect& part, const std::array<stage::Vec2, 4>& pixels);
  CommandBox quadBox(const stage::DrawCommand& command, const PixelMapping& mapping);
  CommandBox labelBox(const stage::DrawCommand& command, const PixelMapping& mapping);
  CommandBox primitivesBox(const stage::DrawCommand& command, const PixelMapping& mapping);
  // Calls each(line texture, its corners in pixels) for the lines drawn.
  template <typename Line>
  void forEachLabelLine(const stage::DrawCommand& command, const PixelMapping& mapping, Line&& each);
  // The picture variant of a quad's shader effect; a recolouring effect
  // also tints `colour`.
  static PictureVariant variantOf(const stage::DrawCommand& command, SDL_Color* colour);
  void drawQuad(const stage::DrawCommand& command, const PixelMapping& mapping);
  void drawLabel(const stage::DrawCommand& command, const PixelMapping& mapping);
  void drawPrimitives(const stage::DrawCommand& command, const PixelMapping& mapping);
  void setScissor(const stage::Rect& box);
  SDL_Texture* textureFor(const stage::Texture2D& texture, PictureVariant variant, int depth);
  // Draws a rendered texture's content into its target texture.
  void drawRendered(const stage::Texture2D& texture, SDL_Texture* target);

  SDL_Renderer* renderer_;
  TextureStore textures_;
  LabelTextures labels_;
  int depth_ = 0;  // nesting of rendered textures being drawn
  SDL_Rect viewport_{0, 0, 0, 0};
  SDL_Rect clip_{0, 0, 0, 0};     // what the draw may change: the viewport, or a damaged box in it
  SDL_Rect scissor_{0, 0, 0, 0};  // the clip a whole draw has here: the viewport or a scissor box in it
  SDL_Rect target_{0, 0, 0, 0};   // the target's own size
};

}  // namespace desktop
