/*
 * Sets up the board and tears it down. A failed base initialisation stops the set-up; otherwise
 * the touch controller, the grid and two transparent layers are made in turn. The grid is found by
 * its tag or created on demand, so set-up and later getGridSupport calls share one child.
 */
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
double now() { return stage::Clock::get().monotonicSeconds(); }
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
  _speakStartTime = _lastSpokenTime;
  // create returns an autoreleased controller, so the reference taken here keeps it alive until
  // the destructor.
  stage::safeAssign(_touchController, AlphabetTouchController::create(this));
  fetchGrid();
  const float width = VQDevice::getInstance()->sizeWidth();
  const float height = VQDevice::getInstance()->sizeHeight();
  // Alpha 0 hides the fill; z 501 puts outlines above the grid (460) and under the tiles (502).
  _contoursLayer = VQLayerColor::create(stage::Color4B(0, 0, 255, 0), width, height);
  if (_contoursLayer != nullptr) addChild(_contoursLayer, kContoursLayerZ, kContoursLayerTag);
  _lettersLayer = VQLayerColor::create(stage::Color4B(0, 255, 0, 0), width, height);
  if (_lettersLayer != nullptr) addChild(_lettersLayer, kLettersLayerZ, kLettersLayerTag);
  return true;
}

AlphabetView::~AlphabetView() {
  removeTouchesListener();
  stage::safeRelease(_touchController);
}

void AlphabetView::fetchGrid() {
  // The cast gives null for a missing child or one of another type, and a new grid is then made.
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

void AlphabetView::resetVoiceRate() {
  TTSInstance::getInstance()->setTTSVoiceRate(TTSInstance::environment().getVoiceRate());
}

GridSupport* AlphabetView::getGridSupport() {
  // Looks the child up again on each call; the result is null when creation failed.
  fetchGrid();
  return _grid;
}

