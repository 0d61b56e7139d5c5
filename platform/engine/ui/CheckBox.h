// CheckBox: a box that a tap (a touch released inside) turns on or off,
// telling its listener SELECTED 0 or UNSELECTED 1. Setting the state in
// code fires nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {

// Keeps the on/off state in selected_, apart from the sprites, whose visibility show derives from
// it. Changing a state field without calling show leaves the old picture on screen.
class CheckBox : public Widget {
 public:
  enum class EventType { SELECTED = 0, UNSELECTED = 1 };
  using Callback = std::function<void(Ref*, EventType)>;

  static CheckBox* create();
  static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                          const std::string& cross, const std::string& backgroundDisabled,
                          const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
  // The short form leaves the pressed and disabled pictures empty, so the plain background and
  // cross serve in those states too.
  static CheckBox* create(const std::string& background, const std::string& cross,
                          TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTextures(const std::string& background, const std::string& backgroundSelected,
                    const std::string& cross, const std::string& backgroundDisabled,
                    const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  // There is one listener: a second call replaces the first, and an empty function removes it.
  void addEventListener(const Callback& callback) { callback_ = callback; }

  Size getVirtualRendererSize() const override;
  Scale9Sprite* getRendererBackground() const { return background_; }
  Scale9Sprite* getRendererFrontCross() const { return cross_; }

 protected:
  CheckBox() = default;
  void initRenderer() override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void releaseUpEvent() override;
  // Gives a bare box without pictures; copySpecialProperties then fills in pictures, state and
  // listener from the model.
  Widget* createCloneInstance() override { return CheckBox::create(); }
  void copySpecialProperties(Widget* model) override;

 private:
  void show();

  // The five sprites are null until initRenderer has made them, which is why show and
  // onSizeChanged check background_ first.
  Scale9Sprite* background_ = nullptr;
  Scale9Sprite* backgroundSelected_ = nullptr;
  Scale9Sprite* cross_ = nullptr;
  Scale9Sprite* backgroundDisabled_ = nullptr;
  Scale9Sprite* crossDisabled_ = nullptr;
  // Both arrays are indexed 0 background, 1 pressed background, 2 cross, 3 disabled background, 4
  // disabled cross; show relies on these numbers.
  std::string files_[5];
  bool loaded_[5] = {false, false, false, false, false};
  bool selected_ = false;
  Callback callback_;
};

}  // namespace stage::ui
