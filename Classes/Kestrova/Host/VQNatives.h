// The core's native entry points: the calls the host makes into the core.
// Each turns into a call on the core's singletons and, for events, a
// notification posted through VQNotification (names in AppConstants).
//
// installVQNatives() puts them into the host's natives table (Natives.h).
// It runs when the program loads (the host may announce its activity before
// the app's init); calling it again, as tests do, is harmless.
// Natives run on the engine's thread: the host layer queues calls made
// from its other threads.
#pragma once

#include <string>

#include "platform/host/registry/HostValue.h"

namespace vqnatives {

// ---- Questions the host asks ----
std::string cppApplicationId();
std::string cppCommunicationTest();
std::string cppGetUserRoot();
std::string cppAppIsoLanguageForSpellCheckin();

// ---- System events ----
// 1 posts "ASSET_COPY_DONE_OK", any other value "ASSET_COPY_DONE_KO".
void cppAssetsCopyDone(int ok);
void cppOrientationChanged(int orientation);
void cppUpdateLoadingIndicator(const std::string& text);
void cppFrameSizeChanged(int width, int height);
void cppForceRedraw();
void cppDidImport(const std::string& path, const std::string& name);

// ---- Activity ----
void cppAndroidActivityStart(host::Activity activity);
void cppAndroidActivityResume(host::Activity activity);
void cppAndroidActivityStop();

// ---- Answers ----
// type: a VQ_Permission_Type; granted 1 means granted.
void cppPermissionResult(int type, int granted);
void cppDidStopRecord();
// ok 1 means the word is spelt correctly.
void cppSpellCheckerResult(const std::string& word, int ok);

}  // namespace vqnatives

// Sets the natives above in host::natives(), leaving the other members
// (the speech engine's) as they are.
void installVQNatives();
