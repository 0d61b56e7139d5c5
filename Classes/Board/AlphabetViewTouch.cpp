// AlphabetView: the touches of the view's listener, handed to its touch
// controller.
#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"

bool AlphabetView::onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  // Hiding the help does not use up the touch; it goes on to the steps below.
  if (_helpShown) hideHelp();
  stage::Touch* first = touches.empty() ? nullptr : touches.front();
  if (_exitQuestionShown && first != nullptr) {
    stage::Node* button = getChildByTag(kQuestionBackTag);
    // The button is a child of this view and its box is in the view's space, so the touch is
    // converted first. A touch outside it calls addBackButton and reaches neither the placement
    // nor the controller.
    if (button != nullptr && !button->getBoundingBox().containsPoint(convertToNodeSpace(first->getLocation()))) {
      addBackButton();
      return true;
    }
  }
  // The next cell is chosen before the controller handles the same touch.
  maybeSetNextLetterPlacement(first);
  if (_touchController != nullptr) _touchController->ccTouchesBegan(touches, event);
  return true;
}

void AlphabetView::onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  if (_touchController != nullptr) _touchController->ccTouchesMoved(touches, event);
}

void AlphabetView::onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  if (_touchController != nullptr) _touchController->ccTouchesEnded(touches, event);
}
