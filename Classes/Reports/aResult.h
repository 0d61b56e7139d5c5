// aResult is one word's result in a quiz run: `name` is the word, `result`
// one of the result values (done "Done (no hint)", hinted: the localized
// "With hints", skipped "Skipped"), `details` the hint count of a hinted word,
// `duration` the seconds the child needed (-1 when unknown).
//
// Results are compared with VQHelp::stringEquals (NFC equality); any other
// value (such as "N/A" for a stored entry without a result) is none of the
// three and shows as "no result" in black with the red cross.
#pragma once

#include <string>

#include "Kestrova/Users/VQResult.h"
#include "platform/engine/base/Types.h"

class ActivityResult;

class aResult : public VQResult {
 public:
  enum class Kind { Done, Hinted, Skipped, Other };

  // Empty texts, no owner, duration -1; autoreleased.
  static aResult* create();

  ~aResult() override;
  bool init() override;

  // indent + <aResult name=".." result=".." details=".." duration="N"  />
  // (two blanks before "/>"), attribute values escaped, no line feed.
  std::string toXML(const std::string& indent) const;

  // The three result values (QuizPlayData hands them out to the quiz).
  static std::string doneValue() { return "Done (no hint)"; }
  static std::string skippedValue() { return "Skipped"; }
  // The localized "With hints", both when stored and when compared.
  static std::string hintedValue();

  Kind kind() const;

  // The text of the word's row in a run's table.
  std::string getMessageForCell() const;
  // "" for 0 or less, else the localized "Duration" and "<seconds>s".
  static std::string getDurationDisplay(int seconds);
  std::string getDurationDisplay() const { return getDurationDisplay(duration); }
  // "" for 0 or less, else "<seconds>s".
  static std::string getShortDurationDisplay(int seconds);
  std::string getShortDurationDisplay() const { return getShortDurationDisplay(duration); }

  // The report cell: "Done", "Skipped", "Done with N hints" (localized) or
  // "no result".
  std::string getResultForCSV() const;
  stage::Color3B getResultColor() const;
  // The report cell in a span of the word's colour.
  std::string getResultForHTML() const;
  std::string getResultIconString() const;
  std::string getHeader() const { return "getHeader default"; }
  std::string getSubHeader() const { return "getSubHeader default"; }

  ActivityResult* activityResult = nullptr;  // the run holding it; not retained
  int duration = -1;

 private:
  aResult() = default;
};
