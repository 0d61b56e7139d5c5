// VQComplexButton: a node holding one engine button (child kButtonTag: a
// background picture, optionally a 9-slice stretched to a size, optionally
// tinted) and any number of overlays inside that button (pictures or labels
// tagged kOverlayTag). The card popups use it for their buttons.
//
//   VQComplexButton* ok = VQComplexButton::createButton(size, "vqui/vq-cuikit-rounded9.png",
//                                                       "", VQ_MAIN_UI_COLOR, white, true);
//   ok->delegate = this;                       // told when a touch ends
//   label->setName("0.8");                     // base scale of an overlay
//   ok->getButton()->addChild(label, 2, VQComplexButton::kOverlayTag);
//
// While the finger is down every overlay grows to its base scale + 0.1 (the
// base scale is its node name read as a number; no name or one that reads
// as 0 or less means 1, and the overlay goes to 1.1); it returns to its base
// when the touch ends or is cancelled. The delegate hears a finished touch
// before the overlays are scaled back. The button itself never scales.
#pragma once

#include <string>

#include "Kestrova/Widgets/VQCpButtonDelegate.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/ui/Button.h"

class VQComplexButton : public stage::Node {
 public:
  static constexpr int kButtonTag = 11170001;
  static constexpr int kOverlayTag = 11170002;

  // Null when the node can not be made. A background picture that can not
  // be loaded leaves the node without its button (logged).
  static VQComplexButton* createButton(const stage::Size& size, const std::string& background,
                                       const std::string& overlay, const stage::Color3B& backgroundTint,
                                       const stage::Color3B& overlayTint, bool scale9);
  bool initButton(const stage::Size& size, const std::string& background, const std::string& overlay,
                  const stage::Color3B& backgroundTint, const stage::Color3B& overlayTint, bool scale9);

  stage::ui::Button* getButton() const;
  const stage::Size& getRequestedSize() const { return size_; }

  VQCpButtonDelegate* delegate = nullptr;

 protected:
  VQComplexButton() = default;

 private:
  void onButtonTouch(stage::Ref* sender, stage::ui::Widget::TouchEventType type);

  stage::Size size_;
};
