/*
 * Connects the host's speech method ids to one DesktopSpeech: each handler unpacks its arguments,
 * calls the object and wraps the answer in a HostValue. The handlers keep a bare pointer to it, so
 * unregisterSpeechMethods() has to run before the object goes away.
 */
#include "platform/host/desktop/speech/SpeechMethods.h"

#include "platform/host/desktop/audio/AudioMethods.h"

namespace host {

namespace {
using namespace methods;

std::string text(const HostArgs& args, size_t index) { return asText(argumentAt(args, index)); }

// Must name the same methods as registerSpeechMethods(): one left out would stay registered after
// unregistering, with its pointer to the speech object.
constexpr HostMethodId kSpeechMethods[] = {
    kStartVoiceCopy, kCreateTTSPlayer, kReloadVoices, kUpdateAndroidExceptionsFiles,
    kSetVoiceRate,   kSetSpeakerName,  kGetState,     kSpeak,
    kStartSpeakingText, kStopSpeaking};
}  // namespace

void registerSpeechMethods(HostRegistry& registry, DesktopSpeech& speech) {
  DesktopSpeech* s = &speech;
  registry.registerMethod(kStartVoiceCopy, [s](const HostArgs&) { return HostValue(s->startVoiceCopy()); });
  registry.registerMethod(kCreateTTSPlayer, [s](const HostArgs&) { return HostValue(s->createTTSPlayer()); });
  registry.registerMethod(kReloadVoices, [s](const HostArgs&) { return HostValue(s->reloadVoices()); });
  // The dictionary method takes no activity: its arguments start at 0.
  registry.registerMethod(kUpdateAndroidExceptionsFiles, [s](const HostArgs& args) {
    return HostValue(s->updateAndroidExceptionsFiles(text(args, 0), text(args, 1)));
  });
  registry.registerMethod(kSetVoiceRate, [s](const HostArgs& args) {
    // Argument 0 is passed over here, as in the other handlers that read index 1. The 135.0 equals
    // kUsualRate, which means 175 words a minute.
    return HostValue(s->setVoiceRate(static_cast<float>(asReal(argumentAt(args, 1), 135.0))));
  });
  registry.registerMethod(kSetSpeakerName, [s](const HostArgs& args) {
    return HostValue(s->setSpeakerName(text(args, 1)));
  });
  registry.registerMethod(kGetState, [s](const HostArgs&) { return HostValue(s->getState()); });
  // Speak and StartSpeakingText do the same: both replace the utterance being played.
  registry.registerMethod(kSpeak, [s](const HostArgs& args) {
    return HostValue(s->startSpeakingText(text(args, 1)));
  });
  registry.registerMethod(kStartSpeakingText, [s](const HostArgs& args) {
    return HostValue(s->startSpeakingText(text(args, 1)));
  });
  registry.registerMethod(kStopSpeaking, [s](const HostArgs&) { return HostValue(s->stopSpeaking()); });
}

void unregisterSpeechMethods(HostRegistry& registry) { unregisterMethods(registry, kSpeechMethods); }

}  // namespace host
