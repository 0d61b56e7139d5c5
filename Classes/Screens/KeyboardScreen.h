// KeyboardScreen: the keyboards on their own, as the screen table's
// "keyboard": a bare keyboard view (AbstractView::create) over the board's
// background in a game scene, registered and reset as the home screen does
// when it opens a board, so its four keyboards, caps lock, space and switch
// can be looked at and used before the board around them exists.
//
//   director->runWithScene(KeyboardScreen::createScene());
#pragma once

namespace stage {
class Scene;
}

class KeyboardScreen {
 public:
  // The tag of the view in the game layer (the block of the board views).
  static constexpr int kViewTag = 19890001;

  KeyboardScreen() = delete;

  // A game scene holding the reset view; the scene alone when the view can
  // not be made.
  static stage::Scene* createScene();
};
