// TestColors: the general palette's 13 named colours as swatches, laid out
// as VQColorTests lays out the toolkit's.
#pragma once

#include "Kestrova/VQTest/Cpp/VQColorTests.h"
#include "platform/engine/2d/Node.h"

class TestColors : public stage::Node {
 public:
  static TestColors* create();
  bool init() override;

  static const VQNamedColors& colors();

 protected:
  TestColors() = default;
};
