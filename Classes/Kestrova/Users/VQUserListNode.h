// VQUserListNode: the user list of the users-and-reports window. One row per
// user (names sorted) with an Edit and a Select button, "No User" when there
// is none, then a footer; an add button ("+") in the title bar just left of
// the close cross opens the new-user form.
//
//   VQUserListNode* list = VQUserListNode::createView(size, true, VQ_SCROLL_TITLE_CLOSE,
//                                                     VQLocalization::getString("Select User"), false);
//   list->setScrollFather(menu);
//   controller->addSubView(list);
//
// Select makes the user current (its settings, data and reports at once) and
// closes the whole window. Every change goes through AppMapper's user
// operations.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Lists/VQScrollNode.h"

class VQUserListNode : public VQScrollNode {
 public:
  // Tags: the add button in the title bar; Edit and Select carry the row.
  static constexpr int kAddTag = 13100001;
  static constexpr int kButtonZ = 1;
  static constexpr int kRowZ = 50;
  static constexpr const char* kAddPicture = "vqui/vq-add.png";

  static VQUserListNode* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                    const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  // Opens the new-user form (isNew, or an index past the last user) or the
  // edit form of user `index`.
  void editUser(int index, bool isNew);
  // Makes user `index` current and closes the window.
  void selectUser(int index);
  static bool isTableEmpty();

  void onVQEnter() override {}
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == static_cast<long>(footerRow); }
  bool isHeaderAtIndex(long) override { return false; }

  // The button of row `row` named "Edit" or "Select" (tests and scripted runs).
  stage::Node* rowButton(int row, const std::string& name) const;

 protected:
  VQUserListNode() = default;

 private:
  void addTitleButton();
  uint64_t footerRow = 1;
};
