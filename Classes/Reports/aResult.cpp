/*
 * Turns one word's stored result into the texts, colour and icon that the reports show. The raw
 * result string is classified by kind(), and the cell text, the report text, the colour and the
 * icon each switch on its answer. A new Kind therefore has to be added to each of those switches,
 * or it ends in the fallback after the switch.
 */
#include "Reports/aResult.h"

#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Reports/ReportText.h"

namespace {
std::string localized(const std::string& key) { return VQLocalization::getString(key, ""); }
}  // namespace

aResult* aResult::create() {
  auto* entry = new aResult();
  return stage::finishCreate(entry, entry->init());
}

aResult::~aResult() = default;

bool aResult::init() { return VQResult::init(); }

std::string aResult::hintedValue() { return localized("With hints"); }

// The three texts may hold quotes or angle brackets, which would break the attribute, so each is
// escaped; the duration is a plain integer and goes in as it is.
std::string aResult::toXML(const std::string& indent) const {
  return indent + "<aResult name=\"" + VQXMLHelp::escape(name) +
         "\" result=\"" + VQXMLHelp::escape(result) + "\" details=\"" +
         VQXMLHelp::escape(details) + "\" duration=\"" +
         std::to_string(duration) + "\"  />";
}

// The first match wins. The done and skipped values are fixed strings, while the hinted value is
// looked up in the localization at each call.
aResult::Kind aResult::kind() const {
  if (ReportText::sameText(result, doneValue())) return Kind::Done;
  if (ReportText::sameText(result, hintedValue())) return Kind::Hinted;
  if (ReportText::sameText(result, skippedValue())) return Kind::Skipped;
  return Kind::Other;
}

std::string aResult::getMessageForCell() const {
  switch (kind()) {
    case Kind::Done:
      // An unknown duration (-1) leaves this cell empty; "no result" is kept for Kind::Other.
      return getDurationDisplay();
    case Kind::Skipped:
      return localized("Skipped");
    case Kind::Hinted: {
      // The hint count is stored as text: "1" selects the singular sentence, while "3" is filled
      // in as it stands, giving "with 3 hints" before the duration.
      const std::string hints = FromString<int>(details) == 1
                                    ? localized("with 1 hint")
                                    : ReportText::fill(localized("with %s hints"), {details});
      return hints + ". " + getDurationDisplay();
    }
    case Kind::Other:
      break;
  }
  return "no result";
}

std::string aResult::getDurationDisplay(int seconds) {
  if (seconds <= 0) return "";
  return localized("Duration") + ": " + std::to_string(seconds) + "s";
}

std::string aResult::getShortDurationDisplay(int seconds) {
  if (seconds <= 0) return "";
  return std::to_string(seconds) + "s";
}

std::string aResult::getResultForCSV() const {
  switch (kind()) {
    case Kind::Done:
      return localized("Done");
    case Kind::Skipped:
      return localized("Skipped");
    case Kind::Hinted:
      return FromString<int>(details) == 1
                 ? localized("Done with 1 hint")
                 : ReportText::fill(localized("Done with %s hints"), {details});
    case Kind::Other:
      break;
  }
  return "no result";
}

stage::Color3B aResult::getResultColor() const {
  switch (kind()) {
    case Kind::Done:
      return stage::Color3B(76, 117, 8);
    case Kind::Skipped:
      return stage::Color3B(156, 65, 65);
    case Kind::Hinted:
      return stage::Color3B(18, 102, 177);
    case Kind::Other:
      break;
  }
  return stage::Color3B(0, 0, 0);
}

// A done word gives rgb(76,117,8) around "Done", so a change in getResultColor or getResultForCSV
// shows up here too.
std::string aResult::getResultForHTML() const {
  const stage::Color3B c = getResultColor();
  return "<span style=\"color:rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
         std::to_string(c.b) + ");\">" + getResultForCSV() + "</span>";
}

std::string aResult::getResultIconString() const {
  switch (kind()) {
    case Kind::Done:
      return "ui/checkmark-green.png";
    case Kind::Hinted:
      return "ui/checkmark-blue.png";
    case Kind::Skipped:
    case Kind::Other:
      break;
  }
  return "ui/cross-red.png";
}
