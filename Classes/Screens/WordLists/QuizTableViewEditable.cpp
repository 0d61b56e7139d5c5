/*
 * Adds creating, importing, exporting all and deleting to the browsing table. After the base class
 * has built the rows, rebuildScrollView() rebuilds the title bar, choosing Edit or Done from
 * m_deleteMode. Switching mode therefore means setting that flag and reloading. Two actions finish
 * later through a callback: Edit may first open a parental gate, which answers in
 * dismissByViewNode(), and Import may first ask for a permission, whose grant arrives in
 * newNotification().
 */
#include "Screens/WordLists/QuizTableViewEditable.h"

#include "App/AppConstants.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Screens/WordLists/QuizEditorTableView.h"
#include "Screens/WordLists/QuizTableCell.h"
#include "platform/engine/2d/DrawNode.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr int kTitleButtonZ = 10;
constexpr const char* kAddPicture = "vqui/vq-add.png";
// The plus fills the middle 0.4 of the picture's width, its disc 0.66.
constexpr float kPlusUnderRatio = 0.25f;

template <typename F>
void onEnded(VQButton* button, F action) {
  button->addTouchEventListener([action](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
}

}  // namespace

QuizTableViewEditable* QuizTableViewEditable::createWithQuizList(QuizList* list, const stage::Size& size, bool isSub,
                                                                 VQ_Scroll_View_Type type) {
  auto* table = new QuizTableViewEditable();
  return stage::finishCreate(table, table->initWithQuizList(list, size, isSub, type));
}

bool QuizTableViewEditable::initWithQuizList(QuizList* list, const stage::Size& size, bool isSub,
                                             VQ_Scroll_View_Type type) {
  return QuizTableView::initWithQuizList(list, size, isSub, type);
}

QuizTableViewEditable::~QuizTableViewEditable() {
  // A gate still open outlives this screen: it must not report to it.
  if (auto* gate = dynamic_cast<VQAlertParentNode*>(openGateWindow())) {
    // The window is found by its tag alone, so it may report to another screen; only a delegate
    // that points here is cleared.
    if (gate->viewNodeDelegate == this) gate->viewNodeDelegate = nullptr;
  }
}

bool QuizTableViewEditable::gateIsOn() const {
  return TTSModel::getInstance()->getHeavyProcessBoolVQSetting(AppConstants::WordListParentalGate);
}

// The gate hangs on the model's first listener, not on this screen, so it is looked up there by
// tag. Null means that no gate is open or that there is no listener.
stage::Node* QuizTableViewEditable::openGateWindow() const {
  stage::Node* listener = TTSModel::getInstance()->getFirstListener();
  return listener ? listener->getChildByTag(kGateWindowTag) : nullptr;
}

// Removes the button of the same tag before adding the new one, since the bar survives a rebuild
// of the rows. It comes back without a position or a touch action.
VQButton* QuizTableViewEditable::titleBarButton(int tag, const std::string& text) {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return nullptr;
  VQHelp::removeByTag(bar, tag);
  VQButton* button = VQButton::buttonWithTitle(VQLocalization::getString(text), VQ_BT_DEFAULT);
  if (!button) return nullptr;
  bar->addChild(button, kTitleButtonZ, tag);
  return button;
}

void QuizTableViewEditable::rebuildScrollView() {
  // Must come first: it creates the blank cell that cellAt(0) returns below.
  QuizTableView::rebuildScrollView();
  const bool empty = isTableEmpty();
  if (empty) {
    if (QuizTableCell* invitation = cellAt(0)) {
      // The blank cell was already laid out with an empty text; this second update gives it the
      // invitation and the button look. A tap on it ends in addAction().
      invitation->updateCell(0, VQLocalization::getString("Tap here or \"+\" button to create your list"),
                             M_CELL_BUTTON);
    }
  }
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return;
  const stage::Size barSize = bar->getContentSize();
  const float padding = VQDevice::getInstance()->getCellPadding();
  VQButton* exportAll = titleBarButton(kExportAllTag, "Export");
  if (exportAll) {
    exportAll->setPosition(VQHelp::cellDecoratorPositionAtRight(barSize, exportAll->getBoundingBox().size));
    onEnded(exportAll, [this] {
      // With this flag set the row is not used, hence the -1.
      m_exportAll = true;
      exportQuiz(-1);
    });
  }
  if (VQButton* import = titleBarButton(kImportTag, "Import")) {
    // Import sits to the left of Export. With Export centred at 500 and 100 wide, a padding of 8
    // and Import 90 wide, its centre is 500 - 50 - 8 - 45 = 397.
    if (exportAll) {
      const float exportHalf = exportAll->getBoundingBox().size.width / 2.f;
      import->setPosition(exportAll->getPositionX() - exportHalf - padding -
                              import->getBoundingBox().size.width / 2.f,
                          exportAll->getPositionY());
    }
    onEnded(import, [this] { importAction(); });
  }
  VQHelp::removeByTag(bar, kAddTag);
  if (VQButton* add = VQButton::createWithImage(kAddPicture, stage::Size::ZERO, VQ_BT_PLAIN)) {
    add->colorImage(VQ_GREEN_BITDARKER_COLOR);
    // The disc alone on the bar (a white face behind it would read as a
    // tab), with white under its see-through plus so the plus stands out.
    for (stage::Node* face : {static_cast<stage::Node*>(add->getRendererNormal()),
                              static_cast<stage::Node*>(add->getRendererClicked())}) {
      if (face) face->setVisible(false);
    }
    if (stage::Sprite* disc = add->getPicture()) {
      if (stage::DrawNode* under = stage::DrawNode::create()) {
        // The circle has to cover the plus without showing outside the disc. For a picture 40 wide
        // the radius is 10, so the circle is 20 across, between the plus at 16 and the disc at
        // 26.4.
        under->drawSolidCircle(disc->getPosition(), disc->getBoundingBox().size.width * kPlusUnderRatio,
                               stage::Color4F(1.f, 1.f, 1.f, 1.f));
        // One level below the picture, so the white shows only through the plus.
        add->addChild(under, disc->getLocalZOrder() - 1);
      }
    }
    add->setPosition(VQHelp::cellDecoratorPositionAtLeft(barSize, add->getBoundingBox().size));
    onEnded(add, [this] { addAction(); });
    // The button has to be on the bar, under its tag, before Edit or Done is made, because
    // placeRightOfAdd() finds it there.
    bar->addChild(add, kTitleButtonZ, kAddTag);
  }
  // Both are removed because the mode may have changed since the last pass; at most one comes
  // back. An empty table gets neither, having no list to edit.
  VQHelp::removeByTag(bar, kDoneTag);
  VQHelp::removeByTag(bar, kEditModeTag);
  if (empty) return;
  if (m_deleteMode) {
    doHeadButtonEditDone();
  } else {
    doHeadButtonEdit();
  }
}

namespace {

// Right of the "+" button, `gap` apart.
void placeRightOfAdd(stage::Node* bar, VQButton* button, float gap) {
  // With "+" centred at 30 and 40 wide, a gap of 8 and a button 60 wide, the button is centred at
  // 30 + 20 + 8 + 30 = 88. If there is no "+", the button keeps the position it had.
  stage::Node* add = bar->getChildByTag(QuizTableViewEditable::kAddTag);
  if (!add) return;
  button->setPosition(add->getPositionX() + add->getBoundingBox().size.width / 2.f + gap +
                          button->getBoundingBox().size.width / 2.f,
                      add->getPositionY());
}

}  // namespace

void QuizTableViewEditable::doHeadButtonEdit() {
  VQButton* edit = titleBarButton(kEditModeTag, "Edit");
  if (!edit) return;
  placeRightOfAdd(getTitleSprite(), edit, VQDevice::getInstance()->getCellPadding());
  onEnded(edit, [this] {
    stage::Node* listener = TTSModel::getInstance()->getFirstListener();
    if (!gateIsOn() || !listener) {
      switchToDeleteMode();
      return;
    }
    // A second touch while the gate is open must not stack another window.
    if (openGateWindow()) return;
    VQAlertParentNode* gate = VQAlertParentNode::createAlertParent();
    if (!gate) return;
    // The delegate is how the answer comes back, so it is set before the window is shown. Delete
    // mode is not entered here but in dismissByViewNode().
    gate->viewNodeDelegate = this;
    listener->addChild(gate, kGateWindowZ, kGateWindowTag);
  });
}

void QuizTableViewEditable::doHeadButtonEditDone() {
  VQButton* done = titleBarButton(kDoneTag, "Done");
  if (!done) return;
  placeRightOfAdd(getTitleSprite(), done, VQDevice::getInstance()->getPadding());
  onEnded(done, [this] {
    // The flag changes before the reload, since the rebuild reads it to choose the row buttons and
    // the title button.
    m_deleteMode = false;
    reload();
  });
}

void QuizTableViewEditable::switchToDeleteMode() {
  m_deleteMode = true;
  reload();
}

// Reacts only to the gate's own window, known by tag and type. A gate closed without success
// leaves the mode as it was.
void QuizTableViewEditable::dismissByViewNode(stage::Node* window) {
  if (!window || window->getTag() != kGateWindowTag) return;
  auto* gate = dynamic_cast<VQAlertParentNode*>(window);
  if (gate && gate->hasSuccess()) switchToDeleteMode();
}

// The base class ignores taps on an empty table, so the invitation row is handled before it is
// called.
void QuizTableViewEditable::tagDidClick(VQCellLayout* cell, int id) {
  if (isTableEmpty()) {
    addAction();
    return;
  }
  QuizTableView::tagDidClick(cell, id);
}

// The new list goes into whatever this table shows, the whole quiz list or a folder, by way of two
// overloads. With neither set, the editor stays null and nothing opens.
void QuizTableViewEditable::addAction() {
  const bool gate = gateIsOn();
  QuizEditorTableView* editor = nullptr;
  if (m_quizList) {
    editor = QuizEditorTableView::createWithQuizListForNewList(m_quizList, panelSize, true, VQ_SCROLL_TITLE_ONLY, "",
                                                               gate);
  } else if (m_container) {
    editor = QuizEditorTableView::createWithQuizListForNewList(m_container, panelSize, true, VQ_SCROLL_TITLE_ONLY,
                                                               "", gate);
  }
  if (!editor || !scrollNodeController) return;
  editor->setScrollFather(this);
  editor->setQuizTopController(m_quizTopController);
  scrollNodeController->addSubView(editor);
}

void QuizTableViewEditable::importAction() {
  auto* context = VQSystemContext::getInstance();
  if (!VQSystem::isOkToReadOnExternal()) {
    stage::log("  > ask VQ_PERM_FILE_READ");
    // The listener is registered before the request, so that an answer given at once still reaches
    // this screen. The import stops here and starts over from newNotification().
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
    context->requestPermission(VQ_PERM_FILE_READ);
    return;
  }
  const std::string startFolder = VQSystem::externalPath();
  // One import folder for the whole app, emptied before each import.
  VQAppHelper::prepareImportPath();
  VQImportNode* screen = VQImportNode::create(panelSize, VQLocalization::getString("Import"), viewType, 0,
                                              startFolder, VQAppHelper::getImportPath());
  if (!screen || !scrollNodeController) return;
  screen->setPosition(VQDevice::getInstance()->getModalTableSize().width, 0.f);
  screen->setScrollFather(this);
  scrollNodeController->addSubView(screen);
}

// Runs importAction() again from the top once reading is granted, so the permission is checked
// anew before the import folder is touched. Other notifications are ignored.
void QuizTableViewEditable::newNotification(const std::string& name) {
  // The post keeps this screen as its listener after the window has
  // closed; a late grant then has no window to push into.
  if (name == AppConstants::PERM_READ_EXTERNAL_GRANTED && isRunning()) importAction();
}
