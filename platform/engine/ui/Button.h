// Button: a widget with normal, pressed and disabled pictures and an
// optional title.
//
// With 9-slice scaling off (the default) the button keeps its picture's size
// whatever content size is set; with it on, the pictures stretch to the
// content size. While pressed it shows the pressed picture, or, without one,
// zooms its normal picture by the zoom scale (0.1 by default); the title
// zooms with it. Subclasses restyle through initRenderer and the three
// press-state changes.
#pragma once

#include <string>

#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {

class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "",
                        TextureResType type = TextureResType::LOCAL);
  virtual bool init(const std::string& normal, const std::string& pressed,
                    const std::string& disabled, TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTextures(const std::string& normal, const std::string& pressed,
                    const std::string& disabled, TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleFontName(const std::string& name);
  Label* getTitleRenderer() const { return title_; }
  Label* getTitleLabel() const { return title_; }

  Scale9Sprite* getRendererNormal() const { return normal_; }
  Scale9Sprite* getRendererClicked() const { return pressed_; }
  Scale9Sprite* getRendererDisabled() const { return disabled_; }
  bool isNormalTextureLoaded() const { return normalLoaded_; }

  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override { return normal_; }

 protected:
  Button() = default;
  void initRenderer() override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  Widget* createCloneInstance() override { return Button::create(); }
  void copySpecialProperties(Widget* model) override;

 private:
  bool loadInto(Scale9Sprite* renderer, const std::string& file, TextureResType type);
  void layoutRenderers();
  void showOnly(Scale9Sprite* shown);

  Scale9Sprite* normal_ = nullptr;
  Scale9Sprite* pressed_ = nullptr;
  Scale9Sprite* disabled_ = nullptr;
  Label* title_ = nullptr;
  std::string normalFile_, pressedFile_, disabledFile_;
  TextureResType normalType_ = TextureResType::LOCAL;
  TextureResType pressedType_ = TextureResType::LOCAL;
  TextureResType disabledType_ = TextureResType::LOCAL;
  bool normalLoaded_ = false;
  bool pressedLoaded_ = false;
  bool disabledLoaded_ = false;
  bool scale9Enabled_ = false;
  bool prevIgnoreSize_ = true;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  Rect capInsets_;
};

}  // namespace stage::ui
