// VQNode: the base panel of every list screen and every overlay window. It
// owns a root node holding a title bar and a content panel, the pieces those
// screens put on them (title label, close cross, back button, a button with
// the dismiss text), and the parental-gate hook.
//
// Subclasses initialise in a fixed order: store panelSize, title,
// dismissString and needsParentalCheck; initVQNode; lay out the title bar,
// its buttons and attach the content panel; then doParentalControl() when
// the gate is needed, otherwise resetTitle() and onVQEnter(). onVQEnter() is
// the one place a panel builds its content: it runs at once, or once the
// gate is answered, or never when the panel closes before that.
//
// Tags (the block 1101xxxx):
//   kRootTag          root node (z 1), content size panelSize
//   kContentTag       content panel in the root node (z 1), attached by the subclass
//   kTitleBarTag      title bar in the root node (z 1)
//   kTitleLabelTag    title label in the title bar (z 1)
//   kCrossTag         close cross in the title bar (z 2), calls dismiss()
//   kBackTag          back button in the title bar (z 2), calls back(false)
//   kGateTag          parental gate in the content panel (z 6100)
//   kDismissStringTag dismiss-text button in a node of the caller (z 2), calls dismiss()
#pragma once

#include <string>

#include "Kestrova/Panels/VQParentNodeDelegate.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

class VQNode : public stage::Node, public VQParentNodeDelegate {
 public:
  static constexpr int kRootTag = 11010002;
  static constexpr int kContentTag = 11010003;
  static constexpr int kTitleBarTag = 11010004;
  static constexpr int kTitleLabelTag = 11010005;
  static constexpr int kCrossTag = 11010006;
  static constexpr int kBackTag = 11010007;
  static constexpr int kGateTag = 11010008;
  static constexpr int kDismissStringTag = 11010010;
  static constexpr int kGateZ = 6100;
  static constexpr const char* kPanelPicture = "vqui/vq-cuikit-square9.png";
  static constexpr const char* kCrossPicture = "vqui/vq-table-close.png";
  static constexpr const char* kBackPicture = "vqui/vq-table-header-back.png";
  static constexpr const char* kBackPressedPicture = "vqui/vq-table-header-back-over.png";

  // Initialises the engine node; true leaves the root node at (0, 0),
  // false centres the panel in the node's own content box.
  bool initVQNode(bool rootAtOrigin);

  // The pieces, made when missing.
  stage::Node* getRootNode();
  stage::ui::Scale9Sprite* getTitleSprite();
  // The attached content panel, or a new one not yet attached (the caller
  // adds it to the root node with kContentTag): panelSize when full, else
  // the part below the title bar. Null only without a root node.
  stage::ui::Scale9Sprite* getContentSprite(bool full);

  // Sets the title label's text; 31 letters or more draw it at 0.8 of the
  // device font size (a shorter text keeps the size in force).
  void setTitle(const std::string& text);
  stage::Label* getTitleLabel(const std::string& text);
  // Shows the panel's own title again.
  void resetTitle();

  void doDismissCrossButton();
  stage::Node* getDismissCrossButton();
  void doBackButton();
  // A button with dismissString added to `node` (the caller places it).
  void doDismissStringButton(stage::Node* node);

  // The gate is needed and not yet answered.
  bool isInParentCheckin() const { return needsParentalCheck && !parentalCheckPassed; }
  // Shows the gate over the content panel, or runs onVQEnter() when it was
  // answered before.
  void doParentalControl();
  // The gate was answered: it goes, the own title comes back and the content
  // is built. Only the first answer counts.
  void didParentControlSuccess() override;

  virtual void onVQEnter() {}
  virtual void dismiss() {}
  // The back button's handler form: back(false).
  void back(stage::Ref* sender, stage::ui::Widget::TouchEventType event);
  virtual void back(bool) {}

  void setDummyOrigin(const stage::Vec2& point) { dummyOrigin = point; }
  float getWidth() const { return panelSize.width; }
  const stage::Size& getPanelSize() const { return panelSize; }
  const std::string& getPanelTitle() const { return title; }
  bool hasPassedParentalCheck() const { return parentalCheckPassed; }
  bool needsParentalGate() const { return needsParentalCheck; }

  // Seconds of every panel slide.
  static float getAnimateDuration() { return 0.2f; }

 protected:
  VQNode();

  stage::Size panelSize;
  std::string title;
  std::string dismissString;
  bool needsParentalCheck = true;
  bool parentalCheckPassed = false;
  stage::Vec2 dummyOrigin;
  bool rootAtOrigin = false;
};
