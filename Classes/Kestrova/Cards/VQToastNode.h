// VQToastNode: the base of the card popups. A rounded card (a top part with
// the title over a coloured bottom part with the content, a round close
// button on its upper right corner) centred on a dark backdrop that covers
// the window and swallows every touch. The card can first ask for the
// parental gate or for an Internet connection, fades its title in on each
// change, and slides away when closed.
//
//   MyCard* card = MyCard::create(...);   // a subclass: initVQToastNode, resetDraw,
//                                         // placed one window height below
//   card->viewNodeDelegate = this;        // told once, before the card moves
//   layer->addChild(card, 3);
//   card->selfShow();                     // slides up in 0.2 s, redraws
//
// Card size: drawScale is cardScale on a tablet and at least 0.86 on a
// phone; the card leaves the same margin m = min(w, h) x (1 - drawScale) on
// both axes (1024 x 768 at 0.7: 793.6 x 537.6).
//
// Closing: the close button (or a subclass's own buttons) calls
// onDismissNode(): the delegate is told at once, then the backdrop fades
// and the card slides down one window height and is removed. A card that is
// already closing ignores further closes, so its owner hears of it once; a
// card without a delegate does not close.
//
// Children (tags 1104xxxx): backdrop kBackdropTag (z 0); the card kCardTag
// (z 2, a clipping node whose origin is the middle of its bottom edge) with
// the bottom part kBottomTag (z 2), top part kTopTag (z 3), title label
// kTitleTag (z 20) and gate kGateTag (z 6100); the overlay kOverlayTag (z 2)
// holding the close button kCloseTag (z 5); the extra graphics kExtraTag
// (z 1), hidden until the content is shown.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Panels/VQParentNodeDelegate.h"
#include "Kestrova/Widgets/VQCpButtonDelegate.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"
#include "platform/engine/2d/Node.h"

namespace stage {
class Event;
class Label;
class Touch;
}  // namespace stage

// The backdrop's opacity, shared by every card.
inline constexpr uint8_t opacityShow = 200;

class VQToastNode : public stage::Node, public VQParentNodeDelegate, public VQCpButtonDelegate {
 public:
  static constexpr int kBackdropTag = 11040001;
  static constexpr int kTopTag = 11040002;
  static constexpr int kBottomTag = 11040003;
  static constexpr int kGateTag = 11040004;
  static constexpr int kCloseTag = 11040005;
  static constexpr int kTitleTag = 11040007;
  static constexpr int kCardTag = 11040008;
  static constexpr int kExtraTag = 11040009;
  static constexpr int kOverlayTag = 11040010;
  // Bitmap font of the titles and the card buttons.
  static constexpr const char* kFontFile = "main_ui_font.fnt";

  // Stores the frame and registers the swallowing touch listener; draws
  // nothing (the subclass calls resetDraw()).
  bool initVQToastNode(float ratio, float cardScale, bool needsParentalCheck, bool needsInternet,
                       const std::string& title, const std::string& topImage, const std::string& bottomImage,
                       const stage::Color3B& topColor, const stage::Color3B& bottomColor,
                       const stage::Color3B& thirdColor);

  // Every touch is swallowed while the card is in the scene.
  virtual bool onTouchBegan(stage::Touch* touch, stage::Event* event);
  // Draws the whole card from scratch (see the header comment).
  virtual void resetDraw();
  // Content hook: runs after the gate (or at once when it was passed).
  virtual void onVQEnter() {}
  // Tells the delegate, then slides away; nothing without a delegate.
  virtual void onDismissNode();
  // The close button closes the card; other buttons are ignored.
  void clicByVQCpButton(VQComplexButton* button) override;
  void didParentControlSuccess() override;

  void selfShow();
  void selfRemove();
  // Fades the old title out and the new one in; an empty text keeps the old.
  void resetTitle(const std::string& text);
  void doParentalControl();
  void showMoreGraphics();

  bool isInternetCheckin() const;
  bool isInParentCheckin() const { return needsParentalCheck && !parentalCheckPassed; }
  bool isClosing() const { return closing_; }
  float getHeightSepar() const { return cardSize.height * ratio; }
  stage::Size getInnerSize() const { return cardSize; }
  float getDrawScale() const { return drawScale; }
  const std::string& getShownTitle() const { return shownTitle; }
  stage::Node* getCard() const { return getChildByTag(kCardTag); }

  VQViewNodeDelegate* viewNodeDelegate = nullptr;

 protected:
  VQToastNode() = default;

  // A bitmap-font label of the card font, or null (logged) when it is missing.
  static stage::Label* fontLabel(const std::string& text);

  bool needsParentalCheck = true;
  bool parentalCheckPassed = false;
  bool needsInternet = false;
  float ratio = 0.5f;
  float cardScale = 0.95f;
  float drawScale = 0.95f;
  stage::Size cardSize;
  std::string title;
  std::string shownTitle;
  std::string topImage;
  std::string bottomImage;
  stage::Color3B topColor = stage::Color3B::WHITE;
  stage::Color3B bottomColor = stage::Color3B::WHITE;
  stage::Color3B thirdColor = stage::Color3B::WHITE;
  bool isDrawing = false;

 private:
  void updateCardSize();
  void drawOfflineNotice(stage::Node* card);
  void afterhideOldTitle();
  void fadeBackdrop(float opacity, float duration);

  bool closing_ = false;
};
