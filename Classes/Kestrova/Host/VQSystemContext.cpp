/*
 * Carries the core's requests to host methods that need an activity. Each wrapper packs its
 * arguments and passes them to callBool, callText or send, or straight to callWithActivity, which
 * puts the held activity first and asks the registry. A missing activity and a missing method both
 * come back as nullopt, which the helpers turn into a default. Hence setActivity() has to run
 * before any wrapper can reach the host.
 */
#include "Kestrova/Host/VQSystemContext.h"

#include <cstdint>

#include "platform/engine/base/Log.h"
#include "platform/host/registry/HostRegistry.h"

namespace m = host::methods;

// The null case has to empty the optional: a stored null reference would still count as held, and
// calls would go out with a null activity as first argument.
void VQSystemContext::setActivity(host::Activity activity) {
  if (activity.isNull()) {
    stage::log("  > setActivity: a is null !");
    activity_.reset();
    return;
  }
  activity_ = activity;
}

void VQSystemContext::spellChecked(const std::string&, bool) {}

// The argument order is the contract with the host: zipFilePaths("a<||>b", "x.zip") arrives as
// activity, "a<||>b", "x.zip". With no activity it returns before the registry is asked, and
// nothing is logged here.
std::optional<host::HostValue> VQSystemContext::callWithActivity(const host::HostMethodId& id,
                                                                 host::HostArgs args) {
  if (!activity_) return std::nullopt;
  host::HostArgs withActivity;
  withActivity.reserve(args.size() + 1);
  withActivity.emplace_back(*activity_);
  for (auto& arg : args) withActivity.push_back(std::move(arg));
  return host::HostRegistry::get().call(id, withActivity);
}

// The fallback serves twice: as the result when no answer came, and as the default handed to
// asBoolean for the answer that did.
bool VQSystemContext::callBool(const host::HostMethodId& id, host::HostArgs args, bool fallback) {
  const auto answer = callWithActivity(id, std::move(args));
  return answer ? host::asBoolean(*answer, fallback) : fallback;
}

std::string VQSystemContext::callText(const host::HostMethodId& id, host::HostArgs args) {
  const auto answer = callWithActivity(id, std::move(args));
  return answer ? host::asText(*answer) : std::string();
}

// Drops nullopt along with the answer, so a caller never learns that a request was not sent.
void VQSystemContext::send(const host::HostMethodId& id, host::HostArgs args) {
  callWithActivity(id, std::move(args));
}

namespace {
// Host booleans declared as int travel as 1 or 0.
host::HostValue flagAsInt(bool flag) { return int64_t{flag ? 1 : 0}; }
// Volumes are floats in the core but travel to the host as doubles.
host::HostValue real(float value) { return static_cast<double>(value); }
}  // namespace

// ---- System services ----

void VQSystemContext::spellCheck(const std::string& word) { send(m::kSpellCheck, {word}); }

void VQSystemContext::resumeSystem(bool firstStart) {
  send(m::kResumeSystem, {flagAsInt(firstStart)});
}

bool VQSystemContext::isOnline() { return callBool(m::kIsOnline, {}, false); }

void VQSystemContext::exportFile(const std::string& path, const std::string& mimeType) {
  send(m::kExportFile, {path, mimeType});
}

void VQSystemContext::importFile(const std::string& folder) { send(m::kImportFile, {folder}); }

bool VQSystemContext::zipFilePaths(const std::string& paths, const std::string& zipPath) {
  return callBool(m::kZipFilePaths, {paths, zipPath}, false);
}

bool VQSystemContext::unzipFilePaths(const std::string& zipPath, const std::string& folder) {
  return callBool(m::kUnzipFilePaths, {zipPath, folder}, false);
}

void VQSystemContext::goToAppSettings() { send(m::kGoToAppSettings, {}); }

// The flag travels as a number: VQZipHelp's false reaches the host as 0 after the activity, the
// root and the folder name.
bool VQSystemContext::createSubFolders(const std::string& root, const std::string& name,
                                       bool flag) {
  return callBool(m::kCreateSubFolders, {root, name, flagAsInt(flag)}, false);
}

void VQSystemContext::clearDirectory(const std::string& path, bool flag) {
  send(m::kClearDirectory, {path, flagAsInt(flag)});
}

bool VQSystemContext::deleteFile(const std::string& path) {
  return callBool(m::kDeleteFile, {path}, false);
}

// ---- Permissions ----

void VQSystemContext::requestPermission(int type) {
  // send() would drop the request silently; this check leaves a trace in the log, since no
  // permission answer will follow.
  if (!activity_) {
    stage::log("requestPermission: activity is null !!!");
    return;
  }
  send(m::kRequestPermission, {int64_t{type}});
}

// False also covers "no activity yet", so asked too early it does not mean the user refused.
bool VQSystemContext::isPermission(int type) {
  return callBool(m::kIsPermissionByInt, {int64_t{type}}, false);
}

// ---- Audio ----

bool VQSystemContext::playMusic(const std::string& path, float volume) {
  return callBool(m::kPlayMusic, {path, real(volume)}, false);
}

void VQSystemContext::resumeMusic() { send(m::kResumeMusic, {}); }
void VQSystemContext::pauseMusic() { send(m::kPauseMusic, {}); }
void VQSystemContext::stopMusic() { send(m::kStopMusic, {}); }

// Here both flags travel as real booleans, unlike those of createSubFolders and clearDirectory,
// which go as 1 or 0. The form has to follow what each host method takes.
bool VQSystemContext::playSound(const std::string& path, float volume, bool flag, bool music) {
  return callBool(m::kPlaySound, {path, real(volume), flag, music}, false);
}

bool VQSystemContext::stopPlayer() { return callBool(m::kStopPlayer, {}, false); }

// Whether the load worked is not reported here; playPool, which takes the same path and key, does
// return an answer.
void VQSystemContext::loadPoolSound(const std::string& path, const std::string& key) {
  send(m::kLoadPoolSound, {path, key});
}

bool VQSystemContext::playPool(const std::string& path, const std::string& key, float a,
                               float b) {
  return callBool(m::kPlayPool, {path, key, real(a), real(b)}, false);
}

std::string VQSystemContext::tmpSoundPath() { return callText(m::kTmpSoundPath, {}); }

// The one wrapper whose fallback is true, so a false can only stem from the host's own answer.
bool VQSystemContext::hasMicrophone() { return callBool(m::kHasMicrophone, {}, true); }

bool VQSystemContext::record() { return callBool(m::kRecord, {}, false); }

bool VQSystemContext::stopRecord() { return callBool(m::kStopRecord, {}, false); }

// Calls callWithActivity directly because neither helper yields a number; the host's integer is
// narrowed to int.
int VQSystemContext::durationForFile(const std::string& path, bool flag) {
  const auto answer = callWithActivity(m::kDurationForFile, {path, flag});
  return answer ? static_cast<int>(host::asInteger(*answer, 0)) : 0;
}

bool VQSystemContext::stopAllSounds() { return callBool(m::kStopAllSounds, {}, false); }

// ---- Paths ----

std::string VQSystemContext::packageName() { return callText(m::kPackageName, {}); }
std::string VQSystemContext::appBundleDirectory() { return callText(m::kAppBundleDirectory, {}); }
std::string VQSystemContext::userDirectory() { return callText(m::kUserDirectory, {}); }
std::string VQSystemContext::getSharablePath() { return callText(m::kGetSharablePath, {}); }

// ---- E-mail and links ----

bool VQSystemContext::sendEmail(const std::string& to, const std::string& subject,
                                const std::string& body) {
  return callBool(m::kSendAndroidEmail, {to, subject, body}, false);
}

bool VQSystemContext::sendReports(const std::string& a, const std::string& b,
                                  const std::string& c) {
  return callBool(m::kSendReports, {a, b, c}, false);
}

bool VQSystemContext::openIntentUrl(const std::string& url) {
  return callBool(m::kOpenIntentUrl, {url}, false);
}

bool VQSystemContext::sendEmailFile(const std::string& path, const std::string& mimeType,
                                    const std::string& subject, const std::string& body) {
  return callBool(m::kSendEmailFile, {path, mimeType, subject, body}, false);
}
