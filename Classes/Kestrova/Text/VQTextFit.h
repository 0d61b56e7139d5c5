// VQTextFit: keeps a one-line label inside a width. A text that is too wide
// loses letters at its end (whole code points, never a byte cut) and ends
// with an ellipsis, so a long name never runs over its neighbours. A short
// text that must stay whole (a key's digit) can instead take a smaller font.
//
//   VQTextFit::ellipsizeToWidth(nameLabel, button->getContentSize().width - 12);
//   VQTextFit::shrinkFontToFit(button->getLabel(), key);
#pragma once

namespace stage {
class Label;
struct Size;
}

class VQTextFit {
 public:
  VQTextFit() = delete;

  // Shortens the label's text until its measured width is at most `width`;
  // a label that fits, a null label or a width of 0 or less is left as it is.
  // Returns true when the text was shortened.
  static bool ellipsizeToWidth(stage::Label* label, float width);

  // Lowers the label's system font size until its box fits in `box`, never
  // below 1 point; a label that fits, a null label or an empty box is left as
  // it is. Returns true when the font was made smaller.
  static bool shrinkFontToFit(stage::Label* label, const stage::Size& box);
};
