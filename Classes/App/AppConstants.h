// The shared constant strings: notification names of the notification post,
// the model's event names and the settings key names the model and the
// screens read. Each constant's text is its own name.
#pragma once

namespace AppConstants {

// Notification names (posted through VQNotification).
inline constexpr const char* BOOTSTRAP = "BOOTSTRAP";
// These are pointers to text, so == on two of them compares addresses; compare the characters when
// a name may come from elsewhere. Being inline, each name is one variable for the whole program,
// however many sources include the header.
inline constexpr const char* ACT_START = "ACT_START";
inline constexpr const char* ACT_STOP = "ACT_STOP";
inline constexpr const char* FRAMESIZE = "FRAMESIZE";
inline constexpr const char* ORIENTATION = "ORIENTATION";
// AppMapper::appDidImport posts this after the model's createNewUserQuizFromURL has returned, so
// observers hear of an import once that call is over.
inline constexpr const char* IMPORT_READY = "IMPORT_READY";
// The answer is carried by the name itself: granted and refused are two names for each permission,
// so code that waits for an answer has to handle both.
inline constexpr const char* PERM_RECORD_AUDIO_GRANTED = "PERM_RECORD_AUDIO_GRANTED";
inline constexpr const char* PERM_RECORD_AUDIO_REFUSED = "PERM_RECORD_AUDIO_REFUSED";
inline constexpr const char* PERM_READ_EXTERNAL_GRANTED = "PERM_READ_EXTERNAL_GRANTED";
inline constexpr const char* PERM_READ_EXTERNAL_REFUSED = "PERM_READ_EXTERNAL_REFUSED";
inline constexpr const char* PERM_WRITE_EXTERNAL_GRANTED = "PERM_WRITE_EXTERNAL_GRANTED";
inline constexpr const char* PERM_WRITE_EXTERNAL_REFUSED = "PERM_WRITE_EXTERNAL_REFUSED";
inline constexpr const char* ASSET_COPY_DONE_OK = "ASSET_COPY_DONE_OK";
inline constexpr const char* ASSET_COPY_DONE_KO = "ASSET_COPY_DONE_KO";
inline constexpr const char* UPDATE_LOADING_INDIC = "UPDATE_LOADING_INDIC";

// Model event names (delivered through ModelListener::modelChanged).
inline constexpr const char* TTSNOTIF_RESET_GAME = "TTSNOTIF_RESET_GAME";
inline constexpr const char* TTSNOTIF_LETTER_TYPE = "TTSNOTIF_LETTER_TYPE";
inline constexpr const char* TTSNOTIF_WORD_HIGHLIGHT = "TTSNOTIF_WORD_HIGHLIGHT";
// This text is also the start of TTSNOTIF_VOICE_SPEAKER, so a listener must compare whole names; a
// prefix test would take one event for the other.
inline constexpr const char* TTSNOTIF_VOICE = "TTSNOTIF_VOICE";
inline constexpr const char* TTSNOTIF_USE_GRID = "TTSNOTIF_USE_GRID";
inline constexpr const char* TTSNOTIF_BACKGROUND = "TTSNOTIF_BACKGROUND";
inline constexpr const char* TTSNOTIF_VOICE_SPEAKER = "TTSNOTIF_VOICE_SPEAKER";
inline constexpr const char* TTSNOTIF_LETTER_SIZE = "TTSNOTIF_LETTER_SIZE";
inline constexpr const char* TTSNOTIF_LETTERS_SHOWN = "TTSNOTIF_LETTERS_SHOWN";
inline constexpr const char* TTSNOTIF_LETTERS_COLOR = "TTSNOTIF_LETTERS_COLOR";

// Settings key names.
// The settings in force the model caches (read from VQSettingsCurrent.plist):
inline constexpr const char* profanityRemover = "profanityRemover";
// The texts in this group are keys in a saved file: changing one leaves a value stored under the
// old text unread. As the model holds copies, it must also be told when settings change, which
// AppMapper::onVQSettingsChange does.
inline constexpr const char* abbreviations = "abbreviations";
inline constexpr const char* letterASaysUh = "letterASaysUh";
inline constexpr const char* disablePhonicsOnBoard = "disablePhonicsOnBoard";
inline constexpr const char* autoPlacement = "autoPlacement";
inline constexpr const char* speakOnMoving = "speakOnMoving";
inline constexpr const char* speakOnlyOnTouch = "speakOnlyOnTouch";
// The capital first letter is part of the key text, unlike most keys around it.
inline constexpr const char* WordCompletedAnimationDuration = "WordCompletedAnimationDuration";
inline constexpr const char* QuizCompletedAnimationDuration = "QuizCompletedAnimationDuration";
inline constexpr const char* nextWord = "nextWord";
inline constexpr const char* CheckLetterCaseInQuizKey = "CheckLetterCaseInQuizKey";
inline constexpr const char* hintButton = "hintButton";
inline constexpr const char* randomOrderForList = "randomOrderForList";
inline constexpr const char* showOnlyLetterContainedInWord = "showOnlyLetterContainedInWord";
// Not to be confused with the key background below: this one belongs to the settings in force,
// that one to the user data file.
inline constexpr const char* backgroundAudio = "backgroundAudio";
inline constexpr const char* useBlackLetters = "useBlackLetters";
inline constexpr const char* alwaysContour = "alwaysContour";
inline constexpr const char* letterSize = "letterSize";
inline constexpr const char* animateWrongContour = "animateWrongContour";
inline constexpr const char* selectedLettersToShow = "selectedLettersToShow";
// Read from the settings in force at each use:
inline constexpr const char* highContrastMode = "highContrastMode";
// AppMapper::isHardParentCheck asks the model for this key on each call and keeps no copy of the
// answer.
inline constexpr const char* ComplexParentalGate = "ComplexParentalGate";
inline constexpr const char* ProfilesParentalGateiOS8 = "ProfilesParentalGateiOS8";
inline constexpr const char* WordListParentalGate = "WordListParentalGate";
inline constexpr const char* ExitParentalGate = "ExitParentalGate";
inline constexpr const char* SettingsParentalGate = "SettingsParentalGate";
inline constexpr const char* letterCaseInPractice = "letterCaseInPractice";
inline constexpr const char* showOnlyNeededLettersInPractice = "showOnlyNeededLettersInPractice";
// The model's inner user data (userData-<lang>-<id>.plist):
inline constexpr const char* background = "background";
// The file name carries an id, so the same key can hold a different value for each id: 3 gives
// userData-en-3.plist and 4 gives userData-en-4.plist.
inline constexpr const char* letterType = "letterType";
inline constexpr const char* usePhonics = "usePhonics";
inline constexpr const char* voiceRate = "voiceRate";
inline constexpr const char* voiceShaping = "voiceShaping";
// Speaker ids are not voice slots: LocaleHelper::getVoiceIndex turns id 16 into slot 3 and id 4
// into slot 2.
inline constexpr const char* speaker = "speaker";
inline constexpr const char* qwertyLayout = "qwertyLayout";
inline constexpr const char* useGrid = "useGrid";
inline constexpr const char* sessionNumber = "sessionNumber";
// AppMapper::hasRateButton does not look at this key; it goes by the time since the first-use
// stamp alone.
inline constexpr const char* shouldHaveRateAlert = "shouldHaveRateAlert";
inline constexpr const char* educateuserrecordaudio = "educateuserrecordaudio";

}  // namespace AppConstants
