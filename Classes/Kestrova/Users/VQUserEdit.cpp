/*
 * Builds the form that creates, renames or deletes a user. The two init methods set the flags and
 * row numbers, then initForm sets up the base view and draws the rows; rebuildScrollView picks
 * each row's content by comparing it with those numbers. Typed text gathers in editedName, and
 * only save and didConfirmDeletion hand anything to AppMapper. Both set acted, which blocks
 * further actions, and finish with back(false), which passes control to the father list's
 * back(true).
 */
#include "Kestrova/Users/VQUserEdit.h"

#include <functional>

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"

namespace {

// Stored as the user's name, so it is not run through localized().
constexpr const char* kEmptyName = "User";

// Acts on ENDED alone, so a touch that is cancelled or slides off triggers nothing. The action is
// copied into the listener, which outlives this call.
void onTouchEnd(VQButton* button, std::function<void()> action) {
  button->addTouchEventListener([action](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
}

std::string localized(const char* text) { return VQLocalization::getString(text, text); }

}  // namespace

VQUserEdit* VQUserEdit::createNewUser(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                      const std::string& titleText, bool parental) {
  auto* form = new VQUserEdit();
  return stage::finishCreate(form, form->initNewUser(size, sub, type, titleText, parental));
}

bool VQUserEdit::initNewUser(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                             const std::string& titleText, bool parental) {
  // Flags and row numbers must be set before initForm, which may draw the rows at once. userName
  // stays empty here, and didConfirmDeletion relies on that to refuse.
  isNewUser = true;
  isRootUser = true;
  nameHeaderRow = 0;
  nameRow = 1;
  deleteHeaderRow = kNoRow;
  deleteRow = kNoRow;
  footerRow = 2;
  return initForm(size, sub, type, titleText, parental);
}

VQUserEdit* VQUserEdit::createEditUser(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                       const std::string& titleText, bool parental, const std::string& name,
                                       bool root) {
  auto* form = new VQUserEdit();
  return stage::finishCreate(form, form->initEditUser(size, sub, type, titleText, parental, name, root));
}

bool VQUserEdit::initEditUser(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                              const std::string& titleText, bool parental, const std::string& name, bool root) {
  isNewUser = false;
  isRootUser = root;
  userName = name;
  // Starts as the stored name, so the field shows it and an untouched form saves no rename.
  editedName = name;
  nameHeaderRow = 0;
  nameRow = 1;
  deleteHeaderRow = 2;
  deleteRow = 3;
  footerRow = 4;
  return initForm(size, sub, type, titleText, parental);
}

bool VQUserEdit::initForm(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                          const std::string& titleText, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  // When isInParentCheckin() is true the rows are not built here, yet the init still succeeds.
  if (!isInParentCheckin()) rebuildScrollView();
  return true;
}

bool VQUserEdit::isHeaderAtIndex(long index) {
  // A negative index turns into a huge unsigned number, hence the sign test below. In the new-user
  // form deleteHeaderRow is 99999, which none of its rows 0 to 2 can match.
  const auto row = static_cast<uint64_t>(index);
  return index >= 0 && (row == nameHeaderRow || row == deleteHeaderRow);
}

// Must agree with the row numbers set by the init methods: the footer is row 2 of 3 for a new user
// and row 4 of 5 for an edit.
void VQUserEdit::rebuildIndex() { rowCount = isNewUser ? 3 : 5; }

void VQUserEdit::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    const auto row = static_cast<uint64_t>(i);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    VQButton* button = nullptr;
    if (row == nameHeaderRow) {
      type = M_CELL_HEADER;
      text = localized("User Name");
      button = VQButton::buttonWithTitle(localized("Save"), VQ_BT_DEFAULT);
      if (button) {
        button->setName("Save");
        onTouchEnd(button, [this] { save(); });
      }
    } else if (row == nameRow) {
      // Filled from editedName rather than userName, so text typed before a rebuild is still there
      // afterwards.
      if (VQKeyboard* field = VQKeyboard::create(cell->getContentSize(), editedName, localized("Enter Name"),
                                                 kNameLength)) {
        field->delegate = this;
        cell->addChild(field, kFieldZ, kFieldTag);
      }
    } else if (row == deleteHeaderRow) {
      type = M_CELL_HEADER;
    } else if (row == deleteRow) {
      text = isRootUser ? localized("Delete Associated Reports") : localized("Delete User and Associated Reports");
      // The same row holds either button: the first only asks, and once deletionAsked is set the
      // rebuilt row gets the red one, which deletes.
      if (!deletionAsked) {
        button = VQButton::buttonWithTitle(localized("Delete"), VQ_BT_DEFAULT);
        if (button) onTouchEnd(button, [this] { askForDeletion(); });
      } else {
        button = VQButton::warningButtonWithTitle(localized("Delete"), stage::Size::ZERO);
        if (button) onTouchEnd(button, [this] { didConfirmDeletion(); });
      }
      if (button) button->setName("Delete");
    } else if (row == footerRow) {
      type = M_CELL_FOOTER;
    }
    if (button) {
      button->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), button->getContentSize()));
      cell->addChild(button, kButtonZ, i);
    }
    cell->updateCell(i, text, type);
  });
}

void VQUserEdit::keyBoardDidWrite(VQKeyboard*, const std::string& text) {
  if (!acted) editedName = text;
}

// Blanks around a name are cut, so "  Bob " is stored as "Bob". In an edit, an unchanged name
// skips the store altogether.
void VQUserEdit::save() {
  if (acted) return;
  acted = true;
  if (isNewUser) {
    // Trimmed before it is made unique, as a rename is; blanks give "User".
    std::string name = VQHelp::trim(editedName);
    if (name.empty()) name = kEmptyName;
    AppMapper::addUserAndIsCurrentUser(name, true);
  } else {
    if (editedName.empty()) editedName = kEmptyName;
    if (editedName != userName) {
      std::string name = VQHelp::trim(editedName);
      if (name.empty()) name = kEmptyName;
      AppMapper::updateUserName(userName, name);
    }
  }
  back(false);
}

void VQUserEdit::askForDeletion() {
  if (acted) return;
  deletionAsked = true;
  reload();
}

void VQUserEdit::didConfirmDeletion() {
  if (acted || userName.empty()) return;
  acted = true;
  // The root user itself is kept and loses only its reports. The form's own copy of the name still
  // serves for the reports once the user is gone.
  if (!isRootUser) AppMapper::deleteUser(userName);
  AppMapper::deleteReports(userName);
  back(false);
}

// With true the form redraws and slides back in; with false it leaves, and without a father
// nothing happens.
void VQUserEdit::back(bool slideIn) {
  if (slideIn) {
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
