// VQTestLayer: the developer test menu. A blue full-screen scene with nine
// picture items along the bottom; each shows one test node over the scene
// (widget samples, three button tests, device facts, the language checks,
// the two colour palettes), item 0 clears it. A one-inch ruler, a status
// message, the visible size and "BACK IN THE GAME" (to the home screen)
// complete it.
//
//   director->runWithScene(VQTestLayer::createScene());
//
// No screen of the app opens it; the desktop program does with --test-menu.
// Every redraw (entering, an item, "FRAMESIZE") rebuilds the scene and
// makes the chosen test node anew.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQLayer.h"

namespace stage {
struct Acceleration;
class Event;
class EventListenerAcceleration;
class Scene;
}  // namespace stage

class VQTestLayer : public VQLayer, public VQNotificationListener {
 public:
  static constexpr int kBackgroundTag = 13010001;
  static constexpr int kInfoTag = 13010002;
  static constexpr int kMessageTag = 13010003;
  // No item's tag: nothing is shown until an item is chosen.
  static constexpr int kNoItemTag = 13010004;
  static constexpr int kFirstItemTag = 13010011;
  static constexpr int kItemCount = 9;
  static constexpr int kCornerTag = 10;
  static constexpr int kTestNodeZ = 10;
  static constexpr stage::Color3B kBlue{42, 137, 255};
  static constexpr const char* kTestCard = "vqtest/vq-test.png";
  static constexpr const char* kItemPicture = "vqui/vq-cuikit-square9.png";
  static constexpr const char* kItemSelectedPicture = "vqui/vq-cuikit-border9.png";
  static constexpr const char* kBackTitle = "BACK IN THE GAME";

  static stage::Scene* createScene();
  bool init() override;
  void onEnter() override;
  void onAcceleration(stage::Acceleration*, stage::Event*) {}
  void newNotification(const std::string& name) override;

  // Rebuilds the background, the items, the ruler and the chosen node.
  void resetDraw();
  // An item was touched: it becomes the chosen one.
  void buttonAction(stage::Ref* sender);
  void setMessaString(const std::string& text);
  void setLabelString(const std::string& text);
  void addAccelerometerListener();
  void removeAccelerometerListener();

  int32_t getSelectedItemTag() const { return selectedItemTag; }
  // The test node shown now, or null.
  stage::Node* getTestNode() const;
  std::string getMessage() const;
  std::string getInfo() const;
  // The text of the inch label ("1\" on 9.70\" device").
  static std::string inchText(float diagonal);

 protected:
  VQTestLayer() = default;

 private:
  stage::Node* makeTestNode(int item, std::string* message);
  static std::string labelText(const stage::Node* label);

  stage::EventListenerAcceleration* accelerationListener = nullptr;
  float padding = 24.f;
  int32_t selectedItemTag = kNoItemTag;
};
