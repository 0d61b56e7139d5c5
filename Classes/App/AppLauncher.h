// AppLauncher: the application object the engine drives. It names the GL
// surface attributes, runs the launch road (frame rate, package check,
// screen set-up, version and roots, the launch scene) and handles entering
// and leaving the background.
//
// Exactly one exists: appInit() (the entry the engine calls when the host
// loads the library) makes a new one and destroys the one before.
//
//   AppLauncher* app = AppLauncher::appInit();
//   app->initGLContextAttrs();
//   app->applicationDidFinishLaunching();
#pragma once

#include <memory>
#include <string>

// The GL surface the app asks for.
struct GLContextAttrs {
  int redBits = 0;
  int greenBits = 0;
  int blueBits = 0;
  int alphaBits = 0;
  int depthBits = 0;
  int stencilBits = 0;
  int multisamplingCount = 0;
};

class AppLauncher {
 public:
  AppLauncher() = default;
  virtual ~AppLauncher() = default;
  AppLauncher(const AppLauncher&) = delete;
  AppLauncher& operator=(const AppLauncher&) = delete;

  // Creates the one launcher (the one before is destroyed) and installs the
  // core's natives in the host's table.
  static AppLauncher* appInit();
  // The launcher appInit() made; null before.
  static AppLauncher* getInstance();

  // The launch road; true.
  virtual bool applicationDidFinishLaunching();
  // Animation stopped, then the music.
  virtual void applicationDidEnterBackground();
  // Animation started, then AppMapper::appResume(false).
  virtual void applicationWillEnterForeground();
  // RGBA 8/8/8/8, depth 24, stencil 8, no multisampling.
  virtual void initGLContextAttrs();

  // The attributes set by initGLContextAttrs (all 0 before).
  static const GLContextAttrs& getGLContextAttrs();

  // A screen of ScreenTable shown by the launch in place of the launch
  // screen (empty: the launch screen, as always).
  static void setStartScreen(const std::string& name);
  static const std::string& getStartScreen();
};
