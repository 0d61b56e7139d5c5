// VQTestCpp: the test menu's node of the language checks: made, it runs
// VQTestEngine::testValueMap; drawn, it shows a faint white backdrop and an
// empty label at the lower left.
//
//   VQTestCpp* node = VQTestCpp::create(layer);
//   node->resetDraw();
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class VQTestCpp : public stage::Node {
 public:
  static constexpr int kBackdropTag = 13030001;
  static constexpr int kLabelTag = 13030002;

  // The layer is not kept.
  static VQTestCpp* create(stage::Node* layer);
  bool initTest(stage::Node* layer);
  void doMainTests();

  void resetDraw();
  // The label's text, its lower-left corner at the visible origin + (4p, p).
  void setLabelString(const std::string& text);

 protected:
  VQTestCpp() = default;
};
