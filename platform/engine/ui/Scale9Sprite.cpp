/*
 * Draws one sprite frame, either whole as a single quad or cut by its cap insets into up to nine.
 * The factories that name a picture end in setSpriteFrame, which holds the frame and gives the
 * node its first size. Insets are in points with y down from the frame's top, while node space has
 * y up, so draw keeps two sets of cuts, one for the node and one for the texture. Both draw and
 * the single inset setters read the insets through getCapInsets, which fills in the default
 * thirds.
 */
#include "platform/engine/ui/Scale9Sprite.h"

#include <algorithm>

#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage::ui {

Scale9Sprite::~Scale9Sprite() { safeRelease(frame_); }

// A sprite made this way has no frame: draw returns at once until setSpriteFrame or setTexture
// supplies one, and that first picture also sets the size.
Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithFile(file));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithFile(file, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
  return create(file, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrameName(name, capInsets));
}

bool Scale9Sprite::init() {
  anchorPoint_ = Vec2::ANCHOR_MIDDLE;
  // The anchor field is written directly, so the transform has to be marked as out of date by
  // hand.
  transformDirty_ = true;
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  if (!init()) return false;
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) {
    log("Scale9Sprite: picture >%s< not found", file.c_str());
    return false;
  }
  // A rect of zero size stands for the whole texture, whatever its origin.
  const Rect whole = rect.size == Size::ZERO ? Rect(Vec2::ZERO, texture->getContentSize()) : rect;
  return setSpriteFrame(SpriteFrame::createWithTexture(texture, whole), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  return init() && setSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Scale9Sprite: frame >%s< not found", name.c_str());
    return false;
  }
  return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return false;
  // Only the first picture, or one given to a node of zero size, sets the size. A 40 x 40 frame
  // makes the node 40 x 40; once that is set to 200 x 60, later frames are stretched to 200 x 60.
  const bool first = frame_ == nullptr;
  safeAssign(frame_, frame);
  capInsets_ = capInsets;
  if (first || contentSize_ == Size::ZERO) setContentSize(frame->getOriginalSize());
  return true;
}

bool Scale9Sprite::setTexture(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return false;
  // Passes the present insets on, since the default argument of setSpriteFrame would reset them to
  // the thirds.
  return setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())),
                        capInsets_);
}

Texture2D* Scale9Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size::ZERO; }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }

Rect Scale9Sprite::getCapInsets() const {
  // Only a rectangle that is zero in both origin and size counts as unset. The thirds are worked
  // out on each call and not stored, so they follow a change of frame: 90 x 60 gives (30, 20, 30,
  // 20).
  if (capInsets_.size != Size::ZERO || capInsets_.origin != Vec2::ZERO || !frame_) return capInsets_;
  const Size size = frame_->getRect().size;
  return Rect(size.width / 3.f, size.height / 3.f, size.width / 3.f, size.height / 3.f);
}

float Scale9Sprite::getInsetRight() const {
  const Rect insets = getCapInsets();
  return frame_ ? frame_->getRect().size.width - insets.getMaxX() : 0.f;
}

float Scale9Sprite::getInsetBottom() const {
  const Rect insets = getCapInsets();
  return frame_ ? frame_->getRect().size.height - insets.getMaxY() : 0.f;
}

void Scale9Sprite::setInsetLeft(float value) {
  const Rect insets = getCapInsets();
  // The width takes up the change so that the right cut stays where it is: (30, 20, 30, 20) with a
  // left inset of 10 becomes (10, 20, 50, 20). Default thirds become stored insets here.
  capInsets_ = Rect(value, insets.origin.y, insets.getMaxX() - value, insets.size.height);
}

void Scale9Sprite::setInsetTop(float value) {
  const Rect insets = getCapInsets();
  capInsets_ = Rect(insets.origin.x, value, insets.size.width, insets.getMaxY() - value);
}

void Scale9Sprite::setInsetRight(float value) {
  const Rect insets = getCapInsets();
  const float width = frame_ ? frame_->getRect().size.width : 0.f;
  capInsets_ = Rect(insets.origin.x, insets.origin.y, width - value - insets.origin.x, insets.size.height);
}

void Scale9Sprite::setInsetBottom(float value) {
  const Rect insets = getCapInsets();
  const float height = frame_ ? frame_->getRect().size.height : 0.f;
  capInsets_ = Rect(insets.origin.x, insets.origin.y, insets.size.width, height - value - insets.origin.y);
}

void Scale9Sprite::addPiece(Renderer* renderer, const AffineTransform& transform, const Rect& quad,
                            const Rect& pixels) const {
  // Drops pieces that have shrunk to nothing. The caller must have checked frame_, which is used
  // below without a test.
  if (quad.size.width <= 0.f || quad.size.height <= 0.f) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::QUAD;
  prepareCommand(command, transform);
  command.quad = quad;
  command.texture = frame_->getTexture();
  command.textureRect = pixels;
  command.textureRotated = frame_->isRotated();
  command.flipX = flippedX_;
  command.flipY = flippedY_;
  renderer->addCommand(std::move(command));
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  if (!frame_) return;
  if (renderer->isCulled(transform, Rect(Vec2::ZERO, contentSize_), globalZOrder_)) return;
  const float f = Director::getInstance()->getContentScaleFactor();
  const Rect frameRect = frame_->getRect();  // points, in the texture, unrotated size
  const Rect storedPixels = [&] {
    Rect r = frame_->getRectInPixels();
    // A rotated frame lies on its side in the texture, so a 40 x 20 picture covers 20 x 40 pixels
    // there.
    if (frame_->isRotated()) r.size = Size(r.size.height, r.size.width);
    return r;
  }();
  // Rotated frames and flips are drawn whole (no sheet of ours slices them).
  if (!scale9Enabled_ || frame_->isRotated() || flippedX_ || flippedY_) {
    addPiece(renderer, transform, Rect(Vec2::ZERO, contentSize_), storedPixels);
    return;
  }
  const Rect insets = getCapInsets();
  // Insets that reach outside the frame are cut back to it, so no piece reads a neighbour's pixels
  // in a shared texture.
  const float left = std::clamp(insets.origin.x, 0.f, frameRect.size.width);
  const float top = std::clamp(insets.origin.y, 0.f, frameRect.size.height);
  const float right = std::clamp(frameRect.size.width - insets.getMaxX(), 0.f, frameRect.size.width);
  const float bottom = std::clamp(frameRect.size.height - insets.getMaxY(), 0.f, frameRect.size.height);
  // Columns and rows in node space; corners shrink together when the size is
  // smaller than the two insets.
  const float sx = std::min(1.f, left + right > 0.f ? contentSize_.width / (left + right) : 1.f);
  const float sy = std::min(1.f, top + bottom > 0.f ? contentSize_.height / (top + bottom) : 1.f);
  // With insets of 30 and 30, a width of 200 gives 0, 30, 170, 200. A width of 40 gives sx = 2/3
  // and about 0, 20, 20, 40, which leaves the middle column nothing to fill.
  const float xs[4] = {0.f, left * sx, contentSize_.width - right * sx, contentSize_.width};
  const float ys[4] = {contentSize_.height, contentSize_.height - top * sy, bottom * sy, 0.f};  // top down
  // The same cuts in texture pixels (y down from the frame's top).
  const float px[4] = {0.f, left * f, (frameRect.size.width - right) * f, frameRect.size.width * f};
  // The unshrunk insets are used here: a small node squeezes whole corners and does not crop them.
  const float py[4] = {0.f, top * f, (frameRect.size.height - bottom) * f, frameRect.size.height * f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Row 0 is the top one, so ys[row + 1] is the lower edge and gives the quad its bottom-left
      // origin.
      const Rect quad(xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]);
      const Rect pixels(storedPixels.origin.x + px[col], storedPixels.origin.y + py[row],
                        px[col + 1] - px[col], py[row + 1] - py[row]);
      // An inset of 0 leaves a column or row without pixels, and overlapping insets make its size
      // negative; neither is drawn.
      if (pixels.size.width <= 0.f || pixels.size.height <= 0.f) continue;
      addPiece(renderer, transform, quad, pixels);
    }
  }
}

}  // namespace stage::ui
