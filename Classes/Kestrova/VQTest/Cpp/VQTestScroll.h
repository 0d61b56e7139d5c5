// VQTestScroll: an engine scroll view filled by hand: twenty numbered pink
// rows with a blue mark, a red 9-slice layout and three engine buttons.
#pragma once

#include <string>

#include "Kestrova/Lists/VQScrollNode.h"

class VQTestScroll : public VQScrollNode {
 public:
  static constexpr int kRows = 20;
  static constexpr int kScrollZ = 200;

  static VQTestScroll* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                  const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  void loadSelf();
  void rebuildIndex() override {}

  stage::ui::ScrollView* getHandMadeScrollView() const { return scroll; }

 protected:
  VQTestScroll() = default;

 private:
  stage::ui::ScrollView* scroll = nullptr;
};
