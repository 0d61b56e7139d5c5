#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/events/Touch.h"

namespace stage::ui {

namespace {
bool load(Scale9Sprite* renderer, const std::string& file, TextureResType type) {
  if (file.empty()) return false;
  if (type == TextureResType::PLIST) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
    return frame && renderer->setSpriteFrame(frame);
  }
  if (!renderer->setTexture(file)) return false;
  renderer->setContentSize(renderer->getOriginalSize());
  return true;
}
}  // namespace

Slider* Slider::create() {
  auto* slider = new Slider();
  return finishCreate(slider, slider->init());
}

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
  Slider* slider = create();
  if (slider) {
    slider->loadBarTexture(bar, type);
    slider->loadSlidBallTextureNormal(ball, type);
  }
  return slider;
}

bool Slider::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void Slider::initRenderer() {
  bar_ = Scale9Sprite::create();
  progress_ = Scale9Sprite::create();
  progress_->setAnchorPoint(Vec2(0.f, 0.5f));
  ball_ = Node::create();
  ballNormal_ = Scale9Sprite::create();
  ballPressed_ = Scale9Sprite::create();
  ballDisabled_ = Scale9Sprite::create();
  for (Scale9Sprite* s : {bar_, progress_, ballNormal_, ballPressed_, ballDisabled_}) s->setScale9Enabled(false);
  ball_->addChild(ballNormal_);
  ball_->addChild(ballPressed_);
  ball_->addChild(ballDisabled_);
  ballPressed_->setVisible(false);
  ballDisabled_->setVisible(false);
  addProtectedChild(bar_, -3);
  addProtectedChild(progress_, -2);
  addProtectedChild(ball_, 1);
}

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
  barFile_ = file;
  load(bar_, file, type);
  Node::setContentSize(getVirtualRendererSize());
  layout();
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType type) {
  progressFile_ = file;
  load(progress_, file, type);
  layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type) {
  loadSlidBallTextureNormal(normal, type);
  loadSlidBallTexturePressed(pressed, type);
  loadSlidBallTextureDisabled(disabled, type);
}

void Slider::loadSlidBallTextureNormal(const std::string& file, TextureResType type) {
  ballFiles_[0] = file;
  load(ballNormal_, file, type);
}

void Slider::loadSlidBallTexturePressed(const std::string& file, TextureResType type) {
  ballFiles_[1] = file;
  ballPressedLoaded_ = load(ballPressed_, file, type);
}

void Slider::loadSlidBallTextureDisabled(const std::string& file, TextureResType type) {
  ballFiles_[2] = file;
  ballDisabledLoaded_ = load(ballDisabled_, file, type);
}

Size Slider::getVirtualRendererSize() const { return bar_ ? bar_->getOriginalSize() : Size::ZERO; }

void Slider::onSizeChanged() { layout(); }

void Slider::layout() {
  if (!bar_) return;
  const Size size = contentSize_;
  bar_->setPosition(size.width / 2.f, size.height / 2.f);
  const Size original = bar_->getOriginalSize();
  if (original.width > 0.f && original.height > 0.f) {
    bar_->setScale(size.width / original.width, size.height / original.height);
  }
  const float fraction = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0.f;
  progress_->setPosition(0.f, size.height / 2.f);
  const Size progressOriginal = progress_->getOriginalSize();
  if (progressOriginal.width > 0.f && progressOriginal.height > 0.f) {
    progress_->setScale(size.width * fraction / progressOriginal.width, size.height / progressOriginal.height);
  }
  ball_->setPosition(size.width * fraction, size.height / 2.f);
}

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, maxPercent_);
  layout();
}

void Slider::setMaxPercent(int maxPercent) {
  maxPercent_ = std::max(1, maxPercent);
  setPercent(percent_);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
  // The bar, and the ball where it overhangs the bar.
  const Vec2 local = convertToNodeSpace(worldPoint);
  Rect box(Vec2::ZERO, contentSize_);
  const Size ball = ballNormal_->getContentSize();
  box = box.unionWithRect(Rect(ball_->getPositionX() - ball.width / 2.f, ball_->getPositionY() - ball.height / 2.f,
                               ball.width, ball.height));
  return box.containsPoint(local);
}

int Slider::percentAt(const Vec2& worldPoint) const {
  if (contentSize_.width <= 0.f) return 0;
  const float x = convertToNodeSpace(worldPoint).x;
  return static_cast<int>(std::lround(std::clamp(x / contentSize_.width, 0.f, 1.f) * static_cast<float>(maxPercent_)));
}

void Slider::fire(EventType type) {
  if (callback_) {
    Callback callback = callback_;
    callback(this, type);
  }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  retain();
  setPercent(percentAt(touch->getLocation()));
  fire(EventType::ON_PERCENTAGE_CHANGED);
  fire(EventType::ON_SLIDEBALL_DOWN);
  release();
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  retain();
  Widget::onTouchMoved(touch, event);
  setPercent(percentAt(touch->getLocation()));
  fire(EventType::ON_PERCENTAGE_CHANGED);
  release();
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  retain();
  Widget::onTouchEnded(touch, event);
  fire(EventType::ON_SLIDEBALL_UP);
  release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
  retain();
  Widget::onTouchCancelled(touch, event);
  fire(EventType::ON_SLIDEBALL_CANCEL);
  release();
}

void Slider::onPressStateChangedToNormal() {
  if (!ballNormal_) return;
  ballNormal_->setVisible(true);
  ballPressed_->setVisible(false);
  ballDisabled_->setVisible(false);
}

void Slider::onPressStateChangedToPressed() {
  if (!ballNormal_) return;
  ballNormal_->setVisible(!ballPressedLoaded_);
  ballPressed_->setVisible(ballPressedLoaded_);
  ballDisabled_->setVisible(false);
}

void Slider::onPressStateChangedToDisabled() {
  if (!ballNormal_) return;
  ballNormal_->setVisible(!ballDisabledLoaded_);
  ballPressed_->setVisible(false);
  ballDisabled_->setVisible(ballDisabledLoaded_);
}

void Slider::copySpecialProperties(Widget* model) {
  auto* slider = dynamic_cast<Slider*>(model);
  if (!slider) return;
  loadBarTexture(slider->barFile_);
  loadProgressBarTexture(slider->progressFile_);
  loadSlidBallTextures(slider->ballFiles_[0], slider->ballFiles_[1], slider->ballFiles_[2]);
  setMaxPercent(slider->maxPercent_);
  setPercent(slider->percent_);
  callback_ = slider->callback_;
}

}  // namespace stage::ui
