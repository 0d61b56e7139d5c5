// ClipDecoder decodes sound files on a worker thread of its own, one after
// the other in the order asked, so the engine's thread never waits for
// FFmpeg to open or for a long track to decode.
//
//   ClipDecoder decoder;
//   DecodingClipPtr music = decoder.decode("/full/path/birds.3gp");
//   // later: music->state() == DecodingClip::State::Ready, music->clip()
//
// A decoder made held keeps what it is asked for until start(). The
// destructor drops the files not decoded yet (they end Failed) and stops the
// one being decoded.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host/desktop/audio/DecodingClip.h"

namespace host {

class ClipDecoder {
 public:
  explicit ClipDecoder(bool held = false) : started_(!held) {}
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  DecodingClipPtr decode(const std::string& fullPath);
  // Lets a held decoder begin.
  void start();
  bool started();

 private:
  struct Job {
    std::string path;
    DecodingClipPtr clip;
  };
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  bool started_;
  std::jthread worker_;  // started with the first file
};

}  // namespace host
