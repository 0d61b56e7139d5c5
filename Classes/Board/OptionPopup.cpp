/*
 * Builds a settings list whose row numbers tie everything together: the same number picks a row's
 * content, tags its slider or switch, identifies a sub list and routes a tap. Rows are drawn from
 * the model's values, and user actions write straight back to the model, so a redraw is what
 * brings changed values to the screen. Sliders, switches and taps come in through callbacks, while
 * choices made in a sub list return through the pane delegate. Speech changes end with a voice
 * test on the board's view, after the model holds the new value.
 */
#include "Board/OptionPopup.h"

#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/CheckBox.h"
#include "platform/engine/ui/Slider.h"

namespace {

// The value label stands this far left of the disclosure arrow.
constexpr float kValueLabelShift = 25.6f;

// The letter type after the Uppercase switch: capitals and lower case swap
// within print and within cursive; no case shown stays.
LetterType caseFor(LetterType type, bool upper) {
  // Example: kLetterLowerCursive (2) with the switch on gives kLetterCapitalCursive (3), and
  // switching off again gives 2. A type that already has the wanted case matches no test and comes
  // back unchanged, as does kLetterNone (4).
  if (upper && type == kLetterLowerCase) return kLetterCapital;
  if (upper && type == kLetterLowerCursive) return kLetterCapitalCursive;
  if (!upper && type == kLetterCapital) return kLetterLowerCase;
  if (!upper && type == kLetterCapitalCursive) return kLetterLowerCursive;
  return type;
}

}  // namespace

OptionPopup* OptionPopup::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                     const std::string& titleText, bool parental) {
  auto* pane = new OptionPopup();
  return stage::finishCreate(pane, pane->initView(size, sub, type, titleText, parental));
}

bool OptionPopup::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type, const std::string& titleText,
                           bool parental) {
  return initAsSubViewAndType(size, sub, type, titleText, parental);
}

OptionPopup::~OptionPopup() {
  // A question left behind would answer into this pane once it is gone.
  stage::Node* listener = TTSModel::getInstance()->getFirstListener();
  if (listener == nullptr) return;
  // The cast gives null when the tag is absent or belongs to another kind of node, and then
  // nothing is removed.
  auto* question = dynamic_cast<VQYesNoNode*>(listener->getChildByTag(kResetQuestionTag));
  // A question that answers to some other delegate is left on screen; only the one pointing at
  // this pane may be taken away.
  if (question == nullptr || question->viewNodeDelegate != this) return;
  // The delegate is cleared before the removal, so nothing the removal sets off can call back into
  // a pane that is being destroyed.
  question->viewNodeDelegate = nullptr;
  VQHelp::removeByTag(listener, kResetQuestionTag);
}

void OptionPopup::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void OptionPopup::back(bool slideIn) {
  if (slideIn) {
    // The rows are redrawn before the slide, so a value picked in a sub list, such as the
    // background name, is already current when the pane reappears.
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
  } else if (scrollFather != nullptr) {
    scrollFather->back(true);
  }
}

// The one place that fixes the row order. Drawing, taps and control events all compare against
// these members, so a row is moved by renumbering here; the shown rows must stay distinct and lie
// between 0 and rowCount - 1. kAbsentRow (9999) lies outside that range, which keeps a row out of
// the list without removing its code.
void OptionPopup::rebuildIndex() {
  _voiceTransformerRow = 0;
  _speedRow = 1;
  _toneRow = 2;
  _lettersHeaderRow = 3;
  _uppercaseRow = 4;
  _qwertyRow = 5;
  _phonicsRow = 6;
  _voiceRow = kAbsentRow;
  _exceptionsRow = 7;
  _backgroundRow = 8;
  _moreSettingsRow = 9;
  _helpRow = 10;
  _footerRow = 11;
  rowCount = kRowCount;
}

bool OptionPopup::isHeaderAtIndex(long index) { return index == _voiceTransformerRow || index == _lettersHeaderRow; }

bool OptionPopup::isFooterAtIndex(long index) { return index == _footerRow; }

void OptionPopup::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  // Without a scroll view there is nothing to attach cells to, so the model is not read either.
  if (view == nullptr) return;
  TTSModel* model = TTSModel::getInstance();
  // The callback captures locals such as the model pointer by reference, so it may only run during
  // this call and must not be stored.
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    VQ_CellLayout_Type kind = M_CELL_DEFAULT;
    std::string text;
    if (i == _voiceTransformerRow) {
      kind = M_CELL_HEADER;
      text = "Voice Transformer";
      addResetButton(cell);
    } else if (i == _speedRow) {
      kind = M_CELL_BUTTON;
      text = "Speed";
      addSlider(cell, i, model->getNormalizedVoiceRate());
    } else if (i == _toneRow) {
      kind = M_CELL_BUTTON;
      text = "Tone";
      addSlider(cell, i, model->getNormalizedVoiceShaping());
    } else if (i == _lettersHeaderRow) {
      kind = M_CELL_HEADER;
    } else if (i == _uppercaseRow) {
      kind = M_CELL_BUTTON;
      text = "Uppercase";
      // The switch is on for types 0 and 3 and off for the others, including kLetterNone, where
      // switching it leaves the type as it is.
      const LetterType type = model->getLetterType();
      addSwitch(cell, i, type == kLetterCapital || type == kLetterCapitalCursive);
    } else if (i == _qwertyRow) {
      kind = M_CELL_BUTTON;
      text = "Qwerty";
      addSwitch(cell, i, model->getQwertyLayout());
    } else if (i == _phonicsRow) {
      kind = M_CELL_BUTTON;
      text = "Phonics";
      addSwitch(cell, i, model->getUsePhonics());
    } else if (i == _voiceRow) {
      kind = M_CELL_PANE;
      text = "Voice";
      addValueLabel(cell, getVoiceArray(), voiceIndice(model->getSpeaker()));
    } else if (i == _exceptionsRow) {
      kind = M_CELL_PANE;
      text = "Exceptions";
    } else if (i == _backgroundRow) {
      kind = M_CELL_PANE;
      text = "Background";
      addValueLabel(cell, getBackgroundArray(), model->getBackground());
    } else if (i == _moreSettingsRow) {
      kind = M_CELL_PANE;
      text = "More Settings";
    } else if (i == _helpRow) {
      kind = M_CELL_PANE;
      text = "Help";
    } else if (i == _footerRow) {
      kind = M_CELL_FOOTER;
    }
    // Headers and the footer get no delegate here; tagDidClick also turns their indexes away.
    if (kind == M_CELL_BUTTON || kind == M_CELL_PANE) cell->setDelegate(this);
    // A row without text passes the empty string straight on instead of looking it up as a key.
    cell->updateCell(i, text.empty() ? text : VQLocalization::getString(text, ""), kind);
  });
}

VQCellLayout* OptionPopup::cellAtRow(int row) const {
  stage::ui::ScrollView* view = findScrollView();
  return view != nullptr ? dynamic_cast<VQCellLayout*>(view->getChildByTag(row)) : nullptr;
}

void OptionPopup::addResetButton(VQCellLayout* cell) {
  VQButton* reset = VQButton::buttonWithTitle(VQLocalization::getString("Reset", ""), VQ_BT_DEFAULT);
  if (reset == nullptr) {
    stage::log("\n## VQERROR::OptionPopup::addResetButton: no button");
    return;
  }
  reset->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), reset->getContentSize()));
  reset->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) resetVoice();
  });
  cell->addChild(reset, kDecoratorZ);
}

void OptionPopup::addSlider(VQCellLayout* cell, int row, float normalized) {
  stage::ui::Slider* slider = VQNodeMaker::createSlider();
  if (slider == nullptr) {
    stage::log("\n## VQERROR::OptionPopup::addSlider: no slider for row %i", row);
    return;
  }
  // With a maximum of 100, a percent is a hundredth of the normalized value, which sliderEvent
  // relies on when it divides by 100.
  slider->setMaxPercent(100);
  // Turned off so that the size set next holds instead of being taken from the slider's picture.
  slider->ignoreContentAdaptWithSize(false);
  slider->setContentSize(stage::Size(kSliderWidth, kSliderHeight));
  // The cast drops the fraction: 0.756 becomes 75. The position is set before the listener is
  // attached, so drawing a row can not count as a user's change.
  slider->setPercent(static_cast<int>(normalized * 100.f));
  slider->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), slider->getContentSize()));
  slider->addEventListener([this, slider](stage::Ref*, stage::ui::Slider::EventType type) {
    sliderEvent(slider, static_cast<int>(type));
  });
  // The row number as tag is how sliderEvent tells speed from tone.
  cell->addChild(slider, kDecoratorZ, row);
}

void OptionPopup::addSwitch(VQCellLayout* cell, int row, bool on) {
  stage::ui::CheckBox* box = VQNodeMaker::createCheckBox();
  if (box == nullptr) {
    stage::log("\n## VQERROR::OptionPopup::addSwitch: no switch for row %i", row);
    return;
  }
  // Set before the listener is added, so showing the stored state does not write it back.
  box->setSelected(on);
  box->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), box->getContentSize()));
  box->addEventListener([this, box](stage::Ref*, stage::ui::CheckBox::EventType) { checkBoxEvent(box); });
  cell->addChild(box, kDecoratorZ, row);
}

void OptionPopup::addValueLabel(VQCellLayout* cell, const std::vector<std::string>& names, int index) {
  // An index outside the list (a stored value no entry names) shows nothing.
  const bool known = index >= 0 && index < static_cast<int>(names.size());
  stage::Label* label = VQNodeMaker::labelWithSize(
      stage::Size::ZERO, known ? VQLocalization::getString(names[static_cast<size_t>(index)], "") : std::string(),
      0.7f * VQDevice::getInstance()->getFontSize(), stage::Color3B(0, 0, 0));
  if (label == nullptr) return;
  stage::Vec2 place = VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), label->getContentSize());
  // Moves the label left to leave room for the arrow: an x of 300 becomes 274.4.
  place.x -= kValueLabelShift;
  label->setPosition(place);
  cell->addChild(label, kDecoratorZ, kValueLabelTag);
}

// ---- Controls ----

void OptionPopup::sliderEvent(stage::ui::Slider* slider, int eventType) {
  // Events during the drag are ignored; otherwise the model would change and the voice test would
  // start at every step of the ball.
  if (slider == nullptr || eventType != static_cast<int>(stage::ui::Slider::EventType::ON_SLIDEBALL_UP)) return;
  TTSModel* model = TTSModel::getInstance();
  const float value = static_cast<float>(slider->getPercent()) / 100.f;
  if (slider->getTag() == _speedRow) {
    model->setNormalizedVoiceRate(value);
  } else if (slider->getTag() == _toneRow) {
    model->setNormalizedVoiceShaping(value);
  } else {
    // A slider with another tag changes nothing and so plays no test.
    return;
  }
  playTestVoice();
}

void OptionPopup::checkBoxEvent(stage::ui::CheckBox* box) {
  if (box == nullptr) return;
  TTSModel* model = TTSModel::getInstance();
  const bool on = box->isSelected();
  if (box->getTag() == _uppercaseRow) {
    // The board's caps lock follows the switch when a board exists; the letter type is stored in
    // the model either way.
    if (AlphabetView* view = TTSInstance::getInstance()->getView()) view->setCapslockSelected(on);
    model->setLetterType(caseFor(model->getLetterType(), on));
  } else if (box->getTag() == _qwertyRow) {
    model->setQwertyLayout(on);
  } else if (box->getTag() == _phonicsRow) {
    model->setUsePhonics(on);
  }
}

// The defaults go in through the plain rate and shaping setters, not the normalized ones the
// sliders use. They must be stored before the reload, which takes the slider positions from the
// model.
void OptionPopup::resetVoice() {
  TTSModel* model = TTSModel::getInstance();
  model->setVoiceRate(static_cast<float>(LocaleHelper::getVoiceRateDefault()));
  model->setVoiceShaping(static_cast<float>(LocaleHelper::getVoiceShapingDefault()));
  reload();
  playTestVoice();
}

void OptionPopup::playTestVoice() {
  AlphabetView* view = TTSInstance::getInstance()->getView();
  if (view == nullptr) {
    stage::log("Error: view is null!!!");
    return;
  }
  view->playTestVoice();
}

// ---- Rows ----

void OptionPopup::tagDidClick(VQCellLayout* cell, int id) {
  if (cell == nullptr || id < 0 || isHeaderAtIndex(id) || isFooterAtIndex(id)) return;
  if (id == _uppercaseRow || id == _qwertyRow || id == _phonicsRow) {
    // The switch carries its row number as tag, so a tap anywhere on the row finds it. The handler
    // is called directly after the flip, because it reads the new state from the box.
    if (auto* box = dynamic_cast<stage::ui::CheckBox*>(cell->getChildByTag(id))) {
      box->setSelected(!box->isSelected());
      checkBoxEvent(box);
    }
  } else if (id == _voiceRow) {
    loadVoiceChildPaneWithFatherRow(id);
  } else if (id == _backgroundRow) {
    loadBackgroundChildPaneWithFatherRow(id);
  } else if (id == _exceptionsRow) {
    loadExceptionChildWithFatherRow(id);
  } else if (id == _moreSettingsRow) {
    loadMoreSettings();
  } else if (id == _helpRow) {
    // The row number is handed on as the page's id, and the file name given to localizeHTML is
    // "html/popup-help-en.html".
    pushSubList(VQScrollWeb::createSubViewWithType(panelSize, viewType, VQLocalization::getString("Help", ""), false,
                                                   static_cast<uint64_t>(id), "",
                                                   LocaleHelper::localizeHTML(std::string("html/popup-help") + "-en.html")));
  }
}

void OptionPopup::pushSubList(VQScrollNode* list) {
  VQScrollController* controller = getScrollNodeController();
  // Callers may pass the result of a failed creation straight in; without a list or a controller
  // nothing opens.
  if (list == nullptr || controller == nullptr) return;
  // The father is set before the list is added, so the way back exists from the moment the list is
  // shown.
  list->setScrollFather(this);
  controller->addSubView(list);
}

void OptionPopup::loadVoiceChildPaneWithFatherRow(int row) {
  // The row number becomes the pane's id, which selectorPaneDid later compares with _voiceRow.
  VQPaneList* pane =
      VQPaneList::create(panelSize, VQLocalization::getString("Voice", ""), static_cast<unsigned long>(row),
                         static_cast<unsigned long>(voiceIndice(TTSModel::getInstance()->getSpeaker())),
                         getVoiceArray(), {}, viewType);
  if (pane == nullptr) return;
  pane->setPaneDelegate(this);
  pushSubList(pane);
}

void OptionPopup::loadBackgroundChildPaneWithFatherRow(int row) {
  const int background = TTSModel::getInstance()->getBackground();
  // A stored value outside the list checks no row.
  const unsigned long selected = background >= 0 ? static_cast<unsigned long>(background) : 9999UL;
  VQPaneList* pane = VQPaneList::create(panelSize, VQLocalization::getString("Background", ""),
                                        static_cast<unsigned long>(row), selected, getBackgroundArray(), {}, viewType);
  if (pane == nullptr) return;
  pane->setPaneDelegate(this);
  pushSubList(pane);
}

// paneId is the row that opened the pane. A voice index above 4 selects nothing, yet the test
// still plays with the current voice. For the background the index itself is the stored value: 0
// for "Colors", 1 for "Paper".
void OptionPopup::selectorPaneDid(unsigned long paneId, unsigned long index) {
  if (paneId == static_cast<unsigned long>(_voiceRow)) {
    switch (index) {
      case 0: voice1(); break;
      case 1: voice2(); break;
      case 2: voice3(); break;
      case 3: voice4(); break;
      case 4: voice5(); break;
      default: break;
    }
    playTestVoice();
  } else if (paneId == static_cast<unsigned long>(_backgroundRow)) {
    TTSModel::getInstance()->setBackground(static_cast<int>(index));
  }
}

// ---- Voices and backgrounds ----

void OptionPopup::voice1() { TTSModel::getInstance()->updateVoiceAndLanguageForVoice1(); }
void OptionPopup::voice2() { TTSModel::getInstance()->updateVoiceAndLanguageForVoice2(); }
void OptionPopup::voice3() { TTSModel::getInstance()->updateVoiceAndLanguageForVoice3(); }
void OptionPopup::voice4() { TTSModel::getInstance()->updateVoiceAndLanguageForVoice4(); }
void OptionPopup::voice5() { TTSModel::getInstance()->updateVoiceAndLanguageForVoice5(); }

// The inverse of the switch in selectorPaneDid. Voice 5 is tested first, so if two voices share a
// speaker number the higher index wins; voice 1 needs no test because 0 is also the fallback.
int OptionPopup::voiceIndice(int speaker) {
  if (speaker == LocaleHelper::getVoice5()) return 4;
  if (speaker == LocaleHelper::getVoice4()) return 3;
  if (speaker == LocaleHelper::getVoice3()) return 2;
  if (speaker == LocaleHelper::getVoice2()) return 1;
  return 0;
}

const std::vector<std::string>& OptionPopup::getVoiceArray() {
  // Built once and shared by reference. The order must match voiceIndice and the cases in
  // selectorPaneDid: "Will (US)" at index 2 belongs to voice3.
  static const std::vector<std::string> voices = {"Heather (US)", "Tracy (US)", "Will (US)", "Rachel (UK)",
                                                  "Tyler (AUS)"};
  return voices;
}

std::vector<std::string> OptionPopup::getBackgroundArray() {
  // Built anew at each call, so the names are looked up at the time of drawing. The positions are
  // the stored background values, so reordering them would change what a saved setting means.
  return {VQLocalization::getString("Colors", ""), VQLocalization::getString("Paper", "")};
}
