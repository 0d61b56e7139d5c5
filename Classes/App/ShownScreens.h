// ShownScreens names what a scene shows by the screen table's names (the
// names `--screen` takes), from the nodes that draw each screen, so a run's
// log tells which screens a user went through:
//
//   ShownScreens screens;
//   screens.look(director->getRunningScene());  // after each frame
//   // logs "screen: board" the first frame the board is shown, and again
//   // each time it comes back after it was gone
//
// A screen is shown while its node is in the tree and visible; a window or
// list still behind its parental gate is not shown yet (nor anything in
// it). During a transition the incoming scene is looked at.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace stage {
class Node;
}

class ShownScreens {
 public:
  // The names shown in the tree under `root`, in draw-tree order, each once.
  static std::vector<std::string> namesIn(const stage::Node* root);

  // Logs "screen: NAME" for each name shown now that was not at the last look.
  void look(const stage::Node* root);

 private:
  std::set<std::string> shown_;
};
