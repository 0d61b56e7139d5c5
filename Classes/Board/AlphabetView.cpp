#include "Board/AlphabetView.h"

#include "Speech/TTSInstance.h"

namespace {
constexpr const char* kSpeakFinishKey = "speakFinish";
constexpr size_t kMaxSpellCheckAnswers = 20;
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
  unhighlightSpokenTiles();
  TTSInstance::getInstance()->speakNextIfWaiting();
}

void AlphabetView::unhighlightSpokenTiles() {
  for (LetterSprite* tile : spokenTiles_) {
    tile->setHighlighted(false);
    tile->release();
  }
  spokenTiles_.clear();
}

void AlphabetView::spritesWillSpeak(const std::vector<LetterSprite*>& tiles) {
  unhighlightSpokenTiles();
  for (LetterSprite* tile : tiles) {
    if (tile == nullptr) continue;
    tile->retain();
    tile->setHighlighted(true);
    spokenTiles_.push_back(tile);
  }
}

void AlphabetView::unhiglightWordWithDelay(float seconds) {
  scheduleOnce([this](float) { unhighlightSpokenTiles(); }, seconds, "unhighlightWord");
}

void AlphabetView::resetVoiceRate() {
  TTSInstance::getInstance()->setTTSVoiceRate(TTSInstance::environment().getVoiceRate());
}

GridSupport* AlphabetView::getGridSupport() {
  if (grid_ == nullptr) {
    grid_ = GridSupport::createWithView(this);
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
