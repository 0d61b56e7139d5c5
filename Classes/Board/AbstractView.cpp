/*
 * Keeps the letter records, the keys and the shared buttons of a board view in step with the
 * model. Model events arrive in modelChanged(), which loads the picture sheets and then rebuilds
 * or re-cases the keys; both roads end in layoutLetters(), which places them. The buttons live on
 * the board layer and are found again by tag, not through stored pointers, so the methods must
 * cope with a missing layer or button. _currentKeyboard is the shared state behind the switch: it
 * decides which keys are visible and which icon the button carries.
 */
#include "Board/AbstractView.h"

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Board/HighContrastColors.h"
#include "Board/LetterHelper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQTwoStateButton.h"
#include "Model/TTSModel.h"
#include "Screens/SceneFactory.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {

TTSModel* model() { return TTSModel::getInstance(); }

// The sheets every key and tile takes its frames from.
constexpr const char* kBoardSheet = "letters-board.plist";
constexpr const char* kCursiveSheet = "letters-cursive.plist";

}  // namespace

AbstractView* AbstractView::create() {
  auto* view = new AbstractView();
  return stage::finishCreate(view, view->initAbstractView());
}

AbstractView::~AbstractView() = default;

// The engine node is initialised first, and a failure there leaves the model and the view's size
// untouched. The ratios have to be ready before the first createLetters(), which passes _ratio to
// every key it makes.
bool AbstractView::initAbstractView() {
  if (!init()) return false;
  model()->resumeHomeMusic = false;
  setContentSize(VQDevice::getInstance()->getWinSize());
  _keyboard2LayoutedLetters.clear();
  updateRatio();
  return true;
}

void AbstractView::updateRatio() {
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  _myScaleX = win.width / 1024.f;
  _ratio = win.width / 1024.f;
  _myScaleY = win.height / 768.f;
}

stage::Layer* AbstractView::getBoard() {
  if (auto* board = dynamic_cast<stage::Layer*>(getChildByTag(kBoardTag))) return board;
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  // The colour has an alpha of 0, so its green does not show; the layer is there to carry the keys
  // and buttons.
  stage::LayerColor* board = stage::LayerColor::create(stage::Color4B(0, 255, 0, 0), win.width, win.height);
  if (board == nullptr) return nullptr;
  board->setPosition(VQDevice::getInstance()->getOrigin());
  addChild(board, kBoardZ, kBoardTag);
  return board;
}

void AbstractView::setTheBackground(const std::string& name) {
  // The old picture goes before the new one is loaded, so a failed load does not leave the earlier
  // background standing.
  removeChildByTag(kBackgroundTag, true);
  stage::Sprite* background = VQNodeMaker::doBackground(name);
  if (background != nullptr) {
    HighContrastColors::setColorForBoardAndMode(background, model()->getHighContrastMode());
    addChild(background, kBackgroundZ, kBackgroundTag);
  }
  if (stage::Node* board = getChildByTag(kBoardTag)) board->setLocalZOrder(kBoardZUnderBackground);
}

// ---- Model events ----

void AbstractView::newNotification(const std::string&) {}

// The sheets are loaded before the event is looked at, because the keys take their frames from
// them. An event with any other name does no more than that.
void AbstractView::modelChanged(const std::string& name) {
  stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBoardSheet);
  addI8NLetters();
  if (name == AppConstants::TTSNOTIF_RESET_GAME) {
    createLetters();
    updateLetterCase();
  } else if (name == AppConstants::TTSNOTIF_LETTER_TYPE) {
    updateLetterCase();
  }
}

void AbstractView::addI8NLetters() {
  // Cursive letters alone are not enough: an edition that uses the German cursive does not load
  // this sheet.
  if (LocaleHelper::includeCursive() && !LocaleHelper::useGermanCursive()) {
    stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCursiveSheet);
  }
}

// ---- Letters and keys ----

void AbstractView::createLetters() {
  // _currentKeyboard is not reset by a rebuild, so the icon and the visible keyboard stay the ones
  // the user had chosen.
  updateKeyboardSwitch();
  // Clearing the vector would release just its own references; the board layer holds the keys as
  // children too and would go on drawing them, so they are detached first.
  for (LetterSprite* key : _keys) key->removeFromParentAndCleanup(true);
  _keys.clear();
  _letterRecords.clear();
  for (const std::string& letter : model()->getLetterDict()) {
    // The picture is named after the letter's own text: "a" gives "a.png".
    _letterRecords.pushBack(LetterBO::create(letter, letter + ".png"));
  }
  stage::Layer* board = getBoard();
  // The records are complete at this point, so getLetterBO() and isAPhonic() still answer for a
  // view that shows no alphabet.
  if (!_showAlphabet || board == nullptr) return;
  const LetterType type = model()->getLetterType();
  for (LetterBO* record : _letterRecords) {
    LetterSprite* key = LetterSprite::createWithLetter(record, _ratio, _alphabetLetterSize);
    // A skipped key makes _keys shorter than _letterRecords, so the two must not be matched by
    // index; use the record each key carries.
    if (key == nullptr) continue;  // its picture is missing (logged)
    key->setLetterType(type);
    _keys.pushBack(key);
    board->addChild(key);
  }
  // The layout runs once, after the loop, because it looks keys up among all of them.
  layoutLetters(false);
}

void AbstractView::updateLetterCase() {
  const LetterType type = model()->getLetterType();
  for (LetterSprite* key : _keys) key->setLetterType(type);
  layoutLetters(false);
}

// The pointer belongs to _keys and goes stale with the next createLetters(). With duplicate
// letters the first key in list order is returned.
LetterSprite* AbstractView::keyFor(const std::string& text) const {
  for (LetterSprite* key : _keys) {
    const LetterBO* record = key->getLetterBO();
    if (record != nullptr && VQHelp::stringEqualsIgnoreCase(record->_letter, text)) return key;
  }
  return nullptr;
}

LetterBO* AbstractView::getLetterBO(const std::string& text) const {
  for (LetterBO* record : _letterRecords) {
    if (VQHelp::stringEqualsIgnoreCase(record->_letter, text)) return record;
  }
  return nullptr;
}

bool AbstractView::isAPhonic(const std::string& text) {
  // This test comes before the lookup because the letters list may hold digits and signs: "7" is
  // refused even when it has a record.
  if (VQHelp::isDigit(text) || VQHelp::isPunctuation(text)) return false;
  return getLetterBO(text) != nullptr;
}

// Both conditions are needed: "7" passes, "12" fails on its length and "a" on not being a digit.
bool AbstractView::isOneLetterNumber(const std::string& text) {
  return VQHelp::numberOfLetter(text) == 1 && VQHelp::isDigit(text);
}

stage::Vec2 AbstractView::letterPositionInAlphabet(LetterSprite* tile) const {
  if (tile == nullptr) {
    stage::log("AbstractView::letterPositionInAlphabet > p_letter nullptr");
    return stage::Vec2(0, 0);
  }
  const LetterBO* tileRecord = tile->getLetterBO();
  // A tile without a record gives an empty text here. The null test in the loop keeps that empty
  // text from being compared at all, so such a tile ends up with its own position.
  const std::string wanted = tileRecord != nullptr ? VQHelp::toLower(tileRecord->_letter) : std::string();
  for (LetterSprite* key : _keys) {
    const LetterBO* record = key->getLetterBO();
    if (record == nullptr) {
      stage::log("AbstractView::letterPositionInAlphabet > l->getLetterBO() nullptr");
      continue;
    }
    // Visibility is not considered, so the position may be that of a key on a keyboard that is not
    // shown.
    if (tileRecord != nullptr && VQHelp::toLower(record->_letter) == wanted) return key->getPosition();
  }
  return tile->getPosition();
}

// ---- The letter's sound ----

void AbstractView::playPhonic(const std::string& letter) {
  TTSInstance* speech = TTSInstance::getInstance();
  if (TTSInstance::environment().isAudioException(letter)) {
    speech->speakAndAddEndPointAndUseRateFromModel(letter, false, true);
  } else if (LocaleHelper::useTTSForPhonics()) {
    speech->speakPhonicsUsingTTS(letter);
  } else {
    playRecordedPhonicAndGain(letter);
  }
}

void AbstractView::playRecordedPhonicAndGain(const std::string& letter, float) {
  // The suffix is joined to the name without accents, so a remover result of "e" plays
  // "element/e-eng".
  const std::string name = LetterHelper::accentRemover(letter) + "-eng";
  VQSound::getInstance()->playLong("element/" + name, 1.f, true, false);
}

// ---- Buttons ----

VQButton* AbstractView::getKeyboardSwitchSprite() {
  // Looks the layer up by tag and does not call getBoard(), so that asking for the button does not
  // create a layer.
  stage::Node* board = getChildByTag(kBoardTag);
  return board != nullptr ? dynamic_cast<VQButton*>(board->getChildByTag(kKeyboardSwitchTag)) : nullptr;
}

void AbstractView::updateKeyboardSwitch() {
  if (!_showAlphabet) return;
  stage::Layer* board = getBoard();
  if (board == nullptr) return;
  VQButton* button = getKeyboardSwitchSprite();
  if (button == nullptr) {
    button = VQButton::createWithImageAlone("keyboard/keyboard-switch-bg.png", stage::Size::ZERO);
    if (button == nullptr) return;  // its picture is missing (logged)
    // A custom resting scale, so a press does not give it back its own.
    button->setScaleRef(_keyScale);
    // The listener keeps a bare pointer to this view, so the button must not be kept alive beyond
    // it.
    button->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
      if (type == stage::ui::Widget::TouchEventType::ENDED) keyboardSwitchCallback();
    });
    board->addChild(button, kKeyboardSwitchZ, kKeyboardSwitchTag);
  }
  // The button itself is reused from call to call; without this the new icon would be stacked on
  // the previous one.
  button->removeAllChildren();
  std::string icon = "keyboard/keyboard-normal.png";
  // These branches must agree with nextKeyboardAfter(), or the button would promise one keyboard
  // and bring another. Keyboard 3 falls through to the initial value, the normal icon, as its next
  // keyboard is 0.
  if (_currentKeyboard == 0) {
    icon = "keyboard/keyboard-numbers.png";
  } else if (_currentKeyboard == 1) {
    icon = LocaleHelper::hasDigraphKeyBoards() ? LocaleHelper::localizePNG("keyboard/keyboard-digraph-consonant.png")
                                               : "keyboard/keyboard-normal.png";
  } else if (_currentKeyboard == 2) {
    icon = LocaleHelper::localizePNG("keyboard/keyboard-digraph-vowel.png");
  }
  stage::Sprite* picture = stage::Sprite::create(icon);
  if (picture == nullptr) {
    stage::log("AbstractView::updateKeyboardSwitch: no icon %s", icon.c_str());
    return;
  }
  picture->setScale(_keyScale);
  const stage::Size size = button->getContentSize();
  // A child is placed in its parent's own coordinates, so half the button's content size is its
  // centre, whatever scale the button has.
  picture->setPosition(size.width / 2.f, size.height / 2.f);
  button->addChild(picture);
  // The content size ignores the scale set above, so this is the unscaled width, in contrast to
  // _capsLockWidth and _spaceWidth, which include the scale.
  _keyboardSwitchWidth = picture->getContentSize().width;
}

int AbstractView::getNextKeyboard() const {
  return nextKeyboardAfter(_currentKeyboard, LocaleHelper::hasDigraphKeyBoards());
}

// Static and free of view state, so the cycle can be worked out without a view. The default covers
// keyboard 3 and also brings any number out of range back to the letters.
int AbstractView::nextKeyboardAfter(int keyboard, bool digraphKeyboards) {
  switch (keyboard) {
    case 0: return 1;
    case 1: return digraphKeyboards ? 2 : 0;
    case 2: return 3;
    default: return 0;
  }
}

void AbstractView::keyboardSwitchCallback() {
  if (_helpShown) hideHelp();
  const int next = getNextKeyboard();
  // Before the first layout there is nothing to switch to, so the touch is logged and
  // _currentKeyboard keeps its value.
  if (_keyboard2LayoutedLetters.empty()) {
    stage::log("VQError::AbstractView::keyboardSwitchCallback _keyboard2LayoutedLetters is empty");
    return;
  }
  // Has to be set before the two calls below, as both read it: one for the keys to show, the other
  // for the icon.
  _currentKeyboard = next;
  showCurrentKeyboard();
  updateKeyboardSwitch();
}

void AbstractView::showCurrentKeyboard() {
  // Hiding comes first and showing second. With keyboard 0 current, a key that is also on keyboard
  // 1 is hidden by this loop and made visible again by the next; the other way round it would stay
  // hidden.
  for (size_t k = 0; k < _keyboard2LayoutedLetters.size(); ++k) {
    if (static_cast<int>(k) == _currentKeyboard) continue;
    for (LetterSprite* key : _keyboard2LayoutedLetters.at(k)->_letters) key->setVisible(false);
  }
  // A key may stand on two keyboards: the shown one wins.
  if (_currentKeyboard >= 0 && static_cast<size_t>(_currentKeyboard) < _keyboard2LayoutedLetters.size()) {
    for (LetterSprite* key : _keyboard2LayoutedLetters.at(static_cast<size_t>(_currentKeyboard))->_letters) {
      key->setVisible(true);
    }
  }
  // Caps lock belongs to the QWERTY letter keyboard alone.
  stage::Node* board = getChildByTag(kBoardTag);
  if (stage::Node* caps = board != nullptr ? board->getChildByTag(kCapsLockTag) : nullptr) {
    caps->setVisible(_currentKeyboard == 0 && model()->getQwertyLayout());
  }
}

VQTwoStateButton* AbstractView::getCapsLockButton() {
  stage::Node* board = getChildByTag(kBoardTag);
  if (board == nullptr) return nullptr;
  // In spite of its name the method replaces the button, so a pointer from an earlier call must
  // not be used after this one.
  board->removeChildByTag(kCapsLockTag, true);
  VQTwoStateButton* caps = VQTwoStateButton::create("ui/capslock.png", "ui/capslock-selected.png");
  if (caps == nullptr) return nullptr;  // its picture is missing (logged)
  caps->setTag(kCapsLockTag);
  caps->setVisible(false);
  caps->setScaleType(VQ_BT_SCALE_NONE);
  caps->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) capslockCallback();
  });
  caps->setPosition(VQDevice::getInstance()->getOrigin() + stage::Vec2(-500.f, -500.f));
  // The width as drawn at this moment: a picture 100 wide at scale 0.8 gives 80. A later change of
  // scale does not update it.
  _capsLockWidth = caps->getContentSize().width * caps->getScaleX();
  board->addChild(caps);
  return caps;
}

VQButton* AbstractView::getSpaceButton() {
  stage::Node* board = getChildByTag(kBoardTag);
  if (board == nullptr) return nullptr;
  // As with caps lock, a new button takes the place of the old one, and earlier pointers to it are
  // no longer good.
  board->removeChildByTag(kSpaceTag, true);
  VQButton* space = VQButton::createWithImageAloneAndSelected(
      LocaleHelper::localizePNG("ui/space.png"), LocaleHelper::localizePNG("ui/space-selected.png"), stage::Size::ZERO);
  if (space == nullptr) return nullptr;  // its picture is missing (logged)
  space->setTag(kSpaceTag);
  space->setVisible(false);
  space->setScaleRef(_keyScale);
  space->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) spaceCallback();
  });
  _spaceWidth = space->getContentSize().width * space->getScaleX();
  board->addChild(space);
  return space;
}

void AbstractView::updateCapslockState() {
  stage::Node* board = getChildByTag(kBoardTag);
  auto* caps = board != nullptr ? dynamic_cast<VQTwoStateButton*>(board->getChildByTag(kCapsLockTag)) : nullptr;
  if (caps == nullptr) return;
  const LetterType type = model()->getLetterType();
  // Letter types outside these four leave the button in the state it had.
  if (type == kLetterCapital || type == kLetterCapitalCursive) {
    caps->setSelected(true);
  } else if (type == kLetterLowerCase || type == kLetterLowerCursive) {
    caps->setSelected(false);
  }
  // Set after the selection, so the button ends at the key scale whatever the change of state did
  // to its size.
  caps->setScale(_keyScale);
}

// Changes the look of the button alone; the model's letter type stays as it is, unlike in
// capslockCallback().
void AbstractView::setCapslockSelected(bool selected) {
  stage::Node* board = getChildByTag(kBoardTag);
  auto* caps = board != nullptr ? dynamic_cast<VQTwoStateButton*>(board->getChildByTag(kCapsLockTag)) : nullptr;
  if (caps == nullptr) return;
  caps->setSelected(selected);
  caps->setScale(_keyScale);
}

void AbstractView::capslockCallback() {
  if (_helpShown) hideHelp();
  // Only the model is changed here. The keys follow when modelChanged() receives the letter-type
  // event. Cursive stays cursive and print stays print; an unlisted type is left alone.
  switch (model()->getLetterType()) {
    case kLetterLowerCase: model()->setLetterType(kLetterCapital); break;
    case kLetterCapital: model()->setLetterType(kLetterLowerCase); break;
    case kLetterCapitalCursive: model()->setLetterType(kLetterLowerCursive); break;
    case kLetterLowerCursive: model()->setLetterType(kLetterCapitalCursive); break;
    default: break;
  }
}

// ---- Leaving ----

void AbstractView::backHome() {
  // Speech is stopped before the home scene is made, so it is silenced even when that fails and
  // this view stays on screen.
  TTSInstance::getInstance()->resetSpeakingControl();
  stage::Scene* home = SceneFactory::createHomeScene();
  if (home == nullptr) {
    stage::log("AbstractView::backHome: no home scene");
    return;
  }
  stage::Director::getInstance()->replaceScene(stage::TransitionSlideInL::create(0.3f, home));
}

// ---- Unused by the app ----

void AbstractView::jiggleLetters() {
  for (LetterSprite* key : _keys) jiggle(key, 0.1f, 5.f * _ratio);
}

void AbstractView::jiggle(stage::Node* node, float step, float range) {
  if (node == nullptr) return;
  stage::Random& random = stage::Random::get();
  const stage::Vec2 home = node->getPosition();
  stage::Vector<stage::FiniteTimeAction*> moves;
  for (int i = 0; i < 4; ++i) {
    // The offsets are taken from the resting position, not from the previous move, so the shake
    // does not wander off.
    const float dx = static_cast<float>(random.nextDouble()) * range;
    const float dy = static_cast<float>(random.nextDouble()) * range;
    moves.pushBack(stage::MoveTo::create(step, home + stage::Vec2(dx, dy)));
  }
  // The closing move puts the node back exactly where it was. With a step of 0.1 s the four random
  // moves and this one last 0.5 s.
  moves.pushBack(stage::MoveTo::create(step, home));
  node->runAction(stage::Sequence::create(moves));
}

// The point must be in the coordinates of the sprite's parent, since it is compared with the
// sprite's position. The box is built around that position as the middle, so it suits a sprite
// anchored at its centre. The added margins are multiplied by the scale along with the size.
// Rotation is not taken into account.
bool AbstractView::pointOnSpriteAndSprite(const stage::Vec2& point, stage::Node* sprite) {
  if (sprite == nullptr) return false;
  const stage::Vec2 p = sprite->getPosition();
  const stage::Size s = sprite->getContentSize();
  const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
  const stage::Rect box(p.x - (s.width / 2.f + 5.f) * sx, p.y - (s.height / 2.f + 12.f) * sy, (s.width + 5.f) * sx,
                        (s.height + 20.f) * sy);
  return box.containsPoint(point);
}
