// VQUserEdit: the user form, a sub list of the user list. The new-user form
// has the name header (with Save), the name field and the footer; the edit
// form adds a delete header and a delete row. Delete asks first (the button
// turns red), the second touch deletes: the user and its reports, or only
// the reports for the root user.
//
//   VQUserEdit* form = VQUserEdit::createEditUser(size, true, VQ_SCROLL_TITLE_CLOSE, "Ann", false,
//                                                 "Ann", AppMapper::isRootUser("Ann"));
//   form->setScrollFather(list);
//   controller->addSubView(form);
//
// Nothing reaches the users store before Save or Delete, and the form acts
// once: touches after its first Save or confirmed Delete do nothing while
// the list slides back. A name is trimmed before it is made unique; a name
// of blanks becomes "User".
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Widgets/VQKeyboardProtocol.h"

class VQUserEdit : public VQScrollNode, public VQCellProtocol, public VQKeyboardProtocol {
 public:
  static constexpr uint64_t kNoRow = 99999;
  static constexpr int kNameLength = 30;
  static constexpr int kButtonZ = 1;
  static constexpr int kFieldZ = 10;
  static constexpr int kRowZ = 50;
  // Tags of the Save and Delete buttons inside their cells.
  static constexpr int kSaveTag = 13100010;
  static constexpr int kDeleteTag = 13100011;
  static constexpr int kFieldTag = 13100012;

  static VQUserEdit* createNewUser(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                   const std::string& title, bool parental);
  bool initNewUser(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                   bool parental);
  static VQUserEdit* createEditUser(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                    const std::string& title, bool parental, const std::string& userName,
                                    bool isRootUser);
  bool initEditUser(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                    bool parental, const std::string& userName, bool isRootUser);

  // The Save button: creates or renames, then back to the list.
  void save();
  // The first Delete touch: the button turns red.
  void askForDeletion();
  // The red Delete button: deletes, then back to the list.
  void didConfirmDeletion();

  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return static_cast<uint64_t>(index) == footerRow; }
  bool isHeaderAtIndex(long index) override;

  void tagDidClick(VQCellLayout*, int) override {}
  void keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) override;
  bool validateChar(VQKeyboard*, const std::string&) override { return true; }
  std::string cleanedChar(VQKeyboard*, const std::string& text) override { return text; }

  bool isNew() const { return isNewUser; }
  bool isRoot() const { return isRootUser; }
  bool isDeletionAsked() const { return deletionAsked; }
  const std::string& getEditedName() const { return editedName; }
  uint64_t getDeleteRow() const { return deleteRow; }
  uint64_t getNameRow() const { return nameRow; }
  uint64_t getNameHeaderRow() const { return nameHeaderRow; }

 protected:
  VQUserEdit() = default;

 private:
  bool initForm(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  uint64_t nameHeaderRow = 0;
  uint64_t nameRow = 1;
  uint64_t deleteHeaderRow = kNoRow;
  uint64_t deleteRow = kNoRow;
  uint64_t footerRow = 2;
  bool isRootUser = true;
  bool isNewUser = true;
  bool deletionAsked = false;
  // Save or a confirmed Delete ran: the form does nothing more.
  bool acted = false;
  std::string userName;
  std::string editedName;
};
