/*
 * Builds the desktop's sound side and connects it to the host registry. One AudioOutput is shared
 * by a DesktopAudio and a DesktopSpeech; calls from the host reach them through registered
 * methods, and their events go back through postNative. Folders are asked of the registry when
 * they are needed, not at construction. Both players hold a raw pointer to the output and the
 * registry's methods point to the players, so teardown runs in the reverse order of construction.
 */
#include "platform/host/desktop/audio/DesktopMedia.h"

#include "platform/host/desktop/audio/AudioMethods.h"
#include "platform/host/desktop/speech/SpeechMethods.h"
#include "platform/engine/base/Clock.h"
#include "platform/host/registry/Natives.h"

namespace host {

DesktopMedia::DesktopMedia(HostRegistry& registry) : DesktopMedia(registry, Options()) {}

DesktopMedia::DesktopMedia(HostRegistry& registry, Options options)
    : registry_(registry), output_(AudioOutput::open(options.mode)) {
  HostRegistry* r = &registry_;
  // Copied into callbacks that outlive this constructor, so it captures a pointer to the registry
  // by value. A call without an answer becomes an empty string, which recordingPath takes as a
  // sign to try the engine's folder.
  auto askHostText = [r](const HostMethodId& id) {
    const auto answer = r->call(id, {r->activity()});
    return answer ? asText(*answer) : std::string();
  };

  DesktopAudio::Options audioOptions;
  audioOptions.output = output_.get();
  // Looks at the mode asked for, not the one obtained: a Device output that fell back to the timer
  // may still record from a real microphone, while Timer and Manual runs do not open one.
  audioOptions.useCaptureDevice = options.useMicrophone && options.mode == AudioOutput::Mode::Device;
  audioOptions.now = []() { return stage::Clock::get().monotonicSeconds(); };
  // Runs at each recording, so the method that answers it may be registered after this object is
  // built.
  audioOptions.temporaryFolder = [askHostText]() { return askHostText(methods::kTmpSoundPath); };
  audioOptions.onRecordStopped = []() { postNative(&Natives::cppDidStopRecord); };
  audioOptions.decodeInBackground = options.decodeInBackground;
  audio_ = std::make_unique<DesktopAudio>(audioOptions);

  DesktopSpeech::Options speechOptions;
  speechOptions.output = output_.get();
  speechOptions.onWordStart = [](int location) {
    postNative(&Natives::cppWillSpeakAtLocation, location);
  };
  speechOptions.onFinished = [](int ok) { postNative(&Natives::cppDidFinishSpeaking, ok); };
  speechOptions.onProgress = [](const std::string& text) {
    postNative(&Natives::cppUpdateLoadingIndicator, text);
  };
  speechOptions.onCopyDone = [](int ok) { postNative(&Natives::cppAssetsCopyDone, ok); };
  speechOptions.userDirectory = [askHostText]() { return askHostText(methods::kUserDirectory); };
  speech_ = std::make_unique<DesktopSpeech>(speechOptions);

  // Registered last, when both players exist, since a host call may arrive as soon as a method is
  // in the registry.
  registerAudioMethods(registry_, *audio_);
  registerSpeechMethods(registry_, *speech_);
}

DesktopMedia::~DesktopMedia() {
  // Methods leave the registry first, so no call can reach a destroyed player. The output goes
  // last because DesktopAudio's destructor still stops its voices through the output's mixer.
  unregisterSpeechMethods(registry_);
  unregisterAudioMethods(registry_);
  speech_.reset();
  audio_.reset();
  output_.reset();
}

}  // namespace host
