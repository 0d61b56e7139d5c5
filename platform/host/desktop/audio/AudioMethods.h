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

// The argument at `index`, or nothing when the caller passed fewer.
const HostValue& hostArgument(const HostArgs& args, size_t index);
std::string hostText(const HostArgs& args, size_t index);
// Takes each of the methods out of the registry.
void unregisterMethods(HostRegistry& registry, std::span<const HostMethodId> ids);

}  // namespace host
