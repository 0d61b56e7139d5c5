// DesktopMedia is the desktop host's sound: one audio output shared by the
// speech engine and the audio player, both registered as host methods, with
// their reports handed to the core's natives on the engine's thread
// (cppWillSpeakAtLocation, cppDidFinishSpeaking, cppUpdateLoadingIndicator,
// cppAssetsCopyDone, cppDidStopRecord).
//
//   auto media = std::make_unique<host::DesktopMedia>(host::HostRegistry::get());
//   ... run the app ...
//   media.reset();  // unregisters the methods
#pragma once

#include <memory>

#include "platform/host/desktop/audio/AudioOutput.h"
#include "platform/host/desktop/audio/DesktopAudio.h"
#include "platform/host/desktop/speech/DesktopSpeech.h"
#include "platform/host/registry/HostRegistry.h"

namespace host {

class DesktopMedia {
 public:
  struct Options {
    // Device plays on the sound card when there is one (else a silent timer
    // keeps the time); Manual lets the owner advance playback by hand.
    AudioOutput::Mode mode = AudioOutput::Mode::Device;
    bool useMicrophone = true;
    // Sound files are decoded on a worker; their sounds start once decoded.
    bool decodeInBackground = false;
  };

  explicit DesktopMedia(HostRegistry& registry);
  DesktopMedia(HostRegistry& registry, Options options);
  ~DesktopMedia();
  DesktopMedia(const DesktopMedia&) = delete;
  DesktopMedia& operator=(const DesktopMedia&) = delete;

  AudioOutput& output() { return *output_; }
  DesktopAudio& audio() { return *audio_; }
  DesktopSpeech& speech() { return *speech_; }

 private:
  HostRegistry& registry_;
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<DesktopAudio> audio_;
  std::unique_ptr<DesktopSpeech> speech_;
};

}  // namespace host
