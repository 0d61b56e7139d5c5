// VQKeyboardProtocol: the owner of a VQKeyboard cleans every change of the
// entry and hears the cleaned text.
#pragma once

#include <string>

class VQKeyboard;

class VQKeyboardProtocol {
 public:
  virtual ~VQKeyboardProtocol() = default;
  // Called with the cleaned text after every change.
  virtual void keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) = 0;
  // Never called; owners return true.
  virtual bool validateChar(VQKeyboard* keyboard, const std::string& text) = 0;
  // Called with the typed text on every change; returns the text to keep.
  virtual std::string cleanedChar(VQKeyboard* keyboard, const std::string& text) = 0;
};
