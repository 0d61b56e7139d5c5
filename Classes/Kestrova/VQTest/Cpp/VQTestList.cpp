/*
 * Makes a short run of cloned rows stand for a much longer list. rebuildScrollView works out the
 * pool size, the recycling distance and the full inner height, places the rows by hand and starts
 * the updates. update then shifts rows that have left the view by recycleShift and gives them
 * their new item through updateItem. A row keeps its index in the engine list, which is its pool
 * position, while its tag says which logical item it stands for.
 */
#include "Kestrova/VQTest/Cpp/VQTestList.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Slider.h"

VQTestList* VQTestList::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                   const std::string& titleText, bool parental) {
  auto* list = new VQTestList();
  return stage::finishCreate(list, list->initView(size, sub, type, titleText, parental));
}

bool VQTestList::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type, const std::string& titleText,
                          bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  rebuildScrollView();
  return true;
}

stage::ui::ListView* VQTestList::getListView() const { return dynamic_cast<stage::ui::ListView*>(findScrollView()); }

void VQTestList::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  const stage::Size itemSize(getContentSize().width, kItemHeightDesign);
  auto* list = dynamic_cast<stage::ui::ListView*>(getScrollView(true));
  if (!list) return;
  // A view 600 high gives 600 / 60 + 4 = 14 widgets, so some always lie beyond the view and can be
  // moved unseen.
  poolSize = static_cast<int>(getContentSize().height / kItemHeightDesign + 4.f);

  stage::ui::Layout* model = stage::ui::Layout::create();
  model->setBackGroundImageScale9Enabled(true);
  model->setBackGroundImage("vqui/vq-cuikit-rounded9.png");
  model->setBackGroundImageColor(stage::Color3B(255, 0, 0));
  model->setTouchEnabled(true);
  model->setContentSize(itemSize);
  if (stage::ui::Slider* slider = stage::ui::Slider::create()) {
    slider->loadBarTexture("vqui/vq-slider-back-off.png");
    slider->loadSlidBallTextures("vqui/vq-slider-circle.png", "vqui/vq-slider-circle.png", "");
    slider->loadProgressBarTexture("vqui/vq-slider-back-on.png");
    slider->setTouchEnabled(true);
    slider->setMaxPercent(10000);
    slider->setPosition(stage::Vec2(itemSize.width / 2.f, itemSize.height / 2.f));
    model->addChild(slider);
  }
  list->setItemModel(model);
  list->setGravity(stage::ui::ListView::Gravity::CENTER_VERTICAL);
  for (int i = 0; i < poolSize && i < itemCount; ++i) {
    stage::ui::Widget* item = model->clone();
    item->setTag(i);
    list->pushBackCustomItem(item);
  }
  list->setItemsMargin(kItemsMargin);
  itemHeight = model->getContentSize().height;
  // With 14 widgets this is (60 + 4) * 14 = 896, the distance from item n to item n + 14, so a
  // moved widget lands exactly on another item's place.
  recycleShift = (itemHeight + kItemsMargin) * static_cast<float>(poolSize);
  list->forceDoLayout();
  const float total = itemHeight * static_cast<float>(itemCount) + kItemsMargin * static_cast<float>(itemCount - 1);
  // The inner container gets the height of all 50 items, 60 * 50 + 4 * 49 = 3196, though only the
  // pool exists; the scroll range depends on it.
  list->setInnerContainerSize(stage::Size(list->getInnerContainerSize().width, total));
  // The pool hangs from the top of the whole run of items.
  const stage::Vector<stage::ui::Widget*>& items = list->getItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // The y axis points up, so item 0 is highest. The last term turns the row's bottom edge into
    // its anchor position: with an anchor of 0.5, item 0 sits at 3196 - 60 + 30 = 3166.
    items.at(i)->setPositionY(total - (itemHeight + kItemsMargin) * static_cast<float>(i) - itemHeight +
                              items.at(i)->getAnchorPoint().y * itemHeight);
  }
  list->jumpToTop();
  // Read after the jump, so that the jump itself does not count as movement in the first pass.
  lastInnerY = list->getInnerContainerPosition().y;
  updateElapsed = 0.f;
  scheduleUpdate();
}

float VQTestList::getItemPositionYInView(stage::ui::Widget* item) const {
  stage::ui::ListView* list = getListView();
  // The fallback 0 lies inside both reuse margins, so update never moves a row whose place cannot
  // be worked out.
  if (!list || !item || !item->getParent()) return 0.f;
  const stage::Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
  return list->convertToNodeSpace(world).y;
}

void VQTestList::update(float dt) {
  updateElapsed += dt;
  if (updateElapsed < updatePeriod) return;
  stage::ui::ListView* list = getListView();
  if (!list) return;
  updateElapsed = 0.f;
  ++passes;
  const float view = list->getContentSize().height;
  const float innerY = list->getInnerContainerPosition().y;
  const float total = itemHeight * static_cast<float>(itemCount) + (kItemsMargin * static_cast<float>(itemCount) - 4.f);
  // A falling inner container brings earlier items into view, so rows are taken from the bottom to
  // the top; otherwise they go from the top to the bottom.
  const bool movingDown = innerY < lastInnerY;
  const stage::Vector<stage::ui::Widget*> items = list->getItems();
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < poolSize && i < itemCount && i < count; ++i) {
    stage::ui::Widget* item = items.at(static_cast<size_t>(i));
    const float y = getItemPositionYInView(item);
    if (movingDown) {
      // The second test keeps the row within the run: from item 14 at 2270 the shift gives 3166,
      // item 0's place, but from item 13 it would give 3230, past 3196.
      if (y < -reuseMargin && item->getPositionY() + recycleShift < total) {
        item->setPositionY(item->getPositionY() + recycleShift);
        updateItem(item->getTag() - count, i);
      }
    } else if (y > view + reuseMargin && item->getPositionY() - recycleShift >= 0.f) {
      // The reverse move: item 0 at 3166 goes to 2270 and its tag becomes 0 + 14. A shift that
      // would end below 0 is refused, which stops the run at item 49.
      item->setPositionY(item->getPositionY() - recycleShift);
      updateItem(item->getTag() + count, i);
    }
  }
  lastInnerY = list->getInnerContainerPosition().y;
}

void VQTestList::updateItem(int itemId, int poolPosition) {
  stage::ui::ListView* list = getListView();
  if (!list || poolPosition < 0) return;
  if (stage::ui::Widget* item = list->getItem(static_cast<size_t>(poolPosition))) item->setTag(itemId);
}

void VQTestList::selectedItemEvent(stage::Ref*, int event) {
  stage::ui::ListView* list = getListView();
  // The selected index is a pool position; the tag logged below is the logical item, or -1 when
  // nothing is selected.
  const long index = list ? list->getCurSelectedIndex() : -1;
  stage::ui::Widget* item = list && index >= 0 ? list->getItem(static_cast<size_t>(index)) : nullptr;
  const int tag = item ? item->getTag() : -1;
  if (event == 0) stage::log("select child start index = %d", tag);
  if (event == 1) stage::log("select child end index = %d", tag);
}

void VQTestList::selectedItemEventScrollView(stage::Ref*, int event) {
  if (event == 0) stage::log("SCROLL_TO_TOP");
  if (event == 1) stage::log("SCROLL_TO_BOTTOM");
}
