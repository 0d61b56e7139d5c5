/*
 * Lays out a grid of app icons and names and opens the store page of the one touched. initView()
 * fixes the column count and loads the entries, and entering the screen then builds the cells from
 * them. rebuildIndex() derives the row count that the loop in rebuildScrollView() runs on, so it
 * has to have run before that loop. Touches on icon and name share one listener, which ends in
 * doMarketForBundle().
 */
#include "Kestrova/Parents/VQMarketingNode.h"

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Parents/VQMarketApps.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"

namespace {
using TouchType = stage::ui::Widget::TouchEventType;

// The bundle is captured by value because the listener runs long after the caller's local string
// is gone.
void openOnEnd(VQButton* button, const std::string& bundle) {
  button->addTouchEventListener([bundle](stage::Ref*, TouchType touch) {
    if (touch == TouchType::ENDED) VQMarketingNode::doMarketForBundle(bundle);
  });
}
}  // namespace

VQMarketingNode* VQMarketingNode::createView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                                             const std::string& titleText, bool parental) {
  auto* node = new VQMarketingNode();
  return stage::finishCreate(node, node->initView(size, asSubView, type, titleText, parental));
}

bool VQMarketingNode::initView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                               const std::string& titleText, bool parental) {
  // The columns and the entries are set before the base set-up, so they are in place for whatever
  // counts or builds rows from then on. A column count of at least 2 also keeps the divisions by
  // it valid.
  columns = VQDevice::getInstance()->isTablet() ? 3 : 2;
  applications = VQMarketApps::read(VQFileHelper::pathForFileAndInUserDir(VQMarketApps::kFile, false),
                                    AppMapper::bundleAppId());
  return initAsSubViewAndType(size, asSubView, type, titleText, parental);
}

bool VQMarketingNode::doMarketForBundle(const std::string& bundle) { return VQAppHelper::doMarketAction(bundle); }

void VQMarketingNode::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void VQMarketingNode::rebuildIndex() {
  const long count = static_cast<long>(applications.size());
  // Rounds up so that a partly filled last row counts: 7 apps in 3 columns give (7 + 2) / 3 = 3
  // rows, 6 give 2, and none give 0.
  rowCount = static_cast<int>((count + columns - 1) / columns);
}

void VQMarketingNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* scroll = getScrollView(false);
  if (!scroll) return;
  const float width = scroll->getInnerContainerSize().width;
  const float columnWidth = width / static_cast<float>(columns);
  const float scale = VQDevice::getInstance()->smallerBasicButtonScale();
  float y = getStartY();
  size_t next = 0;
  for (long row = 0; row < rowCount; ++row) {
    // y drops by a row height before the cell is placed, so the first cell lies one row below
    // getStartY() and later ones follow downwards.
    y -= kRowHeight;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(width, kRowHeight));
    if (!cell) continue;
    cell->setPosition(stage::Vec2(0.f, y));
    cell->updateCell(static_cast<int>(row), "", M_CELL_DEFAULT);
    // next runs on across rows while column restarts, and the second test ends a short last row:
    // with 7 apps in 3 columns, the third row gets one app.
    for (long column = 0; column < columns && next < applications.size(); ++column, ++next) {
      const stage::ValueMap& entry = applications[next].asValueMap();
      const std::string bundle = VQMarketApps::bundleFor(entry);
      // Centre of the column, a little above the middle of the row: at a width of 900 with 3
      // columns, x is 150, 450 and 750, and y is 150 + 20 = 170.
      const stage::Vec2 iconAt(columnWidth * 0.5f + columnWidth * static_cast<float>(column),
                               kRowHeight * 0.5f + 20.f);
      // The name goes below the icon, by half the icon picture's width; an
      // app without its icon keeps the name where it would be with one.
      float iconHalf = kIconWidth * 0.5f;
      const std::string icon = VQMarketApps::iconFor(entry);
      if (!icon.empty()) {
        if (VQButton* image = VQButton::createWithImageAlone(icon, stage::Size::ZERO)) {
          image->setScaleType(VQ_BT_SCALE_SMALLER);
          image->setScale(scale);
          image->setPosition(iconAt);
          iconHalf = image->getContentSize().width * 0.5f;
          openOnEnd(image, bundle);
          cell->addChild(image, kIconZ);
        } else {
          stage::log("\n## VQERROR::VQMarketingNode::rebuildScrollView: no icon >%s<", icon.c_str());
        }
      }
      const std::string name = VQMarketApps::nameFor(entry);
      // An app without a name still uses up its grid place, as the loop advances both counters on
      // continue.
      if (name.empty()) continue;
      if (VQButton* nameButton = VQButton::buttonWithTitle(VQLocalization::getString(name, ""), VQ_BT_DEFAULT)) {
        // With a picture 200 wide, the name is centred at 170 - 100 - 5 = 65 above the bottom of
        // the cell.
        nameButton->setPosition(stage::Vec2(iconAt.x, iconAt.y - iconHalf - 5.f));
        openOnEnd(nameButton, bundle);
        cell->addChild(nameButton, kNameZ);
      }
    }
    scroll->addChild(cell, kRowZ);
  }
}
