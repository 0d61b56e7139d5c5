/*
 * Shows a scrolling list with a help entry, a mail button, an optional rating button and a footer
 * with the app's version. rebuildIndex() assigns the row numbers, and the height, header and
 * drawing code all compare against them, so it must have run before rows are measured or built. A
 * click on the help row opens a web page as a sub view with this list as its father. Returning
 * works through back(): false leaves this list by calling the father, true rebuilds it and hands
 * it back to the controller.
 */
#include "Kestrova/Parents/VQForParentNode.h"

#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

namespace {
using TouchType = stage::ui::Widget::TouchEventType;
}  // namespace

VQForParentNode* VQForParentNode::createView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                                             const std::string& titleText, bool parental) {
  auto* node = new VQForParentNode();
  return stage::finishCreate(node, node->initView(size, asSubView, type, titleText, parental));
}

bool VQForParentNode::initView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                               const std::string& titleText, bool parental) {
  return initAsSubViewAndType(size, asSubView, type, titleText, parental);
}

void VQForParentNode::onVQEnter() {
  VQScrollNode::onVQEnter();
  // The rows are built here and not in initView(), because a panel behind the parental gate enters
  // only after the answer.
  rebuildScrollView();
}

void VQForParentNode::rebuildIndex() {
  long row = 0;
  topHeaderRow = row++;
  helpRow = row++;
  suggestionRow = row++;
  emailRow = row++;
  // kNoRow has to lie outside the real row numbers, otherwise the comparisons with likeRow and
  // rateRow would match a row that is something else.
  likeRow = rateRow = kNoRow;
  if (AppMapper::hasRateButton()) {
    likeRow = row++;
    rateRow = row++;
  }
  // With the rate button the footer is row 6 of 7; without it the footer is row 4 of 5.
  footerRow = row++;
  rowCount = static_cast<int>(row);
}

bool VQForParentNode::isHeaderAtIndex(long index) {
  return index == topHeaderRow || index == suggestionRow || index == likeRow;
}

float VQForParentNode::heightForRowAtIndex(long index) {
  VQDevice* device = VQDevice::getInstance();
  // The suggestion row also counts as a header, so it has to be tested before the general header
  // case or it would lose its own ratio.
  if (index == suggestionRow) return device->getCellHeaderHeight() * kSuggestionHeightRatio;
  if (index == footerRow) return device->getCellFooterHeight() * kFooterHeightRatio;
  if (isHeaderAtIndex(index)) return device->getCellHeaderHeight();
  return device->getCellHeight();
}

std::string VQForParentNode::versionText() {
  return AppMapper::appTitle() + " (" + VQDevice::getInstance()->getVersion() + ")";
}

void VQForParentNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* scroll = getScrollView(false);
  if (!scroll) return;
  VQDevice* device = VQDevice::getInstance();
  const float width = scroll->getInnerContainerSize().width;
  float y = getStartY();
  for (long row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    // Rows go from the top down and y is lowered before the cell is placed: from a start of 500,
    // heights of 40 and 50 give 460 and 410. As this comes before the null check, a cell that can
    // not be made leaves a gap and the later rows keep their places.
    y -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(width, height));
    if (!cell) continue;
    cell->setPosition(stage::Vec2(0.f, y));
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (row == helpRow) {
      text = VQLocalization::getString("Help", "");
      type = M_CELL_PANE;
      // The help cell is the only one given a delegate here; the mail and rate rows act through
      // their own buttons.
      cell->setDelegate(this);
    } else if (row == suggestionRow) {
      text = VQLocalization::getString("Have a suggestion,...", "");
      type = M_CELL_HEADER;
    } else if (row == likeRow) {
      text = VQLocalization::getString("You like this app?", "");
      type = M_CELL_HEADER;
    } else if (row == footerRow) {
      text = VQLocalization::getString("Rate it for other parents and teachers to find out about its benefits!", "");
      type = M_CELL_FOOTER;
    } else if (row == topHeaderRow) {
      type = M_CELL_HEADER;
    }
    // Mail and rate rows arrive here with an empty text and the default type, since their wording
    // is on the button.
    cell->updateCell(static_cast<int>(row), text, type);

    if (row == emailRow || row == rateRow) {
      const bool email = row == emailRow;
      VQButton* button =
          VQButton::buttonWithTitle(VQLocalization::getString(email ? "Email Us" : "Rate the App", ""), VQ_BT_DEFAULT);
      if (button) {
        button->setTag(static_cast<int>(row));
        button->setPosition(VQHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), button->getContentSize()));
        // The handler captures just the flag, by value, so it holds no pointer to this list or to
        // the cell.
        button->addTouchEventListener([email](stage::Ref*, TouchType touch) {
          if (touch != TouchType::ENDED) return;
          if (email) {
            VQAppHelper::sendEmail(LocaleHelper::getSupportEmail());
          } else {
            VQAppHelper::rateApp(AppMapper::bundleAppId());
          }
        });
        cell->addChild(button, kButtonZ);
      }
    }
    if (row == footerRow) {
      stage::Label* version =
          stage::Label::createWithSystemFont(versionText(), "", device->getFontSize() * 0.8f);
      version->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
      version->setHorizontalAlignment(stage::TextAlignment::RIGHT);
      version->setTextColor(stage::Color4B(0, 0, 0, 255));
      // Placed after the font is set, because the position depends on the label's measured size.
      version->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), version->getContentSize()));
      cell->addChild(version, kVersionLabelZ);
    }
    scroll->addChild(cell, kRowZ);
  }
}

void VQForParentNode::tagDidClick(VQCellLayout*, int id) {
  // The id is compared as a row number, the same one updateCell() was given; other ids are
  // ignored.
  if (id == helpRow) openHelp(id);
}

void VQForParentNode::openHelp(long row) {
  VQScrollController* controller = getScrollNodeController();
  if (!controller) return;
  VQScrollWeb* page = VQScrollWeb::createSubViewWithType(panelSize, viewType, VQLocalization::getString("Help", ""),
                                                         false, static_cast<uint64_t>(row), "",
                                                         AppMapper::localForParentUrl());
  if (!page) return;
  // The father is set before the page is handed over, so the page can already reach this list when
  // the controller takes it.
  page->setScrollFather(this);
  controller->addSubView(page);
}

void VQForParentNode::back(bool rebuild) {
  // A sub view that is left calls back(true) on its father, as the last branch does here. The rows
  // are rebuilt before the controller gets the list, so it comes back with current content. A list
  // without a father ignores back(false).
  if (rebuild) {
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (VQScrollNode* father = getScrollFather()) {
    father->back(true);
  }
}
