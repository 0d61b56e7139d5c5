// VQColorTests: the widget toolkit's 31 named colours as swatches (a tinted
// circle and the constant's name), in columns of 20 from the top left.
// TestColors shows the general palette the same way.
//
//   layer->addChild(VQColorTests::create(), 10);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/2d/Node.h"

using VQNamedColors = std::vector<std::pair<std::string, stage::Color3B>>;

class VQColorTests : public stage::Node {
 public:
  static constexpr const char* kSwatchPicture = "vqui/vq-slider-circle.png";
  static constexpr float kTopMargin = 60.f;
  static constexpr float kLineSpacing = 28.f;
  static constexpr float kColumnWidth = 300.f;
  static constexpr float kLowestLine = 160.f;

  static VQColorTests* create();
  bool init() override;

  // The toolkit's colours, in the order shown (alpha of the RGBA ones dropped).
  static const VQNamedColors& colors();

  // A node of zero size: the circle tinted with the colour at its origin and
  // the name starting where the circle ends.
  static stage::Node* addColor3B(const std::string& name, const stage::Color3B& color);
  static stage::Node* addColor4B(const std::string& name, const stage::Color4B& color);
  // Each channel times 255, the fraction cut.
  static stage::Node* addColor4F(const std::string& name, const stage::Color4F& color);

  // Lays the swatches of `colors` out over `view` (content and position of
  // the visible area).
  static void showPalette(stage::Node* view, const VQNamedColors& colors);

 protected:
  VQColorTests() = default;
};
