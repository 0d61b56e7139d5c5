/*
 * Edits a line or block of text drawn by one label, which shows the typed text, its masked form or
 * the placeholder. At most one box has the focus, held in a static pointer, and typed input is
 * taken only by that box. Input runs through changeText, which tells the delegate, to setText,
 * refreshLabel and layoutText, which places label and caret. Setters called from code take the
 * same path without changeText, so the delegate hears nothing of them.
 */
#include "platform/engine/ui/EditBox.h"

#include <algorithm>

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/label/FontMetrics.h"

namespace stage::ui {

namespace {

// Room between the box's edge and its text.
constexpr float kPadding = 8.f;
// The clip sits inside the background's border.
constexpr float kClipInset = 3.f;
// The caret's width is also taken from the room for a single line, so the caret still fits at its
// end.
constexpr float kCaretWidth = 2.f;

}  // namespace

// Null while no box is being edited. The pointer holds no reference, so the destructor has to
// clear it.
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
  textClip_ = ClippingRectangleNode::create();
  addProtectedChild(textClip_, 1);
  label_ = Label::createWithSystemFont("", fontName_, fontSize_);
  // layoutText works out the label's bottom-left corner, so the anchor must be there.
  label_->setAnchorPoint(Vec2::ZERO);
  textClip_->addChild(label_, 0);
  caret_ = LayerColor::create(Color4B::WHITE, kCaretWidth, fontSize_);
  caret_->setVisible(false);
  textClip_->addChild(caret_, 1);
  // Set only after the children exist, as onSizeChanged does nothing without a background.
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

void EditBox::onExit() {
  // A hidden field must not keep taking the keyboard.
  if (focused_ == this) endEditing(false);
  Widget::onExit();
}

void EditBox::setInputMode(InputMode mode) {
  inputMode_ = mode;
  refreshLabel();
}

// The limit counts code points, not bytes, so a character is never cut in the middle: with a limit
// of 3, "héllo" becomes "hél", which is 4 bytes. A limit of 0 or less means none.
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

// The name is not used, as the placeholder is drawn in the font of the typed text.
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
  // Setting the text again cuts it to the new limit. Raising the limit later does not bring back
  // what was cut.
  setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  refreshLabel();
}

// The placeholder stays readable in a password box. Typed text gives one bullet per code point, so
// a two-byte letter is still one bullet.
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
  // A multi-line box 200 wide gives the label 200 - 16 = 184. The minimum of 1 keeps a very narrow
  // box from reaching the 0 that stands for a single line.
  label_->setDimensions(isMultiLine() ? std::max(contentSize_.width - 2.f * kPadding, 1.f) : 0.f, 0.f);
  label_->setString(getShownText());
  layoutText();
}

// Works in the box's coordinates and converts at the end. It needs the label's text and font to be
// set already, as it measures them, so refreshLabel calls it last.
void EditBox::layoutText() {
  if (!label_ || !textClip_ || !caret_) return;
  const float width = contentSize_.width, height = contentSize_.height;
  textClip_->setContentSize(Size(std::max(width - 2.f * kClipInset, 0.f), std::max(height - 2.f * kClipInset, 0.f)));
  textClip_->setPosition(kClipInset, kClipInset);
  const float lineHeight = label_->getLineHeight();
  const Size textSize = label_->getContentSize();
  // The end of the typed text: the caret's place (in the label's space).
  float endX = 0.f;
  size_t lines = 1;
  // With no typed text the label holds the placeholder, whose width must not move the caret: it
  // stays at the start of the first line.
  if (const auto layout = label_->getTextLayout(); !text_.empty() && layout && !layout->lines.empty()) {
    endX = layout->lines.back().pen.x + layout->lines.back().width;
    lines = layout->lines.size();
  }
  Vec2 at;  // the label's bottom-left corner, box space
  Vec2 caret;
  if (isMultiLine()) {
    // Lines hang from the top; once taller than the box, the last one sits
    // at the bottom.
    const float top = height - kPadding;
    at = Vec2(kPadding, top - textSize.height);
    // In a box 100 high with lines of 20, the top is 92 and five lines put the caret at -8. That
    // is below 8, so label and caret both move up by 16.
    caret = Vec2(kPadding + endX, top - lineHeight * static_cast<float>(lines));
    if (caret.y < kPadding) {
      at.y += kPadding - caret.y;
      caret.y = kPadding;
    }
  } else {
    // One line, centred; a line too wide for the box slides left.
    const float room = width - 2.f * kPadding - kCaretWidth;
    // In a box 200 wide the room is 200 - 16 - 2 = 182. Text ending at 250 shifts by 68, which
    // puts the caret at 190 and its right edge at 192, just at the padding.
    const float shift = endX > room ? endX - room : 0.f;
    at = Vec2(kPadding - shift, (height - textSize.height) / 2.f);
    caret = Vec2(kPadding - shift + endX, (height - lineHeight) / 2.f);
  }
  // Label and caret are children of the clip, so its offset is taken off.
  label_->setPosition(at - textClip_->getPosition());
  caret_->setContentSize(Size(kCaretWidth, lineHeight));
  caret_->setColor(Color3B(fontColor_.r, fontColor_.g, fontColor_.b));
  caret_->setPosition(caret - textClip_->getPosition());
  caret_->setVisible(focused_ == this);
}

void EditBox::releaseUpEvent() {
  retain();
  Widget::releaseUpEvent();
  openKeyboard();
  release();
}

// A tap on the box being edited does nothing, so the delegate gets no second begin. Another
// focused box finishes first, and its delegate hears of the end before this one hears of the
// begin.
void EditBox::openKeyboard() {
  if (focused_ == this) return;
  if (focused_) focused_->finishEditing();
  focused_ = this;
  layoutText();
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::changeText(const std::string& text) {
  const std::string before = text_;
  setText(text);
  // Compared after setText, because the length limit can swallow the input: typing into a full box
  // reports no change.
  if (text_ != before && delegate_) delegate_->editBoxTextChanged(this, text_);
}

// In a single-line box a newline ends the editing and what follows it is dropped: "ab\ncd" adds
// "ab" and finishes. A multi-line box keeps newlines as text.
void EditBox::insertText(const std::string& typed) {
  if (focused_ != this || !isRunning() || !isVisibleInTree()) return;
  // The delegate calls below may release the box, so it is held until both are done.
  retain();
  std::string pending = typed;
  size_t newline = pending.find('\n');
  const bool ends = newline != std::string::npos && !isMultiLine();
  if (ends) pending.erase(newline);
  if (!pending.empty()) changeText(text_ + pending);
  if (ends) finishEditing();
  release();
}

void EditBox::deleteBackward() {
  if (focused_ != this || text_.empty() || !isRunning() || !isVisibleInTree()) return;
  std::u32string chars = utf8ToUtf32(text_);
  // Removes a whole code point rather than a byte. The check for empty text above is required, as
  // pop_back on an empty string is undefined.
  chars.pop_back();
  changeText(utf32ToUtf8(chars));
}

void EditBox::finishEditing() {
  if (focused_ == this) endEditing(true);
}

// Pass true when the editing was finished, by a newline or by another box taking over, and false
// when the box leaves the scene; only true sends editBoxReturn.
void EditBox::endEditing(bool returned) {
  // The focus goes before the delegate is called, so a finishEditing call from inside it does
  // nothing instead of ending the editing twice.
  focused_ = nullptr;
  if (caret_) caret_->setVisible(false);
  retain();
  if (delegate_) {
    delegate_->editBoxEditingDidEnd(this);
    if (returned) delegate_->editBoxReturn(this);
    delegate_->editBoxEditingDidEndWithAction(
        this, returned ? EditBoxDelegate::EditBoxEndAction::RETURN : EditBoxDelegate::EditBoxEndAction::UNKNOWN);
  }
  release();
}

}  // namespace stage::ui
