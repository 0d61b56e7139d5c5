/*
 * Shows the model's exceptions as rows and opens an ExceptionEditor on the one tapped. Row r
 * stands for exception r - 1, as the header takes row 0; rebuildScrollView, tagDidClick and
 * modException all rely on that shift. The editor calls back(true) here when it is left, which
 * rebuilds the rows, so a saved, renamed or deleted exception shows at once.
 */
#include "Screens/Exceptions/ExceptionsList.h"

#include <functional>
#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "Screens/Exceptions/ExceptionEditor.h"

namespace {

// The model's exceptions, released when the copy goes.
class HeldExceptions {
 public:
  // The model hands out its exceptions with a reference each, which the destructor gives back.
  // Copying is forbidden because two copies would release the same references twice.
  HeldExceptions() : list_(TTSModel::getInstance()->getUserExceptions()) {}
  ~HeldExceptions() {
    for (UserException* exception : list_) exception->release();
  }
  HeldExceptions(const HeldExceptions&) = delete;
  HeldExceptions& operator=(const HeldExceptions&) = delete;
  const std::vector<UserException*>& get() const { return list_; }

 private:
  std::vector<UserException*> list_;
};

// A custom recording takes precedence: the row then names the audio and leaves out any replacement
// text.
std::string rowText(const UserException* exception) {
  const std::string word = exception->getWord();
  if (TTSModel::getInstance()->isAudioException(word, false)) {
    return VQFormat::fill(VQLocalization::getString("%s (replaced by custom audio)", ""), {word});
  }
  return VQFormat::fill(VQLocalization::getString("%s (replaced by %s)", ""), {word, exception->getReplaceBy()});
}

}  // namespace

ExceptionsList* ExceptionsList::create(const stage::Size& size, bool isSubView) {
  return createView(size, isSubView, VQ_SCROLL_TITLE_CLOSE, false);
}

ExceptionsList* ExceptionsList::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                           bool parental) {
  auto* list = new ExceptionsList();
  return stage::finishCreate(list, list->initView(size, sub, type, parental));
}

bool ExceptionsList::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, VQLocalization::getString("Exceptions", ""), parental)) return false;
  // The rows have to be built here, since this class overrides onVQEnter to do nothing.
  rebuildScrollView();
  return true;
}

bool ExceptionsList::isTableEmpty() { return HeldExceptions().get().empty(); }

// Three exceptions take rows 1 to 3, with the footer at 4 and rowCount 5. With none the help text
// takes row 1, the footer row 2, and rowCount is 3. Otherwise helpRow is kNoRow, a number meant to
// match no row.
void ExceptionsList::rebuildIndex() {
  const size_t count = HeldExceptions().get().size();
  headerRow = 0;
  helpRow = count == 0 ? 1 : kNoRow;
  footerRow = count == 0 ? 2 : count + 1;
  rowCount = static_cast<int>(footerRow + 1);
}

void ExceptionsList::addTitleButton() {
  if (!hasTitle) return;
  stage::Node* bar = getTitleSprite();
  if (!bar) return;
  VQButton* add = VQButton::createWithImage(kAddPicture, stage::Size::ZERO, VQ_BT_PLAIN);
  if (!add) return;
  add->colorImage(kAddTint);
  stage::Vec2 place = VQHelp::cellDecoratorPositionAtRight(bar->getContentSize(), add->getContentSize());
  // Moves the button left by the width of the close cross, which would otherwise share its place
  // at the right edge.
  if (stage::Node* cross = getDismissCrossButton()) place.x -= cross->getBoundingBox().size.width;
  add->setPosition(place);
  add->setName("add");
  add->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) addException();
  });
  // Each rebuild of the list comes through here, so the earlier button is removed first; otherwise
  // they would pile up in the title bar.
  VQHelp::removeByTag(bar, kAddTag);
  bar->addChild(add, kAddZ, kAddTag);
}

void ExceptionsList::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  addTitleButton();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  // Has to live until addCellRows returns, as the function passed to it reads the exceptions
  // through this object.
  HeldExceptions held;
  const std::vector<UserException*>& exceptions = held.get();
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    const auto row = static_cast<uint64_t>(i);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (row == headerRow) {
      type = M_CELL_HEADER;
    } else if (row == footerRow) {
      type = M_CELL_FOOTER;
    } else if (row == helpRow) {
      type = M_CELL_BUTTON;
      text = VQLocalization::getString(
          "Exceptions make it possible to change the pronunciation of words.\nTap here or \"+\" button to create a "
          "new one.",
          "");
      // The header branch has already taken row 0, so the unsigned row - 1 cannot wrap round here.
      cell->setDelegate(this);
    } else if (row - 1 < exceptions.size()) {
      type = M_CELL_PANE;
      text = rowText(exceptions[row - 1]);
      cell->setDelegate(this);
    }
    cell->updateCell(i, text, type);
  });
}

// Header and footer taps are dropped. The model is asked again whether it is empty, which tells a
// tap on the help row from one on an exception: row 3 opens exception 2.
void ExceptionsList::tagDidClick(VQCellLayout*, int id) {
  const auto row = static_cast<uint64_t>(id);
  if (id < 0 || row <= headerRow || row >= footerRow) return;
  if (isTableEmpty()) {
    if (row == helpRow) addException();
    return;
  }
  modException(id - 1);
}

void ExceptionsList::addException() { openEditor(nullptr); }

void ExceptionsList::modException(int index) {
  // Keeps the exception alive until openEditor returns; by then the editor has retained it for
  // itself.
  HeldExceptions held;
  // The index comes from rows built earlier, so it is checked against the model's present count.
  if (index < 0 || static_cast<size_t>(index) >= held.get().size()) return;
  openEditor(held.get()[static_cast<size_t>(index)]);
}

void ExceptionsList::openEditor(UserException* exception) {
  VQScrollController* controller = getScrollNodeController();
  // A tap during a slide is ignored, so a quick second tap does not stack another editor on the
  // first.
  if (!controller || controller->isSliding()) return;
  ExceptionEditor* editor = ExceptionEditor::createWithException(panelSize, true, viewType, exception, false);
  if (!editor) return;
  // The editor returns through its father; without one, its back() would leave it on screen.
  editor->setScrollFather(this);
  controller->addSubView(editor);
}

// True means the editor hands control back, so the rows are rebuilt before the list slides in;
// false leaves the list for its own father.
void ExceptionsList::back(bool slideIn) {
  if (slideIn) {
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
