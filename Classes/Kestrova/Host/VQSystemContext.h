// VQSystemContext: the host-context singleton. It keeps the host activity
// that last announced itself (start or resume native) and wraps every host
// method that takes the activity, or its context, as first argument.
//
//   VQSystemContext* context = VQSingleton<VQSystemContext>::getInstance();
//   if (context->isOnline()) ...
//
// Every wrapper has one shape: while no activity is held it gives its
// default at once (false, 0, empty text, nothing sent; hasMicrophone gives
// true); when the host lacks the method it gives the same default; otherwise
// it calls the host with the activity first and converts the answer. The
// activity reference alone guards the calls: after the stop native the flag
// is false but calls still reach the host with the last activity.
//
// Fire-and-forget wrappers (returning void) drop the host's answer; their
// outcome comes back, where it matters, through the natives.
#pragma once

#include <optional>
#include <string>

#include "Kestrova/Core/VQSingleton.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostValue.h"

class VQSystemContext : public VQSingleton<VQSystemContext> {
 public:
  VQSystemContext() = default;

  // ---- The held activity ----
  // The activity reference, or nullopt before the host announced one (or
  // after it announced the null activity).
  std::optional<host::Activity> getActivity() const { return activity_; }
  // Replaces the held reference; a null activity is logged and held as none.
  void setActivity(host::Activity activity);
  void setActivityAvailable(bool available) { available_ = available; }
  bool isActivityAvailable() const { return available_; }
  // Verdicts travel through the spell-checker native; this does nothing.
  void spellChecked(const std::string& word, bool correct);

  // ---- System services ----
  void spellCheck(const std::string& word);
  void resumeSystem(bool firstStart);
  bool isOnline();
  void exportFile(const std::string& path, const std::string& mimeType);
  void importFile(const std::string& folder);
  // `paths` are joined by "<||>".
  // True when the host wrote the archive.
  bool zipFilePaths(const std::string& paths, const std::string& zipPath);
  // The host's answer: true when it extracted the archive (false without
  // activity or method).
  bool unzipFilePaths(const std::string& zipPath, const std::string& folder);
  void goToAppSettings();
  bool createSubFolders(const std::string& root, const std::string& name, bool flag);
  void clearDirectory(const std::string& path, bool flag);
  bool deleteFile(const std::string& path);

  // ---- Permissions (VQ_Permission_Type) ----
  // The answer comes back through the permission native with the same type.
  void requestPermission(int type);
  bool isPermission(int type);

  // ---- Audio ----
  bool playMusic(const std::string& path, float volume);
  void resumeMusic();
  void pauseMusic();
  void stopMusic();
  bool playSound(const std::string& path, float volume, bool flag, bool music);
  bool stopPlayer();
  void loadPoolSound(const std::string& path, const std::string& key);
  bool playPool(const std::string& path, const std::string& key, float a, float b);
  std::string tmpSoundPath();
  bool hasMicrophone();
  bool record();
  bool stopRecord();
  // Milliseconds; 0 when unknown.
  int durationForFile(const std::string& path, bool flag);
  bool stopAllSounds();

  // ---- Paths ----
  std::string packageName();
  std::string appBundleDirectory();
  std::string userDirectory();
  std::string getSharablePath();

  // ---- E-mail and links ----
  bool sendEmail(const std::string& to, const std::string& subject, const std::string& body);
  bool sendReports(const std::string& a, const std::string& b, const std::string& c);
  bool openIntentUrl(const std::string& url);
  bool sendEmailFile(const std::string& path, const std::string& mimeType,
                     const std::string& subject, const std::string& body);

 private:
  // The host's answer with the activity put first, or nullopt when no
  // activity is held or the host lacks the method.
  std::optional<host::HostValue> callWithActivity(const host::HostMethodId& id,
                                                  host::HostArgs args);
  bool callBool(const host::HostMethodId& id, host::HostArgs args, bool fallback);
  std::string callText(const host::HostMethodId& id, host::HostArgs args);
  void send(const host::HostMethodId& id, host::HostArgs args);

  bool available_ = false;
  std::optional<host::Activity> activity_;
};
