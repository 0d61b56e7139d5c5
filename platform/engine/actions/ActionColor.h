// Interval actions on opacity and colour tint.
#pragma once

#include <cstdint>

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Types.h"

namespace stage {

// Moves the opacity from its value at the start to a fixed end value. FadeIn and FadeOut differ
// only in the end value they set and in having a reverse.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override { return create(duration_, toOpacity_); }
  // Only the end value is fixed; the opacity to go back to depends on the node, so there is no
  // reverse.
  FadeTo* reverse() const override { return nullptr; }

 protected:
  uint8_t toOpacity_ = 255;
  // Overwritten in startWithTarget; the default is not used by a started action.
  uint8_t fromOpacity_ = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override { return create(duration_); }
  // Defined in the .cpp file because FadeOut is not declared yet at this point; the return type is
  // the shared base for the same reason.
  FadeTo* reverse() const override;
};

// To transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override { return create(duration_); }
  FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

// Moves the colour to a fixed end colour, each component on its own. As with FadeTo, the start
// colour is unknown until the action runs, so reverse() gives null.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color) {
    return create(duration, color.r, color.g, color.b);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override { return create(duration_, to_); }
  TintTo* reverse() const override { return nullptr; }

 private:
  Color3B to_;
  Color3B from_;
};

// Adds a (signed) amount to each component.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintBy* clone() const override { return create(duration_, deltaR_, deltaG_, deltaB_); }
  TintBy* reverse() const override;

 private:
  // Signed and wider than a byte, because a full change runs from -255 to 255.
  int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
  // The node's colour when the action started; the deltas are applied to it, not to the current
  // colour.
  int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

}  // namespace stage
