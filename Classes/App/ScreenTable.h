// ScreenTable: every screen of the app by name, for `--screen NAME` of the
// desktop program (scripted runs and screenshots). It is never the only way
// into a screen: the app's own road reaches each one as a user would.
//
// The app starts as always (natives, app-init, launch, device set-up, search
// paths); then, in place of the launch screen, createScene() loads the model
// as the launch screen does and runs the entry's builder.
//
//   if (!ScreenTable::has(name)) ... ScreenTable::knownNames() ...
//   director->runWithScene(ScreenTable::createScene(name));
//
// Adding a screen (one line in the table of ScreenTable.cpp, kept in
// alphabetical order, and the include of the screen's header):
//
//   {"word-lists", "the word-list selector over the home base",
//    [] { return WordListsScreen::createScene(); }},
//
// - The name is lower case, words joined by "-".
// - The builder returns the scene as the app would reach it: the listeners
//   registered (notification post, model), the windows it sits in (a modal
//   over the home base, a popup) around it. A screen shown over the home
//   screen puts itself over HomeBaseLayer::createScene() (or the home screen
//   once it exists) rather than a bare scene.
// - README.md, "Running on the desktop", lists the names: add yours there.
// - ShownScreens.cpp names the screen in the run's log by the class that
//   draws it: add that class there (ShownScreensTest opens every entry).
//
// A scripted-run test for a screen (see tests/screens/HomeScreenRunTest.cpp
// and tests/screens/ScreenRun.h):
//
//   ScreenRun run;                               // fresh data root
//   run.environment("TALKBOARD_ONLINE", "1");     // host settings if needed
//   ASSERT_EQ(run.start("home", "home.run"), 0);  // tests/screens/home.run
//   const desktop::RgbaImage shot = run.screenshot("home");
//   EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, 900, 60), {127, 158, 44}));
//
// The run script (tests/screens/NAME.run) waits, taps at the points the
// layout code computes (a comment names each control), and takes
// screenshots; the test samples pixels at design points with a tolerance and
// reads back the files the run left in its data root.
#pragma once

#include <string>
#include <vector>

namespace stage {
class Scene;
}

struct ScreenEntry {
  const char* name;
  const char* description;
  stage::Scene* (*build)();
};

class ScreenTable {
 public:
  ScreenTable() = delete;

  static const std::vector<ScreenEntry>& entries();
  static bool has(const std::string& name);
  // The names in table order, joined by ", ".
  static std::string knownNames();
  // "unknown screen NAME; known screens: ..."
  static std::string unknownScreenMessage(const std::string& name);
  // Loads the model as the launch screen does, then builds the named
  // screen's scene; null for an unknown name.
  static stage::Scene* createScene(const std::string& name);
};
