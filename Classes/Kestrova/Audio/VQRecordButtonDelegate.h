// VQRecordButtonDelegate: told by the Record button when its 1-2-3
// countdown ends, to start the recorder.
#pragma once

class VQRecordButtonDelegate {
 public:
  virtual ~VQRecordButtonDelegate() = default;
  // The delegate sets the button's isRecording and starts the recorder; when
  // it can not, a "VQ_NOTIF_RECORD_HARD_STOP" has already put the button back
  // to rest by the time this returns.
  virtual void buttonStartRecordNow() = 0;
};
