// Renderer collects the draw commands of one visit of the scene and keeps
// the finished list: the headless engine keeps it for tests, the desktop
// window draws it after each frame.
//
//   renderer->beginFrame();
//   scene->visit(renderer, AffineTransform::IDENTITY, 0);   // nodes add commands
//   renderer->endFrame();                                   // sorts by global z
//   renderer->getDrawList().commands ...
//
// Clipping nodes add a SCISSOR_ON command with their box in frame pixels
// (scissorBoxForWorldRect converts a design-space box) before their children
// and a SCISSOR_OFF after them; the renderer fills in the enclosing box of
// nested clips so SCISSOR_OFF restores it.
//
// Culling: sprites, 9-slices and labels ask isCulled before adding their
// command, so what lies wholly outside the visible area, or outside the
// enclosing clip box of the same global z, costs no command (a long list
// draws only the rows its box shows). Render textures are never culled.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/renderer/DrawCommand.h"

namespace stage {

class Renderer {
 public:
  Renderer() = default;

  void beginFrame();
  void addCommand(DrawCommand command);
  // Starts a clipped part: the box (frame pixels) cut to the enclosing clip.
  void pushScissor(const Rect& frameBox, float globalZ, const void* owner);
  void popScissor(float globalZ, const void* owner);
  bool isScissorEnabled() const { return !scissorStack_.empty(); }
  // True when `localBox` drawn with `transform` (node to design space) at
  // `globalZ` can not show: wholly outside the visible area, or outside the
  // innermost clip box pushed at the same global z.
  bool isCulled(const AffineTransform& transform, const Rect& localBox, float globalZ) const;
  // Sorts the commands of the frame stably by global z and keeps them.
  void endFrame();

  // The list of the last finished frame.
  const DrawList& getDrawList() const { return *finished_; }
  std::shared_ptr<const DrawList> shareDrawList() const { return finished_; }
  size_t getCommandCount() const { return finished_->commands.size(); }

  // The commands being collected (for render textures drawing into their own list).
  DrawList* currentList() { return collecting_.get(); }
  // Redirects what nodes add into `list` until the matching endRedirect.
  void beginRedirect(std::shared_ptr<DrawList> list);
  std::shared_ptr<DrawList> endRedirect();

  // A design-space rectangle in frame pixels (the GL view's scale and the
  // visible origin applied), each value truncated toward zero.
  static Rect scissorBoxForWorldRect(const Rect& worldRect);

 private:
  std::shared_ptr<DrawList> collecting_ = std::make_shared<DrawList>();
  std::shared_ptr<const DrawList> finished_ = std::make_shared<DrawList>();
  std::vector<Rect> scissorStack_;
  std::vector<float> scissorZ_;
  std::vector<std::pair<std::shared_ptr<DrawList>, std::vector<Rect>>> redirects_;
  std::vector<std::vector<float>> redirectedZ_;
};

// Stable sort by global z of a finished list.
void sortByGlobalZ(DrawList& list);

}  // namespace stage
