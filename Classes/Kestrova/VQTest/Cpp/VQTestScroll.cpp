/*
 * Fills a scroll view made here, not the one the base class can supply, with rows and widgets
 * placed by plain arithmetic. initView runs the base set-up and then loadSelf, which measures the
 * content sprite, creates the scroll view and adds everything to it from the top down. Positions
 * count upwards from the bottom of the inner container, so the first row has the largest y.
 */
#include "Kestrova/VQTest/Cpp/VQTestScroll.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Layout.h"

namespace {

constexpr const char* kClose = "vqui/vq-table-close.png";
constexpr const char* kCloseOver = "vqui/vq-table-close-over.png";
constexpr const char* kRounded = "vqui/vq-cuikit-rounded9.png";

}  // namespace

VQTestScroll* VQTestScroll::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                       const std::string& titleText, bool parental) {
  auto* list = new VQTestScroll();
  return stage::finishCreate(list, list->initView(size, sub, type, titleText, parental));
}

bool VQTestScroll::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type, const std::string& titleText,
                            bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  loadSelf();
  return true;
}

void VQTestScroll::loadSelf() {
  stage::Node* content = getContentSprite(false);
  // Without a content sprite there is no size to build from; nothing is drawn, yet initView still
  // succeeds.
  if (!content) return;
  VQDevice* device = VQDevice::getInstance();
  const float W = getContentSize().width;
  // loadSelf can be called again, so the earlier scroll view leaves the scene before the pointer
  // is replaced.
  if (scroll) scroll->removeFromParent();
  scroll = stage::ui::ScrollView::create();
  scroll->setContentSize(content->getContentSize());
  // Centres the view across the node: with W at 400 and a content width of 360, x is 20.
  scroll->setPosition(stage::Vec2(W / 2.f - scroll->getContentSize().width / 2.f, 0.f));
  scroll->setScrollBarWidth(4.f);
  scroll->setScrollBarPositionFromCorner(stage::Vec2(2.f, 2.f));
  scroll->setScrollBarColor(stage::Color3B(255, 255, 255));
  scroll->setLocalZOrder(kScrollZ);
  addChild(scroll);

  const float h = device->getCellHeight();
  const float pitch = h + 4.f;
  scroll->setInnerContainerSize(stage::Size(W, kRows * pitch));
  for (int i = 0; i < kRows; ++i) {
    // With h at 40 the pitch is 44 and the container 880 high: row 0 starts at 840 and row 19 at
    // 4, so each row has its gap of 4 beneath it.
    const float y = kRows * pitch - pitch * static_cast<float>(i) - h;
    if (VQLayerColor* row = VQLayerColor::create(stage::Color4B(221, 0, 208, 255), W, h)) {
      row->setPosition(0.f, y);
      scroll->addChild(row, 1, i);
    }
    if (VQLayerColor* mark = VQLayerColor::create(stage::Color4B(0, 0, 208, 255), 10.f, h)) {
      // The mark is 10 wide, which leaves 10 free at the right edge.
      mark->setPosition(W - 20.f, y);
      scroll->addChild(mark, 2);
    }
    if (stage::Label* label =
            stage::Label::createWithSystemFont("test: " + std::to_string(i + 1), "", device->getFontSize())) {
      label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
      // The label is anchored at its centre, so half its width is added to put its left edge at
      // the padding.
      label->setPosition(device->getPadding() + label->getContentSize().width / 2.f, y + h / 2.f);
      scroll->addChild(label, 2);
    }
  }

  stage::ui::Layout* layout = stage::ui::Layout::create();
  layout->setBackGroundImageScale9Enabled(true);
  layout->setBackGroundImage(kRounded);
  layout->setBackGroundImageColor(stage::Color3B(255, 0, 0));
  layout->setTouchEnabled(true);
  layout->setContentSize(stage::Size(W, h));
  // No position is given, so the layout stays at the container's origin, at the foot of the rows
  // and above them in z order.
  scroll->addChild(layout, 5);

  const float top = scroll->getInnerContainerSize().height;
  stage::ui::Button* first = stage::ui::Button::create(kClose, kCloseOver);
  stage::ui::Button* second = stage::ui::Button::create(kClose, kCloseOver);
  stage::ui::Button* third = stage::ui::Button::create(kRounded, kRounded);
  // The buttons come as a set: if one cannot be made, none is added, and the rows stay as they
  // are.
  if (!first || !second || !third) return;
  second->setTitleText("Title Button");
  third->setScale9Enabled(true);
  third->setContentSize(stage::Size(100.f, third->getVirtualRendererSize().height));
  const float x = W / 2.f;
  first->setPosition(stage::Vec2(x, top - first->getContentSize().height / 2.f));
  const float firstBottom = first->getPositionY() - first->getContentSize().height / 2.f;
  // Each centre lies one full height of the button above below that button's bottom edge. With a
  // top of 880 and buttons 40 high the centres are 860, 800 and 740, with gaps of 20.
  second->setPosition(stage::Vec2(x, firstBottom - first->getContentSize().height));
  const float secondBottom = second->getPositionY() - second->getContentSize().height / 2.f;
  third->setPosition(stage::Vec2(x, secondBottom - second->getContentSize().height));
  for (stage::ui::Button* button : {first, second, third}) scroll->addChild(button, 4);
}
