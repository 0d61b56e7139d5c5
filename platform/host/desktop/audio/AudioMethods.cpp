/*
 * Binds the host's audio method ids to a DesktopAudio. Each registered lambda unpacks its
 * arguments by position, calls the matching DesktopAudio method and wraps the result in a
 * HostValue. The lambdas hold a plain pointer to the player, so unregisterAudioMethods must run
 * before the player is destroyed. It works from an id table that has to name the same methods as
 * the registrations.
 */
#include "platform/host/desktop/audio/AudioMethods.h"

namespace host {

namespace {
using namespace methods;

std::string text(const HostArgs& args, size_t index) { return asText(argumentAt(args, index)); }
// Passes 1.0 as the fallback, so a volume that cannot be read as a number plays at full level
// instead of silently.
float real(const HostArgs& args, size_t index) {
  return static_cast<float>(asReal(argumentAt(args, index), 1.0));
}
bool flag(const HostArgs& args, size_t index) { return asBoolean(argumentAt(args, index)); }

// Lists what unregisterAudioMethods takes out. A method registered below but absent here would
// stay in the registry with a pointer to a destroyed player.
constexpr HostMethodId kAudioMethods[] = {
    kPlayMusic,  kResumeMusic,   kPauseMusic, kStopMusic,       kPlaySound,
    kStopPlayer, kLoadPoolSound, kPlayPool,   kHasMicrophone,   kRecord,
    kStopRecord, kDurationForFile, kStopAllSounds};
}  // namespace

void registerAudioMethods(HostRegistry& registry, DesktopAudio& audio) {
  // The lambdas outlive this call, so they copy this pointer and not a reference to anything on
  // the stack.
  DesktopAudio* a = &audio;
  // Argument 0 is the activity for every method here.
  registry.registerMethod(kPlayMusic, [a](const HostArgs& args) {
    return HostValue(a->playMusic(text(args, 1), real(args, 2)));
  });
  registry.registerMethod(kResumeMusic, [a](const HostArgs&) { return HostValue(a->resumeMusic()); });
  registry.registerMethod(kPauseMusic, [a](const HostArgs&) { return HostValue(a->pauseMusic()); });
  registry.registerMethod(kStopMusic, [a](const HostArgs&) { return HostValue(a->stopMusic()); });
  registry.registerMethod(kPlaySound, [a](const HostArgs& args) {
    return HostValue(a->playSound(text(args, 1), real(args, 2), flag(args, 3), flag(args, 4)));
  });
  registry.registerMethod(kStopPlayer, [a](const HostArgs&) { return HostValue(a->stopPlayer()); });
  registry.registerMethod(kLoadPoolSound, [a](const HostArgs& args) {
    return HostValue(a->loadPoolSound(text(args, 1), text(args, 2)));
  });
  registry.registerMethod(kPlayPool, [a](const HostArgs& args) {
    return HostValue(a->playPool(text(args, 1), text(args, 2), real(args, 3), real(args, 4)));
  });
  registry.registerMethod(kHasMicrophone, [a](const HostArgs&) { return HostValue(a->hasMicrophone()); });
  registry.registerMethod(kRecord, [a](const HostArgs&) { return HostValue(a->record()); });
  registry.registerMethod(kStopRecord, [a](const HostArgs&) { return HostValue(a->stopRecord()); });
  registry.registerMethod(kDurationForFile, [a](const HostArgs& args) {
    // The player answers a plain int, widened here so that the HostValue holds a 64-bit integer.
    return HostValue(static_cast<int64_t>(a->durationForFile(text(args, 1), flag(args, 2))));
  });
  registry.registerMethod(kStopAllSounds, [a](const HostArgs&) { return HostValue(a->stopAllSounds()); });
}

void unregisterMethods(HostRegistry& registry, std::span<const HostMethodId> ids) {
  for (const HostMethodId& id : ids) {
    // Class name, method name and signature together identify a method, so all three must match
    // what was registered.
    registry.unregisterMethod(std::string(id.className), std::string(id.methodName),
                              std::string(id.signature));
  }
}

void unregisterAudioMethods(HostRegistry& registry) { unregisterMethods(registry, kAudioMethods); }

}  // namespace host
