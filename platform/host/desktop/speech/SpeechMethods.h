// Registers the host speech methods (class VQTTSHelper) answered by a
// DesktopSpeech, which must outlive the registration.
#pragma once

#include "platform/host/desktop/speech/DesktopSpeech.h"
#include "platform/host/registry/HostRegistry.h"

namespace host {

void registerSpeechMethods(HostRegistry& registry, DesktopSpeech& speech);
void unregisterSpeechMethods(HostRegistry& registry);

}  // namespace host
