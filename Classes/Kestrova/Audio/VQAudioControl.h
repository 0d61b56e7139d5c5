// VQAudioControl: the recording panel of one word inside the exception
// editor. Record (with its 1-2-3 countdown, then Stop Recording) and the
// remove button share the upper row, Play sits below Record:
//
//   [ Record ]  [ Delete | Revert to Default ]
//   [ Play   ]
//
// The owner sets the recorder's context word first, then makes the control:
//
//   VQAudioRecordHelper::getInstance()->updateContext("apple");
//   VQAudioControl* control = VQAudioControl::create("apple", VQ_AUDIO_FILE_WORD, {600, 156});
//   control->delegate = editor;   // told after each saved recording
//
// Play plays the user's recording, else the app's sound of the word (or the
// description recording); the remove button deletes the user's recording
// ("Revert to Default" when the app has a sound of the word, else "Delete").
// The control follows the recorder through its custom events
// "VQ_NOTIF_RECORD_STOP" (a recording was saved) and
// "VQ_NOTIF_RECORD_HARD_STOP" (a request refused, a recording removed); only
// they clear the Record button's isRecording. A touch on Record during the
// countdown cancels it and gives the armed request up, so the next touch
// records again. Leaving the scene stops the recorder.
//
// Without the record-audio permission the control shows a message and a
// button to the app's system settings instead of Record and Play; when the
// model does not allow recording it shows "No microphone available".
#pragma once

#include <string>

#include "Kestrova/Audio/VQAudioControlDelegate.h"
#include "Kestrova/Audio/VQAudioFileType.h"
#include "Kestrova/Audio/VQRecordButtonDelegate.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Node.h"

class VQButton;
class VQRecordButton;
namespace stage {
class EventListenerCustom;
}

class VQAudioControl : public stage::Node, public VQRecordButtonDelegate {
 public:
  static constexpr int kMessageTag = 110;
  static constexpr int kPermissionButtonTag = 100;
  static constexpr int kButtonZ = 10;
  static constexpr int kMessageZ = 100;
  static constexpr const char* kPlayPicture = "vqui/playIcon.png";
  static constexpr stage::Color3B kPlayTint = VQ_PLAY_BT_UI_COLOR;

  // Null when the node can not be made.
  static VQAudioControl* create(const std::string& name, VQ_Audio_File_Type type, const stage::Size& size);
  bool initAudioControl(const std::string& name, VQ_Audio_File_Type type, const stage::Size& size);

  // Lays the buttons (or the message) out for the control's size.
  void build();
  // Shows and enables the buttons for the recorder's files.
  void updateState();

  // The three button actions.
  void hitRecordButton();
  void play();
  void deleteOrRevert();

  void buttonStartRecordNow() override;
  // "VQ_NOTIF_RECORD_STOP": buttons refreshed, Record at rest, owner told.
  void doRecordStopFromListener();
  // "VQ_NOTIF_RECORD_HARD_STOP": Record at rest.
  void resetRecordButtonState();

  void onEnter() override;
  void onExit() override;

  VQRecordButton* getRecordButton() const { return recordButton; }
  VQButton* getPlayButton() const { return playButton; }
  VQButton* getRemoveButton() const { return removeButton; }
  VQ_Audio_File_Type getFileType() const { return fileType; }
  const std::string& getName() const { return name; }
  int getDeletesRecording() const { return deletesRecording; }

  VQAudioControlDelegate* delegate = nullptr;

 protected:
  VQAudioControl() = default;
  ~VQAudioControl() override;

 private:
  // Record-audio permission of the host and the model's leave to record.
  static bool hasPermission();
  static bool okToRecord();
  void addMessage(const std::string& text);
  void removeListeners();

  int deletesRecording = 0;
  VQ_Audio_File_Type fileType = VQ_AUDIO_FILE_WORD;
  stage::Size size;
  std::string name;
  bool isDescription = false;
  std::string playTitle;
  std::string revertTitle;
  std::string deleteTitle;
  stage::EventListenerCustom* stopListener = nullptr;
  stage::EventListenerCustom* hardStopListener = nullptr;
  VQRecordButton* recordButton = nullptr;
  VQButton* playButton = nullptr;
  VQButton* removeButton = nullptr;
};
