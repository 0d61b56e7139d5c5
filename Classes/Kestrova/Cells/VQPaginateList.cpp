/*
 * Splits a record count into pages and draws the bar that moves between them. A page button ends
 * in changePage, which stores the clamped page and tells the delegate but draws nothing. The owner
 * then calls updatePagination, which recomputes the range of records and rebuilds every element
 * from scratch. Until that call, the first record and the number of records still describe the
 * page drawn before.
 */
#include "Kestrova/Cells/VQPaginateList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"

namespace {
constexpr int kButtonZ = 1;
constexpr int kLabelZ = 2;
constexpr float kStartX = 24.f;
constexpr float kGap = 12.f;
}  // namespace

VQPaginateList* VQPaginateList::create(const stage::Size& size, int records) {
  auto* bar = new VQPaginateList();
  return stage::finishCreate(bar, bar->initPagination(size, records));
}

bool VQPaginateList::initPagination(const stage::Size& size, int records) {
  if (!Node::init()) return false;
  recordCount_ = std::max(records, 0);
  // The last page is 0-based: 40 records give 40 / 20 - 1 = 1, 41 records give 2, and an empty
  // list gives -1.
  lastPage_ = recordCount_ % recordsPerPage_ == 0 ? recordCount_ / recordsPerPage_ - 1
                                                  : recordCount_ / recordsPerPage_;
  setContentSize(size);
  currentPage_ = 0;
  firstRecord_ = 0;
  recordsOnPage_ = std::min(recordsPerPage_, recordCount_);
  return true;
}

// The inner max turns the -1 of an empty list into 0, because std::clamp needs a lower bound that
// is not above the upper one.
int VQPaginateList::clampPage(int page) const { return std::clamp(page, 0, std::max(lastPage_, 0)); }

int VQPaginateList::translatedId(int row) const {
  // On page 2 the first record is 40, so with the bar in row 0, row 1 maps to 40 + 1 - 1 = 40. Row
  // 0 has no record of its own when paginated.
  return isPagination() ? firstRecord_ + row - 1 : firstRecord_ + row;
}

void VQPaginateList::changePage(int page) {
  currentPage_ = clampPage(page);
  if (delegate_) delegate_->pageListDidChangePage(currentPage_);
}

void VQPaginateList::pagePrev() { changePage(currentPage_ - 1); }
void VQPaginateList::pageNext() { changePage(currentPage_ + 1); }
void VQPaginateList::pageNumber(int page) { changePage(page); }

void VQPaginateList::place(stage::Node* element, int z, float& x) {
  const float b = element->getBoundingBox().size.width;
  element->setPosition(x + b / 2.f, getContentSize().height / 2.f - 1.f);
  addChild(element, z, kElementTag);
  // With x at 24 and an element 52 wide, the centre lands on 50 and the next x is 50 + 26 + 12 =
  // 88. Flooring keeps each start on a whole unit.
  x = std::floor(element->getPositionX() + b / 2.f + kGap);
}

void VQPaginateList::addPageButton(const char* title, bool light, int page, float& x) {
  VQButton* button = VQButton::buttonWithTitle(title, light ? VQ_BT_LIGHT : VQ_BT_DEFAULT);
  if (!button) {
    stage::log("\n## VQERROR::VQPaginateList::updatePagination: no button for %s", title);
    return;
  }
  // The target page is captured by value when the bar is drawn, so a later change of currentPage_
  // does not alter where this button leads.
  button->addTouchEventListener([this, page](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) changePage(page);
  });
  place(button, kButtonZ, x);
}

void VQPaginateList::updatePagination(int page) {
  currentPage_ = clampPage(page);
  firstRecord_ = recordsPerPage_ * currentPage_;
  // The last page may be short: 41 records on page 2 leave 41 - 40 = 1.
  recordsOnPage_ = std::clamp(recordCount_ - firstRecord_, 0, recordsPerPage_);
  while (getChildByTag(kElementTag)) removeChildByTag(kElementTag);
  // The old elements are already removed at this point, so a list with one page or none ends up
  // with an empty bar.
  if (lastPage_ < 1) return;

  const float fontSize = 0.9f * VQDevice::getInstance()->getFontSize();
  auto dots = [&](float& at) {
    stage::Label* label = VQHelp::createSysLabel("...");
    if (!label) return;
    label->setSystemFontSize(fontSize);
    label->setTextColor(stage::Color4B::BLACK);
    place(label, kLabelZ, at);
  };
  const int current = currentPage_;
  const int last = lastPage_;
  float x = kStartX;
  // For five pages (last = 4) and current = 2 the row reads: < 1 ... 3 ... 5 >. With current = 1
  // the first dots drop out, since page 2 directly follows page 1: < 1 2 ... 5 >.
  if (current >= 1) addPageButton("<", false, current - 1, x);
  addPageButton("1", current == 0, 0, x);
  if (last >= 3 && current >= 2) dots(x);
  if (last >= 2 && current >= 1 && current <= last - 1) {
    addPageButton(std::to_string(current + 1).c_str(), true, current, x);
  }
  if (last >= 3 && current < last - 1) dots(x);
  addPageButton(std::to_string(last + 1).c_str(), current == last, last, x);
  if (current < last) addPageButton(">", false, current + 1, x);

  stage::Label* count = VQHelp::createSysLabel(std::to_string(current + 1) + "/" + std::to_string(last + 1));
  if (!count) return;
  count->setSystemFontSize(fontSize);
  count->setTextColor(stage::Color4B::BLACK);
  count->setPosition(VQHelp::cellDecoratorPositionAtRight(getContentSize(), count->getContentSize()));
  addChild(count, kLabelZ, kElementTag);
}
