// BoardScreen: the free board as the screen table's "board": a new board
// view in a game scene, registered, reset and attached to the speech as the
// home screen does when the child opens the board.
//
//   director->runWithScene(BoardScreen::createScene());
#pragma once

namespace stage {
class Scene;
}

class BoardScreen {
 public:
  BoardScreen() = delete;

  // A game scene holding the board; the scene alone when the view can not
  // be made.
  static stage::Scene* createScene();
};
