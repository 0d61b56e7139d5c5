/*
 * Draws a settings list as rows and carries each edit back into the shared store. The reader
 * supplies the row's title, Type and specifier; the Type picks the control when rows are built and
 * the action when a row is touched. Controls and panes remember just their row number, and their
 * callbacks use it to find the specifier, whose key addresses the store. Nested screens work on
 * the same store object, so edits made there are seen here once the rows are rebuilt. Edits change
 * memory first, and synchronize() later writes them out.
 */
#include "Kestrova/Settings/VQSettingsScrollNode.h"

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Settings/VQSettingsDelegate.h"
#include "Kestrova/Settings/VQSettingsReader.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Kestrova/Settings/VQSpecifier.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "platform/engine/base/Log.h"

namespace {

// A DefaultValue with exactly this text counts as no default in addTextField, so it is not shown
// to the user as content.
constexpr const char* kNotFound = "key not found";
// The value label stands this far left of the disclosure arrow.
constexpr float kValueLabelShift = 25.6f;

}  // namespace

VQSettingsScrollNode* VQSettingsScrollNode::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                                       const std::string& titleText, const std::string& listName,
                                                       VQSettingsStore* settingsStore, bool parental) {
  auto* screen = new VQSettingsScrollNode();
  return stage::finishCreate(screen,
                             screen->initView(size, sub, type, titleText, listName, settingsStore, parental));
}

bool VQSettingsScrollNode::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                    const std::string& titleText, const std::string& listName,
                                    VQSettingsStore* settingsStore, bool parental) {
  name = listName;
  // The reader and the store are in place before the base initialisation, so any overridden row
  // method it calls already finds them.
  loadReader();
  if (settingsStore != store) {
    // The new store is retained before the old one is released, and the screen keeps this
    // reference until its destructor.
    if (settingsStore) settingsStore->retain();
    if (store) store->release();
    store = settingsStore;
  }
  return initAsSubViewAndType(size, sub, type, titleText, parental);
}

VQSettingsScrollNode::~VQSettingsScrollNode() {
  if (reader) reader->release();
  if (store) store->release();
}

// Can be called again at any time: the new reader is retained before the old one is let go. An
// empty list is logged here because the reader itself stays silent, and the screen carries on
// without rows.
void VQSettingsScrollNode::loadReader() {
  VQSettingsReader* fresh = VQSettingsReader::create(name);
  if (fresh) fresh->retain();
  if (reader) reader->release();
  reader = fresh;
  if (reader && reader->numberOfMappedRows() == 0) {
    stage::log("\n## VQERROR::VQSettingsScrollNode: the settings list %s has no rows", name.c_str());
  }
}

// Rows are rebuilt at each entry, so they show what the store holds now and not what it held when
// the screen was created.
void VQSettingsScrollNode::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
  reload();
  if (stage::ui::ScrollView* view = findScrollView()) view->jumpToTop();
}

// rowCount is also the upper bound that the touch, switch, choice and typing callbacks check their
// row against.
void VQSettingsScrollNode::rebuildIndex() { rowCount = reader ? static_cast<int>(reader->numberOfMappedRows()) : 0; }

// Negative indexes are refused before the cast, which would turn them into huge unsigned ones.
bool VQSettingsScrollNode::isHeaderAtIndex(long index) {
  return reader && index >= 0 && reader->isMapperHeaderAtIndex(static_cast<unsigned long>(index));
}

bool VQSettingsScrollNode::isFooterAtIndex(long index) {
  return reader && index >= 0 && reader->isMapperFooterAtIndex(static_cast<unsigned long>(index));
}

// With letters 3, "abc" comes back unchanged and "abcde" becomes "abc...", so the result can be
// three characters longer than the limit. Cutting by whole letters and not by bytes keeps
// multi-byte characters intact.
std::string VQSettingsScrollNode::cutValueText(const std::string& text, int letters) {
  if (VQHelp::numberOfLetter(text) <= letters) return text;
  const std::vector<std::string> all = VQStr::lettersOfWord(text);
  std::string cut;
  for (int i = 0; i < letters && i < static_cast<int>(all.size()); ++i) cut += all[static_cast<size_t>(i)];
  return cut + "...";
}

void VQSettingsScrollNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  if (!reader || !store) return;
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  // Each row starts as a plain cell, and a Type without a branch here stays one, with no delegate
  // set. Headers and footers have an empty Type, so they pass the Type tests and are recognised by
  // the last two branches.
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    VQ_CellLayout_Type cellType = M_CELL_DEFAULT;
    const auto row = static_cast<unsigned long>(i);
    VQSpecifier* specifier = reader->specifierAtIndex(row);
    std::string text = reader->titleAtIndex(row);
    const std::string type = reader->keyAtIndex(row);
    const std::string key = specifier ? specifier->key() : std::string();
    if (type == "VQButtonSpecifier") {
      cellType = M_CELL_BUTTON;
      cell->setDelegate(this);
    } else if (type == "PSChildPaneSpecifier") {
      cellType = M_CELL_PANE;
      cell->setDelegate(this);
    } else if (type == "PSTextFieldSpecifier") {
      addTextField(cell, i, text, key, specifier ? specifier->stringAtKey("DefaultValue") : std::string());
      // The title already serves as the field's placeholder; left in place, it would be drawn a
      // second time by the cell.
      text.clear();
    } else if (type == "PSMultiValueSpecifier") {
      // The store holds the chosen value as a number, and the specifier maps it to the title to
      // show. The label is built anew with the row, which is how a fresh choice becomes visible.
      const std::string value =
          specifier ? VQLocalization::getString(specifier->titleForCurrentValue(store->integerForKey(key)), "")
                    : std::string();
      VQDevice* device = VQDevice::getInstance();
      addValueLabel(cell, cutValueText(value, device->isTablet() ? kTabletValueLetters : kPhoneValueLetters));
      cellType = M_CELL_PANE;
      cell->setDelegate(this);
    } else if (type == "PSToggleSwitchSpecifier") {
      addSwitch(cell, i, key);
      cellType = M_CELL_BUTTON;
      // With the delegate set, a touch anywhere on the row reaches tagDidClick, which flips the
      // switch as well.
      cell->setDelegate(this);
    } else if (isHeaderAtIndex(i)) {
      cellType = M_CELL_HEADER;
    } else if (isFooterAtIndex(i)) {
      cellType = M_CELL_FOOTER;
    }
    cell->updateCell(i, text, cellType);
  });
}

void VQSettingsScrollNode::addSwitch(VQCellLayout* cell, int row, const std::string& key) {
  stage::ui::CheckBox* box = VQNodeMaker::createCheckBox();
  if (!box) {
    stage::log("\n## VQERROR::VQSettingsScrollNode: no switch for row %i", row);
    return;
  }
  box->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), box->getContentSize()));
  // The name carries the row number as decimal text, and checkBoxEvent parses it to find the
  // specifier. Renaming the box would cut it off from its setting.
  box->setName(std::to_string(row));
  box->setSelected(store->boolForKey(key));
  box->addEventListener([this, box](stage::Ref*, stage::ui::CheckBox::EventType) { checkBoxEvent(box); });
  cell->addChild(box, kDecoratorZ, kSwitchTag);
}

void VQSettingsScrollNode::addValueLabel(VQCellLayout* cell, const std::string& text) {
  stage::Label* label = VQHelp::createSysLabel(text);
  if (!label) return;
  // The font comes first because the label's height is read from it, and the dimensions come
  // before the position, which is computed from the label's size. In a cell 500 wide the text gets
  // a right-aligned box 200 wide.
  label->setSystemFontSize(0.7f * VQDevice::getInstance()->getFontSize());
  label->setHorizontalAlignment(stage::TextAlignment::RIGHT);
  label->setDimensions(0.4f * cell->getContentSize().width, label->getContentSize().height);
  label->setTextColor(stage::Color4B(0, 0, 0, 255));
  stage::Vec2 place = VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), label->getContentSize());
  place.x -= kValueLabelShift;
  label->setPosition(place);
  cell->addChild(label, kDecoratorZ, kValueLabelTag);
}

void VQSettingsScrollNode::addTextField(VQCellLayout* cell, int row, const std::string& placeholder,
                                        const std::string& key, const std::string& defaultText) {
  // What was typed and stored wins; the default fills an empty field, and a
  // missing default leaves it empty.
  std::string initial = store->stringForKey(key);
  // An empty stored text is treated like a missing one, so a field the user has cleared shows its
  // default again when the rows are rebuilt.
  if (initial.empty() && defaultText != kNotFound) initial = defaultText;
  VQKeyboard* keyboard = VQKeyboard::create(cell->getContentSize(), initial, placeholder, kTextLength);
  if (!keyboard) return;
  keyboard->delegate = this;
  // keyBoardDidWrite reads the row back from this tag.
  keyboard->setTag(row);
  cell->addChild(keyboard, kDecoratorZ);
}

// Reached from the box's own listener and from tagDidClick. A box without a name gives row -1 and
// is ignored.
void VQSettingsScrollNode::checkBoxEvent(stage::ui::CheckBox* box) {
  if (!box || !reader || !store) return;
  const std::string& rowName = box->getName();
  const int row = rowName.empty() ? -1 : FromString<int>(rowName);
  if (row < 0 || row >= rowCount) return;
  VQSpecifier* specifier = reader->specifierAtIndex(static_cast<unsigned long>(row));
  if (!specifier) return;
  store->setStringAndForKey(box->isSelected() ? "1" : "0", specifier->key());
  // There is now something unwritten, so onExit has to write even if dismiss() ran before.
  dismissed = false;
}

void VQSettingsScrollNode::tagDidClick(VQCellLayout* cell, int id) {
  if (!cell || id < 0 || id >= rowCount || !reader || !store) return;
  const auto row = static_cast<unsigned long>(id);
  VQSpecifier* specifier = reader->specifierAtIndex(row);
  const std::string type = reader->keyAtIndex(row);
  if (type == "VQButtonSpecifier") {
    if (settingsDelegate && specifier) settingsDelegate->settingsCellTouched(this, specifier);
  } else if (type == "PSChildPaneSpecifier") {
    openChildPane(id);
  } else if (type == "PSMultiValueSpecifier") {
    openChoicePane(id);
  } else if (type == "PSToggleSwitchSpecifier") {
    // The box is flipped by code here, so the change is passed to checkBoxEvent explicitly to
    // reach the store. Row 3 with its switch off turns on and stores "1".
    if (auto* box = dynamic_cast<stage::ui::CheckBox*>(cell->getChildByTag(kSwitchTag))) {
      box->setSelected(!box->isSelected());
      checkBoxEvent(box);
    }
  }
}

void VQSettingsScrollNode::openChildPane(int row) {
  VQSpecifier* specifier = reader->specifierAtIndex(static_cast<unsigned long>(row));
  VQScrollController* controller = getScrollNodeController();
  if (!specifier || !controller) return;
  const std::string paneTitle = VQLocalization::getString(specifier->title(), specifier->title());
  // Such a pane is an HTML page and not a specifier list, so it needs neither the store nor a
  // reader. The File field names the page in this case.
  if (specifier->viewControllerClassAsString() == "VQAppSettingsWebViewController") {
    VQScrollWeb* page = VQScrollWeb::createSubViewWithType(panelSize, viewType, paneTitle, false,
                                                           static_cast<uint64_t>(row), "",
                                                           "html/" + AppMapper::localizeHTML(specifier->file()));
    if (!page) return;
    page->setScrollFather(this);
    controller->addSubView(page);
    return;
  }
  VQSettingsScrollNode* child = VQSettingsScrollNode::createView(
      panelSize, true, viewType, paneTitle, specifier->file(), store, false);
  if (!child) return;
  // Handed on so that button rows in nested panes reach the same delegate as those on the first
  // screen.
  child->settingsDelegate = settingsDelegate;
  child->setScrollFather(this);
  child->setContentSize(getContentSize());
  // The child starts one full width to the right, just outside this screen's area, before the
  // controller takes it over.
  child->setPosition(getContentSize().width, 0.f);
  child->reload();
  controller->addSubView(child);
}

void VQSettingsScrollNode::openChoicePane(int row) {
  VQSpecifier* specifier = reader->specifierAtIndex(static_cast<unsigned long>(row));
  VQScrollController* controller = getScrollNodeController();
  if (!specifier || !controller) return;
  const std::vector<std::string> titles = specifier->multipleTitles();
  std::vector<std::string> pictures;
  const std::string key = specifier->key();
  // Pictures are collected in the order of the titles, one for each, so both lists share an index.
  // For other keys the list stays empty.
  for (const std::string& iconKey : iconKeys) {
    if (iconKey != key) continue;
    for (const std::string& t : titles) {
      pictures.push_back("ui/" + AppMapper::pngFileForSettingKey(t) + "-table.png");
    }
    break;
  }
  // A stored value no entry names checks no row (an index past the last), so
  // that every entry can still be chosen.
  const long index = specifier->indexOfValue(store->integerForKey(key));
  // With 3 titles and 3 pictures an unknown value gives 6, while the entries run from 0 to 2.
  const unsigned long selected = index < 0 ? static_cast<unsigned long>(titles.size() + pictures.size())
                                           : static_cast<unsigned long>(index);
  VQPaneList* pane =
      VQPaneList::create(panelSize, VQLocalization::getString(specifier->title(), specifier->title()),
                         static_cast<unsigned long>(row), selected, titles, pictures, viewType);
  if (!pane) return;
  pane->setPaneDelegate(this);
  pane->setScrollFather(this);
  controller->addSubView(pane);
}

void VQSettingsScrollNode::selectorPaneDid(unsigned long paneId, unsigned long index) {
  if (!reader || !store || paneId >= static_cast<unsigned long>(rowCount)) return;
  VQSpecifier* specifier = reader->specifierAtIndex(paneId);
  if (!specifier) return;
  const std::vector<std::string> values = specifier->multipleValues();
  // The titles shown and the values stored are separate lists in the specifier, so the index is
  // checked against the values before one is taken.
  if (index >= values.size()) return;
  store->setStringAndForKey(values[index], specifier->key());
  store->synchronize();
}

// Typed text goes to memory alone; clearing the flag makes the next exit write it.
void VQSettingsScrollNode::keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) {
  if (!keyboard || keyboard->getTag() == -1 || !reader || !store) return;
  const int row = keyboard->getTag();
  if (row < 0 || row >= rowCount) return;
  VQSpecifier* specifier = reader->specifierAtIndex(static_cast<unsigned long>(row));
  if (!specifier) return;
  store->setStringAndForKey(text, specifier->key());
  dismissed = false;
}

void VQSettingsScrollNode::back(bool slideIn) {
  if (slideIn) {
    // Coming back from a pane, the rows are rebuilt before the screen slides in, so the value
    // labels already show the new choice. Without slideIn this screen is the one being left, and
    // the call goes to its father.
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}

void VQSettingsScrollNode::dismiss() {
  if (store) store->synchronize();
  // The exit that follows the close need not write the same values again.
  dismissed = true;
  VQScrollNode::dismiss();
}

void VQSettingsScrollNode::onExit() {
  if (store && !dismissed) store->synchronize();
  // Reset so that a screen shown again writes its store at the next exit.
  dismissed = false;
  VQScrollNode::onExit();
}
