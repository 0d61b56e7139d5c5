/*
 * Stores both picture names before the button is built from the off one, then swaps the drawn
 * picture only when the state really changes.
 */
#include "Kestrova/Widgets/VQTwoStateButton.h"

VQTwoStateButton* VQTwoStateButton::create(const std::string& offPicture, const std::string& onPicture) {
  auto* button = new VQTwoStateButton();
  button->offPicture_ = offPicture;
  button->onPicture_ = onPicture;
  return stage::finishCreate(
      button, button->initButton("", offPicture, stage::Size::ZERO, VQ_BT_IMAGE_ALONE, "", VQButtonColors{}));
}

void VQTwoStateButton::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  doImage(selected ? onPicture_ : offPicture_);
}
