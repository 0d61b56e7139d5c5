/*
 * Forwards speech requests to the host's methods and turns the answers into plain C++ values.
 * Apart from the dictionary file update, which goes straight to the registry, the calls pass
 * through callWithActivity, which puts the activity in front of their own arguments. No state is
 * kept here, so the activity is asked for again at each call.
 */
#include "Speech/VQTTS.h"

#include <optional>

#include "Kestrova/Host/VQSystemContext.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"

namespace {

using host::HostArgs;
using host::HostRegistry;
using host::HostValue;

// The host's answer to an activity-bound method; nothing without the host
// context's activity or without the method.
std::optional<HostValue> callWithActivity(const host::HostMethodId& id, HostArgs args) {
  const std::optional<host::Activity> activity = VQSystemContext::getInstance()->getActivity();
  if (!activity) return std::nullopt;
  // The activity has to be the first argument; speak("cat") reaches the host as {activity, "cat"}.
  HostArgs withActivity{HostValue(*activity)};
  withActivity.insert(withActivity.end(), args.begin(), args.end());
  return HostRegistry::get().call(id, withActivity);
}

// False covers three cases the caller can't tell apart: no activity, no host method, or a host
// that answered false.
bool answerAsBool(const std::optional<HostValue>& answer) {
  return answer.has_value() && host::asBoolean(*answer);
}

}  // namespace

void VQTTS::startVoiceCopy() { callWithActivity(host::methods::kStartVoiceCopy, {}); }

bool VQTTS::createTTSPlayer() {
  return answerAsBool(callWithActivity(host::methods::kCreateTTSPlayer, {}));
}

bool VQTTS::reloadVoices() {
  return answerAsBool(callWithActivity(host::methods::kReloadVoices, {}));
}

void VQTTS::updateAndroidExceptionsFiles(const std::string& path, const std::string& fileName) {
  HostRegistry::get().call(host::methods::kUpdateAndroidExceptionsFiles,
                           {HostValue(path), HostValue(fileName)});
}

void VQTTS::setVoiceRate(float rate) {
  // The rate travels as a double, and argument types are part of the signature the host method is
  // found by.
  callWithActivity(host::methods::kSetVoiceRate, {HostValue(static_cast<double>(rate))});
}

void VQTTS::setSpeakerName(const std::string& voiceName) {
  callWithActivity(host::methods::kSetSpeakerName, {HostValue(voiceName)});
}

std::string VQTTS::getState() {
  const auto answer = callWithActivity(host::methods::kGetState, {});
  return answer ? host::asText(*answer) : std::string();
}

// Hands back the host's answer, whereas startSpeakingText discards it.
bool VQTTS::speak(const std::string& text) {
  return answerAsBool(callWithActivity(host::methods::kSpeak, {HostValue(text)}));
}

void VQTTS::startSpeakingText(const std::string& text) {
  callWithActivity(host::methods::kStartSpeakingText, {HostValue(text)});
}

void VQTTS::stopSpeaking() { callWithActivity(host::methods::kStopSpeaking, {}); }
