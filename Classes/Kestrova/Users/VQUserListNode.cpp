/*
 * Lists the users and leads to the edit form, the new-user form or a change of current user. Names
 * are not cached: each rebuild and each editUser call reads them again from AppMapper, and a row's
 * number doubles as the user's index there. editUser makes this list the form's father, so when
 * the form finishes, its back(false) calls back(true) here, which redraws the rows with the
 * changed names before sliding the list in. selectUser takes the other way out and closes the
 * window.
 */
#include "Kestrova/Users/VQUserListNode.h"

#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQUserEdit.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"

namespace {

void onTouchEnd(VQButton* button, std::function<void()> action) {
  button->addTouchEventListener([action](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
}

}  // namespace

VQUserListNode* VQUserListNode::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                           const std::string& titleText, bool parental) {
  auto* list = new VQUserListNode();
  return stage::finishCreate(list, list->initView(size, sub, type, titleText, parental));
}

bool VQUserListNode::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                              const std::string& titleText, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  rebuildScrollView();
  return true;
}

bool VQUserListNode::isTableEmpty() { return AppMapper::getUsers().empty(); }

void VQUserListNode::rebuildIndex() {
  const size_t users = AppMapper::getUsers().size();
  // With no users, row 0 holds the "No User" text and the footer is row 1, two rows in all. With
  // three users the footer is row 3 and rowCount is 4.
  footerRow = users == 0 ? 1 : users;
  rowCount = static_cast<int>(footerRow + 1);
}

void VQUserListNode::addTitleButton() {
  if (!hasTitle) return;
  stage::Node* bar = getTitleSprite();
  // Runs on every rebuild, so a bar that already holds the button is left alone; otherwise buttons
  // would pile up.
  if (!bar || bar->getChildByTag(kAddTag)) return;
  VQButton* add = VQButton::createWithImage(kAddPicture, stage::Size::ZERO, VQ_BT_LIGHT);
  if (!add) return;
  stage::Vec2 place = VQHelp::cellDecoratorPositionAtRight(bar->getContentSize(), add->getContentSize());
  // Just left of the close cross.
  if (stage::Node* cross = bar->getChildByTag(kCrossTag)) place.x -= cross->getContentSize().width;
  add->setPosition(place);
  add->colorImage(VQ_MAIN_UI_COLOR);
  // The index 0 is only a filler, since isNew being true makes editUser ignore it.
  onTouchEnd(add, [this] { editUser(0, true); });
  bar->addChild(add, 10, kAddTag);
}

void VQUserListNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  addTitleButton();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  const std::vector<std::string> users = AppMapper::getUsers();
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    const auto row = static_cast<uint64_t>(i);
    if (row == footerRow) {
      type = M_CELL_FOOTER;
    } else if (users.empty()) {
      text = "No User";
    } else {
      text = users[static_cast<size_t>(i)];
      VQButton* edit = VQButton::buttonWithTitle(VQLocalization::getString("Edit", "Edit"), VQ_BT_DEFAULT);
      VQButton* select = VQButton::buttonWithTitle(VQLocalization::getString("Select", "Select"), VQ_BT_DEFAULT);
      if (edit) {
        edit->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), edit->getContentSize()));
        edit->setName("Edit");
        // The row is captured by value, so the handler still has its number when touched, long
        // after this loop.
        onTouchEnd(edit, [this, i] { editUser(i, false); });
        cell->addChild(edit, kButtonZ, i);
      }
      if (select) {
        stage::Vec2 place = VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), select->getContentSize());
        if (edit) {
          // Positions are taken as button centres, so half of each width counts. With Edit at x
          // 500 and 80 wide, a spacer of 10 and Select 100 wide, Select goes to 500 - (40 + 10 +
          // 50) = 400, leaving a gap of 10.
          place.x = edit->getPositionX() - (edit->getContentSize().width / 2.f +
                                            VQDevice::getInstance()->getButtonSpacer() +
                                            select->getContentSize().width / 2.f);
          place.y = edit->getPositionY();
        }
        select->setPosition(place);
        select->setName("Select");
        onTouchEnd(select, [this, i] { selectUser(i); });
        cell->addChild(select, kButtonZ, i);
      }
    }
    cell->updateCell(i, text, type);
  });
}

// Looks the button up by name because Edit and Select both carry the row as their tag. Gives null
// for a missing view or row, and for the footer or the "No User" row, which have no such buttons.
stage::Node* VQUserListNode::rowButton(int row, const std::string& buttonName) const {
  stage::ui::ScrollView* view = findScrollView();
  if (!view) return nullptr;
  stage::Node* cell = view->getChildByTag(row);
  return cell ? cell->getChildByName(buttonName) : nullptr;
}

void VQUserListNode::editUser(int index, bool isNew) {
  VQScrollController* controller = getScrollNodeController();
  // A touch during a slide is dropped, so a second form cannot be opened on top of a moving one.
  if (!controller || controller->isSliding()) return;
  const std::vector<std::string> users = AppMapper::getUsers();
  VQUserEdit* form = nullptr;
  // The bounds are tested against the fresh list, because it may have shrunk since the row was
  // drawn.
  if (!isNew && index >= 0 && static_cast<size_t>(index) < users.size()) {
    const std::string& name = users[static_cast<size_t>(index)];
    form = VQUserEdit::createEditUser(panelSize, true, VQ_SCROLL_TITLE_CLOSE, name, false, name,
                                      AppMapper::isRootUser(name));
  } else {
    form = VQUserEdit::createNewUser(panelSize, true, VQ_SCROLL_TITLE_CLOSE,
                                     VQLocalization::getString("New User", "New User"), false);
  }
  if (!form) return;
  // Set before the form is shown: without a father its back(false) would do nothing and the user
  // could not return to the list.
  form->setScrollFather(this);
  controller->addSubView(form);
}

void VQUserListNode::selectUser(int index) {
  // The load comes first, so the chosen user is already handed over when the window is told to
  // close.
  AppMapper::loadUser(index);
  dismiss();
}

void VQUserListNode::back(bool slideIn) {
  if (slideIn) {
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
