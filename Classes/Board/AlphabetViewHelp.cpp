// AlphabetView: the first-display help bubbles, their fading out, and the
// spoken introduction.
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQHelpNode.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"

namespace {

// Builds the help overlay above the board, fades it out again and gives the introduction on the
// first display. showHelp replaces the layer held in _helpLayer, and showHelpSprites fills it with
// bubbles aimed from the menu buttons, so setUpMenu must have run for the arrows to point at them.
// hideHelp starts the fade and drops the layer a little later. _helpShown outlives the layer:
// while it is true, resetDrawStepThree builds the help again after a redraw.
constexpr int kBubbleZ = 10;
constexpr float kFadeOut = 0.3f;
// Counted from the start of the fade, so the layer goes 0.2 s after the 0.3 s fade has ended.
constexpr float kRemoveAfter = 0.5f;
constexpr const char* kIntroduction = "Please drag some letters to the board";

}  // namespace

// The old layer goes first, so a second call replaces the bubbles instead of stacking them. The
// flag is set even when no layer can be made, and the next redraw then tries again.
void AlphabetView::showHelp() {
  VQHelp::removeByTag(this, kHelpLayerTag);
  _helpLayer = nullptr;
  _helpShown = true;
  _helpLayer = VQLayerColor::create(stage::Color4B(150, 0, 255, 0), 100.f, 100.f);
  if (_helpLayer != nullptr) addChild(_helpLayer, kHelpLayerZ, kHelpLayerTag);
  showHelpSprites();
}

void AlphabetView::showHelpSprites() {
  if (_helpLayer == nullptr) return;
  VQDevice* device = VQDevice::getInstance();
  const float w = device->sizeWidth();
  const float h = device->sizeHeight();
  const stage::Vec2 o = device->getOrigin();
  const float p = device->getPadding();
  // Arrow tips stop short of the buttons on the side facing the middle: with p = 20, 40 left of
  // Speak and Settings, 40 right of Erase All.
  const stage::Vec2 speakTarget = positionToShowButton(kSpeakButtonTag) - stage::Vec2(2.f * p, 0.f);
  const stage::Vec2 optionsTarget = positionToShowButton(kOptionsButtonTag) - stage::Vec2(2.f * p, 0.f);
  const stage::Vec2 eraseTarget = positionToShowButton(kEraseButtonTag) + stage::Vec2(2.f * p, 0.f);
  // Puts each arrowed bubble further inwards than its tip, by 64 for a width of 1024.
  const stage::Vec2 shift(w / 16.f, 0.f);
  struct Bubble {
    const char* text;
    stage::Vec2 point;
    bool arrow;
    stage::Vec2 target;
    float delay;
  };
  const Bubble bubbles[] = {
      {"Speak", speakTarget - shift, true, speakTarget, 0.f},
      {"Settings, Help & more", optionsTarget - shift, true, optionsTarget, 0.f},
      {"Erase All", eraseTarget + shift, true, eraseTarget, 0.f},
      {"Drag letters to create words", o + stage::Vec2(0.5f * w, 0.75f * h), false, {}, 0.2f},
      {"Use two fingers to move words", o + stage::Vec2(0.5f * w, 0.3625f * h), false, {}, 0.2f},
      {"Spell Checker: Words not recognized are highlighted in red", o + stage::Vec2(0.8f * w, 0.56f * h), false, {},
       0.2f},
      {"To delete a letter, move it back to the alphabet", o + stage::Vec2(0.2f * w, 0.56f * h), false, {}, 0.2f},
  };
  for (const Bubble& bubble : bubbles) {
    const std::string text = VQLocalization::getString(bubble.text, "");
    VQHelpNode* node = bubble.arrow ? VQHelpNode::createWithArrow(text, bubble.point, bubble.target)
                                    : VQHelpNode::create(text, bubble.point);
    if (node == nullptr) continue;
    _helpLayer->addChild(node, kBubbleZ);
    node->showWithDelay(bubble.delay);
  }
}

void AlphabetView::hideHelp() {
  AbstractView::hideHelp();
  // Clearing the flag before the fade makes a second call return here, so one overlay gets a
  // single fade and removal.
  if (!_helpShown) return;
  _helpShown = false;
  if (_helpLayer == nullptr) return;
  VQLayerColor* layer = _helpLayer;
  for (stage::Node* bubble : layer->getChildren()) {
    if (dynamic_cast<VQHelpNode*>(bubble) == nullptr) continue;
    for (stage::Node* part : bubble->getChildren()) {
      // Stops a part's running actions first, so that they do not work against the fade.
      part->stopAllActions();
      part->runAction(stage::FadeOut::create(kFadeOut));
    }
  }
  // On the overlay itself, so an overlay built again meanwhile is not the
  // one that goes.
  layer->runAction(stage::Sequence::create(stage::DelayTime::create(kRemoveAfter), stage::CallFunc::create([this, layer] {
    if (_helpLayer == layer) _helpLayer = nullptr;
    layer->removeFromParent();
  })));
}

// Drops the overlay at once and leaves _helpShown alone.
void AlphabetView::removeHelpAfterFade() {
  VQHelp::removeByTag(this, kHelpLayerTag);
  _helpLayer = nullptr;
}

void AlphabetView::introductionVoice() {
  TTSInstance::getInstance()->speakTextOutsideOfBoard(LocaleHelper::localizeSpokenString(kIntroduction));
}

std::string AlphabetView::getIntructionsMessage() const { return VQLocalization::getString(kIntroduction, ""); }

// Does the same first-display work as activated; whichever runs first clears _firstDisplay, so the
// introduction is not repeated by the other.
void AlphabetView::isDisplayed() {
  if (!_firstDisplay) return;
  if (LocaleHelper::isFullLocalizationSupported()) showHelp();
  introductionVoice();
  TTSModel::getInstance()->firstBoardDisplay = false;
  _firstDisplay = false;
}
