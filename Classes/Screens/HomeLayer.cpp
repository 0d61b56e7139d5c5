/*
 * Builds the main menu, rebuilds it on demand and starts games from it. Entering the layer sets up
 * speech on the first call of the process, draws the screen, then registers for notifications and
 * model events. Drawing replaces children by tag, and positionToShowButton measures those
 * children, so a button must be added before it can be placed. A mode choice waits in
 * _chosenQuizView until the selector reports a list; a view is then made, given its run and slid
 * in inside a new game scene. Windows report back through dismissByViewNode, which resumes the
 * music.
 */
#include "Screens/HomeLayer.h"

#include <algorithm>

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQTextFit.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Parents/VQForParentNode.h"
#include "Kestrova/Parents/VQMarketingNode.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "Kestrova/Windows/VQRateAlert.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "Quiz/Views/PracticeView.h"
#include "Quiz/Views/QuizView.h"
#include "Quiz/Views/ScrambledView.h"
#include "ReportViews/ProfileScrollMenu.h"
#include "Screens/GameLayer.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "Speech/TTSInstance.h"
#include "Speech/VQTTS.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Button.h"

namespace {

using TouchType = stage::ui::Widget::TouchEventType;

// The mode buttons' centres on the 1024 x 768 layout (top-left origin).
stage::Vec2 layoutPoint(int tag) {
  // The y values count downwards: the board button's 369 from the top is 399 from the bottom of
  // the 768 high layout. positionToShowButton asks for these four tags and no others, so the
  // default point is a mere fallback.
  switch (tag) {
    case HomeLayer::kBoardButtonTag: return {232.f, 369.f};
    case HomeLayer::kPracticeButtonTag: return {605.f, 217.5f};
    case HomeLayer::kQuizButtonTag: return {610.5f, 638.5f};
    case HomeLayer::kScrambledButtonTag: return {812.f, 410.5f};
    default: return {0.f, 0.f};
  }
}

constexpr stage::Color3B kRateStarTint{255, 244, 2};
constexpr const char* kProfilesPicture = "ui/profiles-button.png";
// Drawing order from back to front: background 0, sparkles 1, title 2, profiles card 3, mode
// buttons and star 4. The label z below is local to the profiles card and does not compete with
// these.
constexpr int kProfilesZ = 3;
constexpr int kButtonZ = 4;
constexpr int kTitleZ = 2;
constexpr int kProfilesLabelZ = 2;

}  // namespace

HomeLayer* HomeLayer::create() {
  auto* layer = new HomeLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* HomeLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  // When the layer can not be made the scene is still returned, without a child tagged kSceneTag,
  // so code that looks the layer up must accept null.
  if (HomeLayer* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}

bool HomeLayer::init() {
  const bool ok = VQHomeLayer::init();
  TTSModel::getInstance()->resumeHomeMusic = true;
  // Each tag listed here has its own case in positionToShowButton. A button added to this list
  // needs a case there too, or its place falls back to the visible origin.
  managedButtonTags_ = {kTitleTag,         kMarketingTag,     kParentsButtonTag,
                        kProfilesButtonTag, kRateStarTag,      kBoardButtonTag,
                        kPracticeButtonTag, kQuizButtonTag,    kScrambledButtonTag};
  return ok;
}

void HomeLayer::onEnter() {
  VQHomeLayer::onEnter();
  // Without a scene around it the layer stops here: no speech, no listeners and nothing drawn.
  if (!getScene()) return;
  VQDevice* device = VQDevice::getInstance();
  TTSModel* model = TTSModel::getInstance();
  // isFirstCall stays true until postDraw ends it, so this block, the session count in preDraw and
  // the greeting in postDraw all run on the same first entry. Ending the first call any earlier
  // would skip the steps that follow.
  if (device->isFirstCall()) {
    TTSInstance* speech = TTSInstance::getInstance();
    speech->initInstance();
    VQTTSHelp::checkVoiceInitDeclaration();
    // A player that could not be made shows up when speech is asked for.
    VQTTS::createTTSPlayer();
    speech->setTTSSpeakerName(model->getCurrentVoiceName());
  }
  auto* keys = stage::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](stage::EventKeyboard::KeyCode key, stage::Event* event) {
    onKeyReleased(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  preDraw();
  resetDraw();
  postDraw();
  // prepareView makes a game's view the notification listener, so a home screen entered after a
  // game has to register itself again.
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  model->addModelListener(this);
}

void HomeLayer::onExit() {
  VQHomeLayer::onExit();
  // onEnter adds a new key listener each time. Without this removal a layer that is entered again
  // would answer one back key twice.
  getEventDispatcher()->removeEventListenersForTarget(this);
}

void HomeLayer::preDraw() {
  // Has to run before postDraw, which ends the first call; in the other order no session would be
  // counted.
  if (VQDevice::getInstance()->isFirstCall()) TTSModel::getInstance()->incrementSessionNumber();
}

void HomeLayer::postDraw() {
  activated();
  VQSound::getInstance()->playLong(kChime, kMusicVolume, true, false);
  VQDevice* device = VQDevice::getInstance();
  if (device->isFirstCall()) {
    // The flag is cleared before the greeting is spoken, so later home screens in the same process
    // play the chime but do not greet.
    device->setFirstCallEnd();
    TTSInstance::getInstance()->speakTextOutsideOfBoard(LocaleHelper::localizeSpokenString(kGreeting));
  }
}

void HomeLayer::activated() { VQSound::getInstance()->preloadAndPlayBackgroundMusic(kMusic, kMusicVolume); }

// The argument is ignored: the music is paused for either value.
void HomeLayer::deactivated(bool) { VQSound::getInstance()->pauseBackgroundMusic(); }

// ---- Drawing ----

void HomeLayer::resetDraw() {
  stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
  for (int tag : getTagsForUI()) VQHelp::removeByTag(this, tag);
  // The rate question and the word-list selector are not in getTagsForUI, so a redraw has to
  // remove them by name. They go by tag, without a call to dismissByViewNode from here.
  VQHelp::removeByTag(this, kRateQuestionTag);
  VQHelp::removeByTag(this, kQuizSelectorTag);
  VQHelp::removeByTag(this, kBackgroundTag);
  if (stage::Sprite* background = VQNodeMaker::doBackground(LocaleHelper::pngByTag(kBackgroundPictureTag))) {
    addChild(background, 0, kBackgroundTag);
  }
  addParticles();
  updateAll();
  showAllImmediatly(true);
}

void HomeLayer::addParticles() {
  // Removing the old system first leaves one set of sparkles however often the screen is redrawn.
  // If the file can not be loaded, the screen goes without them.
  VQHelp::removeByTag(this, kParticleTag);
  stage::ParticleSystemQuad* sparkles = stage::ParticleSystemQuad::create(kParticleFile);
  if (!sparkles) return;
  sparkles->setPosition(VQHelp::centerOfScreen());
  addChild(sparkles, 1, kParticleTag);
}

void HomeLayer::delayResetDraw(float seconds) {
  // The shared key leaves one redraw pending at most. Two size changes at 0.0 s and 0.2 s with a
  // delay of 0.3 s give a single redraw at 0.5 s.
  unschedule(kRedrawKey);
  scheduleOnce([this](float) { resetDraw(); }, seconds, kRedrawKey);
}

// The star animation comes last because it looks up the star by tag, which updateRateAppStarButton
// has to have added by then.
void HomeLayer::updateAll() {
  updateProfileUserNameButton();
  updateLanguageButtons();
  updateRateAppStarButton();
  updateSimpleMarketingButton();
  rateStarAnimation();
}

void HomeLayer::updateLanguageButtons() {
  VQDevice* device = VQDevice::getInstance();
  VQHelp::removeCreateAddGraphic(this, LocaleHelper::pngByTag(kTitleTag), kTitleTag, kTitleZ);
  if (stage::Node* title = getChildByTag(kTitleTag)) {
    const float width = title->getBoundingBox().size.width;
    const float limit = device->sizeWidth() * 0.8f;
    // The title may take up 80 percent of the screen width. On a screen 1000 wide the limit is
    // 800, so a title measuring 1000 gets 0.8 times the basic scale. A narrower title keeps the
    // scale it came with.
    if (width > limit) title->setScale(device->basicScaledHeight() * limit / width);
  }
  for (int tag : {kBoardButtonTag, kPracticeButtonTag, kQuizButtonTag, kScrambledButtonTag, kParentsButtonTag}) {
    VQButton* button = VQHelp::removeCreateAddButton(this, LocaleHelper::pngByTag(tag), tag, kButtonZ);
    if (!button) continue;
    // The tag is captured by value because the loop variable is gone by the time a touch arrives.
    // All five buttons share this handler and differ just by that tag.
    button->addTouchEventListener([this, tag](stage::Ref*, TouchType type) {
      if (type != TouchType::ENDED) return;
      switch (tag) {
        case kBoardButtonTag: doAlphabet(); break;
        case kPracticeButtonTag: showPracticeQuizSelection(); break;
        case kQuizButtonTag: showDefaultQuizSelection(); break;
        case kScrambledButtonTag: showScrambledQuizSelection(); break;
        case kParentsButtonTag: doForParents(); break;
        default: break;
      }
    });
  }
}

void HomeLayer::updateProfileUserNameButton() {
  // The old card goes first, so a failed picture load below leaves no card at all instead of one
  // with an outdated user name.
  VQHelp::removeByTag(this, kProfilesButtonTag);
  VQDevice* device = VQDevice::getInstance();
  stage::ui::Button* button = stage::ui::Button::create(kProfilesPicture);
  // Both cases need the test: the button object can exist while its picture failed to load.
  if (!button || !button->isNormalTextureLoaded()) {
    stage::log("\n## VQERROR::HomeLayer::updateProfileUserNameButton: can not load >%s<", kProfilesPicture);
    return;
  }
  // The scale is kept in s because the touch handler below needs it to bring the card back to its
  // normal size.
  const float s = device->basicButtonScaledHeight(false);
  button->setScale(s);
  const stage::Size size = button->getContentSize();
  const float padding = device->getPadding();

  stage::Label* title = stage::Label::createWithSystemFont(VQLocalization::getString("Users & Quiz Reports", ""), "",
                                                           device->getFontSize());
  title->setAnchorPoint(stage::Vec2(0.f, 0.5f));
  title->setHorizontalAlignment(stage::TextAlignment::LEFT);
  title->setTextColor(stage::Color4B(30, 30, 30, 255));
  // Both labels sit inside the button, so these are the button's own unscaled coordinates and the
  // text grows and shrinks with the card. The title is pulled down from the three-quarter line:
  // with a card 200 high and a title 30 high, y is 150 - 6 = 144.
  title->setPosition(padding * 0.5f, 0.75f * size.height - 0.2f * title->getContentSize().height);
  button->addChild(title, kProfilesLabelZ);

  const std::string user = TTSModel::getInstance()->getProfiles()->getCurrentUser();
  stage::Label* name = stage::Label::createWithSystemFont(
      VQLocalization::getString("Current User:", "") + " " + user, "", device->getFontSize() * 0.8f);
  name->setAnchorPoint(stage::Vec2(0.f, 0.5f));
  name->setHorizontalAlignment(stage::TextAlignment::LEFT);
  name->setTextColor(stage::Color4B(0, 0, 0, 255));
  // A long name ends with an ellipsis inside the card.
  VQTextFit::ellipsizeToWidth(name, size.width - padding);
  name->setPosition(padding * 0.5f, 0.25f * size.height + 0.2f * name->getContentSize().height);
  button->addChild(name, kProfilesLabelZ);

  button->addTouchEventListener([this, button, s](stage::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
      // ScaleTo sets an absolute scale, not a factor, so s is part of the target: with s at 0.8
      // the pressed card grows to 0.84 and goes back to 0.8 on release.
      button->runAction(stage::ScaleTo::create(0.1f, s * 1.05f));
    } else if (type == TouchType::ENDED) {
      button->runAction(stage::ScaleTo::create(0.1f, s));
      doProfiles();
    }
  });
  addChild(button, kProfilesZ, kProfilesButtonTag);
  // The card must already be a child here, since positionToShowButton finds it by tag and returns
  // zero for a missing one.
  button->setPosition(positionToShowButton(kProfilesButtonTag));
}

void HomeLayer::updateRateAppStarButton() {
  // shouldHaveStarButton decides whether a star is built; when it says no, this method leaves the
  // children as they are.
  if (!TTSModel::getInstance()->shouldHaveStarButton()) return;
  VQButton* star = VQHelp::removeCreateAddButton(this, LocaleHelper::pngByTag(kRateStarTag), kRateStarTag, kButtonZ);
  if (!star) return;
  star->setColor(kRateStarTint);
  star->setPosition(positionToShowButton(kRateStarTag));
  star->addTouchEventListener([this](stage::Ref*, TouchType type) {
    if (type == TouchType::ENDED) doRateAppView();
  });
}

void HomeLayer::rateStarAnimation() {
  stage::Node* star = getChildByTag(kRateStarTag);
  if (!star || !TTSModel::getInstance()->shouldHaveStarButton()) return;
  // One round takes 5.3 s, a slow shrink to 0.4 and a quicker growth to 1.1. Both are absolute
  // scales and replace the one the button was built with. The action never ends by itself, so a
  // second call on the same star would set two loops against each other; updateAll calls this
  // right after the star is rebuilt.
  star->runAction(stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(3.9f, 0.4f), stage::ScaleTo::create(1.4f, 1.1f))));
}

stage::Vec2 HomeLayer::positionToShowButton(int tag) {
  stage::Node* child = getChildByTag(tag);
  // A missing child yields plain zero, without the origin that the last line adds to the other
  // results.
  if (!child) return stage::Vec2::ZERO;
  VQDevice* device = VQDevice::getInstance();
  const float w = device->sizeWidth();
  const float h = device->sizeHeight();
  // size is the unscaled content and box is what the child covers at its present scale. Cases that
  // use box therefore follow a scale change, while those that use size apply a fixed scale
  // themselves.
  const stage::Size size = child->getContentSize();
  const stage::Size box = child->getBoundingBox().size;
  stage::Vec2 offset;
  switch (tag) {
    case kBoardButtonTag:
    case kPracticeButtonTag:
    case kQuizButtonTag:
    case kScrambledButtonTag:
      offset = VQHelp::fromPhotoshop(layoutPoint(tag));
      break;
    case kTitleTag:
      // Puts the title's top edge on the top of the visible area: with h at 768 and a title 100
      // high, the centre is at 718.
      offset = {w * 0.5f, h - box.height * 0.5f};
      break;
    case kRateStarTag:
      // The star's scale is always in motion, so its bounding box would give a different place at
      // each moment. The content width times the button scale stays constant and keeps the left
      // edge at 2 percent of the screen width for a star at that scale.
      offset = {w * 0.02f + device->basicButtonScaledHeight(false) * size.width * 0.5f, h * 0.74f};
      break;
    case kParentsButtonTag: {
      const float s = device->smallerBasicButtonScale();
      offset = {s * size.width * 0.5f, s * size.height * 0.5f};
      break;
    }
    case kProfilesButtonTag: {
      stage::Node* parents = getChildByTag(kParentsButtonTag);
      // The card is placed relative to the parents button. Without that button the offset is left
      // as constructed.
      if (!parents) break;
      // The origin is taken off here because the return line adds it to every offset; otherwise it
      // would count twice.
      const float parentsY = parents->getPositionY() - device->getOrigin().y;
      // The card stands above the parents button with a gap of a tenth of its own height. For a
      // parents button 100 high centred at 50 and a card 80 high, y is 50 + 50 + 48 = 148, so the
      // card's lower edge is at 108.
      offset = {box.width * 0.5f, parentsY + parents->getBoundingBox().size.height * 0.5f + box.height * 0.6f};
      break;
    }
    case kMarketingTag:
      offset = {w - box.width * 0.5f, box.height * 0.5f};
      break;
    default:
      break;
  }
  return device->getOrigin() + offset;
}

// ---- Events ----

void HomeLayer::modelChanged(const std::string&) {}

void HomeLayer::newNotification(const std::string& name) {
  // Waiting instead of redrawing at once turns a burst of size changes into one rebuild.
  if (name == AppConstants::FRAMESIZE) delayResetDraw(kRedrawDelay);
}

void HomeLayer::onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event*) {
  if (key != stage::EventKeyboard::KeyCode::KEY_BACK) return;
  bool closed = false;
  for (int tag : getTagsForUI()) {
    stage::Node* window = getChildByTag(tag);
    if (!window) continue;
    // The window is taken out directly instead of being asked to dismiss itself, so the music that
    // was paused when it opened is resumed here.
    VQSound::getInstance()->resumeBackgroundMusic();
    removeChild(window, true);
    closed = true;
  }
  // The app quits just when none of the listed windows was found; a key press that closed
  // something ends there.
  if (!closed) quitApp();
}

std::vector<int> HomeLayer::getTagsForUI() { return {kParentsWindowTag, kProfilesWindowTag, kOtherAppsWindowTag}; }

void HomeLayer::dismissByViewNode(stage::Node* node) {
  if (!node) return;
  VQSound* sound = VQSound::getInstance();
  switch (node->getTag()) {
    case kRateQuestionTag:
      // The app's rating page opens only if the node really is a yes/no question and was answered
      // with yes. Any other outcome still goes on to remove the star.
      if (auto* question = dynamic_cast<VQYesNoNode*>(node); question && question->hasSuccess()) {
        VQAppHelper::rateApp(AppMapper::bundleAppId());
      }
      // The star goes away for this user whatever the answer.
      VQHelp::removeByTag(this, kRateStarTag);
      TTSModel::getInstance()->setInnerSettingInt("shouldHaveRateAlert", 0);
      break;
    case kOtherAppsWindowTag:
      sound->resumeBackgroundMusic();
      break;
    case kProfilesWindowTag:
      // The current user may have changed while the window was open, so the card is rebuilt to
      // show the right name.
      updateProfileUserNameButton();
      sound->resumeBackgroundMusic();
      break;
    default:
      break;
  }
  showAllImmediatly(true);
  sound->resumeBackgroundMusic();
}

// ---- Windows ----

VQModalNode* HomeLayer::openModalWindow(int tag, int z) {
  // A window already open under this tag is removed first, so lookups by tag find one window at
  // most.
  VQHelp::removeByTag(this, tag);
  VQModalNode* window = VQModalNode::createModalNode(VQDevice::getInstance()->getModalTableSize(), "", false);
  if (!window) {
    stage::log("\n## VQERROR::HomeLayer::openModalWindow: no window %i", tag);
    return nullptr;
  }
  // Set before the window is added, so it has its delegate from the moment it is on screen.
  window->viewNodeDelegate = this;
  addChild(window, z, tag);
  return window;
}

void HomeLayer::doForParents() {
  // The counterpart is in dismissByViewNode and in the back key handling, which resume the music.
  VQSound::getInstance()->pauseBackgroundMusic();
  VQModalNode* window = openModalWindow(kParentsWindowTag, kWindowZ);
  if (!window) return;
  if (VQForParentNode* menu = VQForParentNode::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                          VQ_SCROLL_TITLE_CLOSE,
                                                          VQLocalization::getString("For Parents", ""), true)) {
    window->getScrollController()->addMainViewAndSubHide(menu, false);
  }
}

void HomeLayer::doMarketing() {
  VQSound::getInstance()->pauseBackgroundMusic();
  // This window sits at 200, far below the 2000 of the others, yet still above the menu's own
  // children, which go up to 4.
  VQModalNode* window = openModalWindow(kOtherAppsWindowTag, kOtherAppsWindowZ);
  if (!window) return;
  if (VQMarketingNode* apps = VQMarketingNode::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                          VQ_SCROLL_TITLE_CLOSE,
                                                          VQLocalization::getString("Other Apps", ""), true)) {
    window->getScrollController()->addMainViewAndSubHide(apps, false);
  }
}

// The music keeps playing under the users and reports window.
void HomeLayer::doProfiles() {
  VQModalNode* window = openModalWindow(kProfilesWindowTag, kWindowZ);
  if (!window) return;
  // The last argument of the view comes from a model setting here, whereas the parents' menu and
  // the other apps pass a fixed true.
  const bool gate = TTSModel::getInstance()->getHeavyProcessBoolVQSetting(AppConstants::ProfilesParentalGateiOS8);
  if (ProfileScrollMenu* menu =
          ProfileScrollMenu::createView(VQDevice::getInstance()->getModalTableSize(), false, VQ_SCROLL_TITLE_CLOSE,
                                        VQLocalization::getString("Users & Quiz Reports", ""), gate)) {
    window->getScrollController()->addMainViewAndSubHide(menu, false);
  }
}

// The word-list selector opens here, as child kQuizSelectorTag at z 2000,
// with this layer as its view-node and quiz-selection delegate.
void HomeLayer::doQuizTopView() {
  VQHelp::removeByTag(this, kQuizSelectorTag);
  TTSModel* model = TTSModel::getInstance();
  // Both collections go in together; the selector later tells through the isBuiltInQuiz flag which
  // of them the chosen list came from.
  if (QuizTopViewNode* selector = QuizTopViewNode::create(model->getBuiltInQuiz(), model->getUserQuiz())) {
    selector->viewNodeDelegate = this;
    selector->setQuizSelectionDelegate(this);
    addChild(selector, kWindowZ, kQuizSelectorTag);
  }
  VQSound::getInstance()->pauseBackgroundMusic();
}

void HomeLayer::doRateAppView() {
  VQHelp::removeByTag(this, kRateQuestionTag);
  VQRateAlert* question = VQRateAlert::create();
  if (!question) return;
  question->viewNodeDelegate = this;
  // At z 6000 the question lies over any home window, the highest of which is at 2000.
  addChild(question, kRateQuestionZ, kRateQuestionTag);
}

void HomeLayer::showDefaultQuizSelection() {
  // The selector reports a list but not a kind of game, so the kind has to be stored before it
  // opens. doQuizAndIsBuiltInQuiz reads it once a list is picked.
  _chosenQuizView = kQuizView;
  doQuizTopView();
}

void HomeLayer::showScrambledQuizSelection() {
  _chosenQuizView = kScrambledView;
  doQuizTopView();
}

void HomeLayer::showPracticeQuizSelection() {
  _chosenQuizView = kPracticeView;
  doQuizTopView();
}

void HomeLayer::showQuizSelection() { doQuizTopView(); }

// ---- Games ----

void HomeLayer::prepareView(AlphabetView* view) {
  // A redraw still pending would otherwise rebuild this home screen while the game slides in over
  // it.
  unschedule(kRedrawKey);
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
  TTSModel* model = TTSModel::getInstance();
  model->addModelListener(view);
  // Sent after the view has been added as a model listener, so that the reset reaches it.
  model->notifyEvent(AppConstants::TTSNOTIF_RESET_GAME);
}

void HomeLayer::doAlphabet() {
  AlphabetView* view = AlphabetView::create();
  if (!view) return;
  prepareView(view);
  // The speech pipeline speaks for this board from now on.
  view->willBeActivated();
  showScene(view, newSceneForView(view));
}

stage::Scene* HomeLayer::newSceneForView(AlphabetView* view) {
  stage::Scene* scene = GameLayer::createScene();
  // The lookup gives null if the game layer could not be made; the scene is then returned without
  // the view.
  if (auto* layer = scene->getChildByTag<GameLayer*>(GameLayer::kSceneTag)) {
    layer->addChild(view, 0, GameLayer::kViewTag);
    layer->initLayer();
  }
  return scene;
}

void HomeLayer::showScene(AlphabetView*, stage::Scene* scene) {
  VQSound::getInstance()->stopBackground();
  // The way back in GameLayer uses the same duration and slides in from the left, so the two moves
  // mirror each other.
  stage::Director::getInstance()->replaceScene(stage::TransitionSlideInR::create(kSlideDuration, scene));
}

AlphabetView* HomeLayer::instanciateQuizView() {
  QuizView* view = QuizView::create();
  // A view that could not be made skips prepareView, which leaves this layer in place as the
  // notification listener and lets the caller stop on null.
  if (view != nullptr) prepareView(view);
  return view;
}

AlphabetView* HomeLayer::instanciatePracticeView() {
  PracticeView* view = PracticeView::create();
  if (view != nullptr) prepareView(view);
  return view;
}

AlphabetView* HomeLayer::instanciateScrambledView() {
  ScrambledView* view = ScrambledView::create();
  if (view != nullptr) prepareView(view);
  return view;
}

void HomeLayer::doQuizAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz) {
  // No run is registered for a kind of view the app can not show.
  AlphabetView* view = _chosenQuizView == kPracticeView   ? instanciatePracticeView()
                       : _chosenQuizView == kScrambledView ? instanciateScrambledView()
                                                           : instanciateQuizView();
  // Stopping here leaves the home screen in front, with no run created.
  if (!view) {
    stage::log("\n## VQERROR::HomeLayer::doQuizAndIsBuiltInQuiz: no view of kind %i", _chosenQuizView);
    return;
  }
  QuizPlayData* run = QuizPlayData::create();
  run->setIsBuiltInQuiz(isBuiltInQuiz);
  // Follows the same choice as the view above: kind 2 gives a practice view and "practice", kind 1
  // gives "scrambled", and anything else falls to the quiz view and "default". A new kind must be
  // added in both places.
  run->setType(_chosenQuizView == kPracticeView ? "practice" : _chosenQuizView == kScrambledView ? "scrambled" : "default");
  run->setWordList(list);
  // Called once the origin, type and word list are set, so the registered activity starts from a
  // filled-in run.
  run->startRegisterActivity();
  if (auto* quiz = dynamic_cast<QuizView*>(view)) {
    // The run is handed over first, so the view already holds it when it is activated and prepared
    // for the restart.
    quiz->setQuizPlayData(run);
    quiz->willBeActivated();
    quiz->prepareQuizForRestart();
  }
  VQSound::getInstance()->resumeBackgroundMusic();
  showScene(view, newSceneForView(view));
}

// ---- QuizSelectionProtocol ----

void HomeLayer::quizWordListSelectedAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz) {
  doQuizAndIsBuiltInQuiz(list, isBuiltInQuiz);
}

// This and the two methods below pass straight through to the model; the layer keeps no copy of
// the user's lists or reports.
void HomeLayer::saveUserQuizList() { TTSModel::getInstance()->saveQuizUserList(); }

void HomeLayer::userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& newName) {
  TTSModel::getInstance()->updateReportsWithQuizNameChanged(list, newName);
}

std::string HomeLayer::exportUserQuiz(QuizWordList* list) { return TTSModel::getInstance()->exportUserQuiz(list); }
