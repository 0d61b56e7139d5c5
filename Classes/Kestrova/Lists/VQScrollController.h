// VQScrollController: shows one list screen at a time inside its own box,
// slides a sub list in from the right over the list that opened it, slides
// the father back in from the left, and clips both to its box (taps outside
// the box miss a list sliding past, as the drawing does).
//
//   VQScrollController* controller = VQScrollController::create();
//   controller->setContentSize(maskSize);
//   controller->setScrollControllerDelegate(window);
//   controller->addMainViewAndSubHide(firstList, false);
//   ...                              // a row opens a sub list:
//   sub->setScrollFather(list);
//   controller->addSubView(sub);
//
// The shown lists live in `views` (retained), oldest first: the father alone
// before a push, father and sub during the 0.2 s slide, the sub alone after
// it; the father then lives only through the sub's scrollFather. Slides
// ease in at rate 0.2 (progress t^0.2). A push or back asked while a slide
// runs is ignored; lists leave the container by identity.
#pragma once

#include "Kestrova/Lists/VQScrollControllerProtocol.h"
#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/base/Vector.h"

class VQScrollNode;

class VQScrollController : public stage::ClippingRectangleNode {
 public:
  static constexpr int kSubZ = 1;
  static constexpr int kMainZ = 2;
  static constexpr int kSlideActionTag = 12500002;

  static VQScrollController* create();
  bool init() override;

  // Shows `list` as the main list (slideBack false: at (0, 0), scrolled to
  // the top unless it shows its gate) or brings a father back from the left
  // at its saved scroll place (slideBack true).
  void addMainViewAndSubHide(VQScrollNode* list, bool slideBack);
  // Pushes a sub list (its scrollFather set) and slides it in from the right.
  void addSubView(VQScrollNode* sub);
  // Pushes a list and adds it at z when it has no parent; no slide.
  void addView(VQScrollNode* list, int z);
  // Drops the oldest list shown (a slide that runs is stopped first) and
  // puts the container and the list now first at (0, 0).
  void doClean(bool unused = false);
  // Drops every list shown.
  void removeAllViews();
  // The shown list asks its window to close.
  void tableNodeDismiss();

  void setScrollControllerDelegate(VQScrollControllerProtocol* delegate) { scrollControllerDelegate = delegate; }
  VQScrollControllerProtocol* getScrollControllerDelegate() const { return scrollControllerDelegate; }

  const stage::Vector<VQScrollNode*>& getViews() const { return views; }
  stage::Node* getContainer() const { return container; }
  bool isSliding() const { return sliding; }

 protected:
  VQScrollController() = default;
  ~VQScrollController() override;

 private:
  void slideContainerTo(float x);
  void dropView(VQScrollNode* list);

  stage::Node* container = nullptr;
  stage::Vector<VQScrollNode*> views;
  VQScrollControllerProtocol* scrollControllerDelegate = nullptr;
  bool sliding = false;
};
