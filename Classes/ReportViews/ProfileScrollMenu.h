// ProfileScrollMenu: the main list of the home screen's "Users & Quiz
// Reports" window. It names the current user and opens, as sub lists, the
// user list (to change the current user), the current user's report and the
// two report exports (current user, all users).
//
//   ProfileScrollMenu* menu = ProfileScrollMenu::createView(
//       size, false, VQ_SCROLL_TITLE_CLOSE, VQLocalization::getString("Users & Quiz Reports", ""), gate);
//   window->getScrollController()->addMainViewAndSubHide(menu, false);
//
// Rows: 0 header "Current User: <name>" | 1 Change Current User | 2 header
// Reports | 3 View Current User Report | 4 Export Current User Report |
// 5 Export All Users Reports | 6 footer. The rows are built when the menu is
// entered (after the gate, when there is one) and again at every return
// from a sub list, so a newly selected user shows at once.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class ProfileScrollMenu : public VQScrollNode, public VQCellProtocol {
 public:
  static ProfileScrollMenu* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                       const std::string& title, bool parental);

  void onVQEnter() override;
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == _footerRow; }
  bool isHeaderAtIndex(long index) override { return index == _currentUserRow || index == _reportsHeaderRow; }
  void tagDidClick(VQCellLayout* cell, int id) override;

  // The sub lists the rows open.
  void loadChangeUser();
  void loadUserReport();
  void loadExportUserReport();
  void loadExportAllReports();

  int32_t getChangeUserRow() const { return _changeUserRow; }
  int32_t getViewReportRow() const { return _viewReportRow; }
  int32_t getExportUserRow() const { return _exportUserRow; }
  int32_t getExportAllRow() const { return _exportAllRow; }

 protected:
  ProfileScrollMenu() = default;

 private:
  void loadExport(const std::string& title, bool currentUserOnly);

  int32_t _currentUserRow = 0;
  int32_t _changeUserRow = 1;
  int32_t _reportsHeaderRow = 2;
  int32_t _viewReportRow = 3;
  int32_t _exportUserRow = 4;
  int32_t _exportAllRow = 5;
  int32_t _footerRow = 6;
};
