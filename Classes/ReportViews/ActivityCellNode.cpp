/*
 * Builds a row of five labels for one quiz run, placing them by their measured widths. The upper
 * line is filled from both ends, hour and date from the left and percent from the right, and the
 * name gets the room left between them. The labels are therefore created first, then measured and
 * placed, and added to the node last.
 */
#include "ReportViews/ActivityCellNode.h"

#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Text/VQTextFit.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/label/Label.h"

namespace {

constexpr stage::Color3B kTextColor{30, 30, 30};
constexpr stage::Color3B kDateColor{20, 49, 143};

// Centre x of a label whose left (or right) edge is at `edge`.
float fromLeft(const stage::Label* label, float edge) { return edge + label->getContentSize().width / 2.f; }
float fromRight(const stage::Label* label, float edge) { return edge - label->getContentSize().width / 2.f; }

}  // namespace

ActivityCellNode* ActivityCellNode::create(ActivityResult* run, const stage::Size& size) {
  if (!run) return nullptr;
  auto* node = new ActivityCellNode();
  return stage::finishCreate(node, node->initWithRun(run, size));
}

int ActivityCellNode::overviewLetters() { return VQDevice::getInstance()->isTablet() ? 120 : 80; }

std::string ActivityCellNode::shortenedOverview(const std::string& overview, int maxLetters) {
  // Text of exactly maxLetters letters is returned whole. With a limit of 3, "abc" stays and
  // "abcde" becomes "abc...". The cut goes by code points, not bytes, so a multi-byte character is
  // never split.
  if (VQHelp::numberOfLetter(overview) <= maxLetters) return overview;
  const std::vector<std::string> letters = VQStr::codePoints(overview);
  std::string text;
  for (int i = 0; i < maxLetters; ++i) text += letters.at(static_cast<size_t>(i));
  return text + "...";
}

bool ActivityCellNode::initWithRun(ActivityResult* run, const stage::Size& size) {
  if (!init()) return false;
  _activityResult = run;
  setContentSize(size);
  VQDevice* device = VQDevice::getInstance();
  const float W = size.width;
  const float H = size.height;
  const float p = device->getPadding();
  const float q = device->getCellPadding();
  const float font = device->getFontSize();
  const auto stamp = static_cast<long>(run->date);

  stage::Label* name = VQNodeMaker::labelWithSize(size, run->name, device->getCellHeaderFontSize() * 0.8f, kTextColor);
  stage::Label* percent = VQNodeMaker::labelWithSize(size, run->getResultPercent(), font * 0.9f, run->getResultColor());
  stage::Label* date = VQNodeMaker::labelWithSize(size, VQHelp::dateFromTimeStamp(stamp), font * 0.7f, kDateColor);
  stage::Label* hour = VQNodeMaker::labelWithSize(size, VQHelp::hourAPFromTimeStamp(stamp), font * 0.7f, kDateColor);
  stage::Label* overview = VQNodeMaker::labelWithSize(
      size, shortenedOverview(run->getOverview(), overviewLetters()), font * 0.8f, kTextColor);
  // The layout needs all five widths, so one missing label fails the whole row before any child is
  // added.
  if (!name || !percent || !date || !hour || !overview) return false;

  const float upper = 0.7f * H;
  const float right = W - q - 2.f * p;
  hour->setPosition(fromLeft(hour, q), upper);
  // Half a padding separates the hour from the date; the name then starts a full padding after the
  // date.
  const float dateLeft = q + p / 2.f + hour->getContentSize().width;
  date->setPosition(fromLeft(date, dateLeft), upper);
  percent->setPosition(fromRight(percent, right), upper);
  const float nameLeft = dateLeft + date->getContentSize().width + p;
  // The name stops a padding short of the percent.
  VQTextFit::ellipsizeToWidth(name, right - percent->getContentSize().width - p - nameLeft);
  // Placed only after the shortening, because the centre is worked out from the final width.
  name->setPosition(fromLeft(name, nameLeft), upper);

  // An overview wider than the row is drawn smaller, never cut at the edge.
  const float room = right - q;
  const float wide = overview->getContentSize().width;
  // With right 550 and q 10 the room is 540, so a 720 wide overview is scaled by 0.75. A row too
  // narrow to leave any room keeps the scale as it is, since a zero or negative one would hide or
  // mirror the text.
  if (wide > room && room > 0.f) overview->setScale(room / wide);
  // The content size does not include the scale, so it is multiplied in: 550 - 720 * 0.75 / 2 =
  // 280, which puts the left edge at 10, exactly q.
  overview->setPosition(right - wide * overview->getScaleX() / 2.f, 0.25f * H);

  addChild(name, kLabelZ, kNameTag);
  addChild(percent, kLabelZ, kPercentTag);
  addChild(date, kLabelZ, kDateTag);
  addChild(hour, kLabelZ, kHourTag);
  addChild(overview, kLabelZ, kOverviewTag);
  return true;
}
