/*
 * Collects the draw commands of a frame and publishes them as a list sorted by global z. The order
 * is beginFrame, then commands and matched scissor pushes and pops, then endFrame. A redirect puts
 * the current list and its clip stacks aside so that commands go to another list until endRedirect
 * restores them. The clip stacks serve both to intersect nested clips and to let isCulled reject
 * boxes outside the current clip.
 */
#include "platform/engine/renderer/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Director.h"

namespace stage {

void sortByGlobalZ(DrawList& list) {
  auto& commands = list.commands;
  const bool sorted = std::is_sorted(commands.begin(), commands.end(),
                                     [](const auto& a, const auto& b) { return a.globalZ < b.globalZ; });
  if (!sorted) {
    // The sort must be stable: scissor commands and the content they enclose share a z and rely on
    // keeping their order.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const auto& a, const auto& b) { return a.globalZ < b.globalZ; });
  }
}

void Renderer::beginFrame() {
  collecting_ = std::make_shared<DrawList>();
  // Uses the last frame's command count as a guess, to avoid regrowing the list.
  if (finished_) collecting_->commands.reserve(finished_->commands.size());
  scissorStack_.clear();
  scissorZ_.clear();
  redirects_.clear();
  redirectedZ_.clear();
}

void Renderer::addCommand(DrawCommand command) { collecting_->commands.push_back(std::move(command)); }

void Renderer::pushScissor(const Rect& frameBox, float globalZ, const void* owner) {
  Rect box = frameBox;
  if (!scissorStack_.empty()) {
    const Rect& outer = scissorStack_.back();
    const float minX = std::max(box.getMinX(), outer.getMinX());
    const float minY = std::max(box.getMinY(), outer.getMinY());
    const float maxX = std::min(box.getMaxX(), outer.getMaxX());
    const float maxY = std::min(box.getMaxY(), outer.getMaxY());
    // Intersects with the enclosing clip. Outer 0..100 and box 80..150 leave 80..100, width 20; a
    // box at 120..150 would get width -20, which is raised to 0.
    box = Rect(minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY));
  }
  scissorStack_.push_back(box);
  scissorZ_.push_back(globalZ);
  DrawCommand command;
  command.kind = DrawCommand::Kind::SCISSOR_ON;
  command.globalZ = globalZ;
  command.scissorBox = box;
  command.owner = owner;
  addCommand(std::move(command));
}

// Pass the same globalZ as the matching push, or sorting may move the end of the clip away from
// the content it closes.
void Renderer::popScissor(float globalZ, const void* owner) {
  if (!scissorStack_.empty()) scissorStack_.pop_back();
  if (!scissorZ_.empty()) scissorZ_.pop_back();
  DrawCommand command;
  command.kind = DrawCommand::Kind::SCISSOR_OFF;
  command.globalZ = globalZ;
  command.owner = owner;
  if (!scissorStack_.empty()) command.scissorBox = scissorStack_.back();
  addCommand(std::move(command));
}

void Renderer::endFrame() {
  sortByGlobalZ(*collecting_);
  finished_ = collecting_;
  // A fresh list keeps later commands out of the one just published.
  collecting_ = std::make_shared<DrawList>();
  scissorStack_.clear();
  scissorZ_.clear();
}

void Renderer::beginRedirect(std::shared_ptr<DrawList> list) {
  // The two saved stacks grow and shrink together, which lets redirects nest.
  redirects_.emplace_back(collecting_, scissorStack_);
  redirectedZ_.push_back(scissorZ_);
  collecting_ = std::move(list);
  scissorStack_.clear();
  scissorZ_.clear();
}

std::shared_ptr<DrawList> Renderer::endRedirect() {
  std::shared_ptr<DrawList> done = collecting_;
  if (!redirects_.empty()) {
    collecting_ = redirects_.back().first;
    scissorStack_ = redirects_.back().second;
    redirects_.pop_back();
    scissorZ_ = redirectedZ_.back();
    redirectedZ_.pop_back();
  }
  sortByGlobalZ(*done);
  return done;
}

namespace {

// Boxes that only touch, or overlap by less than the slack (frame pixels,
// truncation included), count as apart.
constexpr float kCullSlack = 1.f;

bool apart(const Rect& a, const Rect& b) {
  return a.getMaxX() < b.getMinX() + kCullSlack || b.getMaxX() < a.getMinX() + kCullSlack ||
         a.getMaxY() < b.getMinY() + kCullSlack || b.getMaxY() < a.getMinY() + kCullSlack;
}

}  // namespace

bool Renderer::isCulled(const AffineTransform& transform, const Rect& localBox, float globalZ) const {
  // Render textures draw in their own space.
  if (!redirects_.empty()) return false;
  Director* director = Director::getInstance();
  const Size visible = director->getVisibleSize();
  if (visible.width <= 0.f || visible.height <= 0.f) return false;
  const Rect box = scissorBoxForWorldRect(transform.applyToRect(localBox));
  // A box with no area (an empty label, a zero-size sprite) is left alone.
  if (box.size.width <= 0.f && box.size.height <= 0.f) return false;
  const Rect screen = scissorBoxForWorldRect(Rect(director->getVisibleOrigin(), visible));
  // Grown by the slack so that a box on the edge is kept.
  const Rect grown(box.origin.x - kCullSlack, box.origin.y - kCullSlack, box.size.width + 2 * kCullSlack,
                   box.size.height + 2 * kCullSlack);
  // Growing the box offsets the slack inside apart: with the screen starting at 0, a box ending at
  // 0 is kept and one ending at -1 is culled.
  if (apart(grown, screen)) return true;
  // The clip is trusted only for commands at its own z, since sorting can move others outside the
  // scissor pair.
  if (!scissorStack_.empty() && scissorZ_.back() == globalZ && apart(grown, scissorStack_.back())) return true;
  return false;
}

Rect Renderer::scissorBoxForWorldRect(const Rect& worldRect) {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  const float sx = view ? view->getScaleX() : 1.f;
  const float sy = view ? view->getScaleY() : 1.f;
  const Vec2 origin = director->getVisibleOrigin();
  // Origin and size are truncated separately, so the far edge can fall short: at scale 1, x 10.6
  // with width 5.6 ends at 15 rather than 16.2.
  return Rect(std::trunc((worldRect.origin.x - origin.x) * sx),
              std::trunc((worldRect.origin.y - origin.y) * sy),
              std::trunc(worldRect.size.width * sx), std::trunc(worldRect.size.height * sy));
}

}  // namespace stage
