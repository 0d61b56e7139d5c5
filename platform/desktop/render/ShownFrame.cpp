/*
 * Compares a new draw list with the one last shown and works out which pixels need painting again.
 * remember() stores the list, its boxes and the content versions its rendered textures had at that
 * moment; differs() and damage() compare against those. Versions are stored apart because a
 * rendered texture can change its content while the commands drawing it stay equal.
 */
#include "platform/desktop/render/ShownFrame.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>
#include <unordered_map>

namespace desktop {

namespace {

using stage::DrawCommand;

// Exact comparison on purpose: a tiny movement can still change pixels.
bool sameTransform(const stage::AffineTransform& a, const stage::AffineTransform& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameLabel(const std::shared_ptr<const stage::TextLayout>& a, const std::shared_ptr<const stage::TextLayout>& b) {
  // Shared layouts, and two null ones, match without a look at their lines.
  if (a == b) return true;
  if (!a || !b || a->fontFile != b->fontFile || a->fontSize != b->fontSize || a->lines.size() != b->lines.size()) {
    return false;
  }
  for (size_t i = 0; i < a->lines.size(); ++i) {
    const auto& x = a->lines[i];
    const auto& y = b->lines[i];
    if (x.text != y.text || x.pen != y.pen || x.width != y.width) return false;
  }
  return true;
}

bool samePrimitives(const std::shared_ptr<const std::vector<stage::Primitive>>& a,
                    const std::shared_ptr<const std::vector<stage::Primitive>>& b) {
  if (a == b) return true;
  if (!a || !b || a->size() != b->size()) return false;
  for (size_t i = 0; i < a->size(); ++i) {
    const stage::Primitive& x = (*a)[i];
    const stage::Primitive& y = (*b)[i];
    if (x.kind != y.kind || x.points != y.points || x.fillColor != y.fillColor || x.borderColor != y.borderColor ||
        x.borderWidth != y.borderWidth || x.radius != y.radius) {
      return false;
    }
  }
  return true;
}

// Compares the common fields first, then only those the kind uses. Textures and programs match by
// identity, not content. Rendered content versions are not looked at here, so callers must check
// them as well. A field added to DrawCommand that affects pixels has to be compared here, or its
// changes will not be painted.
bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.globalZ != b.globalZ || !sameTransform(a.transform, b.transform) || a.color != b.color ||
      a.blend != b.blend) {
    return false;
  }
  switch (a.kind) {
    case DrawCommand::Kind::QUAD:
      return a.quad.equals(b.quad) && a.texture.get() == b.texture.get() && a.textureRect.equals(b.textureRect) &&
             a.textureRotated == b.textureRotated && a.flipX == b.flipX && a.flipY == b.flipY &&
             a.program.get() == b.program.get();
    case DrawCommand::Kind::LABEL: return sameLabel(a.label, b.label);
    case DrawCommand::Kind::PRIMITIVES: return samePrimitives(a.primitives, b.primitives);
    // Never equal, so a custom command finds no twin and damage() repaints the whole frame.
    case DrawCommand::Kind::CUSTOM: return false;
    case DrawCommand::Kind::SCISSOR_ON:
    case DrawCommand::Kind::SCISSOR_OFF: return a.scissorBox.equals(b.scissorBox);
  }
  return false;
}

uint64_t versionOf(const DrawCommand& command) {
  return command.texture && command.texture->isRendered() ? command.texture->getContentVersion() : 0;
}

// A key for finding a command's likely twin; sameCommand decides.
uint64_t lookKey(const DrawCommand& c) {
  // The key should use only fields that sameCommand() compares; any other would give equal
  // commands different keys and hide the twin. A missed twin costs extra painting, while a shared
  // key costs one more comparison.
  uint64_t key = static_cast<uint64_t>(c.kind) * 0x9e3779b97f4a7c15ull;
  auto mix = [&key](uint64_t v) { key = (key ^ v) * 0x100000001b3ull; };
  mix(std::bit_cast<uint32_t>(c.transform.tx));
  mix(std::bit_cast<uint32_t>(c.transform.ty));
  mix(std::bit_cast<uint32_t>(c.transform.a));
  mix(std::bit_cast<uint32_t>(c.transform.b));
  mix(std::bit_cast<uint32_t>(c.quad.size.width));
  mix(std::bit_cast<uint32_t>(c.quad.origin.x));
  mix(static_cast<uint64_t>(c.color.r) | static_cast<uint64_t>(c.color.a) << 8);
  mix(reinterpret_cast<uintptr_t>(c.texture.get()));
  if (c.label && !c.label->lines.empty()) mix(std::hash<std::string>()(c.label->lines.front().text));
  return key;
}

bool isScissor(const DrawCommand& command) {
  return command.kind == DrawCommand::Kind::SCISSOR_ON || command.kind == DrawCommand::Kind::SCISSOR_OFF;
}

std::vector<uint64_t> renderedVersions(const stage::DrawList& list) {
  std::vector<uint64_t> versions;
  for (const DrawCommand& command : list.commands) {
    if (command.texture && command.texture->isRendered()) versions.push_back(command.texture->getContentVersion());
  }
  return versions;
}

}  // namespace

bool ShownFrame::differs(const stage::DrawList& list) const {
  if (!shown_ || shown_->commands.size() != list.commands.size()) return true;
  // For the very list remembered, comparing its commands with themselves would tell nothing, so
  // just the versions are checked.
  if (shown_.get() == &list) return renderedVersions(list) != versions_;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    if (!sameCommand(shown_->commands[i], list.commands[i])) return true;
  }
  // The commands matched one by one by now, so both version lists name the same textures in the
  // same order.
  return renderedVersions(list) != versions_;
}

// Walks the new list once and pairs each command with the earliest equal shown command at or after
// `next`. With A B C shown and A C D new, A and C are kept, and the boxes of B and D are damaged.
// With A B shown and B A new, B is kept and A counts as both gone and new, which repaints where
// their order matters.
DamageRegion ShownFrame::damage(const stage::DrawList& list, const std::vector<CommandBox>& boxes,
                               const PixelBox& frame) const {
  DamageRegion region(frame);
  const auto& now = list.commands;
  // Without one box per command on both sides the change can not be placed, so everything is
  // painted.
  if (!shown_ || boxes.size() != now.size() || boxes_.size() != shown_->commands.size()) {
    region.setWhole();
    return region;
  }
  const auto& before = shown_->commands;
  // The commands shown, by key, each key's places in list order.
  std::unordered_map<uint64_t, std::vector<size_t>> places;
  places.reserve(before.size());
  for (size_t k = 0; k < before.size(); ++k) places[lookKey(before[k])].push_back(k);
  // The shown commands kept are matched in order (a common subsequence of
  // both lists): a pixel that only kept commands touch gets the same paints
  // in the same order, so it stays as it is. Every other command's box is
  // painted again.
  size_t next = 0;  // the first shown command not yet passed
  auto gone = [&](size_t k) {
    // A scissor change alters how the commands after it are clipped, and its own box is empty, so
    // no smaller region would cover it.
    if (isScissor(before[k]) || before[k].kind == DrawCommand::Kind::CUSTOM) region.setWhole();
    region.add(boxes_[k].box);
  };
  for (size_t i = 0; i < now.size() && !region.whole(); ++i) {
    const DrawCommand& command = now[i];
    std::optional<size_t> twin;
    if (command.kind != DrawCommand::Kind::CUSTOM) {
      if (const auto found = places.find(lookKey(command)); found != places.end()) {
        const auto& at = found->second;
        // Places are in ascending order, so the search can start at `next`. Passing over earlier
        // ones keeps the matches in order and stops two equal commands from sharing one twin.
        for (auto k = std::lower_bound(at.begin(), at.end(), next); k != at.end(); ++k) {
          if (sameCommand(before[*k], command) && commandVersions_[*k] == versionOf(command)) {
            twin = *k;
            break;
          }
        }
      }
    }
    if (!twin) {
      if (isScissor(command) || command.kind == DrawCommand::Kind::CUSTOM) region.setWhole();
      region.add(boxes[i].box);
      continue;
    }
    // Shown commands skipped on the way to the twin have no counterpart left in the new list's
    // order, so their old boxes must be repainted.
    for (size_t k = next; k < *twin; ++k) gone(k);
    next = *twin + 1;
  }
  // Whatever remains of the shown list after the last twin is gone as well.
  for (size_t k = next; k < before.size() && !region.whole(); ++k) gone(k);
  region.settle(boxes);
  return region;
}

void ShownFrame::remember(std::shared_ptr<const stage::DrawList> list, std::vector<CommandBox> boxes) {
  // Versions are read now, while they describe what was drawn; reading them at the next comparison
  // would hide any change made since.
  versions_ = list ? renderedVersions(*list) : std::vector<uint64_t>{};
  commandVersions_.clear();
  if (list) {
    for (const DrawCommand& command : list->commands) commandVersions_.push_back(versionOf(command));
  }
  boxes_ = std::move(boxes);
  // Moved last, since the lines above still read the list.
  shown_ = std::move(list);
}

void ShownFrame::forget() {
  shown_.reset();
  versions_.clear();
  boxes_.clear();
  commandVersions_.clear();
}

}  // namespace desktop
