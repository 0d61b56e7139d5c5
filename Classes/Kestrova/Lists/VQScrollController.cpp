/*
 * Moves list screens by sliding one shared container, while `views` records which lists are in
 * play. A push places the sub to the right and a return places the father to the left; both append
 * the incoming list to `views` and hand over to slideContainerTo(). When the slide ends, doClean()
 * drops the oldest list and sets the container and the remaining list back to zero, so the next
 * slide starts from the same state. The `sliding` flag keeps a second push or return out until
 * then.
 */
#include "Kestrova/Lists/VQScrollController.h"

#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Panels/VQNode.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"

namespace {
// Slides ease in at this rate: progress t^0.2.
constexpr float kSlideRate = 0.2f;
}  // namespace

VQScrollController* VQScrollController::create() {
  auto* controller = new VQScrollController();
  return stage::finishCreate(controller, controller->init());
}

bool VQScrollController::init() {
  if (!ClippingRectangleNode::init()) return false;
  container = stage::Node::create();
  if (!container) return false;
  addChild(container, 0);
  return true;
}

VQScrollController::~VQScrollController() {
  // Lists kept alive elsewhere (a father through its sub) must not reach a
  // controller that is gone.
  for (VQScrollNode* list : views) {
    // Walks up the chain of fathers, since those are no longer in `views`. The chain must end in
    // null, and a node that now belongs to another controller keeps its pointer.
    for (VQScrollNode* node = list; node; node = node->getScrollFather()) {
      if (node->getScrollNodeController() == this) node->setScrollNodeController(nullptr);
    }
  }
}

void VQScrollController::slideContainerTo(float x) {
  sliding = true;
  // With a rate below 1 the slide starts fast and settles slowly: at half the time it has covered
  // about 0.87 of the way.
  auto* move = stage::EaseIn::create(stage::MoveTo::create(VQNode::getAnimateDuration(), stage::Vec2(x, 0.f)),
                                     kSlideRate);
  auto* clean = stage::CallFunc::create([this] {
    // Cleared first, so that doClean() does not try to stop the very sequence that is calling it.
    sliding = false;
    doClean();
  });
  stage::Action* slide = stage::Sequence::create(move, clean);
  slide->setTag(kSlideActionTag);
  container->runAction(slide);
}

void VQScrollController::addSubView(VQScrollNode* sub) {
  if (!sub) {
    stage::log("\n## VQERROR::VQScrollController::addSubView sub list is nullptr");
    return;
  }
  if (!sub->getScrollFather()) {
    stage::log("VQScrollController::addSubView");
    stage::log("  > \n## VQERROR::VQScrollController::addSubView getScrollFather is nullptr !!!");
    return;
  }
  if (sliding || views.contains(sub)) return;
  VQScrollNode* father = sub->getScrollFather();
  // Saved while the father still has its place on screen; addMainViewAndSubHide() reads it on the
  // way back.
  if (stage::ui::ScrollView* view = father->findScrollView()) father->setOffsetTable(view->getInnerContainerPosition());
  sub->setPosition(getContentSize().width, 0.f);
  views.pushBack(sub);
  sub->setScrollNodeController(this);
  if (!sub->getParent()) container->addChild(sub, kSubZ);
  // With a box 400 wide the sub waits at x 400 and the container moves to -400, which brings the
  // sub to 0 in the box. The box must have its size before a push.
  slideContainerTo(-getContentSize().width);
}

void VQScrollController::addMainViewAndSubHide(VQScrollNode* list, bool slideBack) {
  if (!list) {
    stage::log("\n## VQERROR::VQScrollController::addMainViewAndSubHide tableViewNode==nullptr");
    return;
  }
  if (sliding || (slideBack && views.contains(list))) return;
  if (!views.contains(list)) views.pushBack(list);
  list->setScrollNodeController(this);
  if (!list->getParent()) container->addChild(list, kMainZ);
  if (slideBack) {
    list->setPosition(-getContentSize().width, 0.f);
    // The place is clamped to the current inner size, so the father has to rebuild its rows before
    // it asks to be shown again.
    list->restoreInnerPosition(list->getOffsetTable());
    slideContainerTo(getContentSize().width);
    return;
  }
  list->setPosition(0.f, 0.f);
  if (!list->isInParentCheckin()) {
    if (stage::ui::ScrollView* view = list->findScrollView()) view->jumpToTop();
  }
}

void VQScrollController::addView(VQScrollNode* list, int z) {
  if (!list) return;
  views.pushBack(list);
  list->setScrollNodeController(this);
  if (!list->getParent()) container->addChild(list, z);
}

void VQScrollController::dropView(VQScrollNode* list) {
  // `views` keeps the list alive while it leaves the container.
  if (list->getParent() == container) container->removeChild(list, true);
  // Comes last, because it may release the final reference; the pointer must not be used after
  // this call.
  views.eraseObject(list);
}

void VQScrollController::doClean(bool) {
  if (sliding) {
    container->stopActionByTag(kSlideActionTag);
    sliding = false;
  }
  // After a push the front is the father, after a return it is the sub. Called with a single list
  // and no slide, this leaves the box empty.
  if (!views.empty()) dropView(views.front());
  container->setPosition(0.f, 0.f);
  if (!views.empty()) views.front()->setPosition(0.f, 0.f);
}

void VQScrollController::removeAllViews() {
  if (sliding) {
    container->stopActionByTag(kSlideActionTag);
    // The stopped sequence will not run its callback, so the flag is cleared by hand; left set, it
    // would block later pushes.
    sliding = false;
  }
  while (!views.empty()) dropView(views.back());
  container->setPosition(0.f, 0.f);
}

void VQScrollController::tableNodeDismiss() {
  if (scrollControllerDelegate) scrollControllerDelegate->scrollAskForDismiss();
}
