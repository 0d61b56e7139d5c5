/*
 * Drives the button through rest, countdown and recording by means of engine actions run on the
 * button itself. The countdown's last step asks the delegate to start, and the recording look
 * follows only if isRecording is set by then. Returning to rest stops the actions and restores
 * title, picture and colours together.
 */
#include "Kestrova/Audio/VQRecordButton.h"

#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"

namespace {

constexpr stage::Color3B kWhite{255, 255, 255};
constexpr float kFirstDigitDelay = 0.2f;
constexpr float kDigitInterval = 1.f;
constexpr float kBlinkHalf = 0.7f;

}  // namespace

VQRecordButton* VQRecordButton::create(const stage::Size& size) {
  auto* button = new VQRecordButton();
  return stage::finishCreate(button, button->initRecordButton(size));
}

bool VQRecordButton::initRecordButton(const stage::Size& size) {
  recordTitle = VQLocalization::getString("Record", "");
  stopTitle = VQLocalization::getString("Stop Recording", "");
  // A light face, so that the red and green of the blinking read true.
  const VQButtonColors light{VQ_VERY_LIGHT_COLOR, VQ_CELLVIEW_HIT_COLOR, kWhite, VQ_GRAY_COLOR, VQ_GRAY_COLOR};
  if (!initButton(recordTitle, kRecordPicture, size, VQ_BT_IMAGE_LEFT, "", light)) return false;
  isRecording = false;
  colorImage(kRecordTint);
  return true;
}

void VQRecordButton::setLabelString(const std::string& text) {
  VQSound::getInstance()->playEffect(kBeep, 0.1f, 1.0f);
  setButtonString(text);
}

void VQRecordButton::prepareRecord() {
  // A second call replaces a running countdown, so two can never overlap and start recording
  // twice.
  stopActionByTag(kCountdownTag);
  // The delays add up: "1" shows at 0.2 s, "2" at 1.2 s, "3" at 2.2 s, and recording starts at 3.2
  // s.
  auto* countdown = stage::Sequence::create(
      stage::DelayTime::create(kFirstDigitDelay), stage::CallFunc::create([this] { setLabelString("1"); }),
      stage::DelayTime::create(kDigitInterval), stage::CallFunc::create([this] { setLabelString("2"); }),
      stage::DelayTime::create(kDigitInterval), stage::CallFunc::create([this] { setLabelString("3"); }),
      stage::DelayTime::create(kDigitInterval), stage::CallFunc::create([this] { startRecordingNow(); }));
  countdown->setTag(kCountdownTag);
  runAction(countdown);
}

bool VQRecordButton::isCountingDown() const { return getActionByTag(kCountdownTag) != nullptr; }

void VQRecordButton::startRecordingNow() {
  // The delegate sets isRecording during this call, so the flag must be read after it. Without a
  // delegate it keeps its value, false after init.
  if (delegate) delegate->buttonStartRecordNow();
  // A refused start has put the button back to rest already.
  if (!isRecording) return;
  setButtonString(stopTitle);
  doImage(kStopPicture);
  colorImage(kStopTint);
  auto* blink = stage::RepeatForever::create(stage::Sequence::create(
      stage::TintTo::create(kBlinkHalf, kBlinkRed), stage::TintTo::create(kBlinkHalf, kBlinkGreen)));
  blink->setTag(kBlinkTag);
  runAction(blink);
}

// Leaves isRecording as it is; clearing the flag is up to the owner.
void VQRecordButton::forceNormalButtonState() {
  stopAllActions();
  setButtonString(recordTitle);
  doImage(kRecordPicture);
  colorImage(kRecordTint);
  // Blinking may stop in the middle of a tint, so the white has to be put back explicitly.
  setColor(kWhite);
}
