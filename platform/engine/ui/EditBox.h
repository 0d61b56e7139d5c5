// EditBox is a one-line (or multi-line) text entry on a 9-slice background.
//
// A tap on it opens it for typing (the focused edit box: there is at most
// one) and tells the delegate editing began. Typed text (from the desktop
// keyboard or the test harness) is added to the text, cut to the maximum
// length in characters when one is set, and the delegate hears the new text
// after every change. A new line in single-line mode, or finishEditing(),
// closes the entry: the delegate hears editing ended, then return. Setting
// the text in code tells the delegate nothing. The placeholder shows while
// the text is empty; the password flag shows bullets.
//
// On screen the text is clipped to the box. A single-line entry slides its
// text left once it is wider than the box, so the end (where the caret is)
// stays in view; a multi-line entry (input mode ANY) wraps at the box's
// width, takes a new line as a line break, and moves its text up once the
// lines are taller than the box. While the entry has the focus a caret
// stands after the last character.
//
// Typing reaches only an entry that is shown: one that is hidden (itself or
// an ancestor) ignores it, and one that leaves the running scene loses the
// focus (the delegate hears editing ended, not return).
#pragma once

#include <string>

#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {

class EditBox;

class EditBoxDelegate {
 public:
  enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox* editBox) = 0;
  virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
};

class EditBox : public Widget {
 public:
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS
  };
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

  static EditBox* create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr,
                         Scale9Sprite* disabled = nullptr);
  static EditBox* create(const Size& size, const std::string& normalFile,
                         TextureResType type = TextureResType::LOCAL);
  bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFont(const std::string& name, float size);
  void setFontName(const std::string& name);
  void setFontSize(float size);
  void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
  void setFontColor(const Color4B& color);
  void setPlaceholderFont(const std::string& name, float size);
  void setPlaceholderFontSize(float size);
  void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
  void setPlaceholderFontColor(const Color4B& color);
  // 0 or less: no limit.
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength_; }
  void setInputMode(InputMode mode);
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag);
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  // Focus and typing.
  void openKeyboard();
  void closeKeyboard() { finishEditing(); }
  bool isEditing() const { return focused_ == this; }
  static EditBox* getFocused() { return focused_; }
  void insertText(const std::string& typed);
  void deleteBackward();
  void finishEditing();

  // What the entry shows now (the text, bullets, or the placeholder).
  std::string getShownText() const;
  Label* getTextLabel() const { return label_; }
  // The caret (a thin bar in the font colour, shown while editing).
  Node* getCaret() const { return caret_; }
  bool isMultiLine() const { return inputMode_ == InputMode::ANY; }

 protected:
  EditBox() = default;
  ~EditBox() override;
  void releaseUpEvent() override;
  void onSizeChanged() override;
  void onExit() override;

 private:
  void changeText(const std::string& text);
  void refreshLabel();
  // Places the text and the caret inside the clip so the caret shows.
  void layoutText();
  // Drops the focus, telling the delegate how editing ended.
  void endEditing(bool returned);

  Scale9Sprite* background_ = nullptr;
  Label* label_ = nullptr;
  Node* textClip_ = nullptr;  // holds the label and the caret
  Node* caret_ = nullptr;
  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  float fontSize_ = 20.f;
  float placeholderFontSize_ = 20.f;
  Color4B fontColor_ = Color4B::WHITE;
  Color4B placeholderColor_ = Color4B(170, 170, 170, 255);
  int maxLength_ = -1;
  InputMode inputMode_ = InputMode::SINGLE_LINE;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  EditBoxDelegate* delegate_ = nullptr;
  static EditBox* focused_;
};

}  // namespace stage::ui
