// VQTextFit: keeps a one-line label inside a width. A text that is too wide
// loses letters at its end (whole code points, never a byte cut) and ends
// with an ellipsis, so a long name never runs over its neighbours.
//
//   VQTextFit::ellipsizeToWidth(nameLabel, button->getContentSize().width - 12);
#pragma once

namespace stage {
class Label;
}

class VQTextFit {
 public:
  VQTextFit() = delete;

  // Shortens the label's text until its measured width is at most `width`;
  // a label that fits, a null label or a width of 0 or less is left as it is.
  // Returns true when the text was shortened.
  static bool ellipsizeToWidth(stage::Label* label, float width);
};
