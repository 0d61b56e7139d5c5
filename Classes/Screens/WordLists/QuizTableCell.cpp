/*
 * Builds one row of the word-list browser and lays out its icon and labels. A setter for a list, a
 * folder or a word records the model object behind the row, clears the other two, and for a list
 * or folder adds children under fixed tags. updateCell() then looks those children up by tag and
 * positions them, so it has to run after the setter. Tags are the only link between the two steps:
 * a child that was not created is skipped in the layout.
 */
#include "Screens/WordLists/QuizTableCell.h"

#include <cmath>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "Quiz/QuizContainer.h"
#include "Quiz/QuizWordList.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr int kIconZ = 50;
constexpr int kLabelZ = 20;


}  // namespace

QuizTableCell* QuizTableCell::create(const stage::Size& size) {
  auto* cell = new QuizTableCell();
  return stage::finishCreate(cell, cell->initQuizTableCell(size));
}

bool QuizTableCell::initQuizTableCell(const stage::Size& size) {
  if (!initCellLayout(size)) return false;
  m_cellHeight = VQDevice::getInstance()->getCellHeight();
  return true;
}

std::string QuizTableCell::wordCountText(int words) {
  return VQFormat::fill(VQLocalization::getString("(%i Words)"), {std::to_string(words)});
}

// Zero and one both take the singular, since the test is `< 2`. With the English texts, (1, 2)
// gives "Done 1 time w/o hint, 2 times with hints", and (0, 0) stops earlier at "Never done".
std::string QuizTableCell::completionText(int withoutHint, int withHints) {
  if (withoutHint == 0 && withHints == 0) return VQLocalization::getString("Never done");
  const std::string time = VQLocalization::getString("time");
  const std::string times = VQLocalization::getString("times");
  return VQFormat::fill(VQLocalization::getString("Done %i %s w/o hint, %i %s with hints"),
                        {std::to_string(withoutHint), withoutHint < 2 ? time : times, std::to_string(withHints),
                         withHints < 2 ? time : times});
}

// Removing the tag first lets a reused cell replace its label instead of stacking a second one.
// The label gets no position here; updateCell() sets it.
stage::Label* QuizTableCell::addLabel(int tag, const std::string& text, float fontRatio, const stage::Color3B& colour) {
  removeChildByTag(tag);
  stage::Label* label = VQHelp::createSysLabel(text);
  if (!label) return nullptr;
  label->setSystemFontSize(fontRatio * VQDevice::getInstance()->getFontSize());
  label->setTextColor(stage::Color4B(colour.r, colour.g, colour.b, 255));
  addChild(label, kLabelZ, tag);
  return label;
}

// The old icon goes before the new one is tried, so a picture that fails to load leaves the row
// without an icon and the text starts at x 0.
void QuizTableCell::loadIcon(const char* picture) {
  removeChildByTag(kIconTag);
  stage::Sprite* icon = stage::Sprite::create(picture);
  if (!icon) {
    stage::log("\n## VQERROR::QuizTableCell: can not load %s", picture);
    return;
  }
  icon->setColor(VQ_MAIN_UI_COLOR);
  icon->setPosition(VQHelp::cellDecoratorPositionAtLeft(getContentSize(), icon->getContentSize()));
  addChild(icon, kIconZ, kIconTag);
}

void QuizTableCell::loadListImage() { loadIcon(kListPicture); }
void QuizTableCell::loadContainerImage() { loadIcon(kContainerPicture); }

void QuizTableCell::setWordListAndRow(QuizWordList* list, int) {
  m_wordList = list;
  m_container = nullptr;
  m_word.clear();
  if (!list) return;
  loadListImage();
  setLabelOffset(stage::Vec2(m_cellHeight, 0.f));
  addLabel(kNameTag, list->getName(), 0.9f, stage::Color3B::BLACK);
  addLabel(kWordCountTag, wordCountText(static_cast<int>(list->wordCount())), 0.7f, VQ_SUBS_DARK_COLOR);
  addLabel(kCountTag, completionText(list->getCompletedNoHint(), list->getCompletedWithHints()), 0.7f,
           stage::Color3B::BLACK);
}

void QuizTableCell::setContainer(QuizContainer* container) {
  m_container = container;
  m_wordList = nullptr;
  m_word.clear();
  if (!container) return;
  loadContainerImage();
  setLabelOffset(stage::Vec2(m_cellHeight, m_cellHeight / 8.f));
  addLabel(kNameTag, container->getName(), 0.9f, stage::Color3B::BLACK);
  const int entries = static_cast<int>(container->getWordLists().size() + container->getContainers().size());
  addLabel(kCountTag, VQFormat::fill(VQLocalization::getString("%i Word Lists and Folders"), {std::to_string(entries)}),
           0.7f,
           stage::Color3B::BLACK);
}

// Adds no child: the word is drawn by the cell's own label from the text handed to updateCell().
void QuizTableCell::setWord(const std::string& word) {
  m_wordList = nullptr;
  m_container = nullptr;
  m_word = word;
}

void QuizTableCell::updateCell(int id, const std::string& text, VQ_CellLayout_Type type) {
  VQCellLayout::updateCell(id, text, type);
  const float height = getContentSize().height;
  const float padding = VQDevice::getInstance()->getCellPadding();
  float x0 = 0.f;
  // Text starts on a whole pixel right of the icon: a right edge at 52.5 with a padding of 8 gives
  // 60. Labels are placed by their centre, so place() adds half the width; a label 100 wide is
  // then centred at 110.
  if (stage::Node* icon = getChildByTag(kIconTag)) x0 = std::trunc(icon->getBoundingBox().getMaxX() + padding);
  auto place = [&](int tag, float y, float shift) {
    stage::Node* label = getChildByTag(tag);
    if (label) label->setPosition(x0 + shift + label->getContentSize().width / 2.f, y);
    return label;
  };
  // In a row 60 high the name is centred at 43.5 and the counts at 18.
  place(kNameTag, height * 2.9f / 4.f, 0.f);
  stage::Node* words = place(kWordCountTag, height * 1.2f / 4.f, 0.f);
  // The last label follows the word count: a width of 80 and a padding of 9.5 shift it by 80 + 9 /
  // 2 = 84.5. A folder row has no word count label, so its entry count starts at x0.
  const float shift = words ? words->getContentSize().width + std::trunc(padding) / 2.f : 0.f;
  place(kCountTag, height * 1.2f / 4.f, shift);
}
