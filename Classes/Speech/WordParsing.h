// WordParsing: the parse of the board text last spoken word by word: one
// WordAndLocation per word in speaking order, the tile group of each word
// (entry i belongs to record i) and the full text. Entries are retained.
#pragma once

#include <string>
#include <vector>

#include "Board/VectorLetterSprite.h"
#include "Speech/WordAndLocation.h"
#include "platform/engine/base/Ref.h"

class WordParsing : public stage::Ref {
 public:
  // Autoreleased.
  static WordParsing* create(const std::vector<WordAndLocation*>& words,
                             const std::vector<VectorLetterSprite*>& sprites,
                             const std::string& text);
  bool init(const std::vector<WordAndLocation*>& words,
            const std::vector<VectorLetterSprite*>& sprites, const std::string& text);
  ~WordParsing() override;

  // Copies; every entry is retained for the caller, who releases it.
  std::vector<WordAndLocation*> getWords() const;
  std::vector<VectorLetterSprite*> getSprites() const;
  std::string getText() const { return text_; }

 private:
  WordParsing() = default;
  void releaseAll();

  std::vector<WordAndLocation*> words_;
  std::vector<VectorLetterSprite*> sprites_;
  std::string text_;
};
