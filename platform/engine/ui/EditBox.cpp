#include "platform/engine/ui/EditBox.h"

#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/label/FontMetrics.h"

namespace stage::ui {

EditBox* EditBox::focused_ = nullptr;

EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite*, Scale9Sprite*) {
  auto* box = new EditBox();
  return finishCreate(box, box->initWithSizeAndBackgroundSprite(size, normal));
}

EditBox* EditBox::create(const Size& size, const std::string& normalFile, TextureResType type) {
  Scale9Sprite* background = nullptr;
  if (!normalFile.empty()) {
    background = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(normalFile)
                                               : Scale9Sprite::create(normalFile);
  }
  auto* box = new EditBox();
  return finishCreate(box, box->initWithSizeAndBackgroundSprite(size, background));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal) {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  background_ = normal ? normal : Scale9Sprite::create();
  background_->setScale9Enabled(true);
  addProtectedChild(background_, -1);
  label_ = Label::createWithSystemFont("", fontName_, fontSize_);
  label_->setAnchorPoint(Vec2(0.f, 0.5f));
  addProtectedChild(label_, 1);
  setContentSize(size);
  setTouchEnabled(true);
  refreshLabel();
  return true;
}

EditBox::~EditBox() {
  if (focused_ == this) focused_ = nullptr;
}

void EditBox::onSizeChanged() {
  if (!background_) return;
  background_->setContentSize(contentSize_);
  background_->setPosition(contentSize_.width / 2.f, contentSize_.height / 2.f);
  refreshLabel();
}

void EditBox::setText(const std::string& text) {
  text_ = text;
  if (maxLength_ > 0) {
    std::u32string chars = utf8ToUtf32(text_);
    if (chars.size() > static_cast<size_t>(maxLength_)) {
      chars.resize(static_cast<size_t>(maxLength_));
      text_ = utf32ToUtf8(chars);
    }
  }
  refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refreshLabel();
}

void EditBox::setFont(const std::string& name, float size) {
  fontName_ = name;
  fontSize_ = size;
  refreshLabel();
}

void EditBox::setFontName(const std::string& name) { setFont(name, fontSize_); }
void EditBox::setFontSize(float size) { setFont(fontName_, size); }

void EditBox::setFontColor(const Color4B& color) {
  fontColor_ = color;
  refreshLabel();
}

void EditBox::setPlaceholderFont(const std::string&, float size) { setPlaceholderFontSize(size); }

void EditBox::setPlaceholderFontSize(float size) {
  placeholderFontSize_ = size;
  refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
  placeholderColor_ = color;
  refreshLabel();
}

void EditBox::setMaxLength(int length) {
  maxLength_ = length;
  setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  refreshLabel();
}

std::string EditBox::getShownText() const {
  if (text_.empty()) return placeholder_;
  if (inputFlag_ == InputFlag::PASSWORD) {
    std::string bullets;
    for (size_t i = 0; i < utf8ToUtf32(text_).size(); ++i) bullets += "\xE2\x80\xA2";
    return bullets;
  }
  return text_;
}

void EditBox::refreshLabel() {
  if (!label_) return;
  const bool placeholder = text_.empty();
  label_->setSystemFontName(fontName_);
  label_->setSystemFontSize(placeholder ? placeholderFontSize_ : fontSize_);
  label_->setTextColor(placeholder ? placeholderColor_ : fontColor_);
  label_->setString(getShownText());
  label_->setPosition(8.f, contentSize_.height / 2.f);
}

void EditBox::releaseUpEvent() {
  retain();
  Widget::releaseUpEvent();
  openKeyboard();
  release();
}

void EditBox::openKeyboard() {
  if (focused_ == this) return;
  if (focused_) focused_->finishEditing();
  focused_ = this;
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::changeText(const std::string& text) {
  const std::string before = text_;
  setText(text);
  if (text_ != before && delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& typed) {
  if (focused_ != this) return;
  retain();
  std::string pending = typed;
  const bool multiLine = inputMode_ == InputMode::ANY;
  size_t newline = pending.find('\n');
  const bool ends = newline != std::string::npos && !multiLine;
  if (ends) pending.erase(newline);
  if (!pending.empty()) changeText(text_ + pending);
  if (ends) finishEditing();
  release();
}

void EditBox::deleteBackward() {
  if (focused_ != this || text_.empty()) return;
  std::u32string chars = utf8ToUtf32(text_);
  chars.pop_back();
  changeText(utf32ToUtf8(chars));
}

void EditBox::finishEditing() {
  if (focused_ != this) return;
  focused_ = nullptr;
  retain();
  if (delegate_) {
    delegate_->editBoxEditingDidEnd(this);
    delegate_->editBoxReturn(this);
    delegate_->editBoxEditingDidEndWithAction(this, EditBoxDelegate::EditBoxEndAction::RETURN);
  }
  release();
}

}  // namespace stage::ui
