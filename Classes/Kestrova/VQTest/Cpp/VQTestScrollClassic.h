// VQTestScrollClassic: a sample list of four rows (a header, a plain row, a
// tall row, a footer), each drawn three times over: a pink layer and a label
// under the row's table cell, so that only what the cell leaves uncovered
// shows.
#pragma once

#include <string>

#include "Kestrova/Lists/VQScrollNode.h"

class VQTestScrollClassic : public VQScrollNode {
 public:
  static constexpr stage::Color4B kLayerColor{221, 0, 208, 55};

  static VQTestScrollClassic* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                         const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  void loadSelf() { rebuildScrollView(); }
  void loadSub() {}

  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == footerRow; }
  bool isHeaderAtIndex(long index) override { return index == headerRow; }
  bool isBigHeightAtIndex(long index) override { return index == bigRow; }

 protected:
  VQTestScrollClassic() = default;

 private:
  int headerRow = 0;
  int bigRow = 2;
  int footerRow = 3;
};
