// The forwarders of AppMapper that reach the model and its users store.
#include "App/AppMapper.h"

#include "App/AppConstants.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"

namespace {

TTSModel* model() { return TTSModel::getInstance(); }

// The users store; null before the model has loaded.
VQProfilesReports* profiles() { return model()->getProfiles(); }

}  // namespace

// ---- Life cycle ----

void AppMapper::appPause() { VQSound::getInstance()->stopAllSounds(); }

// The first resume only announces BOOTSTRAP; later ones wake the model's listener and, if
// resumeHomeMusic is set, the background music that appPause stopped. resumeSystem follows in both
// cases, so it runs after the notification has been posted.
void AppMapper::appResume(bool first) {
  if (first) {
    VQSingleton<VQNotification>::getInstance()->notify(AppConstants::BOOTSTRAP);
  } else {
    model()->resumeListener();
    if (model()->resumeHomeMusic) VQSound::getInstance()->resumeBackgroundMusic();
  }
  VQSystemContext::getInstance()->resumeSystem(first);
}

// ---- Users ----

std::vector<std::string> AppMapper::getUsers() {
  VQProfilesReports* store = profiles();
  // Before the model has loaded there is no store, and callers get an empty list instead of a null
  // to check.
  return store ? store->getUsers() : std::vector<std::string>();
}

// The index counts in the order of getUsers; with three users, 0 to 2 are valid, and -1 or 3
// changes nothing.
void AppMapper::loadUser(int index) {
  VQProfilesReports* store = profiles();
  if (!store) return;
  const std::vector<std::string> users = store->getUsers();
  if (index < 0 || static_cast<size_t>(index) >= users.size()) return;
  // The order matters: the choice is made, then written to disk, and only then announced by
  // userSelectionUpdated, so whoever reacts finds the new user already current.
  store->setCurrentUser(users[static_cast<size_t>(index)]);
  store->saveUsersToDisk();
  store->userSelectionUpdated();
}

bool AppMapper::isRootUser(const std::string& name) {
  VQProfilesReports* store = profiles();
  // With no store the answer is false, so a caller cannot tell "not root" from "not loaded yet".
  return store && store->isRootUser(name);
}

void AppMapper::deleteReports(const std::string& name) {
  if (VQProfilesReports* store = profiles()) store->deleteReportsFor(name);
}

void AppMapper::deleteUser(const std::string& name) {
  if (VQProfilesReports* store = profiles()) store->deleteUser(name);
}

// The second parameter has no name because it is not used: passing false still switches to the new
// user.
void AppMapper::addUserAndIsCurrentUser(const std::string& name, bool) {
  VQProfilesReports* store = profiles();
  if (!store) return;
  // The length test below is made on the unique name, not on the one passed in; when
  // numberOfLetter gives 0 for it, no user is added.
  const std::string unique = store->createUniqueName(name);
  // The new user always becomes the current one.
  if (VQHelp::numberOfLetter(unique) >= 1) store->addUserAndIsCurrentUser(unique, true);
}

void AppMapper::updateUserName(const std::string& oldName, const std::string& newName) {
  VQProfilesReports* store = profiles();
  if (!store) return;
  // The same name (after trimming) is no rename: it must not become "<name> 2".
  if (VQHelp::stringEquals(VQHelp::trim(newName), VQHelp::trim(oldName))) {
    // The store still gets the new name as typed, untrimmed, so a change in outer spaces alone
    // reaches it.
    store->updateUserName(oldName, newName);
    return;
  }
  // A truly different name goes through createUniqueName first, so that it does not collide with
  // another user's.
  store->updateUserName(oldName, store->createUniqueName(newName));
}

// ---- Model questions and host answers ----

void AppMapper::showAlert(const std::string& title, const std::string& message) {
  model()->showAlertDialogInModel(title, message);
}

bool AppMapper::isHardParentCheck() {
  return model()->getHeavyProcessBoolVQSetting(AppConstants::ComplexParentalGate);
}

bool AppMapper::isBackgroundMusic() { return model()->getBackgroundAudio(); }

void AppMapper::onVQSettingsChange() { model()->vqSettingsHasBeenUpdated(); }

// okToRecord is a number, not a flag: 1 alone means yes, so 0, -1 or 2 all read as no.
bool AppMapper::isOkToRecord() { return model()->okToRecord == 1; }

void AppMapper::setOkToRecord(int value) { model()->okToRecord = value; }

void AppMapper::updateLoadingIndicator(const std::string& text) {
  model()->updateLoadingIndicator(text);
}

void AppMapper::spellCheckerDid(const std::string& word, bool correct) {
  model()->spellCheckerDid(word, correct);
}

void AppMapper::appDidImport(const std::string& path, const std::string& hint) {
  // The model takes in the file before IMPORT_READY goes out; the other way round, observers would
  // look for lists not yet created.
  model()->createNewUserQuizFromURL(path, hint);
  VQSingleton<VQNotification>::getInstance()->notify(AppConstants::IMPORT_READY);
}
