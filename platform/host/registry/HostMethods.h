// HostMethods names every static host method the core calls: its host class,
// method name and signature in the host's own notation. The core's wrappers
// and every host (the recording test host, the desktop host) use these
// constants, so a call and its answer always meet under the same key.
//
// Activity-bound methods take the host activity first (an Activity value);
// the rest take only their own arguments. Host booleans travel as bool, host
// ints as int64_t, host floats as double, host strings as std::string.
//
//   auto answer = HostRegistry::get().call(methods::kIsOnline, {activity});
//   bool online = answer ? asBoolean(*answer) : false;
#pragma once

#include <string_view>

namespace host {

// The three parts together form the registry key, so two ids may share a class and signature and
// differ in name alone. The views own no characters: the constants below point at string literals,
// which live for the whole program, while an id built from temporary strings would dangle.
// HostRegistry copies the parts into std::string when it registers or looks up.
struct HostMethodId {
  std::string_view className;
  std::string_view methodName;
  std::string_view signature;
};

namespace methods {

// Host class names (the bare class name; the package is the host's business).
inline constexpr std::string_view kAppActivityClass = "VQAppActivity";
// Ids refer to these constants rather than repeat the literal, so a misspelt constant stops the
// build instead of producing a key that no host registered.
inline constexpr std::string_view kSystemHelpClass = "VQSystemHelp";
inline constexpr std::string_view kPermHelpClass = "VQPermHelp";
inline constexpr std::string_view kAudioClass = "VQAudio";
inline constexpr std::string_view kSpellCheckerClass = "VQSpellChecker";
// The class does not tell what a method takes: this one has methods that take the context, such as
// kPackageName, and others that take nothing, such as kExternalPath.
inline constexpr std::string_view kPathHelpClass = "VQPathHelp";
inline constexpr std::string_view kServicesClass = "VQServices";
inline constexpr std::string_view kFileHelperClass = "VQFileHelper";
inline constexpr std::string_view kHelpClass = "VQHelp";
inline constexpr std::string_view kStringHelpClass = "VQStringHelp";
inline constexpr std::string_view kTTSHelperClass = "VQTTSHelper";

// The two types a first parameter can have: the activity class itself, or
// the platform's context class it derives from.
#define TB_HOST_ACTIVITY "Lcom/kestrova/talkboard/cpp/VQAppActivity;"
// Both first-parameter types travel as the same Activity value, so the difference exists in the
// signature text alone. Swapping the two macros still compiles and passes the same arguments, but
// it changes the key, so a method registered under the old text is no longer found.
#define TB_HOST_CONTEXT "Landroid/content/Context;"
#define TB_HOST_STRING "Ljava/lang/String;"

// --- System services (activity first, isOnline takes the context) ---
inline constexpr HostMethodId kSpellCheck{kSystemHelpClass, "spellCheck",
                                          "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kResumeSystem{kSystemHelpClass, "resumeSystem",
                                            "(" TB_HOST_ACTIVITY "I)Z"};
inline constexpr HostMethodId kIsOnline{kSystemHelpClass, "isOnline", "(" TB_HOST_CONTEXT ")Z"};
// Two texts follow the activity, and neither the signature nor HostValue can catch them being
// passed in the wrong order.
inline constexpr HostMethodId kExportFile{
    kSystemHelpClass, "exportFile", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kImportFile{kSystemHelpClass, "importFile",
                                          "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kZipFilePaths{
    kSystemHelpClass, "zipFilePaths", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kUnzipFilePaths{
    kSystemHelpClass, "unzipFilePaths", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kGoToAppSettings{kSystemHelpClass, "goToAppSettings",
                                               "(" TB_HOST_ACTIVITY ")Z"};
// The integer comes last, at index 3, after the activity and two texts; kClearDirectory has one
// text, so its integer is at index 2.
inline constexpr HostMethodId kCreateSubFolders{
    kSystemHelpClass, "createSubFolders", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING "I)Z"};
inline constexpr HostMethodId kClearDirectory{kSystemHelpClass, "clearDirectory",
                                              "(" TB_HOST_ACTIVITY TB_HOST_STRING "I)Z"};
inline constexpr HostMethodId kDeleteFile{kSystemHelpClass, "deleteFile",
                                          "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};

// --- Permissions (activity first) ---
inline constexpr HostMethodId kRequestPermission{kPermHelpClass, "requestPermission",
                                                 "(" TB_HOST_ACTIVITY "I)I"};
// Answers a boolean, while kRequestPermission answers an integer for the same argument types, so
// the two call for callBoolean and callInteger respectively.
inline constexpr HostMethodId kIsPermissionByInt{kPermHelpClass, "isPermissionByInt",
                                                 "(" TB_HOST_ACTIVITY "I)Z"};

// --- Audio (activity first, tmpSoundPath takes the context) ---
inline constexpr HostMethodId kPlayMusic{kAudioClass, "playMusic",
                                         "(" TB_HOST_ACTIVITY TB_HOST_STRING "F)Z"};
inline constexpr HostMethodId kResumeMusic{kAudioClass, "resumeMusic", "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kPauseMusic{kAudioClass, "pauseMusic", "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kStopMusic{kAudioClass, "stopMusic", "(" TB_HOST_ACTIVITY ")Z"};
// The letters FZZ put a real at index 2 and booleans at 3 and 4. asReal also takes an int64_t, so
// a whole-number 1 is read as 1.0, but asBoolean gives its fallback for a double.
inline constexpr HostMethodId kPlaySound{kAudioClass, "playSound",
                                         "(" TB_HOST_ACTIVITY TB_HOST_STRING "FZZ)Z"};
inline constexpr HostMethodId kStopPlayer{kAudioClass, "stopPlayer", "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kLoadPoolSound{
    kAudioClass, "loadPoolSound", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kPlayPool{
    kAudioClass, "playPool", "(" TB_HOST_ACTIVITY TB_HOST_STRING TB_HOST_STRING "FF)Z"};
// The only method of the audio class listed in kServiceMethods, so it belongs with the desktop
// host's services and not with the audio installer.
inline constexpr HostMethodId kTmpSoundPath{kAudioClass, "tmpSoundPath",
                                            "(" TB_HOST_CONTEXT ")" TB_HOST_STRING};
inline constexpr HostMethodId kHasMicrophone{kAudioClass, "hasMicrophone",
                                             "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kRecord{kAudioClass, "record", "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kStopRecord{kAudioClass, "stopRecord", "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kDurationForFile{kAudioClass, "durationForFile",
                                               "(" TB_HOST_ACTIVITY TB_HOST_STRING "Z)I"};
inline constexpr HostMethodId kStopAllSounds{kAudioClass, "stopAllSounds",
                                             "(" TB_HOST_ACTIVITY ")Z"};

// --- Paths bound to the context ---
inline constexpr HostMethodId kPackageName{kPathHelpClass, "packageName",
                                           "(" TB_HOST_CONTEXT ")" TB_HOST_STRING};
inline constexpr HostMethodId kAppBundleDirectory{kPathHelpClass, "appBundleDirectory",
                                                  "(" TB_HOST_CONTEXT ")" TB_HOST_STRING};
inline constexpr HostMethodId kUserDirectory{kPathHelpClass, "userDirectory",
                                             "(" TB_HOST_CONTEXT ")" TB_HOST_STRING};
inline constexpr HostMethodId kGetSharablePath{kPathHelpClass, "getSharablePath",
                                               "(" TB_HOST_CONTEXT ")" TB_HOST_STRING};

// --- E-mail and links (context first) ---
inline constexpr HostMethodId kSendAndroidEmail{
    kServicesClass, "sendAndroidEmail",
    "(" TB_HOST_CONTEXT TB_HOST_STRING TB_HOST_STRING TB_HOST_STRING ")Z"};
// Same class and signature as kSendAndroidEmail; only the method name keeps the two keys apart, so
// an answer registered for one never serves the other.
inline constexpr HostMethodId kSendReports{
    kServicesClass, "sendReports",
    "(" TB_HOST_CONTEXT TB_HOST_STRING TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kOpenIntentUrl{kServicesClass, "openIntentUrl",
                                             "(" TB_HOST_CONTEXT TB_HOST_STRING ")Z"};
// Four texts after the context make five arguments, one more than kSendReports. A call that passes
// just four still reaches the method, since the registry does not compare arguments with the
// signature; argumentAt then yields an empty value for index 4.
inline constexpr HostMethodId kSendEmailFile{
    kServicesClass, "sendEmailFile",
    "(" TB_HOST_CONTEXT TB_HOST_STRING TB_HOST_STRING TB_HOST_STRING TB_HOST_STRING ")Z"};

// --- Static getters: no activity ---
inline constexpr HostMethodId kJavaCommunicationTest{kPathHelpClass, "javaCommunicationTest",
                                                     "()" TB_HOST_STRING};
inline constexpr HostMethodId kExternalPath{kPathHelpClass, "externalPath", "()" TB_HOST_STRING};
// The answer is text, not an integer: callInteger would give its fallback even for a text of
// digits, because asInteger does not parse strings. Read it with callText and convert.
inline constexpr HostMethodId kBuildVersionSdk{kPathHelpClass, "buildVersionSdk",
                                               "()" TB_HOST_STRING};
inline constexpr HostMethodId kDeviceInfos{kPathHelpClass, "deviceInfos", "()" TB_HOST_STRING};
inline constexpr HostMethodId kMegaFreeOnStorage{kPathHelpClass, "megaFreeOnStorage",
                                                 "(" TB_HOST_STRING ")I"};
inline constexpr HostMethodId kForceDeleteFullDirectory{kPathHelpClass, "forceDeleteFullDirectory",
                                                        "(" TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kDeviceIsoLanguage{kPathHelpClass, "deviceIsoLanguage",
                                                 "()" TB_HOST_STRING};
inline constexpr HostMethodId kFileSep{kHelpClass, "fileSep", "()" TB_HOST_STRING};
inline constexpr HostMethodId kIsExternalStorageReadable{kFileHelperClass,
                                                         "isExternalStorageReadable", "()Z"};
// With "()" the argument list is empty: callBoolean still needs an explicit {} before the
// fallback, while call defaults it.
inline constexpr HostMethodId kIsExternalStorageWritable{kFileHelperClass,
                                                         "isExternalStorageWritable", "()Z"};
inline constexpr HostMethodId kFileExists{kFileHelperClass, "fileExists", "(" TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kListDirectory{kFileHelperClass, "listDirectory",
                                             "(" TB_HOST_STRING ")" TB_HOST_STRING};
// kListDirectory, kListFiles and kListFileAndDirectory share class and signature and are told
// apart by name. The result is a single text, as HostValue has no list kind.
inline constexpr HostMethodId kListFiles{kFileHelperClass, "listFiles",
                                         "(" TB_HOST_STRING ")" TB_HOST_STRING};
inline constexpr HostMethodId kListFileAndDirectory{kFileHelperClass, "listFileAndDirectory",
                                                    "(" TB_HOST_STRING ")" TB_HOST_STRING};
inline constexpr HostMethodId kToUpper{kStringHelpClass, "toUpper",
                                       "(" TB_HOST_STRING ")" TB_HOST_STRING};

// --- Speech engine ---
inline constexpr HostMethodId kStartVoiceCopy{kTTSHelperClass, "startVoiceCopy",
                                              "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kCreateTTSPlayer{kTTSHelperClass, "createTTSPlayer",
                                               "(" TB_HOST_ACTIVITY ")Z"};
inline constexpr HostMethodId kReloadVoices{kTTSHelperClass, "reloadVoices",
                                            "(" TB_HOST_ACTIVITY ")Z"};
// The one method of the speech class that takes no activity, so its two texts are arguments 0 and
// 1.
inline constexpr HostMethodId kUpdateAndroidExceptionsFiles{
    kTTSHelperClass, "updateAndroidExceptionsFiles", "(" TB_HOST_STRING TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kSetVoiceRate{kTTSHelperClass, "setVoiceRate",
                                            "(" TB_HOST_ACTIVITY "F)Z"};
inline constexpr HostMethodId kSetSpeakerName{kTTSHelperClass, "setSpeakerName",
                                              "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};
// Answers text, where the other methods of this class answer a boolean; callBoolean would turn a
// text answer into its fallback.
inline constexpr HostMethodId kGetState{kTTSHelperClass, "getState",
                                        "(" TB_HOST_ACTIVITY ")" TB_HOST_STRING};
inline constexpr HostMethodId kSpeak{kTTSHelperClass, "speak",
                                     "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kStartSpeakingText{kTTSHelperClass, "startSpeakingText",
                                                 "(" TB_HOST_ACTIVITY TB_HOST_STRING ")Z"};
inline constexpr HostMethodId kStopSpeaking{kTTSHelperClass, "stopSpeaking",
                                            "(" TB_HOST_ACTIVITY ")Z"};

#undef TB_HOST_ACTIVITY
#undef TB_HOST_CONTEXT
#undef TB_HOST_STRING

// The methods the desktop host's own services answer (everything but audio
// and speech, which their own installers register).
inline constexpr HostMethodId kServiceMethods[] = {
    kSpellCheck, kResumeSystem, kIsOnline, kExportFile, kImportFile, kZipFilePaths,
    kUnzipFilePaths, kGoToAppSettings, kCreateSubFolders, kClearDirectory, kDeleteFile,
    kRequestPermission, kIsPermissionByInt, kTmpSoundPath, kPackageName, kAppBundleDirectory,
    kUserDirectory, kGetSharablePath, kSendAndroidEmail, kSendReports, kOpenIntentUrl,
    kSendEmailFile, kJavaCommunicationTest, kExternalPath, kBuildVersionSdk, kDeviceInfos,
    kMegaFreeOnStorage, kForceDeleteFullDirectory, kDeviceIsoLanguage, kFileSep,
    kIsExternalStorageReadable, kIsExternalStorageWritable, kFileExists, kListDirectory,
    kListFiles, kListFileAndDirectory, kToUpper};

}  // namespace methods
}  // namespace host
