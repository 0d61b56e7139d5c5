/*
 * Plays one word list from the first word to the last and records how each word went. setWordList
 * comes first and fixes the order, startRegisterActivity opens the record, and
 * currentWordHasBeenCompleted stores a word's result and moves on. `order_` turns a position in
 * the run into a word index, while `words_` and `hints_` go by word index, so a position must pass
 * through `order_` first. A hint count of -1 marks a skipped word.
 */
#include "Quiz/QuizPlayData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Quiz/QuizWordList.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {
constexpr float kUnmeasuredSeconds = 3.0f;
}  // namespace

std::string QuizPlayData::activityDoneValue() { return aResult::doneValue(); }
std::string QuizPlayData::activitySkippedValue() { return aResult::skippedValue(); }
std::string QuizPlayData::activityWithHintsValue() { return aResult::hintedValue(); }

QuizPlayData* QuizPlayData::create() {
  auto* run = new QuizPlayData();
  return stage::finishCreate(run, run->init());
}

QuizPlayData::~QuizPlayData() {
  stage::safeRelease(wordList_);
  stage::safeRelease(activityResult_);
}

bool QuizPlayData::init() {
  wordStartTime_ = stage::Clock::get().monotonicSeconds();
  return true;
}

void QuizPlayData::setWordList(QuizWordList* list, bool randomOrder) {
  if (!list) return;
  // Hint counts are cleared only for a different list. Setting the same list again keeps them, and
  // the resize below fits them to its present number of words.
  if (list != wordList_) {
    stage::safeAssign(wordList_, list);
    hints_.assign(list->wordCount(), 0);
  }
  // The run works on its own copy, so an edit to the list during play does not shift the indexes
  // in `order_` and `hints_`.
  words_ = list->getWords();
  hints_.resize(words_.size(), 0);
  isFinished_ = false;
  usedSkipWord_ = false;
  currentWordSkipped_ = false;
  position_ = 0;
  const int32_t n = static_cast<int32_t>(words_.size());
  order_.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) order_[static_cast<size_t>(i)] = i;
  if (!randomOrder) return;
  stage::Random& random = stage::Random::get();
  for (int32_t i = 0; i < n; ++i) {
    // Dividing by one more than the largest draw keeps the fraction below 1, so j never passes n -
    // 1. With n = 4, i = 1 and a fraction of 0.5, j is 1 + 1 = 2. Swapping only with the same or a
    // later place keeps every index in the order exactly once.
    const double draw = static_cast<double>(random.nextInt(0, INT_MAX)) / 2147483648.0;
    const int32_t j = i + static_cast<int32_t>(draw * static_cast<double>(n - i));
    std::swap(order_[static_cast<size_t>(i)], order_[static_cast<size_t>(j)]);
  }
}

void QuizPlayData::startRegisterActivity(VQProfilesReports* store) {
  if (!wordList_ || words_.empty()) {
    stage::log("  > QuizPlayData::startRegisterActivity no word to play, nothing recorded");
    return;
  }
  ActivityResult* run = ActivityResult::create();
  if (!run) return;
  run->name = wordList_->getName();
  run->date = static_cast<int64_t>(VQHelp::timeSinceZero());
  run->details = std::to_string(words_.size());
  run->type = type_;
  // Kept even when the store has no list for it, so currentWordHasBeenCompleted can go on adding
  // results.
  stage::safeAssign(activityResult_, run);
  VQProfilesActivities* list = store ? store->getActivities("Spelling Quiz") : nullptr;
  if (list) {
    list->addActivityResult(run);
  } else {
    stage::log("  > QuizPlayData::startRegisterActivity no activity list, the run is not kept");
  }
}

// Null stands for an index without a word, as index 0 is in an empty list; callers must test for
// it.
const int32_t* QuizPlayData::hintAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= hints_.size()) {
    stage::log("  > getCurrentHintNumber size issue ");
    return nullptr;
  }
  return &hints_[static_cast<size_t>(index)];
}

int32_t* QuizPlayData::hintAt(int32_t index) {
  // as_const selects the const overload; without it this method would call itself forever. The
  // cast is valid because the object is not const here.
  return const_cast<int32_t*>(std::as_const(*this).hintAt(index));
}

std::string QuizPlayData::wordAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= words_.size()) return "";
  return words_[static_cast<size_t>(index)];
}

int32_t QuizPlayData::getCurrentWordIndex() const {
  // Outside the run the answer is 0, which is no proof that a word exists; hintAt and wordAt check
  // the index again.
  if (position_ < 0 || static_cast<size_t>(position_) >= order_.size()) return 0;
  return order_[static_cast<size_t>(position_)];
}

std::string QuizPlayData::getCurrentWord() const {
  if (!wordList_) {
    stage::log("  > _wordList is null");
    return "";
  }
  const int32_t index = getCurrentWordIndex();
  if (!hintAt(index)) return "";
  return wordAt(index);
}

int32_t QuizPlayData::getCurrentHintNumber() const {
  const int32_t* hint = hintAt(getCurrentWordIndex());
  return hint ? *hint : 0;
}

bool QuizPlayData::hasMoreHint() const {
  return getCurrentHintNumber() < VQHelp::numberOfLetter(getCurrentWord());
}

void QuizPlayData::addHintForCurrentWord() {
  if (!hasMoreHint()) return;
  if (int32_t* hint = hintAt(getCurrentWordIndex())) ++*hint;
}

void QuizPlayData::showAllHintsForCurrentWord() {
  if (int32_t* hint = hintAt(getCurrentWordIndex())) {
    *hint = VQHelp::numberOfLetter(getCurrentWord());
  }
}

std::string QuizPlayData::getCurrentHint() const {
  const std::string word = getCurrentWord();
  const int32_t shown = getCurrentHintNumber();
  const std::vector<std::string> letters = VQHelp::lettersOfWord(word);
  // A word of three letters with two hints shows the first two. A count of -1 after a skip, or one
  // that covers all letters, shows the whole word.
  if (shown < 0 || static_cast<size_t>(shown) >= letters.size()) return word;
  std::string hint;
  for (int32_t i = 0; i < shown; ++i) hint += letters[static_cast<size_t>(i)];
  return hint;
}

void QuizPlayData::skipWord() {
  usedSkipWord_ = true;
  currentWordSkipped_ = true;
  // With -1 the word falls into neither list of completed words and is left out of the hint total.
  if (int32_t* hint = hintAt(getCurrentWordIndex())) *hint = -1;
}

void QuizPlayData::setCurrentWordStartTime() {
  wordStartTime_ = stage::Clock::get().monotonicSeconds();
}

void QuizPlayData::currentWordHasBeenCompleted() {
  if (words_.empty()) {
    stage::log("  > QuizPlayData::currentWordHasBeenCompleted no word to complete");
    return;
  }
  std::string value = activityDoneValue();
  std::string details;
  const int32_t hints = getCurrentHintNumber();
  // Skipped is tested first: its hint count of -1 would fail the test for hints and pass as done
  // without help.
  if (currentWordSkipped_) {
    value = activitySkippedValue();
  } else if (hints > 0) {
    value = activityWithHintsValue();
    details = std::to_string(hints);
  }
  // The first three seconds of a word are the time it takes to be asked.
  const float elapsed =
      static_cast<float>(stage::Clock::get().monotonicSeconds() - wordStartTime_) - kUnmeasuredSeconds;
  // 12.4 seconds on the clock become 9.4 and are stored as 9. The range test comes before the
  // cast, since converting a float that does not fit an int is undefined; such a value is stored
  // as -1.
  const int duration =
      std::isfinite(elapsed) && std::fabs(elapsed) < 1e9f ? static_cast<int>(elapsed) : -1;
  if (activityResult_) {
    activityResult_->addResultAndResultAndDetailsAndDuration(getCurrentWord(), value, details,
                                                             duration);
  }
  currentWordSkipped_ = false;
  ++position_;
  const int32_t last = getWordCount() - 1;
  // After the last word the position is put back on it, so getCurrentWord stays valid. With three
  // words it goes from 3 back to 2, and only `isFinished_` tells a finished run from one still
  // asking the last word.
  if (position_ > last) {
    isFinished_ = true;
    position_ = last;
  }
}

bool QuizPlayData::isLastWord() const { return !words_.empty() && position_ == getWordCount() - 1; }

int32_t QuizPlayData::getWordCount() const { return static_cast<int32_t>(words_.size()); }

int32_t QuizPlayData::lastPositionAskedSoFar() const {
  // With three words, position 2 gives 1 while the last word is being asked and 2 once the run is
  // finished. At position 0 the result is raised to 0, so the first word is looked at from the
  // start.
  int32_t k = (isFinished_ ? position_ + 1 : position_) - 1;
  if (k < 0) k = 0;
  if (k > getWordCount() - 1) k = getWordCount() - 1;
  return k;
}

// Gives the words in the order they were asked, filtered by hint count. The early return matters:
// without words there is no entry in `order_` to read.
template <typename Takes>
std::vector<std::string> QuizPlayData::wordsAskedSoFar(Takes takes) const {
  std::vector<std::string> words;
  if (words_.empty()) return words;
  for (int32_t p = 0; p <= lastPositionAskedSoFar(); ++p) {
    const int32_t index = order_[static_cast<size_t>(p)];
    if (takes(hints_[static_cast<size_t>(index)])) words.push_back(wordAt(index));
  }
  return words;
}

std::vector<std::string> QuizPlayData::wordsCompletedWithHints() const {
  return wordsAskedSoFar([](int32_t hints) { return hints > 0; });
}

std::vector<std::string> QuizPlayData::wordsCompletedWithoutHint() const {
  return wordsAskedSoFar([](int32_t hints) { return hints == 0; });
}

int32_t QuizPlayData::totalNumberOfHintsUsed() const {
  int32_t total = 0;
  // Unlike wordsAskedSoFar this includes the word now being asked, so its hints count at once.
  // Counts of 2, -1 and 1 add up to 3; adding the -1 would take one off for each skipped word.
  const int32_t last = std::min(position_, getWordCount() - 1);
  for (int32_t p = 0; p <= last; ++p) {
    const int32_t hint = hints_[static_cast<size_t>(order_[static_cast<size_t>(p)])];
    if (hint != -1) total += hint;
  }
  return total;
}

// Adds one run to one of the list's two counters, so call it once per run. A single word completed
// with hints puts the whole run under "with hints".
void QuizPlayData::updateListCompletedData() {
  if (!wordList_ || words_.empty()) return;
  if (wordsCompletedWithHints().empty()) {
    wordList_->setCompletedNoHint(wordList_->getCompletedNoHint() + 1);
  } else {
    wordList_->setCompletedWithHints(wordList_->getCompletedWithHints() + 1);
  }
}

void QuizPlayData::willExitFromQuiz(VQProfilesReports* store) {
  if (store) store->saveCurrentUserActivitiesToDisk();
}
