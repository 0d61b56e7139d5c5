// AlphabetView: the four corner buttons, the guarded exit and the opening of
// the options pane (with the microphone explained and asked for first).
#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "Board/AlphabetView.h"
#include "Board/OptionPopup.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "Kestrova/Windows/VQPopupNode.h"
#include "Model/TTSModel.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"

namespace {

// Builds the corner buttons and carries out what they start, above all leaving the board and
// opening the options pane. The buttons come from menuButton and are found again by tag, which is
// how positionToShowButton places one under another. Leaving passes through a parental gate or a
// second tap on a question button, and both end in leaveBoard. Alerts and the gate report back
// through dismissByViewNode, which tells them apart by tag.
constexpr int kQuestionZ = 1005;
constexpr const char* kMicrophoneText = "Record audio will allows you to record your own exceptions.";

// A picture button of the menu, at the basic button scale, running `onEnd`
// when a touch ends on it. Without its picture (logged) it is a titled
// button, so the board keeps every action; null only when neither can be
// made.
VQButton* menuButton(stage::Node* view, const std::string& picture, const char* title, int tag, int z,
                     std::function<void()> onEnd) {
  // Frees the tag first, so the add methods can run again on each redraw without leaving two
  // buttons under one tag.
  VQHelp::removeByTag(view, tag);
  VQButton* button = VQButton::createWithImageAlone(picture, stage::Size::ZERO);
  if (button == nullptr) {
    stage::log("\n## VQERROR::AlphabetView::menuButton: can not load %s", picture.c_str());
    button = VQButton::buttonWithTitle(VQLocalization::getString(title, ""), VQ_BT_DEFAULT);
  }
  if (button == nullptr) return nullptr;
  // Must be set before the button is placed, because restingScale reads the scale type.
  button->setScaleType(VQ_BT_SCALE_BASIC);
  button->addTouchEventListener([onEnd = std::move(onEnd)](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) onEnd();
  });
  view->addChild(button, z, tag);
  return button;
}

// Takes the scale that belongs to the button's type instead of its current one, so the layout does
// not depend on a scale it has only for the moment.
float restingScale(const VQButton* button) { return button->normalScaleForType(button->getScaleType()); }

}  // namespace

// ---- Buttons ----

void AlphabetView::setUpMenu() {
  // Back must come before Erase and Options before Speak: the lower button of each corner is
  // placed from the upper one and would land at zero without it.
  addBackButton();
  addOptionButton();
  addEraseButton();
  addSpeakButton();
}

void AlphabetView::addBackButton() {
  // Also removes the exit question and its dim layer, so this method doubles as the way to cancel
  // the question.
  for (int tag : {kBackButtonTag, kExitDimTag, kQuestionBackTag}) VQHelp::removeByTag(this, tag);
  VQButton* back = menuButton(this, "ui/back-button.png", "Back", kBackButtonTag, kMenuZ, [this] {
    hideHelp();
    addConfirmExitButton();
  });
  if (back != nullptr) back->setPosition(positionToShowButton(kBackButtonTag));
}

void AlphabetView::addOptionButton() {
  VQButton* options = menuButton(this, "ui/options-button.png", "Settings", kOptionsButtonTag, kMenuZ, [this] {
    hideHelp();
    optionsCallback(false);
  });
  if (options != nullptr) options->setPosition(positionToShowButton(kOptionsButtonTag));
}

void AlphabetView::addEraseButton() {
  VQButton* erase = menuButton(this, "ui/erase-button.png", "Erase All", kEraseButtonTag, kMenuZ, [this] {
    hideHelp();
    removeAllLettersAndMoveback(true, true);
  });
  if (erase != nullptr) erase->setPosition(positionToShowButton(kEraseButtonTag));
}

void AlphabetView::addSpeakButton() {
  VQButton* speak = menuButton(this, "ui/speak-button.png", "Speak", kSpeakButtonTag, kMenuZ, [this] {
    hideHelp();
    speakCallback();
  });
  if (speak == nullptr) return;
  speak->setPosition(positionToShowButton(kSpeakButtonTag));
  const float p = VQDevice::getInstance()->getPadding();
  const float s = speak->getScale();
  const stage::Size size = speak->getContentSize();
  // Room for a column of two buttons of this size: for a 100 by 80 button at scale 0.5 with p =
  // 20, 52 by 82.
  _menuLeftSize = stage::Size(size.width * s + 0.1f * p, 2.f * size.height * s + 0.1f * p);
}

void AlphabetView::addRedrawTestButton() {
  VQButton* redraw = menuButton(this, "ui/options-button.png", "Settings", kRedrawTestTag, kMenuZ, [this] { resetDraw(); });
  if (redraw != nullptr) redraw->setPosition(positionToShowButton(kRedrawTestTag));
}

// The button must already be a child of the view, since its size and scale type are read here. A
// missing button or an unknown tag gives zero.
stage::Vec2 AlphabetView::positionToShowButton(int tag) {
  auto* button = dynamic_cast<VQButton*>(getChildByTag(tag));
  if (button == nullptr) return stage::Vec2::ZERO;
  VQDevice* device = VQDevice::getInstance();
  const stage::Vec2 o = device->getOrigin();
  const float w = device->sizeWidth();
  const float h = device->sizeHeight();
  const float d = device->getPadding() / 4.f;
  const float s = restingScale(button);
  const stage::Size c = button->getContentSize();
  switch (tag) {
    case kOptionsButtonTag:
      // Example with origin 0, a 1024 by 768 screen, padding 16 (d = 4) and a 200 by 200 button at
      // scale 0.5: x = 1024 + 4 - 50 = 978, y = 768 - 2 - 50 = 716. The right edge thus lies d
      // beyond the screen width.
      return stage::Vec2(o.x + w + d - s * c.width / 2.f, o.y + h - d / 2.f - s * c.height / 2.f);
    case kRedrawTestTag:
      // One full button height below the options button, at y = 616 in the same example.
      return stage::Vec2(o.x + w + d - s * c.width / 2.f, o.y + h - d / 2.f - 1.5f * s * c.height);
    case kBackButtonTag:
    case kQuestionBackTag:
      return stage::Vec2(o.x + s * c.width / 2.f - d, o.y + h - d / 2.f - s * c.height / 2.f);
    case kSpeakButtonTag:
    case kEraseButtonTag: {
      // Under the button of its corner.
      auto* above = dynamic_cast<VQButton*>(getChildByTag(tag == kSpeakButtonTag ? kOptionsButtonTag : kBackButtonTag));
      if (above == nullptr) return stage::Vec2::ZERO;
      // Recurses one level only, as the upper button is always Options or Back. In the example
      // Speak lands at y = 716 - (4 + 100) = 612.
      const stage::Vec2 top = positionToShowButton(above->getTag());
      return stage::Vec2(top.x, top.y - (d + restingScale(above) * above->getContentSize().height));
    }
    default: return stage::Vec2::ZERO;
  }
}

// Takes away the options button, not the open pane, which has its own tag. The next setUpMenu
// brings the button back.
void AlphabetView::closeSettingsMenu() { VQHelp::removeByTag(this, kOptionsButtonTag); }

// ---- Leaving ----

void AlphabetView::addConfirmExitButton() {
  // With the setting on, the gate decides and its answer arrives in dismissByViewNode. Otherwise
  // the back button is swapped for a question button in the same place, which has to be tapped as
  // well.
  if (TTSModel::getInstance()->getHeavyProcessBoolVQSetting(AppConstants::ExitParentalGate)) {
    // The gate under the back button would be asked twice by a quick
    // second tap; one is enough.
    if (getChildByTag(kExitGateTag) != nullptr) return;
    VQAlertParentNode* gate = VQAlertParentNode::createAlertParent();
    // Without a gate the board stays open; it does not fall through to the simpler question.
    if (gate == nullptr) {
      stage::log("\n## VQERROR::AlphabetView::addConfirmExitButton: no gate");
      return;
    }
    gate->viewNodeDelegate = this;
    addChild(gate, kQuestionZ, kExitGateTag);
    return;
  }
  _exitQuestionShown = true;
  for (int tag : {kBackButtonTag, kExitDimTag, kQuestionBackTag}) VQHelp::removeByTag(this, tag);
  VQDevice* device = VQDevice::getInstance();
  VQLayerColor* dim = VQLayerColor::create(stage::Color4B(30, 30, 30, 0), device->sizeWidth(), device->sizeHeight());
  // The dim is optional: if it can't be made, the question button still appears.
  if (dim != nullptr) {
    dim->setPosition(device->getOrigin());
    addChild(dim, kQuestionZ, kExitDimTag);
    dim->fadeToOpacityWithDuration(190.f, 0.3f);
    // The question takes every touch: one outside its button closes it and
    // reaches neither the keys nor the tiles.
    auto* listener = stage::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](stage::Touch* touch, stage::Event*) {
      stage::Node* question = getChildByTag(kQuestionBackTag);
      // Returning false leaves a touch on the question to the button's own listener. The box is in
      // this view's coordinates, so the touch is converted to them first.
      if (question != nullptr && question->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return false;
      }
      addBackButton();
      return true;
    };
    dim->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dim);
  }
  VQButton* question =
      menuButton(this, "ui/back-button-question.png", "Back", kQuestionBackTag, kQuestionZ, [this] { leaveBoard(); });
  if (question != nullptr) question->setPosition(positionToShowButton(kQuestionBackTag));
}

// Looks for the button itself, so the answer turns false as soon as addBackButton has removed the
// question.
bool AlphabetView::isExitQuestionShown() const { return getChildByTag(kQuestionBackTag) != nullptr; }

void AlphabetView::leaveBoard() {
  // Lets backHome run once, even if a second tap or answer arrives while the board is closing.
  if (_leavingBoard) return;
  _leavingBoard = true;
  backHome();
}

// ---- Options ----

void AlphabetView::optionsCallback(bool fromDelay) {
  if (_helpShown) hideHelp();
  VQHelp::removeByTag(this, kOptionsPaneTag);
  TTSModel* model = TTSModel::getInstance();
  // fromDelay is true when the system's permission answer has already come in. Skipping the checks
  // then lets the pane open after a refusal too, instead of asking again.
  if (!fromDelay) {
    VQSystemContext* host = VQSystemContext::getInstance();
    // The explanation comes up once, while permission is missing and the setting is still 1.
    // Closing it leads to the permission request, and the answer to that opens the pane.
    if (!host->isPermission(0) && model->getInnerSettingInt(AppConstants::educateuserrecordaudio) == 1) {
      VQHelp::removeByTag(this, kRecordAlertTag);
      VQAlertNode* alert =
          VQAlertNode::create("", VQLocalization::getString("Ok", ""), VQLocalization::getString(kMicrophoneText, ""), false);
      if (alert != nullptr) {
        alert->viewNodeDelegate = this;
        addChild(alert, kWindowZ, kRecordAlertTag);
      }
      // Cleared even when no alert could be made, so the next tap gets past this step.
      model->setInnerSettingInt(AppConstants::educateuserrecordaudio, 0);
      return;
    }
    // Returns without a pane; newNotification opens it once the request is answered.
    if (!AppMapper::isOkToRecord()) {
      askPermissionAudio();
      return;
    }
  }
  VQDevice* device = VQDevice::getInstance();
  const stage::Size size = device->getModalTableSize();
  const float p = device->getPadding();
  VQPopupNode* popup = VQPopupNode::createPopupNode(size, stage::Vec2(-2.f * p, 2.f * p), true, VQ_POPUP_RIGHT, "");
  if (popup == nullptr) {
    stage::log("\n## VQERROR::AlphabetView::optionsCallback: no popup");
    return;
  }
  popup->viewNodeDelegate = this;
  addChild(popup, kWindowZ, kOptionsPaneTag);
  // The pane receives the gate setting and opens either way; nothing is asked here.
  const bool gate = model->getHeavyProcessBoolVQSetting(AppConstants::SettingsParentalGate);
  OptionPopup* pane =
      OptionPopup::createView(size, false, VQ_SCROLL_TITLE_CLOSE, VQLocalization::getString("Settings", ""), gate);
  if (pane == nullptr) {
    stage::log("\n## VQERROR::AlphabetView::optionsCallback: no options pane");
    return;
  }
  pane->setPosition(size.width, 0.f);
  popup->getScrollController()->addMainViewAndSubHide(pane, false);
}

// Returns no result: the answer comes later as a PERM_RECORD_AUDIO notification, handled in
// newNotification.
void AlphabetView::askPermissionAudio() { VQSystemContext::getInstance()->requestPermission(0); }

// The options popup reports here as well, but its tag matches neither case, so closing it does
// nothing more.
void AlphabetView::dismissByViewNode(stage::Node* node) {
  if (node == nullptr) return;
  if (node->getTag() == kRecordAlertTag) {
    askPermissionAudio();
  } else if (node->getTag() == kExitGateTag) {
    auto* gate = dynamic_cast<VQAlertParentNode*>(node);
    // A gate closed without success leaves the board as it was.
    if (gate != nullptr && gate->hasSuccess()) leaveBoard();
  }
}
