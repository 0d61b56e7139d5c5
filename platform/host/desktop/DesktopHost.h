// The desktop host: real answers, from desktop libraries and programs, to
// the host methods the core calls (HostMethods.h), and the activity natives
// called in the order a phone calls them.
//
//   auto config = host::DesktopHostConfig::fromEnvironment();
//   config.extensions.push_back(registerSpeechMethods);   // speech and audio
//   config.extensions.push_back(registerAudioMethods);    // answer for themselves
//   host::installDesktopHost(config);
//   host::announceActivityStart();     // before the app's launch
//   ... frames ...
//   host::announceActivityStop();      // window hidden
//   host::announceActivityResume();    // and shown again
//
// Answers that a phone gives later (spell-check verdicts, permission answers,
// imports) reach the core through the natives table (Natives.h) at the start
// of a later frame. A spell-check request for a word whose answer is still
// on its way is not checked twice, but every request gets its own answer.
#pragma once

#include "platform/host/desktop/DesktopHostConfig.h"
#include "platform/host/registry/HostRegistry.h"

namespace host {

// Registers every service method (methods::kServiceMethods), then runs the
// configuration's extensions. Methods registered before are replaced.
void installDesktopHost(const DesktopHostConfig& config,
                        HostRegistry& registry = HostRegistry::get());

// The desktop's one activity, as the host announces it to the core.
inline constexpr Activity kDesktopActivity{1};
void announceActivityStart(HostRegistry& registry = HostRegistry::get());
void announceActivityResume(HostRegistry& registry = HostRegistry::get());
void announceActivityStop();

}  // namespace host
