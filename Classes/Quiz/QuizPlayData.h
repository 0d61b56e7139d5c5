// QuizPlayData holds the state and rules of one run over one word list,
// whatever view plays it (spelling quiz, practice, scrambled letters): the
// asking order, the hints given per word, skips, the asking position, the end
// of the run, the time spent on each word, and the run's record in the
// current user's reports (the activity list "Spelling Quiz").
//
// One run, one object:
//
//   auto* run = QuizPlayData::create();
//   run->setType("default");
//   run->setWordList(list);          // order shuffled when the setting says so
//   run->startRegisterActivity();    // the record joins the user's reports
//   // per word: setCurrentWordStartTime(), getCurrentWord(), hints or
//   // skipWord(), then currentWordHasBeenCompleted(); getIsFinished() at the end
//   run->willExitFromQuiz();         // saves the user's reports file
//
// Hint counts per word: 0 none, n the first n letters shown, -1 skipped.
// Letters are code points, so a hint never cuts an accented letter. A list
// without words is never recorded and every count of it is 0.
//
// The operations without a store or order argument use the model's users
// store and random-order setting; the others let a caller (and the tests)
// name them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"

class ActivityResult;
class QuizWordList;
class VQProfilesReports;

class QuizPlayData : public stage::Ref {
 public:
  // The result values of a word.
  static std::string activityDoneValue();      // "Done (no hint)"
  static std::string activitySkippedValue();   // "Skipped"
  static std::string activityWithHintsValue(); // the localized "With hints"

  // An empty run state whose word clock starts now; autoreleased.
  static QuizPlayData* create();

  ~QuizPlayData() override;
  bool init();

  void setType(const std::string& type) { type_ = type; }
  const std::string& getType() const { return type_; }
  void setIsBuiltInQuiz(bool builtIn) { isBuiltInQuiz_ = builtIn; }
  bool getIsBuiltInQuiz() const { return isBuiltInQuiz_; }

  // Binds the list (retained; a new list resets the hint counts, the same
  // list keeps them), restarts the run and prepares the asking order, in
  // list order or shuffled with the engine's random source.
  void setWordList(QuizWordList* list);
  void setWordList(QuizWordList* list, bool randomOrder);
  QuizWordList* getWordList() const { return wordList_; }

  // Creates the run record (list name, now, word count, type) and adds it to
  // the store's current user's "Spelling Quiz" list. Without such a list the
  // run is played but not kept.
  void startRegisterActivity();
  void startRegisterActivity(VQProfilesReports* store);
  ActivityResult* getActivityResult() const { return activityResult_; }

  // The list index asked at the current position (0 outside the order).
  int32_t getCurrentWordIndex() const;
  // "" (logged) without a list or a word there.
  std::string getCurrentWord() const;
  int32_t getCurrentHintNumber() const;
  bool hasMoreHint() const;
  void addHintForCurrentWord();
  void showAllHintsForCurrentWord();
  // The first hint-count letters of the current word (all of it once skipped).
  std::string getCurrentHint() const;
  void skipWord();

  void setCurrentWordStartTime();
  // Records the current word's result, with the seconds since its start less
  // three, and moves on; after the last word the run is finished and the
  // position stays on the last word.
  void currentWordHasBeenCompleted();

  bool isLastWord() const;
  bool getIsFinished() const { return isFinished_; }
  bool getUsedSkipWord() const { return usedSkipWord_; }
  int32_t getNumberOfWordDone() const { return position_; }
  int32_t getWordCount() const;
  // Words of the positions asked so far with at least one hint / with none;
  // skipped words are in neither. In asking order.
  std::vector<std::string> wordsCompletedWithHints() const;
  std::vector<std::string> wordsCompletedWithoutHint() const;
  int32_t totalNumberOfHintsUsed() const;

  // One more complete run of the list, with or without hints.
  void updateListCompletedData();

  // Saves the current user's reports file.
  void willExitFromQuiz();
  void willExitFromQuiz(VQProfilesReports* store);

 private:
  QuizPlayData() = default;

  // The hint count at list index `index`, or null (logged) when out of range.
  int32_t* hintAt(int32_t index);
  const int32_t* hintAt(int32_t index) const;
  std::string wordAt(int32_t index) const;
  // The last asking position the word lists look at.
  int32_t lastPositionAskedSoFar() const;
  // The words of positions 0 to lastPositionAskedSoFar() whose hint count
  // `takes` accepts, in asking order.
  template <typename Takes>
  std::vector<std::string> wordsAskedSoFar(Takes takes) const;

  bool isBuiltInQuiz_ = false;
  bool isFinished_ = false;
  bool usedSkipWord_ = false;
  bool currentWordSkipped_ = false;
  int32_t position_ = 0;
  std::string type_;
  QuizWordList* wordList_ = nullptr;         // retained
  ActivityResult* activityResult_ = nullptr; // retained
  std::vector<int32_t> hints_;
  std::vector<int32_t> order_;
  std::vector<std::string> words_;           // the bound list's words
  double wordStartTime_ = 0.0;               // monotonic seconds
};
