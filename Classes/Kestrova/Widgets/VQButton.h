// VQButton: every push button of the app. The engine's button dressed in
// one of eight colour sets (VQ_BT_Type), with an optional title label (child
// kLabelTag, z 20) and an optional picture (child kPictureTag, z 3), sized
// around its content, and a press feedback that scales it (VQ_BT_ScaleType).
//
// The button only draws and follows its press states; the owner attaches
// the engine widget's touch listener and acts when the touch ends:
//
//   VQButton* ok = VQButton::buttonWithTitle("Ok", VQ_BT_DEFAULT);
//   ok->setScaleType(VQ_BT_SCALE_BASIC);
//   ok->addTouchEventListener([](stage::Ref*, stage::ui::Widget::TouchEventType type) {
//     if (type == stage::ui::Widget::TouchEventType::ENDED) ...;
//   });
//
// Textures: "vqui/vq-cuikit-rounded9.png" as a 9-slice for every type but
// VQ_BT_IMAGE_ALONE, whose picture is the texture itself (9-slice off: the
// button keeps the picture's size whatever content size is set). The
// background colour tints the normal texture, the pressed colour the pressed
// texture; the label takes the label or pressed-label colour.
//
// Size (p = 0.8 x the device padding, 19.2): a titled button is
// (label width + 2p, label height + 12) unless its requested size is larger;
// a picture-left button (types 4, 7) is (3p + picture + label, height + 12)
// with a title, (2p + width, height + 12) without; a button with neither a
// title nor a requested width takes the texture's width + 2p.
//
// Press feedback: scale types 1 to 4 rest at their scale (normalScaleForType)
// and grow by 0.1 while pressed; every return to the normal state resets the
// scale to the resting scale, whatever a caller set before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/ui/Button.h"

enum VQ_BT_Type : int32_t {
  VQ_BT_DEFAULT = 0,
  VQ_BT_LIGHT = 1,
  VQ_BT_WARNING = 2,
  VQ_BT_PLAIN = 3,
  VQ_BT_IMAGE_LEFT = 4,
  VQ_BT_IMAGE_ALONE = 5,
  VQ_BT_GRAY = 6,
  VQ_BT_GRAY_IMAGE_LEFT = 7,
};

enum VQ_BT_ScaleType : int32_t {
  VQ_BT_SCALE_NONE = 0,         // 1, no change while pressed
  VQ_BT_SCALE_BASIC = 1,        // VQDevice::basicButtonScaledHeight(false)
  VQ_BT_SCALE_BASIC_LARGE = 2,  // VQDevice::basicButtonScaledHeight(true)
  VQ_BT_SCALE_SMALLER = 3,      // VQDevice::smallerBasicButtonScale()
  VQ_BT_SCALE_CUSTOM = 4,       // the scale given to setScaleRef
};

// The five colours of a button: background, pressed, selected, label and
// pressed label.
struct VQButtonColors {
  stage::Color3B background, pressed, selected, label, pressedLabel;

  // The colour set of a type; any unknown value takes VQ_BT_DEFAULT's.
  static VQButtonColors forType(VQ_BT_Type type);
  bool operator==(const VQButtonColors& o) const {
    return background == o.background && pressed == o.pressed && selected == o.selected &&
           label == o.label && pressedLabel == o.pressedLabel;
  }
};

class VQButton : public stage::ui::Button {
 public:
  static constexpr int kPictureTag = 11150002;
  static constexpr int kLabelTag = 11150003;
  static constexpr int kPictureZ = 3;
  static constexpr int kLabelZ = 20;
  static constexpr const char* kNormalTexture = "vqui/vq-cuikit-rounded9.png";

  // Factories: an autoreleased button, or null when the engine button can
  // not be made (a missing texture). None positions the button.
  static VQButton* buttonWithTitle(const std::string& title, VQ_BT_Type type);
  static VQButton* buttonWithTitleAndSize(const std::string& title, const stage::Size& size,
                                          VQ_BT_Type type);
  static VQButton* buttonWithTitleSizeAndColors(const std::string& title, const stage::Size& size,
                                                const stage::Color3B& background,
                                                const stage::Color3B& pressed,
                                                const stage::Color3B& selected,
                                                const stage::Color3B& label,
                                                const stage::Color3B& pressedLabel);
  static VQButton* createWithImage(const std::string& picture, const stage::Size& size,
                                   VQ_BT_Type type);
  static VQButton* createWithImageAlone(const std::string& picture, const stage::Size& size);
  static VQButton* createWithImageAloneAndSelected(const std::string& picture,
                                                   const std::string& pressedPicture,
                                                   const stage::Size& size);
  static VQButton* createWithTitleAndImage(const std::string& title, const std::string& picture,
                                           const stage::Size& size, VQ_BT_Type type);
  static VQButton* warningButtonWithTitle(const std::string& title, const stage::Size& size);

  // The common initialisation of every factory. Custom colours apply when
  // the background, pressed or selected colour is not white; otherwise the
  // type's colour set does.
  bool initButton(const std::string& title, const std::string& picture, const stage::Size& size,
                  VQ_BT_Type type, const std::string& pressedTexture, const VQButtonColors& colors);

  // Stores the scale type and applies the normal look (label colour and
  // resting scale).
  void setScaleType(VQ_BT_ScaleType scaleType);
  VQ_BT_ScaleType getScaleType() const { return scaleType_; }
  // A custom resting scale, applied at once (scale type VQ_BT_SCALE_CUSTOM).
  void setScaleRef(float scale);
  float normalScaleForType(VQ_BT_ScaleType scaleType) const;

  // Tints the normal texture with the selected colour (true) or the
  // background colour (false).
  void setSelected(bool selected);
  // A new label font size; the button is sized again around the label.
  void setFontSize(float size);
  // The label's text only; size and layout stay.
  void setButtonString(const std::string& text);
  // Tints the picture, when there is one.
  void colorImage(const stage::Color3B& color);
  // Replaces the picture (left for types 4 and 7, else centred); a picture
  // that can not be loaded leaves the button without one (logged).
  void doImage(const std::string& picture);
  void imageReposition();
  bool hasImageOnLeft() const;
  // The label, made empty when missing.
  stage::Label* getLabel();
  // Replaces the label by an empty one.
  void doLabel();
  // Places the label: right of a left picture, else at the centre (1.5 up).
  void labelReposition();

  VQ_BT_Type getType() const { return type_; }
  bool hasCustomColors() const { return customColors_; }
  // The colours in force (the custom ones or the type's).
  VQButtonColors colors() const;
  stage::Sprite* getPicture() const;
  const std::string& getTitle() const { return title_; }

 protected:
  VQButton() = default;

  void initRenderer() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  static VQButton* make(const std::string& title, const std::string& picture, const stage::Size& size,
                        VQ_BT_Type type, const std::string& pressedTexture, const VQButtonColors& colors);
  void applyNormalLook();

  float customScale_ = 1.f;
  VQ_BT_ScaleType scaleType_ = VQ_BT_SCALE_NONE;
  stage::Size requestedSize_;
  std::string title_;
  std::string picture_;
  std::string pressedTexture_;
  bool customColors_ = false;
  VQ_BT_Type type_ = VQ_BT_DEFAULT;
  VQButtonColors custom_{};
};
