// VQPaginateList: a page bar for long lists, 20 records a page.
//
//   VQPaginateList* bar = VQPaginateList::create({width, 60}, records);
//   bar->setPaginationDelegate(this);
//   bar->updatePagination(0);                  // draws the bar for page 0
//   ... pageListDidChangePage(page): bar->updatePagination(page); redraw rows
//
// The bar shows, left to right: "<" (from page 1), "1", "..." (when there
// are 4 pages or more and the page is 2 or later), the current page number
// (between the first and the last page), "...", the last page number, ">"
// (before the last page), and the count "page/pages" at the right. Every
// element has tag kElementTag; the button of the current page is light.
// One page or none draws no bar.
//
// Pages are kept within 0 .. max(last page, 0) by every operation, so an
// empty list has page 0 and translatedId never points past the records of
// a page that exists.
#pragma once

#include "Kestrova/Cells/VQPageListDelegate.h"
#include "platform/engine/2d/Node.h"

class VQPaginateList : public stage::Node {
 public:
  static constexpr int kElementTag = 12;
  static constexpr int kRecordsPerPage = 20;

  static VQPaginateList* create(const stage::Size& size, int records);
  bool initPagination(const stage::Size& size, int records);

  void setPaginationDelegate(VQPageListDelegate* delegate) { delegate_ = delegate; }

  // More than one page.
  bool isPagination() const { return lastPage_ > 0; }
  // The record shown at a row: row 0 holds the bar when paginated.
  int translatedId(int row) const;
  // The last page (0-based; -1 for an empty list).
  int getPageMax() const { return lastPage_; }
  int getRecordsNumber() const { return recordsOnPage_; }
  int getCurrentPage() const { return currentPage_; }
  int getFirstRecord() const { return firstRecord_; }
  int getRecordCount() const { return recordCount_; }

  // Change the page (clamped) and tell the delegate; the owner redraws.
  void pagePrev();
  void pageNext();
  void pageNumber(int page);

  // Draws the bar for the page (clamped).
  void updatePagination(int page);

 protected:
  VQPaginateList() = default;

 private:
  int clampPage(int page) const;
  void changePage(int page);
  // Adds an element at the running x and moves x past it.
  void place(stage::Node* element, int z, float& x);
  void addPageButton(const char* title, bool light, int page, float& x);

  VQPageListDelegate* delegate_ = nullptr;
  int recordCount_ = 0;
  int recordsPerPage_ = kRecordsPerPage;
  int firstRecord_ = 0;
  int currentPage_ = 0;
  int lastPage_ = -1;
  int recordsOnPage_ = 0;
};
