#include "Board/AlphabetView.h"

#include <algorithm>
#include <memory>

#include "Board/AlphabetTouchController.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Clock.h"

namespace {
constexpr const char* kSpeakFinishKey = "speakFinish";
// A spoken word stays lit at least this long, however fast the next comes.
constexpr double kMinimumHighlight = 0.2;

double now() { return stage::Clock::get().monotonicSeconds(); }

// Tiles kept for a later unhighlight; released with the last holder, so a
// cancelled unhighlight does not leak them.
struct HeldTiles {
  std::vector<LetterSprite*> tiles;
  explicit HeldTiles(std::vector<LetterSprite*> held) : tiles(std::move(held)) {}
  ~HeldTiles() {
    for (LetterSprite* tile : tiles) tile->release();
  }
  HeldTiles(const HeldTiles&) = delete;
  HeldTiles& operator=(const HeldTiles&) = delete;
};

// Runs `call` on the view after `seconds` (a delay-then-call action, so
// stopping the view's actions cancels it).
void runAfter(stage::Node* view, float seconds, std::function<void()> call) {
  view->runAction(stage::Sequence::create(stage::DelayTime::create(seconds),
                                          stage::CallFunc::create(std::move(call))));
}
}  // namespace

AlphabetView* AlphabetView::create() {
  auto* view = new AlphabetView();
  return stage::finishCreate(view, view->initAlphabetView());
}

bool AlphabetView::initAlphabetView() {
  if (!initAbstractView()) return false;
  _firstDisplay = TTSModel::getInstance()->firstBoardDisplay;
  setTheBackground(TTSModel::getInstance()->getFileForBackground());
  _letterPlaces.clear();
  _highlightScale = _letterScale * 1.2f;
  _lastSpokenTime = now();
  speakStartTime_ = _lastSpokenTime;
  stage::safeAssign(_touchController, AlphabetTouchController::create(this));
  fetchGrid();
  const float width = VQDevice::getInstance()->sizeWidth();
  const float height = VQDevice::getInstance()->sizeHeight();
  _contoursLayer = VQLayerColor::create(stage::Color4B(0, 0, 255, 0), width, height);
  if (_contoursLayer != nullptr) addChild(_contoursLayer, kContoursLayerZ, kContoursLayerTag);
  _lettersLayer = VQLayerColor::create(stage::Color4B(0, 255, 0, 0), width, height);
  if (_lettersLayer != nullptr) addChild(_lettersLayer, kLettersLayerZ, kLettersLayerTag);
  return true;
}

AlphabetView::~AlphabetView() {
  removeTouchesListener();
  stage::safeRelease(_touchController);
  for (LetterSprite* tile : spokenTiles_) tile->release();
}

void AlphabetView::fetchGrid() {
  _grid = dynamic_cast<GridSupport*>(getChildByTag(kGridTag));
  if (_grid != nullptr) return;
  _grid = GridSupport::create(this);
  if (_grid == nullptr) return;
  addChild(_grid, kGridZ, kGridTag);
  if (!_grid->isAlreadyInitForThisSize()) _grid->initGrid();
  _grid->reset();
  // Words run on from the end of one grid line to the next.
  _grid->setCutWordOnEndOfLine(false);
}

void AlphabetView::performSpeakFinishWithDelay(float seconds) {
  unschedule(kSpeakFinishKey);
  scheduleOnce([this](float) { speakFinish(); }, seconds, kSpeakFinishKey);
}

void AlphabetView::speakFinish() {
  stopSpokenHighlight();
  TTSInstance::getInstance()->speakNextIfWaiting();
}

void AlphabetView::unhighlightSpokenTiles() {
  for (LetterSprite* tile : spokenTiles_) {
    tile->setHighLight(false);
    tile->release();
  }
  spokenTiles_.clear();
}

void AlphabetView::stopSpokenHighlight() {
  if (spokenTiles_.empty()) return;
  const double shown = now() - speakStartTime_;
  if (shown >= kMinimumHighlight) {
    unhighlightSpokenTiles();
    return;
  }
  auto held = std::make_shared<HeldTiles>(std::move(spokenTiles_));
  spokenTiles_.clear();
  runAfter(this, static_cast<float>(kMinimumHighlight - shown), [this, held]() {
    for (LetterSprite* tile : held->tiles) {
      // A tile spoken again in the meantime stays lit.
      if (std::find(spokenTiles_.begin(), spokenTiles_.end(), tile) == spokenTiles_.end()) {
        tile->setHighLight(false);
      }
    }
  });
}

void AlphabetView::spritesWillSpeak(const std::vector<LetterSprite*>& tiles) {
  stopSpokenHighlight();
  for (LetterSprite* tile : tiles) {
    if (tile == nullptr) continue;
    tile->retain();
    tile->setHighLight(true);
    spokenTiles_.push_back(tile);
  }
  speakStartTime_ = now();
}

void AlphabetView::unhiglightWordWithDelay(float seconds) {
  runAfter(this, seconds, [this]() { unhighlightSpokenTiles(); });
}

void AlphabetView::resetVoiceRate() {
  TTSInstance::getInstance()->setTTSVoiceRate(TTSInstance::environment().getVoiceRate());
}

GridSupport* AlphabetView::getGridSupport() {
  fetchGrid();
  return _grid;
}
