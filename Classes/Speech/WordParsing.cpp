/*
 * Holds one parse of the board text and owns a reference to each non-null record and tile group in
 * it. Those references are taken in init and given back in releaseAll, which runs on a repeated
 * init and on destruction.
 */
#include "Speech/WordParsing.h"

namespace {

// Null entries are skipped for the count but keep their place, so index i still pairs a record
// with its tile group.
template <typename T>
std::vector<T*> retainedCopy(const std::vector<T*>& items) {
  for (T* item : items) {
    if (item != nullptr) item->retain();
  }
  return items;
}

// Emptying the list afterwards keeps a second call from releasing the same entries again.
template <typename T>
void releaseEach(std::vector<T*>& items) {
  for (T* item : items) {
    if (item != nullptr) item->release();
  }
  items.clear();
}

}  // namespace

WordParsing* WordParsing::create(const std::vector<WordAndLocation*>& words,
                                 const std::vector<VectorLetterSprite*>& sprites,
                                 const std::string& text) {
  auto* parsing = new WordParsing();
  return stage::finishCreate(parsing, parsing->init(words, sprites, text));
}

bool WordParsing::init(const std::vector<WordAndLocation*>& words,
                       const std::vector<VectorLetterSprite*>& sprites, const std::string& text) {
  // Retain the new entries before releasing the old ones: they may overlap.
  std::vector<WordAndLocation*> newWords = retainedCopy(words);
  std::vector<VectorLetterSprite*> newSprites = retainedCopy(sprites);
  releaseAll();
  words_ = std::move(newWords);
  sprites_ = std::move(newSprites);
  text_ = text;
  return true;
}

WordParsing::~WordParsing() { releaseAll(); }

void WordParsing::releaseAll() {
  releaseEach(words_);
  releaseEach(sprites_);
}

// Each call adds a new reference per entry, so a caller that doesn't release them keeps the
// records alive after this parse is gone.
std::vector<WordAndLocation*> WordParsing::getWords() const { return retainedCopy(words_); }

std::vector<VectorLetterSprite*> WordParsing::getSprites() const { return retainedCopy(sprites_); }
