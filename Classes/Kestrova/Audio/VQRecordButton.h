// VQRecordButton: the Record button of a recording control. Resting it reads
// "Record" beside a red dot; prepareRecord() counts "1", "2", "3" one second
// apart (0.2 s after the touch, a beep with each digit) and then tells its
// delegate to start; recording, it reads "Stop Recording" beside a stop
// square and blinks red and green every 0.7 s.
//
//   VQRecordButton* record = VQRecordButton::create({300, 44});
//   record->delegate = control;
//   record->prepareRecord();           // ... 3.2 s later: buttonStartRecordNow()
//   record->forceNormalButtonState();  // back to rest, countdown or blinking stopped
//
// isRecording is set by the delegate when the recorder starts and cleared by
// its owner on the recorder's two end events only.
#pragma once

#include <string>

#include "Kestrova/Audio/VQRecordButtonDelegate.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"

class VQRecordButton : public VQButton {
 public:
  static constexpr const char* kRecordPicture = "vqui/recordIcon.png";
  static constexpr const char* kStopPicture = "vqui/stopIcon.png";
  static constexpr const char* kBeep = "recordbeeplong";
  static constexpr int kCountdownTag = 44090001;
  static constexpr int kBlinkTag = 44090002;
  static constexpr stage::Color3B kRecordTint = VQ_RECORD_BT_UI_COLOR;
  static constexpr stage::Color3B kStopTint = VQ_STOP_BT_UI_COLOR;
  static constexpr stage::Color3B kBlinkRed = VQ_RED_COLOR;
  static constexpr stage::Color3B kBlinkGreen = VQ_GREEN_BITDARKER_COLOR;

  // Null when the button's textures or picture can not be loaded.
  static VQRecordButton* create(const stage::Size& size);
  bool initRecordButton(const stage::Size& size);

  // Runs the countdown; its end calls startRecordingNow().
  void prepareRecord();
  // The countdown runs (between the touch and the start of recording).
  bool isCountingDown() const;
  // Tells the delegate; when recording started, the stop look and blinking.
  void startRecordingNow();
  // The resting look: every action stopped, "Record", red dot, white.
  void forceNormalButtonState();
  // A beep, then the text as the title.
  void setLabelString(const std::string& text);

  bool isRecording = false;
  VQRecordButtonDelegate* delegate = nullptr;
  std::string recordTitle;
  std::string stopTitle;

 protected:
  VQRecordButton() = default;
};
