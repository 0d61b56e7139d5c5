/*
 * Builds the whole demo scene in one pass, from the back layer to the front controls, and hands it
 * back ready to run. Each required picture is checked as it is loaded, and the first one missing
 * ends the build with null, so a caller gets a full scene or none. The tap count lives outside the
 * scene in a shared integer: the button's listener raises it, the key listener clears it, and both
 * write the result to the same label. The letter frames have to be in the sprite frame cache
 * before the tiles are made.
 */
#include "platform/desktop/demo/DemoScene.h"

#include <memory>
#include <string>

#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EditBox.h"

namespace desktop {

namespace {

// One board tile: the background frame of the letter's width with the
// lower-case letter on it.
stage::Sprite* tile(const std::string& letter, const std::string& widthClass) {
  // Both frames are looked up by name, so the sheet must already be loaded. For "c" and "M" the
  // names are "fond-115-M.png" and "c-m-115.png"; if either is unknown the answer is null and
  // nothing is attached.
  stage::Sprite* ground = stage::Sprite::createWithSpriteFrameName("fond-115-" + widthClass + ".png");
  stage::Sprite* face = stage::Sprite::createWithSpriteFrameName(letter + "-m-115.png");
  if (!ground || !face) return nullptr;
  // The face's position is relative to the ground sprite, so half the ground's size centres it
  // there, whatever the width class.
  face->setPosition(ground->getContentSize().width / 2.f, ground->getContentSize().height / 2.f);
  ground->addChild(face, 10);
  return ground;
}

}  // namespace

stage::Scene* DemoScene::create() {
  stage::Scene* scene = stage::Scene::create();
  if (!scene) return nullptr;
  const stage::Size win = stage::Director::getInstance()->getWinSize();

  stage::LayerColor* sky = stage::LayerColor::create(stage::Color4B(150, 205, 245, 255));
  sky->setName("sky");
  scene->addChild(sky, 0);

  stage::LayerColor* meadow = stage::LayerColor::create(stage::Color4B(120, 190, 90, 255), win.width, kMeadowHeight);
  meadow->setName("meadow");
  scene->addChild(meadow, 1);

  stage::Sprite* sun = stage::Sprite::create("demo/sun.png");
  if (!sun) {
    stage::log("DemoScene: demo/sun.png is missing");
    return nullptr;
  }
  sun->setName("sun");
  sun->setPosition(kSunX, kSunY);
  // One full turn of 360 degrees takes 30 seconds, which is 12 degrees a second.
  sun->runAction(stage::RepeatForever::create(stage::RotateBy::create(30.f, 360.f)));
  scene->addChild(sun, 2);

  // This has to stay ahead of the loop below, because tile() finds its frames only by name.
  if (!stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist")) {
    stage::log("DemoScene: letters-board.plist is missing");
    return nullptr;
  }
  stage::Node* tiles = stage::Node::create();
  tiles->setName("tiles");
  const char* const word[][2] = {{"c", "M"}, {"a", "M"}, {"t", "M"}};
  // Three tiles stand 120 apart with the middle one on the centre line: for a width of 1024 they
  // go to 392, 512 and 632. Another letter in the word would need a new starting offset to stay
  // centred.
  float x = win.width / 2.f - 120.f;
  for (const auto& [letter, widthClass] : word) {
    stage::Sprite* one = tile(letter, widthClass);
    if (!one) {
      stage::log("DemoScene: no tile for %s", letter);
      return nullptr;
    }
    one->setPosition(x, kTilesY);
    tiles->addChild(one);
    x += 120.f;
  }
  scene->addChild(tiles, 3);

  stage::Label* title = stage::Label::createWithSystemFont("Hello, talkboard!", "", kTitleSize);
  title->setName("title");
  title->setTextColor(stage::Color4B(34, 46, 86, 255));
  title->setPosition(win.width / 2.f, kTitleY);
  scene->addChild(title, 4);

  const stage::Color4B ink(34, 46, 86, 255);
  stage::Label* taps = stage::Label::createWithSystemFont("Taps: 0", "", 30);
  taps->setName("taps");
  taps->setTextColor(ink);
  taps->setPosition(kButtonX, kTapsY);
  scene->addChild(taps, 4);

  stage::ui::Button* button = stage::ui::Button::create("demo/button.png");
  if (!button) {
    stage::log("DemoScene: demo/button.png is missing");
    return nullptr;
  }
  button->setName("button");
  button->setTitleText("Tap me!");
  button->setTitleFontSize(32);
  button->setTitleColor(stage::Color3B(34, 46, 86));
  button->setPosition(stage::Vec2(kButtonX, kButtonY));
  // The count is on the heap because both lambdas go on using it after create() has returned; the
  // last of them to go frees it.
  auto count = std::make_shared<int>(0);
  // The increment comes before the text is made, so the first tap shows "Taps: 1".
  button->addClickEventListener([taps, count](stage::Ref*) { taps->setString("Taps: " + std::to_string(++*count)); });
  scene->addChild(button, 4);

  stage::ui::EditBox* field = stage::ui::EditBox::create(stage::Size(260, 64), "demo/field.png");
  if (!field) {
    stage::log("DemoScene: demo/field.png is missing");
    return nullptr;
  }
  field->setName("name");
  field->setPlaceHolder("Your name");
  field->setFont("", 30);
  field->setFontColor(ink);
  field->setPlaceholderFontColor(stage::Color4B(138, 151, 180, 255));
  field->setMaxLength(20);
  field->setPosition(stage::Vec2(kFieldX, kFieldY));
  scene->addChild(field, 4);

  // The back key, as the app's screens use it: here it starts the count anew.
  stage::EventListenerKeyboard* keys = stage::EventListenerKeyboard::create();
  keys->onKeyReleased = [taps, count](stage::EventKeyboard::KeyCode key, stage::Event*) {
    if (key != stage::EventKeyboard::KeyCode::KEY_BACK) return;
    *count = 0;
    taps->setString("Taps: 0");
  };
  // The listener is tied to the label it writes to, so its place in the event order follows that
  // node.
  stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, taps);
  return scene;
}

}  // namespace desktop
