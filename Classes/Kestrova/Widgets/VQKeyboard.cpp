/*
 * Wraps an engine edit box and passes its changes through the owner. initKeyboard stores the
 * settings, then builds the panel and the box; afterwards each text change reaches updateTexte,
 * which keeps the delegate's cleaned version.
 */
#include "Kestrova/Widgets/VQKeyboard.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"

VQKeyboard* VQKeyboard::create(const stage::Size& size, const std::string& text, const std::string& placeholder,
                               int maximumLength) {
  auto* keyboard = new VQKeyboard();
  return stage::finishCreate(keyboard, keyboard->initKeyboard(size, text, placeholder, maximumLength));
}

VQKeyboard::~VQKeyboard() {
  // The box may outlive this node for a frame (it is a child): it must not
  // call back into it.
  if (editBox_) editBox_->setDelegate(nullptr);
}

bool VQKeyboard::initKeyboard(const stage::Size& size, const std::string& text, const std::string& placeholder,
                              int maximumLength) {
  if (!Node::init()) return false;
  size_ = size;
  // The initial text is kept as given; cleaning starts with the first change.
  text_ = text;
  placeholder_ = placeholder;
  maximumLength_ = maximumLength;

  if (VQLayerColor* panel = VQLayerColor::create(stage::Color4B(255, 255, 255, 155), size.width, size.height)) {
    panel->setPosition(0.f, 0.f);
    addChild(panel, 2);
  }
  stage::ui::EditBox* box = stage::ui::EditBox::create(size, kBackground);
  if (!box) return false;
  box->setFontSize(20.f);
  box->setFontColor(stage::Color3B(0, 0, 0));
  box->setMaxLength(maximumLength);
  // The cast drops the fraction: a font size of 22 gives 17.6, hence 17.
  box->setPlaceholderFontSize(static_cast<float>(static_cast<int>(0.8f * VQDevice::getInstance()->getFontSize())));
  box->setPlaceHolder(placeholder);
  box->setText(text);
  // isMultiLine reads maximumLength_, which must be stored before this point.
  box->setInputMode(isMultiLine() ? stage::ui::EditBox::InputMode::ANY : stage::ui::EditBox::InputMode::SINGLE_LINE);
  box->setInputFlag(stage::ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
  // Attached after setText, so filling in the initial text is not reported as a change.
  box->setDelegate(this);
  box->setPosition(size.width / 2.f + 20.f, size.height / 2.f);
  addChild(box, 20);
  editBox_ = box;
  return true;
}

void VQKeyboard::updateTexte(const std::string& typed) {
  if (!delegate) return;
  retain();  // the owner may drop the editor while it is told
  // Stored before the report, so getTexte already returns the cleaned text when the delegate asks
  // for it.
  text_ = delegate->cleanedChar(this, typed);
  delegate->keyBoardDidWrite(this, text_);
  release();
}
