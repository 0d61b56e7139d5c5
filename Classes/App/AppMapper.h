// AppMapper is the one door through which the in-house library (Kestrova)
// reaches the application: users, settings, permission state, pictures,
// pages, audio naming and the app's identity. It has static operations only
// and keeps no state; each forwards to the model, its users store or the
// edition facts of LocaleHelper, creating the singleton it uses on first use.
#pragma once

#include <string>
#include <vector>

class AppMapper {
 public:
  AppMapper() = delete;

  // Life cycle.
  static void appPause();
  // `first` is true once, when the loading screen opens the home screen.
  static void appResume(bool first);

  // Users, through the model's users store.
  static std::vector<std::string> getUsers();
  static void loadUser(int index);
  static bool isRootUser(const std::string& name);
  static void deleteReports(const std::string& name);
  static void deleteUser(const std::string& name);
  static void addUserAndIsCurrentUser(const std::string& name, bool makeCurrent);
  static void updateUserName(const std::string& oldName, const std::string& newName);

  // Model questions and host answers.
  static bool isHardParentCheck();
  static bool isBackgroundMusic();
  static void onVQSettingsChange();
  static bool isOkToRecord();
  static void setOkToRecord(int value);
  static void updateLoadingIndicator(const std::string& text);
  static void spellCheckerDid(const std::string& word, bool correct);
  static void appDidImport(const std::string& path, const std::string& hint);
  // The model's alert (title, message, "Ok") over the screen in front.
  static void showAlert(const std::string& title, const std::string& message);
  static bool hasRateButton();

  // Pictures and pages.
  static std::string getBackgroundBase();
  static std::string getMarketingBackground();
  static std::string getMarketingShortPic();
  static std::string getSplashBase();
  static std::string localForParentUrl();
  static std::string getSampleHtml();
  static std::string localPolicyUrl();
  static std::string localizeHTML(const std::string& path);
  static std::string pngFileForSettingKey(const std::string& key);

  // Audio naming.
  static bool preserveCaseForAudio();
  static std::string getLangSuffixForAudio();
  static std::string getDescriptionSuffixForAudio();

  // Identity.
  static std::string bundleAppId();
  static std::string appTitle();
  static std::string appMimetype();
  static std::string appExtension();
  static std::string appShortType();
  static std::string getAppIsoLanguage();
};
