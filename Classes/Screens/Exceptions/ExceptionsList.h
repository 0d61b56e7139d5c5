// ExceptionsList: the pronunciation exceptions, one row per exception of the
// model ("cat (replaced by kat)", "dog (replaced by custom audio)"), between
// an empty header and footer; with no exception a help row that opens the
// new-exception editor. A "+" in the title bar, left of the close cross,
// opens the same editor; a row opens the editor on its exception.
//
//   ExceptionsList* list = ExceptionsList::create(size, true);   // a sub list
//   list->setScrollFather(pane);
//   controller->addSubView(list);
//
// The list holds no copy of the exceptions: it asks the model each time it
// builds its rows (at the end of its init and on every return from the
// editor).
#pragma once

#include <cstdint>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class ExceptionsList : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr uint64_t kNoRow = 9999;
  static constexpr int kAddTag = 324;
  static constexpr int kAddZ = 10;
  static constexpr int kRowZ = 50;
  static constexpr const char* kAddPicture = "vqui/vq-add.png";
  static constexpr stage::Color3B kAddTint{127, 158, 44};

  // The list as the options pane and the screen table open it: a close
  // cross, no gate.
  static ExceptionsList* create(const stage::Size& size, bool isSubView);
  static ExceptionsList* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                    bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, bool parental);

  // Opens the editor for a new exception / on exception `index` of the model.
  void addException();
  void modException(int index);
  static bool isTableEmpty();

  void onVQEnter() override {}
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isHeaderAtIndex(long index) override { return static_cast<uint64_t>(index) == headerRow; }
  bool isFooterAtIndex(long index) override { return static_cast<uint64_t>(index) == footerRow; }
  void tagDidClick(VQCellLayout* cell, int id) override;
  void back(bool slideIn) override;

  uint64_t getHelpRow() const { return helpRow; }
  uint64_t getFooterRow() const { return footerRow; }

 protected:
  ExceptionsList() = default;

 private:
  void addTitleButton();
  void openEditor(class UserException* exception);

  uint64_t headerRow = 0;
  uint64_t helpRow = 1;
  uint64_t footerRow = 2;
};
