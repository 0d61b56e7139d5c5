// VQParentNode: the parental gate. It asks for the product of two random
// factors, offers a digit keypad with an erase key, shows the typed number
// and tells its delegate as soon as the number equals the product (there is
// no confirm key; "012" answers 12).
//
//   VQParentNode* gate = VQParentNode::create(this, panel->getContentSize(),
//                                             VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
//   panel->addChild(gate, 6100, tag);
//
// Factors come from the engine's one random source (stage::Random), drawn
// when the gate is made: 3 to 5 each for the easy gate, 6 to 15 but never 10
// for the hard one (the "ComplexParentalGate" setting). At most 8 digits are
// kept. After the right answer the gate ignores its keys.
//
// Children: prompt, question, "=" and answer (kAnswerTag) labels at z 2, and
// the keypad node (kKeypadTag, z 400) holding the digit keys (tag = digit)
// and the erase key (kEraseTag), each at z 10.
#pragma once

#include <string>

#include "Kestrova/Panels/VQParentNodeDelegate.h"
#include "platform/engine/2d/Node.h"

namespace stage {
class Label;
}

class VQParentNode : public stage::Node {
 public:
  static constexpr int kAnswerTag = 123;
  static constexpr int kKeypadTag = 11010020;
  static constexpr int kEraseTag = 11010021;
  static constexpr int kMaxDigits = 8;

  static VQParentNode* create(VQParentNodeDelegate* delegate, const stage::Size& size,
                              const stage::Color3B& mainColor, const stage::Color3B& secondColor);
  bool initParentNode(VQParentNodeDelegate* delegate, const stage::Size& size,
                      const stage::Color3B& mainColor, const stage::Color3B& secondColor);

  // The keypad's actions.
  void didAddFigure(int digit);
  void didErase();
  void resultUpdated();

  // Fades every child, and every child of those, to nothing over the duration.
  void hideAll(float duration);

  int getFirstFactor() const { return firstFactor; }
  int getSecondFactor() const { return secondFactor; }
  int getProduct() const { return product; }
  const std::string& getTypedAnswer() const { return typedAnswer; }
  bool isAnswered() const { return answered; }

  // The inner box (lower-left corner and size) and margin the layout used.
  const stage::Rect& getInnerBox() const { return innerBox; }
  float getMargin() const { return margin; }

 protected:
  VQParentNode() = default;

  int firstFactor = 0;
  int secondFactor = 0;
  int product = 0;
  std::string typedAnswer;
  VQParentNodeDelegate* delegate = nullptr;
  stage::Color3B mainColor{147, 183, 51};
  stage::Color3B secondColor{242, 242, 242};

 private:
  void initIHM();
  void drawFactors();
  void spreadAnswerColumn(float top, stage::Label* question, stage::Label* equals, stage::Label* answer);

  bool answered = false;
  stage::Rect innerBox;
  float margin = 0.f;
};
