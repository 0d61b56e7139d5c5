/*
 * Turns a screen name into a ready scene by way of one fixed table, whose rows pair a name and a
 * description with a builder function. The lookups, the list of names and the scene creation scan
 * that same table, so a new row reaches them together. Creating a scene first finds the row, then
 * makes sure the model is loaded, and then runs the row's builder. A name without a row gives a
 * null scene, which the caller has to handle before running it.
 */
#include "App/ScreenTable.h"

#include "Kestrova/VQTest/Cpp/VQTestLayer.h"
#include "Model/TTSModel.h"
#include "Screens/BoardScreen.h"
#include "Screens/HomeBaseWindows.h"
#include "Screens/HomeLayer.h"
#include "Screens/HomeWindows.h"
#include "Screens/KeyboardScreen.h"
#include "Screens/LoadingLayer.h"
#include "Screens/PolicyScreen.h"
#include "Screens/SettingsWindows.h"
#include "Screens/SharingScreens.h"
#include "Screens/SplashLayer.h"
#include "Screens/WordLists/WordListsScreen.h"
#include "platform/engine/2d/Scene.h"

// The table is a function-local static: it is built on the first call and lives until the program
// ends, so the returned reference stays valid. Filling it builds no scene, as a row holds just a
// function pointer. The lambdas must stay without captures, or they would not convert to the plain
// pointer type of ScreenEntry::build.
const std::vector<ScreenEntry>& ScreenTable::entries() {
  // Alphabetical; one line a screen (see ScreenTable.h).
  static const std::vector<ScreenEntry> table = {
      {"alert", "a model alert (Import) over the home base, the model's listener",
       [] { return HomeBaseWindows::alertScene(); }},
      {"board", "the free board: keyboard, grid and background, ready for tiles",
       [] { return BoardScreen::createScene(); }},
      {"chooser", "the file chooser over the import screen in a right popup; the chosen file is imported",
       [] { return SharingScreens::chooserScene(); }},
      {"exception-editor", "the editor of a new pronunciation exception over the exceptions list",
       [] { return SettingsWindows::exceptionsScene(true); }},
      {"exceptions", "the pronunciation exceptions list in a modal over the home base",
       [] { return SettingsWindows::exceptionsScene(false); }},
      {"export", "the export screen in a right popup over the home base, handing over base/version.txt",
       [] { return SharingScreens::exportScene(); }},
      {"folder-chooser", "the folder chooser over the export screen; the chosen folder receives its copy",
       [] { return SharingScreens::folderChooserScene(); }},
      {"help", "the parents' help page in a web window over the home base",
       [] { return HomeBaseWindows::helpScene(); }},
      {"home", "the home screen: title, mode buttons, For Parents, users and reports",
       [] { return HomeLayer::createScene(); }},
      {"import", "the import screen in a right popup over the home base, asking the host's file picker",
       [] { return SharingScreens::importScene(); }},
      {"keyboard", "the four on-screen keyboards of the board views, on the board's background",
       [] { return KeyboardScreen::createScene(); }},
      {"list-editor", "the new-list editor over My Lists, opened by the home screen, behind its gate",
       [] { return WordListsScreen::listEditorScene(); }},
      {"loading", "the loading screen: spell-checker probe and voice install",
       [] { return LoadingLayer::createScene(); }},
      {"my-lists", "the Word List window opened by the home screen on My Lists",
       [] { return WordListsScreen::myListsScene(); }},
      {"other-apps", "the Other Apps window over the home screen, behind its gate",
       [] { return HomeWindows::otherAppsScene(); }},
      {"parents", "the For Parents window over the home screen, behind its gate",
       [] { return HomeWindows::parentsScene(); }},
      {"policy", "the permissions card over the home base, as the launch screen shows it",
       [] { return PolicyScreen::createScene(); }},
      {"question", "a yes/no question (reset the quiz scores) over the home base",
       [] { return HomeBaseWindows::questionScene(); }},
      {"reports", "the Users & Quiz Reports window over the home screen, behind its gate when that is on",
       [] { return HomeWindows::profilesScene(); }},
      {"settings", "the settings screen (VQSettings on the current settings file) in a modal over the home base",
       [] { return SettingsWindows::settingsScene(); }},
      {"splash", "the launch screen", [] { return SplashLayer::createScene(); }},
      {"word-lists", "the Word List window over the home base, its delegate logging each call",
       [] { return WordListsScreen::createScene(); }},
      {"test-menu", "the developer test menu (its nine test nodes, BACK IN THE GAME to the home screen)",
       [] { return VQTestLayer::createScene(); }},
      {"users", "the user list (Select User) in a modal over the home base",
       [] { return SettingsWindows::usersScene(); }},
  };
  return table;
}

// The comparison is by content and exact case, since a std::string is compared with a C string:
// "home" is found, "Home" and "home " are not.
bool ScreenTable::has(const std::string& name) {
  for (const ScreenEntry& entry : entries()) {
    if (name == entry.name) return true;
  }
  return false;
}

std::string ScreenTable::knownNames() {
  std::string names;
  for (const ScreenEntry& entry : entries()) {
    // The separator goes in front of every name but the first, so the list neither starts nor ends
    // with a comma: "alert", then "alert, board", and so on.
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

// The name is not checked here; a caller asks has() first and uses this text for the failing case.
std::string ScreenTable::unknownScreenMessage(const std::string& name) {
  return "unknown screen " + name + "; known screens: " + knownNames();
}

stage::Scene* ScreenTable::createScene(const std::string& name) {
  for (const ScreenEntry& entry : entries()) {
    // Rows are tried from the top, so if two rows had the same name the first one would be built.
    if (name != entry.name) continue;
    TTSModel* model = TTSModel::getInstance();
    // The model is loaded after a row has matched, so a mistyped name costs no loading, and before
    // the builder runs, so the screen finds the model ready. The test skips the load when the
    // model reports that it is already done.
    if (!model->getInitAllDone()) model->initAll();
    return entry.build();
  }
  return nullptr;
}
