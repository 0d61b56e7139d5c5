// AlphabetView: scene entry, the three-step redraw, the tile size, model
// events and notifications, activation, the shown-letter filter and colours.
#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Board/HighContrastColors.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"

namespace {
// Brings the board up, redraws it, and applies model changes, notifications and the letter filter.
// A redraw runs in three steps: resetDraw sets the size, step two reloads the sprite frames, and
// step three lays out background, grid, layers, menu and tiles. The steps are scheduled under
// fixed keys and cancelled before being scheduled again, so a burst of requests ends in one
// redraw. onEnter starts the first one; later events repeat all of it or only the part they touch.
constexpr const char* kStepTwoKey = "resetDrawStepTwo";
constexpr const char* kStepThreeKey = "resetDrawStepThree";
constexpr const char* kOpenOptionsKey = "openOptionWithDelay";
constexpr int kMenuButtonTags[] = {18800002, 18800003, 18800004, 18800008};
constexpr int kMenuButtonZ = 990;
constexpr int kHelpZ = 995;
constexpr int kOptionsZ = 1000;
constexpr int kQuizBarZ = 510;
constexpr int kFireworksZ = 996;
// Out of 255, so a dimmed key keeps about a fifth of its opacity.
constexpr uint8_t kDimmedKey = 50;

// Ignores null and any child held by another parent, so step three can name layers and buttons
// that may not exist yet.
void reorder(stage::Node* parent, stage::Node* child, int z) {
  if (parent != nullptr && child != nullptr && child->getParent() == parent) parent->reorderChild(child, z);
}
}  // namespace

void AlphabetView::willBeActivated() { TTSInstance::getInstance()->setView(this); }

// resetDraw only schedules its work, so activated runs before the menu is laid out. Help shown
// there is built again at the end of step three, once the buttons have their places.
void AlphabetView::onEnter() {
  AbstractView::onEnter();
  addTouchesListener();
  resetDraw();
  activated();
}

void AlphabetView::addTouchesListener() {
  // Entering the scene again must not leave two listeners, or each touch would be handled twice.
  removeTouchesListener();
  auto* listener = stage::EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [this](const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesBegan(touches, event);
  };
  listener->onTouchesMoved = [this](const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesMoved(touches, event);
  };
  listener->onTouchesEnded = [this](const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesEnded(touches, event);
  };
  listener->onTouchesCancelled = [this](const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesCancelled(touches, event);
  };
  // Keeps the view's own reference, which removeTouchesListener needs to unregister the listener
  // and then releases.
  stage::safeAssign(_touchListener, static_cast<stage::EventListenerTouchAllAtOnce*>(listener));
  stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void AlphabetView::removeTouchesListener() {
  if (_touchListener == nullptr) return;
  stage::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
  stage::safeRelease(_touchListener);
}

// ---- Redraw ----

void AlphabetView::resetDraw() {
  setContentSize(VQDevice::getInstance()->getWinSize());
  // The pane was sized for the old layout, so a redraw closes it instead of moving it.
  removeChildByTag(kOptionsPaneTag);
  // Both later steps are cancelled, so a redraw already half done can't finish in the middle of
  // the new one.
  unschedule(kStepTwoKey);
  unschedule(kStepThreeKey);
  scheduleOnce([this](float dt) { resetDrawStepTwo(dt); }, 0.015f, kStepTwoKey);
}

void AlphabetView::resetDrawStepTwo(float) {
  auto* frames = stage::SpriteFrameCache::getInstance();
  // Empties the whole cache, so the frames the board draws from must be added again below. The
  // cursive sheet is loaded only when cursive is included and is not the German one.
  frames->removeSpriteFrames();
  frames->addSpriteFramesWithFile("contour-wrong-animated.plist");
  frames->addSpriteFramesWithFile("letters-board.plist");
  if (LocaleHelper::includeCursive() && !LocaleHelper::useGermanCursive()) {
    frames->addSpriteFramesWithFile("letters-cursive.plist");
  }
  unschedule(kStepThreeKey);
  scheduleOnce([this](float dt) { resetDrawStepThree(dt); }, 0.008f, kStepThreeKey);
}

// Also called directly when the background changes, so it must not rely on the frames having just
// been reloaded.
void AlphabetView::resetDrawStepThree(float) {
  TTSModel* model = TTSModel::getInstance();
  setTheBackground(model->getFileForBackground());
  GridSupport* grid = getGridSupport();
  const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
  if (grid != nullptr) {
    grid->initGrid();
    grid->reset();
    grid->setPosition(origin);
    reorderChild(grid, kGridZ);
  }
  if (stage::Layer* board = getBoard()) {
    board->setPosition(origin);
    reorder(this, board, kBoardZ);
  }
  reorder(this, _contoursLayer, kContoursLayerZ);
  reorder(this, _lettersLayer, kLettersLayerZ);
  for (int tag : kMenuButtonTags) reorder(this, getChildByTag(tag), kMenuButtonZ);
  reorder(this, _helpLayer, kHelpZ);
  reorder(this, getChildByTag(kOptionsPaneTag), kOptionsZ);
  if (grid != nullptr) {
    grid->showGrid(model->getUseGrid());
    grid->updateZOrders();
  }
  setUpMenu();
  updateRatio();
  resetLetterSize();
  updateKeyboardSwitch();
  // Layers of the modes other than 0. The bar and hint at 510 lie below the menu buttons at 990,
  // and the fireworks at 996 between the help at 995 and the options pane at 1000.
  if (_viewMode != 0) {
    reorder(this, _menuBar, kQuizBarZ);
    reorder(this, _hintLayer, kQuizBarZ);
    reorder(this, _helpLayer, kHelpZ);
    reorder(this, _fireworks, kFireworksZ);
    showMenuBar(0.f);
    resetLetterSize();
    showLetters(0.f);
  }
  // Has to follow setUpMenu, because the arrows are aimed from the new button positions.
  if (_helpShown) showHelp();
}

void AlphabetView::testLoop(float) { resetDraw(); }

// ---- Tile size ----

AlphabetView::TileSize AlphabetView::tileSizeFor(int letterSize, bool tablet) {
  // Scale, then paddings bottom, top, between; `paddings` false leaves the
  // grid's as they are.
  switch (letterSize) {
    case 4: return tablet ? TileSize{1.2f, false, 0, 0, 0} : TileSize{1.2f, true, 5, 10, 0};
    case 2: return tablet ? TileSize{0.78f, true, 7, 3, 0} : TileSize{0.6f, true, 5, 5, 0};
    case 1: return tablet ? TileSize{0.6f, true, 10, 5, 0} : TileSize{0.6f, true, 5, 5, 0};
    // Takes in every value other than 4, 2 and 1. Off tablets, 2 and 1 give the same size.
    default: return tablet ? TileSize{0.9f, false, 0, 0, 0} : TileSize{0.8f, true, 5, 3, 2};
  }
}

void AlphabetView::resetLetterSize() {
  // Comes before the new scale is set, so every size change, a redraw included, first clears the
  // board, with both flags false where Erase All passes true.
  removeAllLettersAndMoveback(false, false);
  const TileSize size = tileSizeFor(TTSModel::getInstance()->getLetterSize(), VQDevice::getInstance()->isTablet());
  _letterScale = size.scale;
  GridSupport* grid = getGridSupport();
  if (size.paddings && grid != nullptr) {
    grid->setPaddingBottom(size.bottom);
    grid->setPaddingTop(size.top);
    grid->setPaddingBetweenWidth(size.between);
  }
  // A lit tile is a fifth larger than a resting one: 0.9 gives 1.08.
  _highlightScale = _letterScale * 1.2f;
  updateLetterCase();
  // Comes last so that the grid is reset with the new paddings.
  if (grid != nullptr) grid->reset();
}

// ---- Events ----

void AlphabetView::modelChanged(const std::string& name) {
  AbstractView::modelChanged(name);
  using namespace AppConstants;
  TTSModel* model = TTSModel::getInstance();
  TTSInstance* speech = TTSInstance::getInstance();
  if (name == TTSNOTIF_RESET_GAME) {
    resetDraw();
    speech->setTTSVoiceRate(model->getVoiceRate());
    speech->setTTSVoiceShaping(model->getVoiceShaping());
    speech->setTTSSpeakerName(model->getCurrentVoiceName());
  } else if (name == TTSNOTIF_VOICE) {
    speech->setTTSVoiceRate(model->getVoiceRate());
    speech->setTTSVoiceShaping(model->getVoiceShaping());
  } else if (name == TTSNOTIF_VOICE_SPEAKER) {
    speech->setTTSSpeakerName(model->getCurrentVoiceName());
  } else if (name == TTSNOTIF_WORD_HIGHLIGHT) {
    // The words are refreshed first, as the outlines and the spelling check work on them. The
    // outlines are removed at the end if the setting or the mode hides them.
    updateWords(_wordBuildingMode);
    updateContour();
    checkCurrentWordsSpelling();
    updateWrongAnimatedContour();
    if (!model->getAlwaysContour() || forceToHideContour()) removeContours();
  } else if (name == TTSNOTIF_BACKGROUND) {
    // Skips the first two steps, since a new background needs no reloaded frames.
    resetDrawStepThree(0.f);
  } else if (name == TTSNOTIF_LETTER_SIZE) {
    resetLetterSize();
  } else if (name == TTSNOTIF_LETTER_TYPE) {
    if (GridSupport* grid = getGridSupport()) grid->setNextIndexForAutoPlacement(-1);
  } else if (name == TTSNOTIF_LETTERS_SHOWN) {
    // In other modes the key filter is left as it is.
    if (_viewMode == 0) showSelectedLetters("");
  } else if (name == TTSNOTIF_LETTERS_COLOR) {
    updateLettersColors();
  }
}

void AlphabetView::newNotification(const std::string& name) {
  AbstractView::newNotification(name);
  if (name == "FRAMESIZE") {
    resetDraw();
  } else if (name == "PERM_RECORD_AUDIO_GRANTED" || name == "PERM_RECORD_AUDIO_REFUSED") {
    // A refusal is stored as 0 but opens the pane just the same. The key makes repeated answers
    // open it once.
    AppMapper::setOkToRecord(name == "PERM_RECORD_AUDIO_GRANTED" ? 1 : 0);
    unschedule(kOpenOptionsKey);
    scheduleOnce([this](float) { openOptionWithDelay(); }, 0.5f, kOpenOptionsKey);
  }
}

void AlphabetView::openOptionWithDelay() { optionsCallback(true); }

void AlphabetView::activated() {
  AbstractView::activated();
  if (GridSupport* grid = getGridSupport()) grid->showGrid(TTSModel::getInstance()->getUseGrid());
  showSelectedLetters("");
  if (_firstDisplay) {
    if (LocaleHelper::isFullLocalizationSupported()) showHelp();
    introductionVoice();
    TTSModel::getInstance()->firstBoardDisplay = false;
    _firstDisplay = false;
  }
}

// ---- Keys ----

void AlphabetView::showSelectedLetters(const std::string& letters) {
  // An empty argument means the selection stored in the model. Letters the locale does not
  // authorize are dropped, and if none remain, all keys show in full.
  const std::string chosen = letters.empty() ? VQHelp::trim(TTSModel::getInstance()->getSelectedLettersToShow()) : letters;
  std::vector<std::string> selected;
  for (const std::string& letter : VQHelp::lettersOfWord(chosen)) {
    if (LocaleHelper::isAutorizedLetter(letter)) selected.push_back(letter);
  }
  for (LetterSprite* key : _keys) {
    if (selected.empty()) {
      key->setOpacity(255);
      continue;
    }
    // Such a key keeps the opacity it had.
    if (key->getLetterBO() == nullptr) {
      stage::log("AlphabetView::showSelectedLetters > ls nullptr");
      continue;
    }
    bool shown = true;
    // A key with several letters needs all of them selected, whatever their case: with c and h
    // chosen, "ch" gets 255; with c alone, 50.
    for (const std::string& part : VQHelp::lettersOfWord(key->getLetterBO()->_letter)) {
      bool found = false;
      for (const std::string& letter : selected) found = found || VQHelp::stringEqualsIgnoreCase(part, letter);
      shown = shown && found;
    }
    key->setOpacity(shown ? 255 : kDimmedKey);
  }
}

// Lifts the dimming without changing the stored selection, so the next showSelectedLetters("")
// brings it back.
void AlphabetView::enableAllLetters() {
  for (LetterSprite* key : _keys) key->setOpacity(255);
}

void AlphabetView::updateLettersColors() {
  for (LetterSprite* key : _keys) key->updateLetterColor();
  for (LetterSprite* tile : _lettersSpritesAdded) tile->updateLetterColor();
  HighContrastColors::setColorForBoardAndMode(getChildByTag(kBackgroundTag), TTSModel::getInstance()->getHighContrastMode());
}
