/*
 * Shows record, play and remove buttons for one word and turns touches into calls on the shared
 * recorder. The recorder's file flags decide which buttons are shown, so its context must be set
 * before the control is created. Recording runs from a touch through a countdown to
 * buttonStartRecordNow; the result comes back later as a recorder event, not as a return value.
 * Leaving the scene forces the recorder to stop.
 */
#include "Kestrova/Audio/VQAudioControl.h"

#include <functional>

#include "App/AppMapper.h"
#include "Kestrova/Audio/VQAudioRecordHelper.h"
#include "Kestrova/Audio/VQRecordButton.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/label/Label.h"

namespace {

VQAudioRecordHelper* recorder() { return VQAudioRecordHelper::getInstance(); }

// Runs the action only when a touch ends on the button; other touch phases are ignored.
void onTouchEnd(VQButton* button, std::function<void()> action) {
  button->addTouchEventListener([action](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
}

// Visibility and enabling change together, and null is accepted because build may have failed to
// make a button.
void show(stage::ui::Widget* button, bool shown) {
  if (!button) return;
  button->setVisible(shown);
  button->setEnabled(shown);
}

}  // namespace

VQAudioControl* VQAudioControl::create(const std::string& name, VQ_Audio_File_Type type, const stage::Size& size) {
  auto* control = new VQAudioControl();
  return stage::finishCreate(control, control->initAudioControl(name, type, size));
}

bool VQAudioControl::initAudioControl(const std::string& word, VQ_Audio_File_Type type, const stage::Size& box) {
  if (!init()) return false;
  name = word;
  fileType = type;
  size = box;
  isDescription = type == VQ_AUDIO_FILE_DESCRIPTION;
  deletesRecording = (isDescription || !recorder()->hasBundleFile) ? 1 : 0;
  setContentSize(box);
  playTitle = VQLocalization::getString("Play", "");
  revertTitle = VQLocalization::getString("Revert to Default", "");
  deleteTitle = VQLocalization::getString("Delete", "");
  // The titles, the size and deletesRecording must be set by now, as build reads them; updateState
  // then corrects the visibility build chose.
  build();
  updateState();

  // Drops earlier listeners first, so a repeated init does not handle each event twice.
  removeListeners();
  auto* events = stage::Director::getInstance()->getEventDispatcher();
  stopListener = events->addCustomEventListener(VQAudioRecordHelper::kRecordStopEvent,
                                                [this](stage::EventCustom*) { doRecordStopFromListener(); });
  hardStopListener = events->addCustomEventListener(VQAudioRecordHelper::kRecordHardStopEvent,
                                                    [this](stage::EventCustom*) { resetRecordButtonState(); });
  return true;
}

// The listeners capture this control, so they must not outlive it.
VQAudioControl::~VQAudioControl() { removeListeners(); }

void VQAudioControl::removeListeners() {
  auto* events = stage::Director::getInstance()->getEventDispatcher();
  if (stopListener) events->removeEventListener(stopListener);
  if (hardStopListener) events->removeEventListener(hardStopListener);
  // Cleared so that a second call has nothing left to remove.
  stopListener = nullptr;
  hardStopListener = nullptr;
}

bool VQAudioControl::hasPermission() {
  return VQSystemContext::getInstance()->isPermission(VQ_PERM_RECORD_AUDIO);
}

bool VQAudioControl::okToRecord() { return AppMapper::isOkToRecord(); }

void VQAudioControl::addMessage(const std::string& text) {
  VQDevice* device = VQDevice::getInstance();
  stage::Label* label = stage::Label::createWithSystemFont(text, "", device->getFontSize());
  if (!label) return;
  label->setDimensions(0.9f * size.width, 0.f);
  label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
  label->setColor(stage::Color3B(0, 0, 0));
  // The anchor is the centre, so adding half the label's width puts its left edge one padding from
  // the side.
  label->setPosition(device->getCellPadding() + label->getContentSize().width / 2.f, 0.75f * size.height);
  addChild(label, kMessageZ, kMessageTag);
}

void VQAudioControl::build() {
  const float p = VQDevice::getInstance()->getCellPadding();
  // Two columns and two rows share what three paddings leave: 600 by 156 with a padding of 12
  // gives buttons of 282 by 60.
  const stage::Size b((size.width - 3.f * p) * 0.5f, (size.height - 3.f * p) * 0.5f);
  const bool permitted = hasPermission();
  // A missing permission takes precedence over a missing microphone, so at most one message is
  // added under kMessageTag.
  if (!permitted) {
    addMessage(VQLocalization::getString("Audio record permission denied", ""));
    VQButton* settings =
        VQButton::buttonWithTitleAndSize(VQLocalization::getString("Permissions Settings", ""), b, VQ_BT_DEFAULT);
    if (settings) {
      settings->setPosition(VQHelp::cellDecoratorPositionAtRight(size, settings->getContentSize()));
      onTouchEnd(settings, [] { VQSystemContext::getInstance()->goToAppSettings(); });
      addChild(settings, kMessageZ, kPermissionButtonTag);
    }
  } else if (!okToRecord()) {
    addMessage(VQLocalization::getString("No microphone available", ""));
  }

  recordButton = VQRecordButton::create(b);
  if (recordButton) {
    recordButton->delegate = this;
    onTouchEnd(recordButton, [this] { hitRecordButton(); });
    recordButton->setPosition(p + recordButton->getContentSize().width / 2.f, 0.75f * size.height);
    recordButton->setVisible(permitted);
    addChild(recordButton, kButtonZ);
  }

  playButton = VQButton::createWithTitleAndImage(playTitle, kPlayPicture, b, VQ_BT_IMAGE_LEFT);
  if (playButton) {
    playButton->colorImage(kPlayTint);
    onTouchEnd(playButton, [this] { play(); });
    playButton->setPosition(p + playButton->getContentSize().width / 2.f, 0.25f * size.height);
    show(playButton, permitted && deletesRecording == 0);
    addChild(playButton, kButtonZ);
  }

  removeButton = VQButton::buttonWithTitleAndSize(deletesRecording == 0 ? revertTitle : deleteTitle, b, VQ_BT_DEFAULT);
  if (removeButton) {
    onTouchEnd(removeButton, [this] { deleteOrRevert(); });
    const float recordWidth = recordButton ? recordButton->getContentSize().width : b.width;
    // Starts one padding right of Record: with padding 12 and both buttons 282 wide, the centre is
    // 24 + 282 + 141 = 447 and the left edge 306. If Record could not be made, the planned width
    // stands in for it.
    removeButton->setPosition(2.f * p + recordWidth + removeButton->getContentSize().width / 2.f,
                              0.75f * size.height);
    // Hidden until updateState finds a recording that can be removed.
    show(removeButton, false);
    addChild(removeButton, kButtonZ);
  }
}

// Reads the recorder's flags as they are, without looking at the disk, so it must run after the
// recorder has refreshed its context. Without a play button it changes nothing.
void VQAudioControl::updateState() {
  if (!playButton) return;
  // Without the permission the message and the settings button stay and
  // nothing can be recorded or played.
  if (okToRecord() && hasPermission()) {
    if (recordButton) recordButton->setVisible(true);
    removeChildByTag(kMessageTag, true);
    VQAudioRecordHelper* context = recorder();
    if (fileType == VQ_AUDIO_FILE_WORD) {
      show(playButton, context->hasUserFile || context->hasBundleFile);
      // Only the user's own file can be removed: a word with just the app's sound shows Play but
      // no remove button.
      show(removeButton, context->hasUserFile);
    } else {
      show(playButton, context->hasDescriptionFile);
      show(removeButton, context->hasDescriptionFile);
    }
  } else {
    if (recordButton) recordButton->setVisible(false);
    show(playButton, false);
    show(removeButton, false);
  }
}

// One button serves three states: a running recording is stopped, a countdown is cancelled, and at
// rest a new request is made.
void VQAudioControl::hitRecordButton() {
  if (!recordButton) return;
  if (recordButton->isRecording) {
    // Only the button's look is reset here; isRecording stays set until a recorder event confirms
    // the end.
    recordButton->forceNormalButtonState();
    recorder()->stopRecord();
    return;
  }
  if (recordButton->isCountingDown()) {
    // Gives the armed request up (the hard stop rests the button), so the
    // next touch arms a new one.
    recorder()->cancelRequest();
    return;
  }
  // The countdown starts only if the recorder accepts the request; a refusal leaves the button at
  // rest.
  if (recorder()->requestRecord(isDescription)) recordButton->prepareRecord();
}

void VQAudioControl::buttonStartRecordNow() {
  if (!recordButton) return;
  if (!okToRecord() || !hasPermission()) {
    // The permission went away during the countdown.
    stage::log("\n## VQERROR::VQAudioControl::buttonStartRecordNow recording is not allowed");
    recorder()->cancelRequest();
    updateState();
    return;
  }
  // Set before the start, because startRecord can post the hard stop event before it returns. The
  // handler clears the flag; setting it afterwards would leave it true with no take running.
  recordButton->isRecording = true;
  recorder()->startRecord();
}

// The recorder has refreshed its flags before posting this event, so updateState already sees the
// new file. The owner is told last, when the buttons are settled.
void VQAudioControl::doRecordStopFromListener() {
  updateState();
  if (recordButton) {
    recordButton->isRecording = false;
    recordButton->forceNormalButtonState();
  }
  if (delegate) delegate->newRecordByAudioControl(this);
}

void VQAudioControl::resetRecordButtonState() {
  if (!recordButton) return;
  recordButton->isRecording = false;
  recordButton->forceNormalButtonState();
}

void VQAudioControl::play() {
  VQAudioRecordHelper* context = recorder();
  // The user's recording comes before the app's sound. A description has no fallback, so without
  // its file this ends in the log line.
  if (fileType == VQ_AUDIO_FILE_WORD && context->hasUserFile) {
    context->playContextUserFile();
  } else if (fileType == VQ_AUDIO_FILE_WORD && context->hasBundleFile) {
    context->playContextBundleFile();
  } else if (fileType == VQ_AUDIO_FILE_DESCRIPTION && context->hasDescriptionFile) {
    context->playContextDescription();
  } else {
    stage::log("\n## VQERROR::VQAudioControl::play case not handled !!");
  }
}

void VQAudioControl::deleteOrRevert() {
  VQAudioRecordHelper* context = recorder();
  if (fileType == VQ_AUDIO_FILE_DESCRIPTION && context->hasDescriptionFile) {
    context->removeDescriptionFile();
    // The recorder's removal posts only the hard stop event, whose handler rests Record but leaves
    // the other buttons, so they are refreshed here.
    updateState();
  } else if (fileType == VQ_AUDIO_FILE_WORD && context->hasUserFile) {
    context->removeUserBaseFile();
    updateState();
  }
}

void VQAudioControl::onEnter() { stage::Node::onEnter(); }

void VQAudioControl::onExit() {
  recorder()->forceToStop();
  stage::Node::onExit();
}
