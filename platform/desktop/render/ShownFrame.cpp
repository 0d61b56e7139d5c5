#include "platform/desktop/render/ShownFrame.h"

namespace desktop {

namespace {

using stage::DrawCommand;

bool sameTransform(const stage::AffineTransform& a, const stage::AffineTransform& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameLabel(const std::shared_ptr<const stage::TextLayout>& a, const std::shared_ptr<const stage::TextLayout>& b) {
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
    case DrawCommand::Kind::CUSTOM: return false;
    case DrawCommand::Kind::SCISSOR_ON:
    case DrawCommand::Kind::SCISSOR_OFF: return a.scissorBox.equals(b.scissorBox);
  }
  return false;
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
  if (shown_.get() == &list) return renderedVersions(list) != versions_;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    if (!sameCommand(shown_->commands[i], list.commands[i])) return true;
  }
  return renderedVersions(list) != versions_;
}

void ShownFrame::remember(std::shared_ptr<const stage::DrawList> list) {
  versions_ = list ? renderedVersions(*list) : std::vector<uint64_t>{};
  shown_ = std::move(list);
}

void ShownFrame::forget() {
  shown_.reset();
  versions_.clear();
}

}  // namespace desktop
