/*
 * Makes a multiplication question with its keypad and reports the right answer to a delegate.
 * Creation draws the factors and lays out all labels and keys once, from the size given, so a
 * later change of content size does not move them. From then on each key ends in didAddFigure() or
 * didErase(), which change typedAnswer and call resultUpdated(); that method refreshes the answer
 * label, compares the number with the product and, on a match, locks the gate before it calls the
 * delegate.
 */
#include "Kestrova/Panels/VQParentNode.h"

#include <algorithm>
#include <cstdint>

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQTextFit.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/label/Label.h"

namespace {

constexpr int kLabelZ = 2;
constexpr int kKeypadZ = 400;
constexpr int kKeyZ = 10;

// int(base + range x r), r uniform in [0, 1) from a 31-bit integer.
int drawFactor(int base, int range) {
  // The divisor is 2^31, one more than INT32_MAX, so r stays below 1 and base + range itself is
  // never drawn. With base 6 and range 10, r = 0.99 gives 15.9, cut to 15.
  const double r = stage::Random::get().nextInt(0, INT32_MAX) / 2147483648.0;
  return static_cast<int>(base + range * r);
}

stage::Label* gateLabel(const std::string& text, float fontSize, const stage::Color3B& colour) {
  stage::Label* label = VQHelp::createSysLabel(text);
  if (!label) return nullptr;
  label->setSystemFontSize(fontSize);
  label->setTextColor(stage::Color4B(colour.r, colour.g, colour.b, 255));
  return label;
}

}  // namespace

VQParentNode* VQParentNode::create(VQParentNodeDelegate* delegate, const stage::Size& size,
                                   const stage::Color3B& mainColor, const stage::Color3B& secondColor) {
  auto* gate = new VQParentNode();
  return stage::finishCreate(gate, gate->initParentNode(delegate, size, mainColor, secondColor));
}

bool VQParentNode::initParentNode(VQParentNodeDelegate* delegateIn, const stage::Size& size,
                                  const stage::Color3B& main, const stage::Color3B& second) {
  if (!Node::init()) return false;
  delegate = delegateIn;
  setContentSize(size);
  mainColor = main;
  secondColor = second;
  // Comes last because the layout reads the content size and both colours. A label or digit key
  // that can not be made is left out and the gate is still created.
  initIHM();
  return true;
}

void VQParentNode::drawFactors() {
  const bool hard = AppMapper::isHardParentCheck();
  const int base = hard ? 6 : 3;
  const int range = hard ? 10 : 3;
  firstFactor = drawFactor(base, range);
  secondFactor = drawFactor(base, range);
  // Only the hard range reaches 10. The replacements differ, so a double 10 becomes 9 x 8 = 72,
  // and in hard mode a first factor of 9 or a second of 8 comes up twice as often as the others.
  // The largest product, 15 x 15 = 225, fits well within kMaxDigits.
  if (firstFactor == 10) firstFactor = 9;
  if (secondFactor == 10) secondFactor = 8;
  product = firstFactor * secondFactor;
}

void VQParentNode::initIHM() {
  typedAnswer.clear();
  drawFactors();

  VQDevice* device = VQDevice::getInstance();
  const stage::Size win = device->getWinSize();
  const float W = getContentSize().width;
  const float H = getContentSize().height;
  const float f = device->getFontSize();
  const float p = device->isTablet() ? device->getPadding() : device->getPadding() / 2.f;
  // A gate too low for two paddings uses its full height, so the box never gets a zero or negative
  // height from them.
  const float avail = H - 2.f * p >= 1.f ? H - 2.f * p : H;
  const bool wide = W >= 0.8f * win.width;
  float A = wide ? avail : H * 0.5f;
  // On a tablet a tall, wide gate is capped: a window 1000 high with p = 20 gives 550 - 40 = 510,
  // whatever the gate's height above 550.
  if (device->isTablet() && wide && H > 0.55f * win.height) A = 0.55f * win.height - 2.f * p;
  const float r = H > 0.f ? A / H : 1.f;
  const float k = 1.f - r;
  const float m = std::min(W * k, H * k);
  // A wide gate loses the same amount on both axes: 400 x 300 with p = 10 has A = 280 and m = 20,
  // so the box is 380 x 280 at (10, 10). A narrow one keeps half its height: 200 x 300 gives 190 x
  // 150 at (5, 75).
  const stage::Size inner = wide ? stage::Size(W - m, H - m) : stage::Size(W - 10.f, H - H * k);
  margin = wide ? p : 3.f;
  const stage::Vec2 O((W - inner.width) / 2.f, (H - inner.height) / 2.f);
  innerBox = stage::Rect(O, inner);

  const bool standard = mainColor == VQ_MAIN_UI_COLOR;
  const stage::Color3B answerColour = standard ? VQ_GREEN_COLOR : mainColor;
  // The labels share a column in the right half of the box, while the keypad is centred at a
  // quarter of its width.
  const float textX = inner.width * 0.75f - margin;
  float promptFoot = O.y + inner.height;

  if (stage::Label* prompt = gateLabel(VQLocalization::getString("Child lock is enabled, please answer:"),
                                       f * 1.1f * r, stage::Color3B::BLACK)) {
    const float width = std::max(0.f, inner.width * 0.5f - 2.f * margin);
    prompt->setHorizontalAlignment(stage::TextAlignment::CENTER);
    prompt->setMaxLineWidth(width);
    prompt->setDimensions(width, 0.f);
    prompt->setAnchorPoint(stage::Vec2(0.5f, 1.f));
    prompt->setPosition(O + stage::Vec2(textX, inner.height - 20.f));
    addChild(prompt, kLabelZ);
    // Read only after font, width, anchor and position are set, since each of them moves the foot
    // of the wrapped text. Without a prompt the top of the box stands in for it.
    promptFoot = prompt->getBoundingBox().getMinY();
  }
  stage::Label* question =
      gateLabel(std::to_string(firstFactor) + " x " + std::to_string(secondFactor), f * 1.6f, stage::Color3B::BLACK);
  if (question) {
    question->setPosition(O + stage::Vec2(textX, inner.height * 0.6f));
    addChild(question, kLabelZ);
  }
  stage::Label* equals = gateLabel("=", f * 1.3f, stage::Color3B::BLACK);
  if (equals) {
    equals->setPosition(O + stage::Vec2(textX, inner.height * 0.45f));
    addChild(equals, kLabelZ);
  }
  stage::Label* answer = gateLabel("?", f * 1.9f, answerColour);
  if (answer) {
    answer->setPosition(O + stage::Vec2(textX, inner.height * 0.26f));
    addChild(answer, kLabelZ, kAnswerTag);
  }
  spreadAnswerColumn(promptFoot, question, equals, answer);

  const float s = device->getParentControlButtonSpace();
  // Four rows and three gaps fill the box height. With a height of 280 and s = 8 a key is 64 and a
  // step 72; the keypad's origin, the centre of the 4-5-6 row, is then at 140 + 32 + 4 = 176, the
  // top row's centre at 248 and the bottom row's at 32.
  const float key = (inner.height - 3.f * s) / 4.f;
  const float step = key + s;
  stage::Node* keypad = stage::Node::create();
  keypad->setPosition(O + stage::Vec2(inner.width * 0.25f, inner.height * 0.5f + key * 0.5f + s * 0.5f));
  addChild(keypad, kKeypadZ, kKeypadTag);

  const stage::Color3B W3 = stage::Color3B::WHITE;
  // With the main palette colour as mainColor the keys are white in every state and the given
  // second colour is not used.
  const stage::Color3B normal = standard ? W3 : mainColor;
  const stage::Color3B pressed = standard ? W3 : secondColor;
  const stage::Color3B selected = standard ? W3 : VQ_GREEN_COLOR;
  const stage::Color3B label = W3;
  const stage::Color3B pressedLabel = standard ? W3 : mainColor;
  auto makeKey = [&](const std::string& title, const stage::Size& size) -> VQButton* {
    VQButton* button =
        VQButton::buttonWithTitleSizeAndColors(title, size, normal, pressed, selected, label, pressedLabel);
    if (!button) return nullptr;
    button->setScaleType(VQ_BT_SCALE_NONE);
    // A label taller than the key makes the button grow over its neighbours
    // (a gate in an alert-size window): keep the key, shrink the label.
    if (button->getContentSize().width > size.width || button->getContentSize().height > size.height) {
      VQTextFit::shrinkFontToFit(button->getLabel(), size);
      button->setContentSize(size);
      button->labelReposition();
    }
    return button;
  };
  // Indexed by digit, in steps from the 5 key: 0 is at the lower left, 1 to 3 above it, 7 to 9 on
  // top.
  const stage::Vec2 places[10] = {{-step, -2.f * step}, {-step, -step}, {0.f, -step}, {step, -step},
                                  {-step, 0.f},         {0.f, 0.f},     {step, 0.f},  {-step, step},
                                  {0.f, step},          {step, step}};
  for (int digit = 9; digit >= 0; --digit) {
    VQButton* button = makeKey(std::to_string(digit), stage::Size(key, key));
    if (!button) continue;
    button->setPosition(places[digit]);
    button->addTouchEventListener([this, digit](stage::Ref*, stage::ui::Widget::TouchEventType type) {
      if (type == stage::ui::Widget::TouchEventType::ENDED) didAddFigure(digit);
    });
    keypad->addChild(button, kKeyZ, digit);
  }
  if (VQButton* erase = makeKey(VQLocalization::getString("erase"), stage::Size(2.f * key + s, key))) {
    // On the row of the 0 key, under the 2 and 3 columns. With key 64 and s = 8 the erase key is
    // 136 wide and x is -72 + 144 - 34 = 38.
    erase->setPosition(places[0].x + 2.f * step - erase->getContentSize().width / 4.f, places[0].y);
    erase->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
      if (type == stage::ui::Widget::TouchEventType::ENDED) didErase();
    });
    keypad->addChild(erase, kKeyZ, kEraseTag);
  }
}

void VQParentNode::spreadAnswerColumn(float top, stage::Label* question, stage::Label* equals, stage::Label* answer) {
  if (!question || !equals || !answer) return;
  const stage::Rect q = question->getBoundingBox();
  const stage::Rect e = equals->getBoundingBox();
  const stage::Rect a = answer->getBoundingBox();
  // On a low gate (an alert-size window) the "=" runs into the question and
  // the answer at once: the three then share the room from the prompt down
  // to the keypad's foot evenly.
  if (e.getMaxY() <= q.getMinY() || e.getMinY() >= a.getMaxY()) return;
  const float room = top - innerBox.getMinY();
  if (room <= 0.f) return;
  // Centres of three equal bands: with top at 200 and the box foot at 20, room is 180 and the
  // labels go to 170, 110 and 50.
  question->setPositionY(top - room / 6.f);
  equals->setPositionY(top - room / 2.f);
  answer->setPositionY(top - room * 5.f / 6.f);
}

void VQParentNode::didAddFigure(int digit) {
  // The digit limit also keeps the number within an int: the largest is 99999999.
  if (answered || typedAnswer.size() >= kMaxDigits || digit < 0 || digit > 9) return;
  typedAnswer += std::to_string(digit);
  resultUpdated();
}

void VQParentNode::didErase() {
  if (answered || typedAnswer.empty()) return;
  typedAnswer.pop_back();
  resultUpdated();
}

void VQParentNode::resultUpdated() {
  if (auto* answer = dynamic_cast<stage::Label*>(getChildByTag(kAnswerTag))) {
    answer->setString(typedAnswer.empty() ? "?" : typedAnswer);
  }
  if (answered || FromString<int>(typedAnswer) != product) return;
  // Set before the delegate is called, so a key or a nested call during the callback can not
  // report a second time. It also stays set when there is no delegate.
  answered = true;
  if (!delegate) return;
  // The delegate removes the gate; keep it alive until the call is over.
  retain();
  delegate->didParentControlSuccess();
  release();
}

void VQParentNode::hideAll(float duration) {
  for (stage::Node* child : getChildren()) {
    // The digit and erase keys are grandchildren, below the keypad node, so one level would miss
    // them. Each node gets an action of its own; nodes deeper than that, such as a label within a
    // key, are given none here.
    child->runAction(stage::FadeTo::create(duration, 0));
    for (stage::Node* grandchild : child->getChildren()) grandchild->runAction(stage::FadeTo::create(duration, 0));
  }
}
