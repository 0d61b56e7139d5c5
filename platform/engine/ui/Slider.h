// Slider: a bar with a ball the finger moves; the percent (0 to the maximum
// percent, 100 by default) follows the ball. Events: ON_PERCENTAGE_CHANGED 0
// (while dragging), ON_SLIDEBALL_DOWN 1, ON_SLIDEBALL_UP 2 (released),
// ON_SLIDEBALL_CANCEL 3. Setting the percent in code fires nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {

class Slider : public Widget {
 public:
  enum class EventType { ON_PERCENTAGE_CHANGED = 0, ON_SLIDEBALL_DOWN = 1, ON_SLIDEBALL_UP = 2, ON_SLIDEBALL_CANCEL = 3 };
  using Callback = std::function<void(Ref*, EventType)>;

  static Slider* create();
  static Slider* create(const std::string& bar, const std::string& ball,
                        TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setMaxPercent(int maxPercent);
  int getMaxPercent() const { return maxPercent_; }
  void addEventListener(const Callback& callback) { callback_ = callback; }

  Size getVirtualRendererSize() const override;
  bool hitTest(const Vec2& worldPoint) const override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  Scale9Sprite* getBarRenderer() const { return bar_; }
  Scale9Sprite* getProgressBarRenderer() const { return progress_; }
  Node* getSlidBallRenderer() const { return ball_; }

 protected:
  Slider() = default;
  void initRenderer() override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  Widget* createCloneInstance() override { return Slider::create(); }
  void copySpecialProperties(Widget* model) override;

 private:
  void layout();
  int percentAt(const Vec2& worldPoint) const;
  void fire(EventType type);

  Scale9Sprite* bar_ = nullptr;
  Scale9Sprite* progress_ = nullptr;
  Node* ball_ = nullptr;
  Scale9Sprite* ballNormal_ = nullptr;
  Scale9Sprite* ballPressed_ = nullptr;
  Scale9Sprite* ballDisabled_ = nullptr;
  bool ballPressedLoaded_ = false;
  bool ballDisabledLoaded_ = false;
  std::string barFile_, progressFile_, ballFiles_[3];
  int percent_ = 0;
  int maxPercent_ = 100;
  Callback callback_;
};

}  // namespace stage::ui
