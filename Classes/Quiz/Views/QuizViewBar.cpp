// QuizView: the quiz bar (picture, buttons, counter, hint layer), the places
// of its items, and the bar's and the keyboard's moves in and out.
#include <cmath>
#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "Quiz/Views/QuizView.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

namespace {
// The board view's exit question: its question button and dim layer.
constexpr int kExitQuestionButtonTag = 18800005;
constexpr int kExitQuestionDimTag = 18800006;
// Every button of the bar that takes a tap. The counter and the picture are left out, since they
// react to nothing and simply travel with the bar.
constexpr int kBarButtonTags[] = {QuizView::kOptionsButtonTag, QuizView::kSpeakButtonTag, QuizView::kNextButtonTag,
                                  QuizView::kHintButtonTag, QuizView::kBackButtonTag};

// Wraps an action so that it runs once the finger is lifted on the button. The begin, move and
// cancel events reach the callback too and are dropped here.
stage::ui::Widget::TouchEventCallback onEnded(std::function<void()> action) {
  return [action = std::move(action)](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  };
}
}  // namespace

// Builds the bar from nothing each time, so any pointer to an older bar item is stale after this
// call. The order matters: the picture comes first because its height fixes the row on which the
// items are centred, and the items follow from the screen edges inwards because each is placed
// against a neighbour already in the bar.
void QuizView::setUpMenu() {
  VQDevice* device = VQDevice::getInstance();
  const stage::Size win = device->getWinSize();
  VQHelp::removeByTag(this, kMenuBarTag);
  VQLayerColor* bar = VQLayerColor::create(stage::Color4B(0, 255, 0, 0), win.width, win.height);
  _menuBar = bar;
  // The old hint layer was a child of the bar just removed. Clearing the pointer before the early
  // return keeps hint code from reaching a layer that went with it.
  _hintLayer = nullptr;
  if (bar == nullptr) return;
  bar->setPosition(device->getOrigin());
  addChild(bar, kMenuBarZ, kMenuBarTag);
  if (stage::Sprite* picture = stage::Sprite::create(kBarPicture)) {
    const float height = picture->getContentSize().height;
    picture->setPosition(stage::Vec2(win.width / 2.f, win.height - height / 2.f));
    bar->addChild(picture, kBarPictureZ);
    // This height also sets how far the bar moves up to hide. When the picture is missing, the
    // earlier value stays in use.
    _menuBarHeight = height;
  } else {
    stage::log("\n## VQERROR::QuizView::setUpMenu: %s not found", kBarPicture);
  }
  if (_grid != nullptr) {
    // A bar 100 high gives a top padding of 110, so the grid starts a little below the bar's lower
    // edge.
    _grid->setPaddingTop2(1.1f * _menuBarHeight);
    _grid->reset();
  }
  _barFontSize = device->isTablet() ? 25.f : 18.f;
  _textColor = stage::Color3B(100, 100, 100);

  // Back, speak and hint go in from left to right, options, next and the counter from right to
  // left. Swapping two of a chain would place an item against a neighbour that does not exist yet.
  addBackButton();
  if (VQButton* options = addBarButton(kOptionsButtonTag, "ui/options-button-small.png",
                                       "ui/options-button-small-selected.png", kButtonZ)) {
    options->addTouchEventListener(onEnded([this] {
      hideHelp();
      optionsCallback(false);
    }));
  }
  if (VQButton* speak = addBarButton(kSpeakButtonTag, "ui/speak-button.png", "ui/speak-button-selected.png", kButtonZ)) {
    speak->addTouchEventListener(onEnded([this] {
      hideHelp();
      askSpellingVoice();
    }));
  }
  if (_viewMode != 3) {
    if (VQButton* hint = addBarButton(kHintButtonTag, "ui/hint-button.png", "", kHintButtonZ)) {
      // With the setting off the button is hidden but still added. It keeps its width and place,
      // so the hint text starts at the same x in both cases.
      const bool shown = TTSModel::getInstance()->getShowHintButton();
      hint->setVisible(shown);
      hint->setEnabled(shown);
      hint->addTouchEventListener(onEnded([this] { hintCallback(); }));
    }
  } else {
    VQHelp::removeByTag(bar, kHintButtonTag);
  }
  addNextButton();
  updateNumberOfWordText();

  stage::Node* hint = bar->getChildByTag(kHintButtonTag);
  // With a padding of 20 and a hint button 60 wide centred at x 200, the text starts at 20 + 30 +
  // 200 = 250. Without a hint button both other terms are 0 and only the padding remains.
  _hintStartX = device->getPadding() + (hint != nullptr ? hint->getContentSize().width / 2.f : 0.f) +
                positionToShowButton(kHintButtonTag).x;
  VQLayerColor* hints = VQLayerColor::create(stage::Color4B(255, 0, 0, 0), win.width, win.height);
  if (hints != nullptr) {
    hints->setPosition(stage::Vec2(_hintStartX, 0.f));
    // As a child of the bar, the hint layer slides in and out with it and is replaced on every
    // rebuild.
    bar->addChild(hints, kHintLayerZ);
  }
  _hintLayer = hints;
  bar->setPosition(barHiddenPosition());
  bar->setVisible(false);
}

// Any earlier button with the tag is removed before the picture is loaded, so when loading fails
// the bar has no button with that tag and callers must cope with null.
VQButton* QuizView::addBarButton(int tag, const std::string& picture, const std::string& pressed, int z) {
  if (_menuBar == nullptr) return nullptr;
  VQHelp::removeByTag(_menuBar, tag);
  VQButton* button = pressed.empty() ? VQButton::createWithImageAlone(picture, stage::Size())
                                     : VQButton::createWithImageAloneAndSelected(picture, pressed, stage::Size());
  if (button == nullptr) {
    stage::log("\n## VQERROR::QuizView::addBarButton: %s not found", picture.c_str());
    return nullptr;
  }
  button->setScaleType(VQ_BT_SCALE_BASIC);
  _menuBar->addChild(button, z, tag);
  // This must follow addChild: positionToShowButton finds the button by its tag among the bar's
  // children and answers (0, 0) for one not yet added.
  button->setPosition(positionToShowButton(tag));
  return button;
}

void QuizView::addBackButton() {
  // The question's button and dim layer are children of the view, not of the bar, so rebuilding
  // the bar would leave them standing. The flag is cleared together with them to keep the two in
  // step.
  _exitQuestionShown = false;
  VQHelp::removeByTag(this, kExitQuestionButtonTag);
  VQHelp::removeByTag(this, kExitQuestionDimTag);
  if (VQButton* back = addBarButton(kBackButtonTag, "ui/exit-button.png", "", kButtonZ)) {
    back->addTouchEventListener(onEnded([this] {
      hideHelp();
      addConfirmExitButton();
    }));
  }
}

void QuizView::addNextButton() {
  if (_menuBar == nullptr) return;
  VQButton* next = addBarButton(kNextButtonTag, "ui/next-button.png", "ui/next-button-selected.png", kButtonZ);
  if (next == nullptr) return;
  // isAsking matters when the bar is rebuilt during a celebration or the report: a visible next
  // button would then allow a skip with no word being asked.
  const bool shown = TTSModel::getInstance()->getNextWord() && isAsking();
  next->setVisible(shown);
  next->setEnabled(shown);
  next->addTouchEventListener(onEnded([this] { nextCallback(); }));
}

void QuizView::updateNumberOfWordText() {
  if (_menuBar == nullptr) return;
  VQHelp::removeByTag(_menuBar, kCounterTag);
  // With 3 words done out of 10 the counter reads "4/10", the number of the word now being
  // spelled.
  const std::string text = _quizPlayData != nullptr ? std::to_string(_quizPlayData->getNumberOfWordDone() + 1) + "/" +
                                                          std::to_string(_quizPlayData->getWordCount())
                                                    : "1/?";
  stage::Label* counter = VQNodeMaker::titleWithString(text);
  if (counter == nullptr) return;
  // The size is set before the counter is placed, because its position depends on the width of the
  // finished text.
  counter->setSystemFontSize(1.5f * _barFontSize);
  counter->setTextColor(stage::Color4B(_textColor, 255));
  _menuBar->addChild(counter, kCounterZ, kCounterTag);
  counter->setPosition(positionToShowButton(kCounterTag));
}

// Gives the centre of an item that is already a child of its owner. With a scale s of 0.5, a gap g
// of 7 and buttons 100 wide, back is centred at 7 + 25 = 32. Its unscaled right edge is 32 + 50 =
// 82, so speak goes to 82 + 7 + 25 = 114.
stage::Vec2 QuizView::positionToShowButton(int tag) {
  VQDevice* device = VQDevice::getInstance();
  const float s = device->basicButtonScaledHeight(false);
  const float g = 0.35f * device->getPadding();
  const float width = device->sizeWidth();
  const float y = device->sizeHeight() - _menuBarHeight / 2.f;
  stage::Node* owner = tag == kExitFireworksButtonTag ? static_cast<stage::Node*>(this) : _menuBar;
  stage::Node* item = owner != nullptr ? owner->getChildByTag(tag) : nullptr;
  if (item == nullptr) return stage::Vec2::ZERO;
  const float w = item->getContentSize().width;
  auto in = [this](int other) { return _menuBar != nullptr ? _menuBar->getChildByTag(other) : nullptr; };
  // The right edge of a left neighbour, the left edge of a right one, as
  // the bar has always measured them (unscaled half widths).
  auto rightOf = [](stage::Node* node) { return node != nullptr ? node->getPositionX() + node->getContentSize().width / 2.f : 0.f; };
  auto leftOf = [](stage::Node* node) { return node != nullptr ? node->getPositionX() - node->getContentSize().width / 2.f : 0.f; };
  switch (tag) {
    case kBackButtonTag: return {g + s * w / 2.f, y};
    case kSpeakButtonTag: return {rightOf(in(kBackButtonTag)) + g + s * w / 2.f, y};
    case kHintButtonTag: return {rightOf(in(kSpeakButtonTag)) + g + s * w / 2.f, y};
    case kOptionsButtonTag: return {width - g - s * w / 2.f, y};
    case kNextButtonTag: return {leftOf(in(kOptionsButtonTag)) - g - s * w / 2.f, y};
    case kCounterTag: {
      // A next button that is merely hidden still counts here, so the counter stays put when
      // "nextWord" is off. Unlike the buttons, the counter is measured from its neighbour's scaled
      // edge.
      stage::Node* right = in(kNextButtonTag) != nullptr ? in(kNextButtonTag) : in(kOptionsButtonTag);
      const float left = right != nullptr ? right->getPositionX() - s * right->getContentSize().width / 2.f : 0.f;
      return {left - g - s * w / 2.f, y};
    }
    // This button hangs on the view itself, so the origin is added here. The bar already stands at
    // the origin, and its items need no such shift.
    case kExitFireworksButtonTag: return stage::Vec2(g + s * w / 2.f, y) + device->getOrigin();
    default: return stage::Vec2::ZERO;
  }
}

// ---- Moves ----

stage::Vec2 QuizView::barHiddenPosition() { return VQDevice::getInstance()->getOrigin() + stage::Vec2(0.f, _menuBarHeight); }

// With _minYForLetters at 300 the keyboard is parked at y -350, 50 points further down than that
// value alone would take it.
stage::Vec2 QuizView::lettersHiddenPosition() {
  return stage::Vec2(VQDevice::getInstance()->getOrigin().x, -std::floor(static_cast<float>(_minYForLetters) + 50.f));
}

void QuizView::disableBarButtons() {
  if (_menuBar == nullptr) return;
  for (int tag : kBarButtonTags) {
    stage::Node* node = _menuBar->getChildByTag(tag);
    // A tag may have no button, as with the hint button in view mode 3 or after a picture failed
    // to load.
    if (node == nullptr) continue;
    node->setVisible(false);
    if (auto* button = dynamic_cast<VQButton*>(node)) button->setEnabled(false);
  }
}

void QuizView::keepHiddenOutsideAsking() {
  if (_menuBar != nullptr) {
    // Running slides are stopped before the jump; otherwise a move begun earlier would carry the
    // bar back into view.
    _menuBar->stopAllActions();
    _menuBar->setPosition(barHiddenPosition());
    disableBarButtons();
  }
  if (stage::Layer* board = getBoard()) {
    board->stopAllActions();
    board->setPosition(lettersHiddenPosition());
  }
  if (_grid != nullptr) _grid->showGrid(false);
}

void QuizView::showMenuBar(float delay) {
  setUpMenu();
  if (_menuBar == nullptr) return;
  // setUpMenu leaves the bar invisible at its hidden place, so without this line it would slide in
  // unseen.
  _menuBar->setVisible(true);
  _menuBar->stopAllActions();
  if (!isAsking()) {
    // A redraw under the celebration or the report brings no button back.
    keepHiddenOutsideAsking();
    return;
  }
  const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
  // Only a positive delay gives a slide. With 0, as after a celebration, the bar is in place at
  // once while the keyboard still takes its half second.
  if (delay > 0.f) {
    _menuBar->runAction(stage::Sequence::create(stage::DelayTime::create(delay),
                                                stage::EaseOut::create(stage::MoveTo::create(0.3f, origin), 3.f)));
  } else {
    _menuBar->setPosition(origin);
  }
}

// Moves the bar without touching its buttons. The celebration and the report therefore call
// disableBarButtons first, so that no tap lands during the slide.
void QuizView::hideMenuBar(float delay) {
  if (_menuBar == nullptr) return;
  _menuBar->runAction(stage::Sequence::create(stage::DelayTime::create(delay),
                                              stage::EaseIn::create(stage::MoveTo::create(0.5f, barHiddenPosition()), 0.5f)));
}

void QuizView::showLetters(float delay) {
  stage::Layer* board = getBoard();
  if (board == nullptr) return;
  if (!isAsking()) {
    keepHiddenOutsideAsking();
    return;
  }
  board->setVisible(true);
  // Stops a slide-out that may still be running from hideLetters, which would otherwise compete
  // with this move for the board's position.
  board->stopAllActions();
  board->runAction(stage::Sequence::create(
      stage::DelayTime::create(delay),
      stage::EaseOut::create(stage::MoveTo::create(0.5f, VQDevice::getInstance()->getOrigin()), 0.5f)));
}

// The board stays visible and is only moved below the screen. showLetters returns it to the
// origin.
void QuizView::hideLetters(float delay) {
  stage::Layer* board = getBoard();
  if (board == nullptr) return;
  board->runAction(stage::Sequence::create(
      stage::DelayTime::create(delay),
      stage::EaseIn::create(stage::MoveTo::create(0.5f, lettersHiddenPosition()), 0.5f)));
}
