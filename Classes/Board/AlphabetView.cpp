#include "Board/AlphabetView.h"

#include <algorithm>
#include <memory>

#include "Speech/TTSInstance.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Clock.h"

namespace {
constexpr const char* kSpeakFinishKey = "speakFinish";
constexpr size_t kMaxSpellCheckAnswers = 20;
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

bool AlphabetView::initAlphabetView() { return initAbstractView(); }

AlphabetView::~AlphabetView() {
  for (LetterSprite* tile : spokenTiles_) tile->release();
  stage::safeRelease(grid_);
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
  if (grid_ == nullptr) {
    grid_ = GridSupport::create(this);
    if (grid_ != nullptr) grid_->retain();
  }
  return grid_;
}

void AlphabetView::spellCheckerDid(const std::string& word, bool correct, bool store) {
  if (!store) return;
  std::lock_guard<std::mutex> lock(spellCheckMutex_);
  for (auto& answer : spellCheckAnswers_) {
    if (answer.first == word) {
      answer.second = correct;
      return;
    }
  }
  if (spellCheckAnswers_.size() >= kMaxSpellCheckAnswers) {
    spellCheckAnswers_.erase(spellCheckAnswers_.begin());
  }
  spellCheckAnswers_.emplace_back(word, correct);
}

void AlphabetView::modelChanged(const std::string& name) { AbstractView::modelChanged(name); }
