// OptionPopup: the options list the board's options button opens in a popup.
// Its rows change the speech and the letters at once through the model:
// speed and tone sliders with a reset, the Uppercase, Qwerty and Phonics
// switches, and rows that open sub lists (the pronunciation exceptions, the
// background choice, the settings screen "More Settings" and the help page).
// It is the delegate of those sub lists and of the "Reset Quizzes Scores"
// question the settings screen's button row raises.
//
//   OptionPopup* pane = OptionPopup::createView(size, false, VQ_SCROLL_TITLE_CLOSE,
//                                               VQLocalization::getString("Settings", ""), gated);
//   popup->getScrollController()->addMainViewAndSubHide(pane, false);
//
// Rows (12; the voice row is numbered past them and never shown):
//   0 header "Voice Transformer" with "Reset"   1 "Speed"    2 "Tone"
//   3 header (no text)   4 "Uppercase"   5 "Qwerty"   6 "Phonics"
//   7 "Exceptions"   8 "Background" (its value at the right)
//   9 "More Settings"   10 "Help"   11 footer
// Sliders and switches are children of their row's cell tagged with the
// row; value labels carry kValueLabelTag. Every entry and every reset draws
// the rows again from the model.
//
// The question is added to the model's listener (the board) with tag
// kResetQuestionTag; a pane that goes while it is up takes it away with it,
// so an answer never reaches a pane that is gone.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQPaneDelegate.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Settings/VQSettingsDelegate.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

class VQCellLayout;
namespace stage::ui {
class CheckBox;
class Slider;
}  // namespace stage::ui

class OptionPopup : public VQScrollNode,
                    public VQCellProtocol,
                    public VQPaneDelegate,
                    public VQSettingsDelegate,
                    public VQViewNodeDelegate {
 public:
  static constexpr int kRowCount = 12;
  static constexpr int kAbsentRow = 9999;
  static constexpr int kDecoratorZ = 10;
  static constexpr int kRowZ = 50;
  static constexpr int kValueLabelTag = 636010;
  static constexpr int kResetQuestionTag = 82000001;
  static constexpr int kResetQuestionZ = 10000;
  static constexpr float kSliderWidth = 200.f;
  static constexpr float kSliderHeight = 19.f;

  // A new pane, or null when the list screen can not be initialised.
  static OptionPopup* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                 const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  // Draws the rows (after the gate, when there is one).
  void onVQEnter() override;
  // true: draws the rows again and slides the pane back in; false: asks
  // the father list, if any, to do so.
  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override;
  bool isHeaderAtIndex(long index) override;
  bool isBigHeightAtIndex(long) override { return false; }

  // Rows 4 to 6 flip their switch; the pane rows open their sub list.
  void tagDidClick(VQCellLayout* cell, int id) override;
  // The voice pane selects a voice and speaks the test; the background
  // pane sets the background.
  void selectorPaneDid(unsigned long paneId, unsigned long index) override;
  // Any button row of the settings screen: the "Reset Quizzes Scores"
  // question on the model's listener.
  void settingsCellTouched(VQSettingsScrollNode* screen, VQSpecifier* specifier) override;
  // The question closed: "Erase" resets every list's scores.
  void dismissByViewNode(stage::Node* node) override;

  // A slider acts when its ball is released: the rate or the shaping, then
  // the voice test.
  void sliderEvent(stage::ui::Slider* slider, int eventType);
  // A switch's new state: the letter case, the QWERTY layout or phonics.
  void checkBoxEvent(stage::ui::CheckBox* box);
  // The speaker's default rate and the shaping 100, the rows again, the
  // voice test.
  void resetVoice();
  // The board's voice test; logs "Error: view is null!!!" without a board.
  void playTestVoice();

  void loadVoiceChildPaneWithFatherRow(int row);
  void loadBackgroundChildPaneWithFatherRow(int row);
  void loadExceptionChildWithFatherRow(int row);
  // The settings screen on the user root's VQSettingsCurrent.plist; a
  // missing file is first copied from the resources' defaults (nothing is
  // written when they can not be read).
  void loadMoreSettings();

  void voice1();
  void voice2();
  void voice3();
  void voice4();
  void voice5();
  // The pane index of a speaker: 0 to 4, 0 for an unknown speaker.
  static int voiceIndice(int speaker);
  static bool isUpperCaseInsteadCursive() { return true; }
  static const std::vector<std::string>& getVoiceArray();
  // "Colors" and "Paper", localised.
  static std::vector<std::string> getBackgroundArray();

  int getSpeedRow() const { return _speedRow; }
  int getToneRow() const { return _toneRow; }
  int getUppercaseRow() const { return _uppercaseRow; }
  int getQwertyRow() const { return _qwertyRow; }
  int getPhonicsRow() const { return _phonicsRow; }
  int getVoiceRow() const { return _voiceRow; }
  int getExceptionsRow() const { return _exceptionsRow; }
  int getBackgroundRow() const { return _backgroundRow; }
  int getMoreSettingsRow() const { return _moreSettingsRow; }
  int getHelpRow() const { return _helpRow; }
  // The drawn row cell of an index, or null.
  VQCellLayout* cellAtRow(int row) const;

 protected:
  OptionPopup() = default;
  ~OptionPopup() override;

 private:
  void addSlider(VQCellLayout* cell, int row, float normalized);
  void addSwitch(VQCellLayout* cell, int row, bool on);
  void addValueLabel(VQCellLayout* cell, const std::vector<std::string>& names, int index);
  void addResetButton(VQCellLayout* cell);
  // Pushes a sub list with this pane as its father.
  void pushSubList(VQScrollNode* list);

  int _voiceTransformerRow = 0;
  int _speedRow = 1;
  int _toneRow = 2;
  int _lettersHeaderRow = 3;
  int _uppercaseRow = 4;
  int _qwertyRow = 5;
  int _phonicsRow = 6;
  int _voiceRow = kAbsentRow;
  int _exceptionsRow = 7;
  int _backgroundRow = 8;
  int _moreSettingsRow = 9;
  int _helpRow = 10;
  int _footerRow = 11;
};
