// QuizView: what follows a done word (the celebration, the next word), the
// final report with its saving, the fireworks, and leaving.
#include <string>

#include "App/LocaleHelper.h"
#include "Board/Fireworks.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "Quiz/Views/QuizView.h"
#include "Reports/ProfilesReports.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

namespace {
// Each timer is scheduled under its key, and unschedule needs the same key to cancel that one
// timer and leave the others running.
constexpr const char* kAskKey = "askSpellingVoiceLaterCallBack";
constexpr const char* kWordCompletedStopKey = "wordCompletedStop";
constexpr const char* kFireworksEndKey = "finalFireworksEnd";
constexpr const char* kReportPicture = "ui/report.png";
const stage::Color3B kReportWordsColor{3, 70, 156};

// Seconds of fireworks for "QuizCompletedAnimationDuration" (0: until the
// exit button; 4: none).
float fireworksSeconds(int setting) {
  // Settings 0 and 4 do not get this far, because startFinalFireworks returns before asking for a
  // time. Any value other than 2 or 3, such as 1, gives 15 seconds.
  switch (setting) {
    case 2: return 30.f;
    case 3: return 60.f;
    default: return 15.f;
  }
}
}  // namespace

// ---- A done word ----

void QuizView::startWordCompletedSequence() {
  // One completion per word: a tile landing during the celebration, the
  // report or the fireworks changes nothing.
  if (!isAsking() || _leaving) return;
  // Set before anything moves: from here isAsking is false, so a redraw that calls showMenuBar or
  // showLetters keeps the bar and keyboard away.
  _wordCompletedRunning = true;
  // A word built before it was asked is not followed by the next word's ask
  // in the middle of its celebration.
  unschedule(kAskKey);
  // The result goes into the run now because stopWordCompletedSequence later asks the run whether
  // it is finished.
  if (_quizPlayData != nullptr) _quizPlayData->currentWordHasBeenCompleted();
  // The bar needs half a second to leave the screen. Its buttons go at once, so next or hint
  // cannot be tapped on the way out.
  disableBarButtons();
  hideLetters(0.f);
  hideMenuBar(0.f);
  if (_grid != nullptr) _grid->showGrid(false);
  TTSModel* model = TTSModel::getInstance();
  const int duration = model->getWordCompletedAnimationDuration();
  // Setting 2 celebrates without particles. The check for an empty list also protects the index
  // and the modulo below, which would divide by zero.
  if (duration != 2 && !_particleFiles.empty()) {
    const std::string& file = _particleFiles[static_cast<size_t>(_particleIndex)];
    const bool tablet = VQDevice::getInstance()->isTablet();
    size_t shown = 0;
    for (LetterSprite* tile : _lettersSpritesAdded) {
      // A word of 12 tiles gets effects on its first 10 only, which limits the particle systems
      // running at once.
      if (shown == kMaxWordParticles) break;
      ++shown;
      stage::ParticleSystemQuad* effect = stage::ParticleSystemQuad::create(file);
      if (effect == nullptr) {
        stage::log("\n## VQERROR::QuizView::startWordCompletedSequence: %s not found", file.c_str());
        // Every tile uses the same file, so once it fails to load there is no point in trying it
        // for the rest.
        break;
      }
      _wordParticles.pushBack(effect);
      stage::Node* parent = tile->getParent();
      // The tile's position is relative to its own parent, while the effect becomes a child of the
      // view. The point goes through world space to land on the tile.
      effect->setPosition(parent != nullptr ? convertToNodeSpace(parent->convertToWorldSpace(tile->getPosition()))
                                            : tile->getPosition());
      if (!tablet) {
        const stage::Vec2 spread = effect->getPosVar();
        // On phones the area over which particles start shrinks or grows with the board's scale,
        // and the effect's size follows the letters.
        effect->setPosVar(stage::Vec2(spread.x * _myScaleX, spread.y * _myScaleY));
        effect->setScale(1.2f * _letterScale);
      }
      addChild(effect, kWordParticleZ);
    }
    // The next celebrated word uses the next file and wraps around: with 3 files the index runs 0,
    // 1, 2, 0.
    _particleIndex = (_particleIndex + 1) % static_cast<int>(_particleFiles.size());
  }
  if (_contoursLayer != nullptr) reorderChild(_contoursLayer, kContoursLayerZ);
  if (_lettersLayer != nullptr) reorderChild(_lettersLayer, kLettersLayerZ);
  // Only setting 1 ends the celebration by itself. With other values no timer is set here, and it
  // lasts until stopWordCompletedSequence is called from elsewhere.
  if (duration == 1) {
    // Keyed, and cancelled when the next word starts: an earlier word's
    // timer never cuts a later celebration short.
    unschedule(kWordCompletedStopKey);
    scheduleOnce([this](float) { stopWordCompletedSequence(); }, kAutoStopSeconds, kWordCompletedStopKey);
  }
  VQSound::getInstance()->playLong(kWordFinished, 0.2f, true, false);
}

void QuizView::removeWordParticles() {
  for (stage::ParticleSystemQuad* effect : _wordParticles) effect->removeFromParent();
  _wordParticles.clear();
}

void QuizView::stopWordCompletedSequence() {
  // Both the timer and a direct call may end the celebration. The second one finds the flag
  // cleared and does nothing, so the next word is not started twice.
  if (!_wordCompletedRunning) return;
  // This has to come before showMenuBar and showLetters: both check isAsking and would keep
  // everything hidden while the flag is set.
  _wordCompletedRunning = false;
  unschedule(kWordCompletedStopKey);
  removeWordParticles();
  // After the last word neither the bar nor the keyboard comes back. The board is emptied and
  // startFinalReport takes over the state.
  if (_quizPlayData != nullptr && _quizPlayData->getIsFinished()) {
    showAllLettersInWord();
    if (_hintLayer != nullptr) _hintLayer->removeAllChildren();
    removeAllLetters(false);
    startFinalReport();
    return;
  }
  VQSound::getInstance()->stopBackground();
  if (_hintLayer != nullptr) _hintLayer->removeAllChildren();
  removeAllLetters(false);
  updateNumberOfWordText();
  showMenuBar(0.f);
  showLetters(0.f);
  // Makes the coming ask say "Spell." before the word. It is set before the ask is scheduled,
  // which reads it 0.8 s later.
  _firstAsk = true;
  unschedule(kAskKey);
  scheduleOnce([this](float dt) { askSpellingVoiceLaterCallBack(dt); }, kAskDelay, kAskKey);
  // The celebration hid the grid whatever the setting, so it is restored only for users who have
  // it on.
  if (_grid != nullptr) _grid->showGrid(TTSModel::getInstance()->getUseGrid());
  setStartGridIfKeyboardEmulation();
  updateShowLetter();
  if (_quizPlayData != nullptr) _quizPlayData->setCurrentWordStartTime();
}

// ---- The final report ----

void QuizView::startFinalReport() {
  // Takes over from the word-completed flag, which the caller has just cleared, so that isAsking
  // is false again while the report is up.
  _finalReportShown = true;
  VQSound::getInstance()->playLong(kChime, 0.8f, true, false);
  disableBarButtons();
  hideLetters(0.f);
  hideMenuBar(0.f);
  if (_grid != nullptr) _grid->showGrid(false);
  showFinalReport();
}

// updateListCompletedData runs on each call, and showFinalReport calls this method, so the report
// should be shown once per run.
void QuizView::updateQuizWithCompletionData() {
  if (_quizPlayData == nullptr) return;
  TTSModel* model = TTSModel::getInstance();
  if (!_quizPlayData->getUsedSkipWord()) {
    _quizPlayData->updateListCompletedData();
    // Built-in and user lists are saved by separate calls, and only the kind this run belongs to
    // has changed.
    if (_quizPlayData->getIsBuiltInQuiz()) {
      model->saveBuiltInQuizList();
    } else {
      model->saveQuizUserList();
    }
  }
  // The finished run is kept at once, skipped words or not: the report and
  // the fireworks may last a minute and the app may be closed meanwhile.
  if (ProfilesReports* profiles = model->getProfiles()) profiles->saveToDisk();
}

std::string QuizView::reportSentence(const std::string& singular, const std::string& plural, int count) {
  // Counts of 0 and 1 take the singular, 2 and more the plural. The sentence is looked up with its
  // %i still in place and filled afterwards, so the strings passed in must match the localization
  // keys exactly.
  return VQFormat::fill(VQLocalization::getString(count < 2 ? singular : plural, ""), {std::to_string(count)});
}

// "cat" and "dog" give "cat, dog", with no comma at the end. An empty list gives an empty text.
std::string QuizView::joinWords(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ", ";
    text += words[i];
  }
  return text;
}

void QuizView::showFinalReport() {
  // Saving comes before any drawing, so the run's result is kept even if the layer cannot be
  // created and the method returns early.
  updateQuizWithCompletionData();
  VQDevice* device = VQDevice::getInstance();
  const stage::Size win = device->getWinSize();
  if (_finalReportLayer != nullptr) _finalReportLayer->removeFromParent();
  VQLayerColor* report = VQLayerColor::create(stage::Color4B(0, 255, 255, 0), win.width, win.height);
  _finalReportLayer = report;
  if (report == nullptr) return;
  report->setPosition(device->getOrigin());
  addChild(report, kReportZ);

  // Stands in for the picture's size when it is missing, so the texts still get a sensible column
  // in the middle of the screen.
  stage::Size card(win.width * 0.6f, win.height * 0.6f);
  if (stage::Sprite* picture = stage::Sprite::create(LocaleHelper::localizePNG(kReportPicture))) {
    picture->setScale(device->basicButtonScaledHeight(false));
    picture->setPosition(stage::Vec2(win.width / 2.f, win.height / 2.f));
    report->addChild(picture, 0);
    // The content size does not include the scale: a picture 800 wide scaled by 0.5 makes a card
    // 400 wide.
    card = stage::Size(picture->getContentSize().width * picture->getScaleX(),
                       picture->getContentSize().height * picture->getScaleY());
  } else {
    stage::log("\n## VQERROR::QuizView::showFinalReport: %s not found", kReportPicture);
  }

  std::vector<std::string> withoutHint;
  std::vector<std::string> withHints;
  int hints = 0;
  if (_quizPlayData != nullptr) {
    withoutHint = _quizPlayData->wordsCompletedWithoutHint();
    withHints = _quizPlayData->wordsCompletedWithHints();
    hints = _quizPlayData->totalNumberOfHintsUsed();
  }
  // On a screen 1000 by 800 with a card 600 by 400, the texts start at x 500 - 300 + 60 = 260 and
  // y 400 + 200 - 60 = 540, inside the card's upper left corner.
  const float x0 = win.width / 2.f - card.width / 2.f + 0.1f * card.width;
  float top = win.height / 2.f + card.height / 2.f - 0.15f * card.height;
  const float gap = 0.15f * device->getPadding();
  // Stacks the labels downwards. Each hangs from its top left corner at `top`, which then drops by
  // the label's height and the gap: from 540, a label 40 high and a gap of 3 put the next one at
  // 497.
  auto place = [&](stage::Label* label) {
    if (label == nullptr) return;
    label->setAnchorPoint(stage::Vec2(0.f, 1.f));
    label->setHorizontalAlignment(stage::TextAlignment::LEFT);
    label->setPosition(stage::Vec2(x0, top));
    report->addChild(label, 1);
    top -= label->getContentSize().height + gap;
  };
  auto sentence = [&](const std::string& text) {
    stage::Label* label = VQNodeMaker::titleWithString(text);
    if (label != nullptr) label->setTextColor(stage::Color4B(_textColor, 255));
    place(label);
  };
  auto words = [&](const std::vector<std::string>& list) {
    stage::Label* label = VQNodeMaker::titleWithString(joinWords(list));
    if (label != nullptr) {
      label->setTextColor(stage::Color4B(kReportWordsColor, 255));
      // Font size and line width are set before place reads the height, so a list that wraps onto
      // several lines pushes the following sentence down far enough.
      label->setSystemFontSize(0.7f * device->getFontSize());
      label->setMaxLineWidth(0.85f * card.width);
    }
    place(label);
  };
  const int done = static_cast<int>(withoutHint.size());
  sentence(reportSentence(getFinalReport1stSentenceSingular(), getFinalReport1stSentencePlural(), done));
  words(withoutHint);
  if (isShowFinalReport2ndSentence()) {
    sentence(reportSentence("Word Completed With Hint: %i", "Words Completed With Hints: %i",
                            static_cast<int>(withHints.size())));
    words(withHints);
  }
  if (isShowFinalReport3rdSentence()) {
    sentence(reportSentence("Total Number of Hints Used: %i", "Total Number of Hints Used: %i", hints));
  }
}

// ---- The fireworks ----

void QuizView::startFinalFireworks() {
  TTSModel* model = TTSModel::getInstance();
  const int setting = model->getQuizCompletedAnimationDuration();
  // Leaves straight from the report: no flag, sound or exit button, as there are no fireworks to
  // end.
  if (setting == 4) {
    backHome();
    return;
  }
  _fireworksRunning = true;
  VQSound::getInstance()->playLong(kChime, 0.8f, true, false);
  addExitFireworkButton();
  if (Fireworks* fireworks = getFireworks()) fireworks->start();
  TTSInstance::getInstance()->speakText(LocaleHelper::localizeSpokenString("Touch the screen to play !"));
  // No timer in this case, so the exit button added above is what ends the fireworks.
  if (setting == 0) return;
  unschedule(kFireworksEndKey);
  scheduleOnce(
      [this](float) {
        // Does nothing if the fireworks have ended in the meantime. The flag is cleared before
        // leaving so the end is handled once.
        if (!_fireworksRunning) return;
        _fireworksRunning = false;
        if (Fireworks* fireworks = getFireworks()) fireworks->stopAndReset();
        backHome();
      },
      fireworksSeconds(setting), kFireworksEndKey);
}

void QuizView::addExitFireworkButton() {
  VQHelp::removeByTag(this, kExitFireworksButtonTag);
  VQButton* exit = VQButton::createWithImageAlone("ui/exit-button.png", stage::Size());
  if (exit == nullptr) {
    stage::log("\n## VQERROR::QuizView::addExitFireworkButton: ui/exit-button.png not found");
    return;
  }
  exit->setScaleType(VQ_BT_SCALE_BASIC);
  exit->setVisible(true);
  // Added to the view because the bar, with its own back button, is off the screen by now. It must
  // be a child before positionToShowButton can find it.
  addChild(exit, kButtonZ, kExitFireworksButtonTag);
  exit->setPosition(positionToShowButton(kExitFireworksButtonTag));
  exit->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) backHome();
  });
}

// ---- Leaving ----

void QuizView::backHome() {
  // The exit button, the fireworks' end, setting 4 and the back key may
  // all ask in one frame: the view leaves once.
  if (_leaving) return;
  // From here on startWordCompletedSequence is refused too, so a tile landing late cannot start a
  // celebration in a view that is leaving.
  _leaving = true;
  showAllLettersInWord();
  // The run is told of the exit before the board view's own backHome, which does the actual
  // leaving and therefore comes last.
  if (_quizPlayData != nullptr) _quizPlayData->willExitFromQuiz();
  AlphabetView::backHome();
}
