// HomeLayer: the app's main menu. Over the "colors" background and a calm
// sparkle effect it shows the title, the four mode buttons (free board,
// practice, spelling quiz, scrambled letters), For Parents, the Users & Quiz
// Reports button naming the current user, the rate star when it is due and
// More Apps while the device is online. It plays the home music, greets the
// child once per process and counts one session per process.
//
//   director->replaceScene(HomeLayer::createScene());   // every way home
//
// The free-board button hands a new board view to a game scene (GameLayer)
// that slides in from the right; the practice, quiz and scrambled buttons
// open the word-list selector, whose chosen list starts a run of that kind.
// For Parents, Users & Quiz Reports and Other Apps open modal windows
// (children kParentsWindowTag, kProfilesWindowTag, kOtherAppsWindowTag);
// the back key closes the one that is open, and quits the app when none is.
//
// Every way into a window or a game runs through one operation below, so
// the screens that fill them hook in there:
//   doForParents(), doMarketing()     the parents' menu, the other apps
//   doProfiles()                      users and quiz reports
//   doQuizTopView()                   the word-list selector
//   instanciate...View()              the view of a chosen list's run
// A window closing reaches dismissByViewNode(window).
//
// A "FRAMESIZE" notification redraws the screen 0.3 s later (a newer one
// restarts the wait); the redraw closes whatever window was open.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQHomeLayer.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"
#include "Model/ModelListener.h"
#include "Screens/QuizSelectionProtocol.h"
#include "platform/engine/events/Event.h"

namespace stage {
class Scene;
}
class AlphabetView;
class VQModalNode;

class HomeLayer : public VQHomeLayer, public VQViewNodeDelegate, public VQNotificationListener,
                  public QuizSelectionProtocol, public ModelListener {
 public:
  // Children, by tag.
  static constexpr int kSceneTag = 19950002;
  static constexpr int kBackgroundTag = 19890009;
  static constexpr int kBackgroundPictureTag = 19900001;
  static constexpr int kParticleTag = 19890008;
  static constexpr int kTitleTag = 19900002;
  static constexpr int kBoardButtonTag = 19890003;
  static constexpr int kPracticeButtonTag = 19890004;
  static constexpr int kQuizButtonTag = 19890005;
  static constexpr int kScrambledButtonTag = 19890006;
  static constexpr int kParentsButtonTag = 19900005;
  static constexpr int kProfilesButtonTag = 19900007;
  static constexpr int kRateStarTag = 19900003;
  static constexpr int kParentsWindowTag = 19900006;
  static constexpr int kProfilesWindowTag = 19900008;
  static constexpr int kOtherAppsWindowTag = 19900010;
  static constexpr int kQuizSelectorTag = 19890020;
  static constexpr int kRateQuestionTag = 19900004;
  // Their z orders.
  static constexpr int kWindowZ = 2000;
  static constexpr int kOtherAppsWindowZ = 200;
  static constexpr int kRateQuestionZ = 6000;

  static constexpr const char* kParticleFile = "menu_particle.plist";
  static constexpr const char* kMusic = "birds-loop2";
  static constexpr float kMusicVolume = 0.6f;
  static constexpr const char* kChime = "sound/chimes_word";
  static constexpr const char* kGreeting = "Welcome To Tavrello";
  static constexpr float kRedrawDelay = 0.3f;
  static constexpr float kSlideDuration = 0.3f;
  static constexpr const char* kRedrawKey = "homeRedraw";
  static constexpr const char* kStarAnimationKey = "rateStarAnimation";

  // The kind of view a chosen list opens (_chosenQuizView).
  enum ChosenView { kQuizView = 0, kScrambledView = 1, kPracticeView = 2 };

  static HomeLayer* create();
  // A new scene holding one new HomeLayer tagged kSceneTag.
  static stage::Scene* createScene();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  virtual void onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event* event);

  stage::Vec2 positionToShowButton(int tag) override;
  stage::Vec2 positionToHideButton(int tag) override { return positionToShowButton(tag); }
  void doMarketing() override;

  void modelChanged(const std::string& name) override;
  void newNotification(const std::string& name) override;
  // A home window (or the rate question) has finished hiding.
  void dismissByViewNode(stage::Node* node) override;

  // QuizSelectionProtocol.
  void quizWordListSelectedAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz) override;
  void saveUserQuizList() override;
  void userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& newName) override;
  void quizSelectionClosed() override {}
  std::string exportUserQuiz(QuizWordList* list) override;

  // Drops the sprite-frame cache, closes every window, and builds the
  // background, the sparkles and every button again at their places.
  void resetDraw();
  // Cancels a pending redraw and schedules one after `seconds`.
  void delayResetDraw(float seconds);
  // The five button rebuilds of resetDraw and the star animation.
  void updateAll();
  void updateProfileUserNameButton();
  void updateLanguageButtons();
  void updateRateAppStarButton();
  void rateStarAnimation();

  // Music: played by activated(), paused by deactivated().
  void activated();
  void deactivated(bool pause);

  // The windows.
  void doForParents();
  void doProfiles();
  void doQuizTopView();
  void doRateAppView();

  // The free board: a new board view in a game scene sliding in.
  void doAlphabet();
  // A run over the list with the chosen kind of view.
  void doQuizAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz);
  // Makes the view the screen in front (notification and model listener)
  // and tells it to reset its game; cancels a pending redraw.
  void prepareView(AlphabetView* view);
  // A new game scene holding the view (tag 19890001) with its back key.
  stage::Scene* newSceneForView(AlphabetView* view);
  // Stops the music and slides the game scene in from the right.
  void showScene(AlphabetView* view, stage::Scene* scene);

  int getChosenQuizView() const { return _chosenQuizView; }
  // A view of the chosen or named kind, prepared; null while that kind of
  // view is not part of the app.
  AlphabetView* instanciateQuizView();
  AlphabetView* instanciatePracticeView();
  AlphabetView* instanciateScrambledView();
  // Set the kind (0 quiz, 1 scrambled, 2 practice) and open the selector.
  void showDefaultQuizSelection();
  void showScrambledQuizSelection();
  void showPracticeQuizSelection();
  // Opens the selector with the kind unchanged.
  void showQuizSelection();

  // The window tags the back key and a redraw close.
  static std::vector<int> getTagsForUI();
  static int testReset(int x) { return x; }

 protected:
  HomeLayer() = default;

 private:
  void preDraw();
  void postDraw();
  // The particle system at the screen centre, z 1.
  void addParticles();
  // A new empty modal window (tag, z) in place of an older one, this layer
  // its delegate; null (logged) when it can not be made.
  VQModalNode* openModalWindow(int tag, int z);

  int _chosenQuizView = kQuizView;
};
