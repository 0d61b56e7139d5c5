// VQAudioControlDelegate: the owner of a recording control, told after a new
// recording was saved.
#pragma once

namespace stage {
class Node;
}

class VQAudioControlDelegate {
 public:
  virtual ~VQAudioControlDelegate() = default;
  virtual void newRecordByAudioControl(stage::Node* control) = 0;
};
