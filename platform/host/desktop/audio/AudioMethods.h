// Registers the host audio methods (class VQAudio: music, sounds, the sound
// pool, durations and recording) answered by a DesktopAudio, which must
// outlive the registration. tmpSoundPath belongs to the host's services.
#pragma once

#include <span>

#include "platform/host/desktop/audio/DesktopAudio.h"
#include "platform/host/registry/HostRegistry.h"

namespace host {

void registerAudioMethods(HostRegistry& registry, DesktopAudio& audio);
void unregisterAudioMethods(HostRegistry& registry);

// Takes each of the methods out of the registry.
void unregisterMethods(HostRegistry& registry, std::span<const HostMethodId> ids);

}  // namespace host
