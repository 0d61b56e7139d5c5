// The forwarders of AppMapper that need no model: identity, pages,
// pictures, audio naming and the rate-button delay.
#include "App/AppMapper.h"

#include "App/FirstUseTime.h"
#include "App/LocaleHelper.h"

namespace {
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysBeforeRating = 20.0;
}  // namespace

bool AppMapper::hasRateButton() {
  // FirstUseTime::get stamps the file when it holds no time, so a first call here gives about zero
  // days. A clock set back before the stamp gives a negative span, which counts as too early.
  const int64_t elapsed = FirstUseTime::now() - FirstUseTime::get();
  // Dividing as double keeps part days: 1,727,999 seconds is just under 20 days and gives false,
  // 1,728,000 gives true.
  return static_cast<double>(elapsed) / kSecondsPerDay >= kDaysBeforeRating;
}

// ---- Pictures and pages ----

std::string AppMapper::getBackgroundBase() { return "ui/mainMenuBackground.png"; }
std::string AppMapper::getMarketingBackground() { return "ui/marketing-bg.png"; }
std::string AppMapper::getMarketingShortPic() { return "dotline"; }
std::string AppMapper::getSplashBase() { return "ui/corvani-splashscreen.png"; }

std::string AppMapper::localForParentUrl() {
  // The name must end in en.html, since that is the text localizeHTML swaps for another language;
  // for "en" the path comes back as html/popup-help-en.html.
  return LocaleHelper::localizeHTML(std::string("html/popup-help") + "-en.html");
}

std::string AppMapper::getSampleHtml() { return localForParentUrl(); }

std::string AppMapper::localPolicyUrl() {
  return LocaleHelper::localizeHTML(std::string("html/policy") + "-en.html");
}

std::string AppMapper::localizeHTML(const std::string& path) {
  return LocaleHelper::localizeHTML(path);
}

// The key comes back as it is, with no folder or extension added.
std::string AppMapper::pngFileForSettingKey(const std::string& key) { return key; }

// ---- Audio naming ----

bool AppMapper::preserveCaseForAudio() { return false; }
std::string AppMapper::getLangSuffixForAudio() { return ""; }
std::string AppMapper::getDescriptionSuffixForAudio() { return ".user"; }

// ---- Identity ----

std::string AppMapper::bundleAppId() { return "com.kestrova.talkboard"; }
std::string AppMapper::appTitle() { return LocaleHelper::getAppTitle(); }
std::string AppMapper::appMimetype() { return LocaleHelper::getUserQuizFileMimeType(); }
std::string AppMapper::appExtension() { return LocaleHelper::getUserQuizFileExtension(); }
// Both this and getAppIsoLanguage give the language code, "en", not a file type.
std::string AppMapper::appShortType() { return LocaleHelper::getLocaleForVersion(); }
std::string AppMapper::getAppIsoLanguage() { return LocaleHelper::getLocaleForVersion(); }
