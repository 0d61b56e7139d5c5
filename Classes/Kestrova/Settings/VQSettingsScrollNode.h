// VQSettingsScrollNode: the settings screen. It shows the rows of one
// specifier list (settings/<name>.plist) and edits a VQSettingsStore:
// headers and footers, switches (tag kSwitchTag), single choices picked on a
// VQPaneList (value label kValueLabelTag), text fields, child panes that push
// a nested screen on the same store, and button rows handed to the
// settingsDelegate.
//
//   VQSettingsStore* store = VQSettingsStore::create(VQSettingsHelper::currentUserVQSettingsFilePath());
//   auto* screen = VQSettingsScrollNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE, "Settings",
//                                                   "VQSettings", store, false);
//   screen->settingsDelegate = this;
//   controller->addMainViewAndSubHide(screen, false);
//
// When values reach the file: a single choice at once; switches and typed
// text when the screen closes (dismiss) or leaves the scene, once. Every
// write tells the app (VQSettingsStore::synchronize).
//
// Without a reader or a store the screen has no rows and ignores touches,
// choices and typing.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQPaneDelegate.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Widgets/VQKeyboardProtocol.h"
#include "platform/engine/ui/CheckBox.h"

class VQSettingsDelegate;
class VQSettingsReader;
class VQSettingsStore;

class VQSettingsScrollNode : public VQScrollNode,
                             public VQCellProtocol,
                             public VQPaneDelegate,
                             public VQKeyboardProtocol {
 public:
  static constexpr int kSwitchTag = 636002;
  static constexpr int kValueLabelTag = 636010;
  static constexpr int kDecoratorZ = 10;
  static constexpr int kRowZ = 50;
  static constexpr int kTextLength = 30;
  // Letters a single choice's value shows before it is cut with "...".
  static constexpr int kPhoneValueLetters = 60;
  static constexpr int kTabletValueLetters = 90;

  static VQSettingsScrollNode* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                          const std::string& title, const std::string& listName,
                                          VQSettingsStore* store, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                const std::string& listName, VQSettingsStore* store, bool parental);

  // A fresh reader for the list name.
  void loadReader();

  void onVQEnter() override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isHeaderAtIndex(long index) override;
  bool isFooterAtIndex(long index) override;
  void back(bool slideIn) override;
  // Writes the store, then closes the window.
  void dismiss() override;
  // Writes the store unless dismiss() already did.
  void onExit() override;

  void tagDidClick(VQCellLayout* cell, int id) override;
  void selectorPaneDid(unsigned long paneId, unsigned long index) override;
  void keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) override;
  bool validateChar(VQKeyboard*, const std::string&) override { return true; }
  std::string cleanedChar(VQKeyboard*, const std::string& text) override { return text; }

  // A switch changed (by itself or by a row touch): "1" or "0" in memory.
  void checkBoxEvent(stage::ui::CheckBox* box);

  // What a single choice's value label shows for a localized title: cut to
  // `letters` letters (code points) followed by "..." when longer.
  static std::string cutValueText(const std::string& text, int letters);

  const std::string& getName() const { return name; }
  VQSettingsStore* getStore() const { return store; }
  VQSettingsReader* getReader() const { return reader; }

  // Keys whose single-choice panes show "ui/<title>-table.png" beside each
  // choice; set by the opener.
  std::vector<std::string> iconKeys;
  // Told about touches on button rows; not retained, may be null.
  VQSettingsDelegate* settingsDelegate = nullptr;

 protected:
  VQSettingsScrollNode() = default;
  ~VQSettingsScrollNode() override;

 private:
  void addSwitch(VQCellLayout* cell, int row, const std::string& key);
  void addValueLabel(VQCellLayout* cell, const std::string& text);
  void addTextField(VQCellLayout* cell, int row, const std::string& title, const std::string& key,
                    const std::string& defaultText);
  void openChildPane(int row);
  void openChoicePane(int row);

  std::string name;
  VQSettingsStore* store = nullptr;
  VQSettingsReader* reader = nullptr;
  bool dismissed = false;
};
