/*
 * Lays out one word's result on the left half of a row and its results in other runs as columns on
 * the right. initWithHistory places word, icon, message and the "History" label, then hands the
 * label's width to addColumns, which starts the columns behind it. The column places depend on the
 * row's width, that label and one measuring picture, not on the word, so rows of equal width given
 * the same dates line up.
 */
#include "ReportViews/ActivityHistoryCellNode.h"

#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQTextFit.h"
#include "Kestrova/Users/VQResultHistory.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Reports/ActivityResult.h"
#include "Reports/aResult.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr stage::Color3B kTextColor{30, 30, 30};
constexpr stage::Color3B kMarkerColor{222, 149, 0};

// A picture that can not be loaded is logged and returned as null; callers test for it, so only
// that picture is left out of the row.
stage::Sprite* picture(const std::string& file) {
  stage::Sprite* sprite = stage::Sprite::create(file);
  if (!sprite) stage::log("\n## VQERROR::ActivityHistoryCellNode: can not load >%s<", file.c_str());
  return sprite;
}

float padding() { return VQDevice::getInstance()->getCellPadding(); }

}  // namespace

ActivityHistoryCellNode* ActivityHistoryCellNode::create(VQResultHistory* history, aResult* entry,
                                                         const stage::Size& size, std::vector<int64_t> dates) {
  auto* node = new ActivityHistoryCellNode();
  return stage::finishCreate(node, node->initWithHistory(history, entry, size, dates));
}

// For width 820, padding 10, label 60 and icon 20, c is 200 and the step is (5 + 20) * 0.85 =
// 21.25. Column 0 is centred at 10 + 400 + 60 + 10 = 480 and column 2 at 522.5.
float ActivityHistoryCellNode::columnX(float width, float historyWidth, float iconWidth, int column) {
  const float p = padding();
  const float c = (width - 2.f * p) / 4.f;
  const float step = (p / 2.f + iconWidth) * 0.85f;
  return p + 2.f * c + historyWidth + p + step * static_cast<float>(column);
}

bool ActivityHistoryCellNode::initWithHistory(VQResultHistory* history, aResult* entry, const stage::Size& size,
                                              const std::vector<int64_t>& dates) {
  if (!init()) return false;
  setContentSize(size);
  if (!history || !entry) return true;
  const float W = size.width;
  const float H = size.height;
  const float p = padding();
  const float c = (W - 2.f * p) / 4.f;
  const float font = VQDevice::getInstance()->getCellHeaderFontSize() * 0.8f;

  stage::Label* word = VQNodeMaker::labelWithSize(size, entry->name, font, kTextColor);
  stage::Sprite* icon = picture(entry->getResultIconString());
  stage::Label* message = VQNodeMaker::labelWithSize(size, entry->getMessageForCell(), font, kTextColor);
  stage::Label* historyLabel = VQNodeMaker::labelWithSize(size, VQLocalization::getString("History", ""), font,
                                                          kTextColor);
  const float iconLeft = 3.f * p + c / 2.f;
  const float iconWidth = icon ? icon->getContentSize().width : 0.f;
  const float historyLeft = p + 2.f * c;
  // With p 10 and c 200 the icon starts at 130, so the word gets 130 - 5 - 10 = 115 and ends at
  // 125 or before, half a padding short of the icon.
  if (word) {
    // Long words end with an ellipsis before the icon.
    VQTextFit::ellipsizeToWidth(word, iconLeft - p / 2.f - p);
    word->setPosition(p + word->getContentSize().width / 2.f, H / 2.f);
    word->setName("word");
    addChild(word);
  }
  if (icon) {
    icon->setPosition(iconLeft + iconWidth / 2.f, H / 2.f);
    icon->setName("icon");
    addChild(icon);
  }
  if (message) {
    // Starts 0.3 of a padding after the icon's right edge. Without an icon its width counts as 0
    // and the message moves left into the gap.
    const float left = 3.3f * p + c / 2.f + iconWidth;
    VQTextFit::ellipsizeToWidth(message, historyLeft - p / 2.f - left);
    message->setPosition(left + message->getContentSize().width / 2.f, H / 2.f);
    message->setName("message");
    addChild(message);
  }
  const float historyWidth = historyLabel ? historyLabel->getContentSize().width : 0.f;
  if (historyLabel) {
    historyLabel->setPosition(historyLeft + historyWidth / 2.f, H / 2.f);
    historyLabel->setName("history");
    addChild(historyLabel);
  }
  addColumns(history, entry, size, dates, historyWidth);
  return true;
}

void ActivityHistoryCellNode::addColumns(VQResultHistory* history, aResult* entry, const stage::Size& size,
                                         const std::vector<int64_t>& dates, float historyWidth) {
  // Only measured, never added as a child: one fixed picture sets the step, so result icons of
  // other widths do not shift the columns.
  stage::Sprite* measure = picture(kMeasurePicture);
  const float iconWidth = measure ? measure->getContentSize().width : 0.f;
  const float H = size.height;
  int column = 0;
  for (const int64_t date : dates) {
    if (column >= kMaxColumns) break;
    const float x = columnX(size.width, historyWidth, iconWidth, column);
    const std::string number = std::to_string(column);
    bool found = false;
    // The search does not stop at the first match: several results from runs with the same date
    // are drawn over each other in the one column.
    for (aResult* other : history->history) {
      const ActivityResult* run = other->activityResult;
      if (!run || run->date != date) continue;
      // Set before the icon is loaded, so a picture that fails to load leaves the column blank
      // instead of marking the word as missing.
      found = true;
      if (stage::Sprite* icon = picture(other->getResultIconString())) {
        icon->setPosition(x, H / 2.f);
        icon->setName("column:" + number);
        addChild(icon);
      }
      // Compared by pointer, so the marker needs this very entry to be in the history, not just
      // one with the same word.
      if (other == entry) {
        if (stage::Sprite* marker = picture(kMarkerPicture)) {
          marker->setColor(kMarkerColor);
          marker->setPosition(x, 0.2f * H);
          marker->setName("marker:" + number);
          addChild(marker);
        }
      }
    }
    if (!found) {
      if (stage::Sprite* cross = picture(kMissingPicture)) {
        cross->setOpacity(kMissingOpacity);
        cross->setPosition(x, H / 2.f);
        cross->setName("missing:" + number);
        addChild(cross);
      }
    }
    // Advances for a date without a result too, which keeps each column tied to its place in
    // dates.
    ++column;
  }
}
