// VQKeyboard: the text entry of the user, settings, exception and word-list
// editors: an engine edit box on a translucent white panel. Every change is
// cleaned by the owner (cleanedChar) and then reported (keyBoardDidWrite);
// the box keeps showing what was typed, while getTexte() and the report
// carry the cleaned text. Without a delegate a change is ignored.
//
//   VQKeyboard* name = VQKeyboard::create(size, user, "Name", 30);
//   name->delegate = this;
//
// A maximum length of 260 or more makes a multi-line entry (the word-list
// editor's 1000); below that it is single-line.
#pragma once

#include <string>

#include "Kestrova/Widgets/VQKeyboardProtocol.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/ui/EditBox.h"

class VQKeyboard : public stage::Node, public stage::ui::EditBoxDelegate {
 public:
  static constexpr int kMultiLineLength = 260;
  static constexpr const char* kBackground = "vqui/vq-cuikit-square9.png";

  // Null when the node or its edit box can not be made.
  static VQKeyboard* create(const stage::Size& size, const std::string& text, const std::string& placeholder,
                            int maximumLength);
  bool initKeyboard(const stage::Size& size, const std::string& text, const std::string& placeholder,
                    int maximumLength);

  const std::string& getTexte() const { return text_; }
  // A change typed in the box: cleaned by the delegate, stored, reported.
  void updateTexte(const std::string& typed);
  stage::ui::EditBox* getEditBox() const { return editBox_; }
  bool isMultiLine() const { return maximumLength_ >= kMultiLineLength; }

  void editBoxEditingDidBegin(stage::ui::EditBox*) override {}
  void editBoxEditingDidEnd(stage::ui::EditBox*) override {}
  void editBoxTextChanged(stage::ui::EditBox*, const std::string& text) override { updateTexte(text); }
  void editBoxReturn(stage::ui::EditBox*) override {}

  VQKeyboardProtocol* delegate = nullptr;

 protected:
  VQKeyboard() = default;
  ~VQKeyboard() override;

 private:
  int maximumLength_ = 0;
  std::string text_;
  std::string placeholder_;
  stage::ui::EditBox* editBox_ = nullptr;
  stage::Size size_;
};
