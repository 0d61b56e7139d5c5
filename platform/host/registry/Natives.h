// Natives is the table of the core's native entry points, the calls a host
// makes into the core. The core fills it once at start (installNatives), so
// the host library never links against the core; a host reaches the core
// only through natives().
//
// Members are named after the native entry points; an unset member means the
// core did not install that native, and callNative() then does nothing.
// Natives run on the engine's thread: a host answering from another thread,
// or answering "later", hands the call to postNative() (or postToEngine()),
// which delivers it at the start of the next frame.
//
//   host::Natives table;
//   table.cppSpellCheckerResult = [](const std::string& w, int ok) { ... };
//   host::installNatives(std::move(table));
//   ...
//   host::postNative(&host::Natives::cppSpellCheckerResult, word, 1);
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/host/registry/HostRegistry.h"
#include "platform/host/registry/HostValue.h"

namespace host {

struct Natives {
  // Activity and window.
  std::function<void(Activity)> cppAndroidActivityStart;  // the activity that started
  std::function<void(Activity)> cppAndroidActivityResume;
  std::function<void()> cppAndroidActivityStop;
  std::function<void(int width, int height)> cppFrameSizeChanged;
  std::function<void()> cppForceRedraw;
  std::function<void(int orientation)> cppOrientationChanged;

  // Questions the host asks the core.
  std::function<std::string()> cppApplicationId;
  std::function<std::string()> cppCommunicationTest;
  std::function<std::string()> cppGetUserRoot;
  std::function<std::string()> cppAppIsoLanguageForSpellCheckin;

  // Answers and events of the host's services.
  std::function<void(int ok)> cppAssetsCopyDone;
  std::function<void(const std::string& text)> cppUpdateLoadingIndicator;
  std::function<void(const std::string& path, const std::string& name)> cppDidImport;
  std::function<void(int type, int granted)> cppPermissionResult;
  std::function<void()> cppDidStopRecord;
  std::function<void(const std::string& word, int ok)> cppSpellCheckerResult;

  // Speech engine.
  std::function<std::string()> cppTTSExternalVoiceSuffix;
  std::function<std::string()> cppTTSExternalVoiceVersion;
  std::function<void(int ok)> cppDidFinishSpeaking;
  std::function<void(int location)> cppWillSpeakAtLocation;
};

// The installed table (empty members until the core installs it). Install and
// read it on the engine's thread.
Natives& natives();
void installNatives(Natives table);

// Calls a native of the installed table now, when it is set; gives the
// result type's default otherwise.
template <typename Fn, typename... Args>
auto callNative(std::function<Fn> Natives::*member, Args&&... args) {
  const auto& native = natives().*member;
  using Result = typename std::function<Fn>::result_type;
  if (!native) return Result();
  return native(std::forward<Args>(args)...);
}

// The host's activity started (or, with resumed, came back): the registry
// holds it, then the start (or resume) native announces it to the core.
void announceActivity(HostRegistry& registry, Activity activity, bool resumed);

// Queues a native for the start of the next frame; the table is read when
// the call is delivered, so arguments are copied now. Safe from any thread.
template <typename Fn, typename... Args>
void postNative(std::function<Fn> Natives::*member, Args... args) {
  postToEngine([member, args...]() { callNative(member, args...); });
}

}  // namespace host
