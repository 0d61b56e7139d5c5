// VQScrollWeb: a sub list of a list screen whose single row is a web page
// (the help pages of the settings screen, the options pane and the parents'
// menu). Its back button takes the father list back (slideBack).
//
//   VQScrollWeb* help = VQScrollWeb::createSubViewWithType(size, VQ_SCROLL_TITLE_CLOSE, title, false,
//                                                          rowId, "", AppMapper::localForParentUrl());
//   help->setScrollFather(list);
//   controller->addSubView(help);
//
// The row is a cell as high as the panel holding the page node (kPageTag).
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Lists/VQScrollNode.h"

class VQScrollWeb : public VQScrollNode {
 public:
  static constexpr int kPageTag = 636015;

  static VQScrollWeb* createSubViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                            const std::string& title, bool parental, uint64_t rowId,
                                            const std::string& pageUrl, const std::string& localFileName);
  bool initAsSubViewAndType(const stage::Size& size, VQ_Scroll_View_Type type, const std::string& title,
                            bool parental, uint64_t rowId, const std::string& pageUrl,
                            const std::string& localFileName);

  void onVQEnter() override {}
  // The father comes back, whatever the argument.
  void back(bool) override;
  void rebuildIndex() override { rowCount = 1; }
  void rebuildScrollView() override;
  float heightForRowAtIndex(long) override { return panelSize.height; }

  uint64_t getRowId() const { return rowId; }
  const std::string& getLocalFile() const { return localFile; }

 protected:
  VQScrollWeb() = default;

  uint64_t rowId = 0;
  std::string pageUrl;
  std::string localFile;
};
