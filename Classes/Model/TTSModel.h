// TTSModel: the application model, one per process (VQSingleton<TTSModel>).
//
// It holds what the screens share: the users store, the current user's inner
// user data and a cache of the settings in force, the letters list, the two
// word-list trees, the profanity lists and the pronunciation exceptions. It
// keeps one listener, the screen in front, to which it sends its change
// events (AppConstants::TTSNOTIF_*) when that node is a ModelListener, and
// over which it shows its alerts.
//
//   TTSModel* model = VQSingleton<TTSModel>::getInstance();
//   if (!model->getInitAllDone()) model->initAll();
//   model->addModelListener(view);   // the screen in front
//
// Everything runs on the engine's thread; the model takes no lock.
//
// Settings: the twenty cached settings change only at a refresh (start, user
// switch, a change made in the settings screen) and through the cached-only
// setters, which write nothing. The per-call readers read the settings file
// in force at every call. The inner user data ("userData-en-<id>.plist") is
// written whole at every change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Board/LetterType.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Users/VQProfilesReportsDelegate.h"
#include "Reports/ProfilesReports.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/base/Value.h"

class QuizList;
class QuizWordList;
class UserException;

class TTSModel : public VQSingleton<TTSModel>, public VQProfilesReportsDelegate {
 public:
  TTSModel();
  ~TTSModel() override;
  TTSModel(const TTSModel&) = delete;
  TTSModel& operator=(const TTSModel&) = delete;

  // ---- State read and written directly by the screens ----
  // Microphone permission: -1 not yet told, 1 allowed, anything else refused.
  int okToRecord = -1;
  // The word-list selector last showed the user's lists.
  bool showsUserLists = false;
  // Help and introduction not shown yet on the board / in the quiz.
  bool firstBoardDisplay = true;
  bool firstQuizDisplay = true;
  // -1 not probed, 0 probing or failed, 1 the host spell checker works.
  int spellCheckerWorks = -1;
  // The home music resumes when the app comes back.
  bool resumeHomeMusic = false;

  // ---- Start-up and users ----
  // Loads users, the current user's reports, user data and settings, the
  // letters list, the language tables, the word lists, the profanity lists
  // and the exceptions, in that order. Always true.
  bool initAll();
  bool getInitAllDone() const { return initAllDone_; }
  // The store of users and reports (a ProfilesReports); null before initAll.
  ProfilesReports* getProfiles() const;
  QuizList* getBuiltInQuiz() const { return builtInQuiz_; }
  QuizList* getUserQuiz() const { return userQuiz_; }
  std::vector<std::string> getLetterDict() const { return letterDict_; }
  std::string getCurrentIsoLanguage() const;

  // Users store delegate: another user became current / a user was added
  // (previousId is the user current before, or -1 when no switch follows).
  void userSelectedAndUserID(const std::string& name, int id) override;
  void newUserCreated(const std::string& name, int newId, int previousId) override;

  // ---- Listener and events ----
  // Makes the node the one listener (retained; the earlier one released).
  // Each call to the listener holds it, so a listener that registers another
  // node while it answers lives to the end of its call.
  void addModelListener(stage::Node* node);
  stage::Node* getFirstListener() const;
  // Sends the event to the listener when it is a ModelListener.
  void notifyEvent(const std::string& name);
  // The host spell checker's answer: to the board view, or the loading
  // screen's probe; dropped for any other listener.
  void spellCheckerDid(const std::string& word, bool correct);

  // ---- Alerts ----
  // An alert with the localized "Ok" over the listener; nothing without one.
  void showAlertDialogInModel(const std::string& title, const std::string& message);
  // After a resume: draws again the alert the listener still shows (its
  // child tagged kAlertTag); an alert the user closed is not drawn again.
  void resumeListener();

  // ---- Loading indicator and sessions ----
  void updateLoadingIndicator(const std::string& text) { loadingIndicator_ = text; }
  std::string getLoadingIndicator() const { return loadingIndicator_; }
  // Counts one session in the user data (only when "sessionNumber" is there).
  void incrementSessionNumber();
  // The home screen's rate star: not refused, five sessions, and the app
  // facade allows it.
  bool shouldHaveStarButton();

  // ---- Settings cache ----
  // Rereads the settings in force and sends the five refresh events.
  void updateModelWithVQSetting();
  // After the settings screen changed a value.
  void vqSettingsHasBeenUpdated();
  void copyVQUserSettingsFromBundle();
  void doUpdateCurrentUserFileWithSettingFile();
  void initVQSettings();

  bool getProfanityRemover() const { return profanityRemover_; }
  void setProfanityRemover(bool value) { profanityRemover_ = value; }
  bool getAbbreviations() const { return abbreviations_; }
  void setAbbreviations(bool value) { abbreviations_ = value; }
  bool getLetterASaysUh() const { return letterASaysUh_; }
  void setLetterASaysUh(bool value) { letterASaysUh_ = value; }
  bool getDisablePhonicsOnBoard() const { return disablePhonicsOnBoard_; }
  void setDisablePhonicsOnBoard(bool value) { disablePhonicsOnBoard_ = value; }
  bool getAutoPlacement() const { return autoPlacement_; }
  // Also sends "TTSNOTIF_LETTER_TYPE".
  void setAutoPlacement(bool value);
  bool getSpeakOnMoving() const { return speakOnMoving_; }
  bool getSpeakOnlyOnTouch() const { return speakOnlyOnTouch_; }
  void setSpeakOnlyOnTouch(bool value) { speakOnlyOnTouch_ = value; }
  int getWordCompletedAnimationDuration() const { return wordCompletedAnimationDuration_; }
  void setWordCompletedAnimationDuration(int value) { wordCompletedAnimationDuration_ = value; }
  int getQuizCompletedAnimationDuration() const { return quizCompletedAnimationDuration_; }
  void setQuizCompletedAnimationDuration(int value) { quizCompletedAnimationDuration_ = value; }
  bool getNextWord() const { return nextWord_; }
  void setNextWord(bool value) { nextWord_ = value; }
  bool getCheckLetterCaseInQuiz() const { return checkLetterCaseInQuiz_; }
  void setCheckLetterCaseInQuiz(bool value) { checkLetterCaseInQuiz_ = value; }
  bool getShowHintButton() const { return showHintButton_; }
  void setShowHintButton(bool value) { showHintButton_ = value; }
  bool getRandomOrderForList() const { return randomOrderForList_; }
  void setRandomOrderForList(bool value) { randomOrderForList_ = value; }
  bool getShowOnlyLettersContainedInWord() const { return showOnlyLettersContainedInWord_; }
  void setShowOnlyLettersContainedInWord(bool value) { showOnlyLettersContainedInWord_ = value; }
  bool getBackgroundAudio() const { return backgroundAudio_; }
  void setBackgroundAudio(bool value) { backgroundAudio_ = value; }
  bool getUseBlackLetters() const { return useBlackLetters_; }
  void setUseBlackLetters(bool value) { useBlackLetters_ = value; }
  bool getAlwaysContour() const { return alwaysContour_; }
  int getLetterSize() const { return letterSize_; }
  bool getAnimateWrongContour() const { return animateWrongContour_; }
  std::string getSelectedLettersToShow() const { return selectedLettersToShow_; }

  // Read from the settings file in force at every call (defaults true / 1).
  bool getHeavyProcessBoolVQSetting(const std::string& key) const;
  int getHeavyProcessIntVQSetting(const std::string& key) const;
  // "highContrastMode" (default 1); values above 4 read as 0.
  int getHighContrastMode() const;

  // ---- Inner user data ----
  void initUserData();
  // Sets the key in memory and writes the whole file.
  void setInnerSettingValue(const std::string& key, const stage::Value& value);
  void setInnerSettingBool(const std::string& key, bool value);
  void setInnerSettingInt(const std::string& key, int value);
  void setInnerSettingFloat(const std::string& key, float value);
  void setInnerSettingString(const std::string& key, const std::string& value);
  // From memory; defaults true, 1 and 1.0.
  bool getInnerSettingBool(const std::string& key) const;
  int getInnerSettingInt(const std::string& key) const;
  float getInnerSettingFloat(const std::string& key) const;
  void saveInnerSettingsOnDisk();

  int getBackground() const { return background_; }
  void setBackground(int background);
  LetterType getLetterType() const { return letterType_; }
  // Does nothing when the type is the one in force.
  void setLetterType(LetterType type);
  bool getUsePhonics() const { return usePhonics_; }
  void setUsePhonics(bool value);
  bool getQwertyLayout() const { return qwertyLayout_; }
  void setQwertyLayout(bool value);
  // The board always uses its grid, whatever was stored.
  bool getUseGrid() const { return true; }
  void setUseGrid(bool value);
  // "ui/paper-bg.png" for background 1, else "ui/colors-bg.png".
  std::string getFileForBackground() const;

  // ---- Voices ----
  int getSpeaker() const { return speaker_; }
  void setSpeaker(int speaker);
  // Rate 60..300 and shaping 70..140 (clamped); stored as whole numbers.
  float getVoiceRate() const { return voiceRate_; }
  void setVoiceRate(float rate);
  float getVoiceShaping() const { return voiceShaping_; }
  void setVoiceShaping(float shaping);
  // Slider positions 0..1.
  float getNormalizedVoiceRate() const;
  void setNormalizedVoiceRate(float value);
  float getNormalizedVoiceShaping() const;
  void setNormalizedVoiceShaping(float value);
  std::string getCurrentVoiceName() const;
  std::vector<std::string> getOneLetterSpellingOK() const { return oneLetterSpellingOK_; }
  // Select a voice slot: speaker and accepted one-letter words (slot 1 when
  // the edition has fewer voices).
  void updateVoiceAndLanguageForVoice1();
  void updateVoiceAndLanguageForVoice2();
  void updateVoiceAndLanguageForVoice3();
  void updateVoiceAndLanguageForVoice4();
  void updateVoiceAndLanguageForVoice5();
  // Selects the slot of the stored speaker, telling the host the speaker.
  void updateLanguageBasedOnSpeaker();

  // ---- Pronunciation exceptions and profanity ----
  void initUserExceptions();
  std::string getUserExceptionFilePath() const;
  // A copy; each entry is retained for the caller, who releases it.
  std::vector<UserException*> getUserExceptions() const;
  void addUserException(UserException* exception);
  void removeUserExceptions(UserException* exception);
  void sortUserExceptions();
  // Writes "userExceptions.txt" and has the speech pipeline rebuild the
  // engine's user dictionary.
  void userExceptionsUpdated();
  bool isAnException(const std::string& word) const;
  bool isAudioException(const std::string& word, bool checkFiles) const;
  std::string getFilePathForExistingAudioException(const std::string& word) const;
  std::string getFilePathForAudioException(const std::string& word) const;
  void updateProfanities();
  bool checkForProfanity(const std::string& word) const;
  bool checkForProfanitySound(const std::string& word) const;

  // ---- Word-list files, import and export ----
  void loadUserQuizzes();
  bool saveBuiltInQuizList();
  void saveQuizUserList();
  bool resetAllScores();
  bool createNewUserQuizFromURL(const std::string& path, const std::string& hint);
  bool importQuizzesFromZip(const std::string& path);
  bool createNewUserQuizFromURLAndShowAlertViews(const std::string& path, bool showAlerts);
  // The exported file's path, or "" on failure.
  std::string exportUserQuiz(QuizWordList* list);
  std::string exportAllUserQuizzes();
  void updateReportsWithQuizNameChanged(QuizWordList* list, const std::string& newName);

  // ---- Alert drawing ----
  // The node tag and z order of the model's alerts on the listener.
  static constexpr int kAlertTag = 636016;
  static constexpr int kAlertZOrder = 6000;
  struct Alert {
    std::string title;
    std::string message;
  };
  // The alerts shown over the current listener, oldest first.
  const std::vector<Alert>& getShownAlerts() const { return shownAlerts_; }

 private:
  // Adds a VQAlertNode of the alert to the listener (kAlertTag, kAlertZOrder).
  void presentAlert(stage::Node* listener, const Alert& alert);
  void releaseListener();
  // The path when it lies inside the user root; "" (logged) otherwise, as
  // before the user root is known: no file the model keeps is ever written
  // beside the process.
  static std::string keptFilePath(const std::string& path);
  // The user folder's "VQSettings<id>.plist"; "" for a negative id.
  static std::string userSettingsPath(int userId);
  void loadBuiltInQuizzes();
  void initProfanities();
  void selectVoiceSlot(int slot);
  stage::ValueMap currentSettingsValues() const;

  int sessionCount_ = 0;
  bool initAllDone_ = false;
  stage::ValueMap userData_;
  ProfilesReports* profiles_ = nullptr;
  QuizList* builtInQuiz_ = nullptr;
  QuizList* userQuiz_ = nullptr;
  stage::Node* listener_ = nullptr;
  std::vector<Alert> shownAlerts_;

  // Cached settings in force (values before the first refresh).
  bool profanityRemover_ = false;
  bool abbreviations_ = false;
  bool letterASaysUh_ = false;
  bool disablePhonicsOnBoard_ = false;
  bool autoPlacement_ = false;
  bool speakOnMoving_ = true;
  bool speakOnlyOnTouch_ = false;
  int wordCompletedAnimationDuration_ = 0;
  int quizCompletedAnimationDuration_ = 0;
  bool nextWord_ = false;
  bool checkLetterCaseInQuiz_ = false;
  bool showHintButton_ = false;
  bool randomOrderForList_ = false;
  bool showOnlyLettersContainedInWord_ = false;
  bool backgroundAudio_ = false;
  bool useBlackLetters_ = false;
  bool alwaysContour_ = false;
  int letterSize_ = 0;
  bool animateWrongContour_ = false;
  std::string selectedLettersToShow_;

  // Cached inner user data.
  int background_ = 0;
  LetterType letterType_ = kLetterCapital;
  bool usePhonics_ = false;
  float voiceRate_ = 1.f;
  float voiceShaping_ = 1.f;
  int speaker_ = 1;
  bool qwertyLayout_ = false;
  bool useGrid_ = true;

  std::string builtInQuizPath_;
  std::string userDataPath_;
  std::string userQuizPath_;
  std::string loadingIndicator_;
  std::vector<std::string> profanityList_;
  std::vector<std::string> profanitySoundList_;
  std::vector<std::string> letterDict_;
  std::vector<std::string> oneLetterSpellingOK_;
  std::vector<UserException*> userExceptions_;
};
