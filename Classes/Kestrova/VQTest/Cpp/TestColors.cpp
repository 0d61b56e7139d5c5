/*
 * Shows the general palette on a node: init passes the table from colors() to
 * VQColorTests::showPalette, which sizes and places the node and adds one swatch per entry.
 */
#include "Kestrova/VQTest/Cpp/TestColors.h"

#include "Kestrova/Widgets/VQPalette.h"

const VQNamedColors& TestColors::colors() {
  // Built on the first call and then shared by reference; the order here is the order on screen.
  static const VQNamedColors table = {
      {"VQ_LIGHTGRAY_COLOR", VQ_LIGHTGRAY_COLOR},
      {"VQ_VERY_LIGHT_COLOR", VQ_VERY_LIGHT_COLOR},
      {"VQ_GRAY_COLOR", VQ_GRAY_COLOR},
      {"VQ_DARK_COLOR", VQ_DARK_COLOR},
      {"VQ_RED_COLOR", VQ_RED_COLOR},
      {"VQ_ORANGE_COLOR", VQ_ORANGE_COLOR},
      {"VQ_GREEN_COLOR", VQ_GREEN_COLOR},
      {"VQ_BLUE_COLOR", VQ_BLUE_COLOR},
      {"VQ_PURPLE_COLOR", VQ_PURPLE_COLOR},
      {"VQ_SUBS_DARK_COLOR", VQ_SUBS_DARK_COLOR},
      {"VQ_MESSAGE_COLOR", VQ_MESSAGE_COLOR},
      {"VQ_GREEN_BITDARKER_COLOR", VQ_GREEN_BITDARKER_COLOR},
      {"VQ_DARK_GREEN_COLOR", VQ_DARK_GREEN_COLOR},
  };
  return table;
}

TestColors* TestColors::create() {
  auto* node = new TestColors();
  return stage::finishCreate(node, node->init());
}

bool TestColors::init() {
  if (!stage::Node::init()) return false;
  VQColorTests::showPalette(this, colors());
  return true;
}
