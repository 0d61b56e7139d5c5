// VQViewNode: the base of every window that covers the screen (alerts,
// questions, web windows, the list windows). A VQNode panel inside a node as
// large as the visible window: it slides in (up from below, or in from the
// right), dims what is behind it, swallows every touch that begins while it
// is in the scene (its own buttons, being its children, get them first), can
// close on a touch outside its panel, slides out when dismissed, tells its
// owner once and removes itself.
//
//   VQAlertNode* alert = VQAlertNode::create(title, "Ok", message, false);
//   alert->viewNodeDelegate = this;       // dismissByViewNode(alert) once
//   addChild(alert, 6000);
//
// Move types: 0 a full window from below (dims to 190), 1 a popup from
// below with its root at the origin, 2 a popup from the right (both 140).
// Slides last 0.2 s in and 0.1 s out with a rate ease-out of 0.2 (t^5); the
// dimming fades in 0.02 s after arrival.
//
// Closing: dismiss() starts the hide once; a window already hiding ignores
// further dismisses, its buttons and its gate, so its result is fixed when
// the hide began and its owner is told exactly once. The hide sequence holds
// the window until it has removed it, whatever the owner does when told.
//
// Children: the dimming layer (kDimTag, z 1), the panel's root (z 1); with
// the view layout the content panel has a grey top line (kBorderTag, z 300).
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Panels/VQNode.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

namespace stage {
class Event;
class Touch;
}  // namespace stage

class VQViewNode : public VQNode {
 public:
  static constexpr int kDimTag = 11010001;
  static constexpr int kBorderTag = 11030001;
  static constexpr int kBorderZ = 300;

  // initWithTitleAndDismissString with two empty texts and no gate.
  bool init() override;
  virtual bool initWithTitle(const std::string& title, bool parental);
  // Panel init, texts and gate flag stored, the node as large as the visible
  // area, and the touch listener that swallows every touch.
  bool initWithTitleAndDismissString(const std::string& title, const std::string& dismissText, bool parental);

  // A new layout of the size (the old children go) with the title bar, the
  // cross and the content panel, then the slide in.
  void prepareLayoutWithSize(const stage::Size& size);
  // The same, with the title bar only when withView.
  void prepareTableNodeLayout(const stage::Size& size, bool withView);

  void show();
  void hide();
  void showWithoutMovement();
  void hideWithoutMovement();
  void afterShow();
  // Clears the dimming and tells the owner (once).
  virtual void afterHide();

  void onVQEnter() override {}
  // Starts the hide, once.
  void dismiss() override;
  virtual void forceDismiss() { dismiss(); }
  // A gate answered during the hide changes nothing.
  void didParentControlSuccess() override;

  void fadeBackgroundLayer(float opacity);
  void deleteAfterHide();

  // Swallows the touch; outside the panel it dismisses when asked to.
  virtual bool onTouchBegan(stage::Touch* touch, stage::Event* event);

  bool isHiding() const { return hiding_; }
  int64_t getMoveType() const { return moveType; }
  const stage::Vec2& getShowPosition() const { return showPosition; }
  const stage::Vec2& getHidePosition() const { return hidePosition; }
  const stage::Rect& getInsideRect() const { return insideRect; }
  float getBackgroundOpacity() const { return backgroundOpacity; }
  bool isDismissOnOutsideTouch() const { return dismissOnOutsideTouch; }
  float getLayoutPadding() const { return layoutPadding; }
  // The attached content panel (null before the view layout).
  stage::Node* getContentPanel() const;

  VQViewNodeDelegate* viewNodeDelegate = nullptr;

 protected:
  VQViewNode();

  void prepareBaseLayout();
  void prepareViewLayout();

  stage::Vec2 showPosition;
  stage::Vec2 hidePosition;
  bool dismissOnOutsideTouch = false;
  int64_t moveType = 0;
  float layoutPadding = 24.f;
  stage::Rect insideRect;
  bool moveWithAnimation = true;
  float backgroundOpacity = 190.f;

 private:
  void fadeDim(float opacity, float duration);
  // The last step of a hide: the window leaves its parent.
  void removeAfterHide();

  bool hiding_ = false;
  bool ownerTold_ = false;
};
