// Push buttons: sizes and label places for every type, colours, the press
// feedback of each scale type through real touches, two-state pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "Kestrova/Widgets/VQTwoStateButton.h"
#include "WidgetFixture.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/label/Label.h"

namespace {

using stage::Size;
using stage::Vec2;
using TouchType = stage::ui::Widget::TouchEventType;

// Used both as a picture on a face and as the whole button. Its size is read from the loaded file,
// so the expected sizes below follow the picture if it changes.
constexpr const char* kPicture = "vqui/vq-slider-circle.png";
constexpr float kP = 0.8f * 24.f;  // the button padding, 19.2

class VQButtonTest : public WidgetTest {
 protected:
  // The picture's and the 9-slice texture's own sizes, as loaded.
  static Size pictureSize() { return stage::Sprite::create(kPicture)->getContentSize(); }
  static Size textureSize() { return stage::Sprite::create(VQButton::kNormalTexture)->getContentSize(); }
  // A label measured as the button measures its title.
  static Size titleSize(const std::string& text) {
    stage::Label* label = stage::Label::create();
    // The font has to be set before the size is read, since the label's content size depends on
    // it.
    label->setSystemFontSize(VQDevice::getInstance()->getFontSize());
    label->setString(text);
    return label->getContentSize();
  }
  // Puts the button where the tests send their touches and adds it to the scene. It returns the
  // same pointer, so creation and placing fit in one expression.
  VQButton* placed(VQButton* button) {
    button->setPosition(512, 384);
    scene->addChild(button);
    return button;
  }
};

void expectSize(const Size& actual, const Size& expected) {
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The ASSERT leaves this helper alone, not the calling test. It protects the reads below from a
// null node.
void expectAt(const stage::Node* node, const Vec2& expected) {
  ASSERT_NE(node, nullptr);
  EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
  EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

// Builds the expected size from measured parts for each type and compares it with what the
// matching factory gives. Titles and pictures are either stacked in the centre, where the wider
// one sets the width, or placed side by side with the picture on the left.
TEST_F(VQButtonTest, SizeAndLabelPlaceFollowTheContentForEveryType) {
  const Size pic = pictureSize();
  const Size tex = textureSize();
  const std::string title = "Hello there";
  const Size l = titleSize(title);
  // The expected widths below use the title's width, which holds as long as the title is wider
  // than the picture. A new picture or title that breaks this stops the test here and not with
  // confusing size errors.
  ASSERT_GT(l.width, pic.width);  // the title is the wider content
  const Size big(400, 90);
  // The requested size must exceed the natural one, so that getting it back shows that the request
  // was honoured.
  ASSERT_GT(big.width, l.width + 2 * kP);

  enum class Place { Centre, RightOfPicture };
  struct Case {
    const char* what;
    int type;
    bool titled, pictured;
    Size requested, expected;
    Place label;
  };
  std::vector<Case> cases;
  for (int type : {0, 1, 2, 3, 6}) {
    cases.push_back({"title", type, true, false, Size::ZERO, Size(l.width + 2 * kP, l.height + 12), Place::Centre});
    cases.push_back({"title, larger size", type, true, false, big, big, Place::Centre});
    cases.push_back({"title and picture", type, true, true, Size::ZERO, Size(l.width + 2 * kP, l.height + 12),
                     Place::Centre});
    // With neither title nor size, the measure is the 9-slice texture, not the picture on it, and
    // the height gets 4 where a titled button gets 12.
    cases.push_back({"picture alone, no size", type, false, true, Size::ZERO,
                     Size(tex.width + 2 * kP, tex.height + 4), Place::Centre});
    cases.push_back({"picture, sized", type, false, true, big, big, Place::Centre});
  }
  for (int type : {4, 7}) {
    // Three paddings: left of the picture, between picture and title, and right of the title.
    // Without a title, two remain.
    cases.push_back({"title and picture", type, true, true, Size::ZERO,
                     Size(3 * kP + pic.width + l.width, pic.height + 12), Place::RightOfPicture});
    cases.push_back({"title and picture, larger size", type, true, true, Size(900, 100), Size(900, 100),
                     Place::RightOfPicture});
    cases.push_back({"picture, no size", type, false, true, Size::ZERO, Size(2 * kP + pic.width, pic.height + 12),
                     Place::RightOfPicture});
    // Here the requested size counts as the size of the content, and the padding is still added: 2
    // * 19.2 + 200 = 238.4 wide and 50 + 12 = 62 high. With a title, as in the 900 x 100 case, the
    // request is the final size.
    cases.push_back({"picture, sized", type, false, true, Size(200, 50), Size(2 * kP + 200, 62),
                     Place::RightOfPicture});
  }
  // The picture is the texture: its own size whatever size is asked.
  cases.push_back({"image alone", 5, false, true, Size::ZERO, pic, Place::Centre});
  cases.push_back({"image alone, sized", 5, false, true, big, pic, Place::Centre});

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(c.type));
    const auto type = static_cast<VQ_BT_Type>(c.type);
    VQButton* button = nullptr;
    // Each combination has its own factory. The image-alone type is tested first because there the
    // picture is the button's texture and not a child on its face.
    if (type == VQ_BT_IMAGE_ALONE) {
      button = VQButton::createWithImageAlone(kPicture, c.requested);
    } else if (c.titled && c.pictured) {
      button = VQButton::createWithTitleAndImage(title, kPicture, c.requested, type);
    } else if (c.titled) {
      button = VQButton::buttonWithTitleAndSize(title, c.requested, type);
    } else {
      button = VQButton::createWithImage(kPicture, c.requested, type);
    }
    ASSERT_NE(button, nullptr);
    const Size s = button->getContentSize();
    expectSize(s, c.expected);
    EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    stage::Sprite* picture = button->getPicture();
    if (c.pictured && type != VQ_BT_IMAGE_ALONE) {
      ASSERT_NE(picture, nullptr);
      // The picture keeps its own size even when the button was made larger or a size was asked
      // for.
      expectSize(picture->getContentSize(), pic);
      const bool left = type == VQ_BT_IMAGE_LEFT || type == VQ_BT_GRAY_IMAGE_LEFT;
      // A picture on the left starts 12 from the edge, so its centre is at 12 plus half its width.
      // Otherwise it sits in the middle of the button.
      expectAt(picture, left ? Vec2(12 + pic.width / 2, s.height / 2) : Vec2(s.width / 2, s.height / 2));
    } else {
      EXPECT_EQ(picture, nullptr);
    }
    stage::Label* label = button->getChildByTag<stage::Label*>(VQButton::kLabelTag);
    // The label exists on untitled buttons too, with an empty string, so a text can be set later
    // without creating one.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), VQButton::kLabelZ);
    EXPECT_EQ(label->getString(), c.titled ? title : "");
    // Beside a picture the label moves right of the centre by 0.3 of the picture's width. In the
    // centred layout it is raised by 1.5.
    expectAt(label, c.label == Place::RightOfPicture ? Vec2(s.width / 2 + 0.3f * pic.width, s.height / 2)
                                                    : Vec2(s.width / 2, s.height / 2 + 1.5f));
  }
}

TEST_F(VQButtonTest, ShortTitleGetsPaddingAroundItsLabel) {
  VQButton* button = VQButton::buttonWithTitle("Ok", VQ_BT_DEFAULT);
  ASSERT_NE(button, nullptr);
  const Size l = button->getLabel()->getContentSize();
  // 38.4 is the padding of 19.2 on both sides.
  expectSize(button->getContentSize(), Size(l.width + 38.4f, l.height + 12));
  // setFontSize sizes the button again around the larger label.
  button->setFontSize(40);
  const Size larger = button->getLabel()->getContentSize();
  EXPECT_GT(larger.width, l.width);
  // A font change adds 24 to the label's height where creation added 12, so setting a font size
  // also changes the vertical margin.
  expectSize(button->getContentSize(), Size(larger.width + 38.4f, larger.height + 24));
  // setButtonString changes the text only.
  const Size before = button->getContentSize();
  // The button is not measured again, so a longer text can run past its edges.
  button->setButtonString("A much longer text");
  EXPECT_EQ(button->getLabel()->getString(), "A much longer text");
  EXPECT_EQ(button->getContentSize(), before);
}

// White in all five places is the sign for "no colours given", and the type's colours are used. A
// button with five white colours can therefore not be asked for this way. One other colour among
// them is enough for the given set to apply.
TEST_F(VQButtonTest, FiveWhitesTakeTheTypeColoursOtherwiseTheGivenOnesApply) {
  const stage::Color3B white(255, 255, 255);
  VQButton* plain = VQButton::buttonWithTitleSizeAndColors("Go", Size::ZERO, white, white, white, white, white);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->hasCustomColors());
  EXPECT_EQ(plain->colors(), VQButtonColors::forType(VQ_BT_DEFAULT));
  EXPECT_EQ(plain->getRendererNormal()->getColor(), VQBT_DEF_BACK_COLOR);
  EXPECT_EQ(plain->getRendererClicked()->getColor(), VQBT_HIT_BACK_COLOR);
  EXPECT_EQ(plain->getLabel()->getTextColor(), stage::Color4B(VQBT_DEF_STRING_COLOR, 255));

  // Five different colours, so two that were swapped on their way into the button would show up in
  // the checks.
  const VQButtonColors given{VQ_RED_COLOR, VQ_BLUE_COLOR, VQ_ORANGE_COLOR, VQ_DARK_COLOR, VQ_PURPLE_COLOR};
  VQButton* red = placed(VQButton::buttonWithTitleSizeAndColors("Go", Size::ZERO, given.background, given.pressed,
                                                                given.selected, given.label, given.pressedLabel));
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->hasCustomColors());
  EXPECT_EQ(red->colors(), given);
  EXPECT_EQ(red->getRendererNormal()->getColor(), VQ_RED_COLOR);
  EXPECT_EQ(red->getRendererClicked()->getColor(), VQ_BLUE_COLOR);
  EXPECT_EQ(red->getLabel()->getTextColor(), stage::Color4B(VQ_DARK_COLOR, 255));
  // The press changes the label's colour as well, and the release has to bring the first one back.
  input.touchBegin(0, {512, 384});
  EXPECT_EQ(red->getLabel()->getTextColor(), stage::Color4B(VQ_PURPLE_COLOR, 255));
  input.touchEnd(0, {512, 384});
  EXPECT_EQ(red->getLabel()->getTextColor(), stage::Color4B(VQ_DARK_COLOR, 255));
  red->setSelected(true);
  // Selection recolours the normal face, so the change shows while the button is not pressed.
  EXPECT_EQ(red->getRendererNormal()->getColor(), VQ_ORANGE_COLOR);
  red->setSelected(false);
  EXPECT_EQ(red->getRendererNormal()->getColor(), VQ_RED_COLOR);

  // A type's own selected colour.
  VQButton* gray = VQButton::buttonWithTitle("Go", VQ_BT_GRAY);
  gray->setSelected(true);
  EXPECT_EQ(gray->getRendererNormal()->getColor(), VQ_MAIN_UI_COLOR);
  // An unknown type takes the default colours.
  EXPECT_EQ(VQButtonColors::forType(static_cast<VQ_BT_Type>(42)), VQButtonColors::forType(VQ_BT_DEFAULT));
}

// A press adds 0.1 to the resting scale. The unscaled type and a value outside the enum both rest
// at 1 and do not grow. However the touch ends, the button must return to its resting scale, or
// repeated presses would add up.
TEST_F(VQButtonTest, PressGrowsTypesOneToFourAndEveryReleaseRestsAgain) {
  VQDevice* device = VQDevice::getInstance();
  struct Case {
    VQ_BT_ScaleType type;
    float resting;
    float pressed;
  };
  const float basic = device->basicButtonScaledHeight(false);
  const float large = device->basicButtonScaledHeight(true);
  const float smaller = device->smallerBasicButtonScale();
  const std::vector<Case> cases{{VQ_BT_SCALE_NONE, 1.f, 1.f},
                                {VQ_BT_SCALE_BASIC, basic, basic + 0.1f},
                                {VQ_BT_SCALE_BASIC_LARGE, large, large + 0.1f},
                                {VQ_BT_SCALE_SMALLER, smaller, smaller + 0.1f},
                                {static_cast<VQ_BT_ScaleType>(9), 1.f, 1.f}};
  const Vec2 centre(512, 384);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    VQButton* button = placed(VQButton::buttonWithTitle("Press me", VQ_BT_DEFAULT));
    // One list per case, so the counts at the end cover exactly the three gestures of that case.
    std::vector<TouchType> events;
    button->addTouchEventListener([&](stage::Ref*, TouchType t) { events.push_back(t); });
    button->setScaleType(c.type);
    EXPECT_FLOAT_EQ(button->getScale(), c.resting);

    input.touchBegin(0, centre);  // press, release inside
    EXPECT_FLOAT_EQ(button->getScale(), c.pressed);
    input.touchEnd(0, centre);
    EXPECT_FLOAT_EQ(button->getScale(), c.resting);

    input.touchBegin(0, centre);  // press, cancelled
    input.touchCancel(0, centre);
    EXPECT_FLOAT_EQ(button->getScale(), c.resting);

    input.touchBegin(0, centre);  // press, slide off, lift outside
    input.touchMove(0, {10, 10});
    // The scale returns as soon as the finger leaves the button, before it is lifted.
    EXPECT_FLOAT_EQ(button->getScale(), c.resting);
    input.touchEnd(0, {10, 10});
    EXPECT_FLOAT_EQ(button->getScale(), c.resting);

    // Three gestures give one ENDED, for the release inside, and two CANCELED: the cancelled touch
    // and the one lifted outside.
    EXPECT_EQ(std::count(events.begin(), events.end(), TouchType::ENDED), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), TouchType::CANCELED), 2);
    // The listener refers to this case's list, which ends with the loop body. Leaving the button
    // in place would also stack the next one on top of it.
    button->removeFromParent();
  }
}

// setScaleRef replaces the scale type chosen before it with the custom one, and 1.3 becomes the
// scale that each release goes back to. A press adds the usual 0.1, giving 1.4.
TEST_F(VQButtonTest, ScaleRefIsTheRestingScaleOfLaterPresses) {
  VQButton* button = placed(VQButton::buttonWithTitle("Scale", VQ_BT_LIGHT));
  button->setScaleType(VQ_BT_SCALE_BASIC);
  button->setScaleRef(1.3f);
  EXPECT_EQ(button->getScaleType(), VQ_BT_SCALE_CUSTOM);
  EXPECT_FLOAT_EQ(button->getScale(), 1.3f);
  input.touchBegin(0, {512, 384});
  EXPECT_FLOAT_EQ(button->getScale(), 1.4f);
  input.touchEnd(0, {512, 384});
  EXPECT_FLOAT_EQ(button->getScale(), 1.3f);
  // A scale set by a caller does not survive the next return to normal.
  button->setScale(2.f);
  input.touchBegin(0, {512, 384});
  input.touchCancel(0, {512, 384});
  EXPECT_FLOAT_EQ(button->getScale(), 1.3f);
}

// The first picture is the button's own texture, so getPicture() is null until the state changes
// for the first time. From then on each state shows a picture child, and setting the state it
// already has must leave that child alone.
TEST_F(VQButtonTest, TwoStateButtonReplacesItsPictureOnlyOnAChange) {
  VQTwoStateButton* caps = VQTwoStateButton::create("vqui/vq-switch-off.png", "vqui/vq-switch-on.png");
  ASSERT_NE(caps, nullptr);
  EXPECT_EQ(caps->getType(), VQ_BT_IMAGE_ALONE);
  EXPECT_FALSE(caps->isTwoStateSelected());
  EXPECT_EQ(caps->getPicture(), nullptr);
  caps->setSelected(false);  // no change
  EXPECT_EQ(caps->getPicture(), nullptr);

  caps->setSelected(true);
  stage::Sprite* on = caps->getPicture();
  ASSERT_NE(on, nullptr);
  // Keeps the sprite alive after the button lets go of it, so that its parent can still be read
  // further down.
  on->retain();
  const size_t children = caps->getChildrenCount();
  caps->setSelected(true);
  // The same pointer and an unchanged child count show that a repeated call neither rebuilds the
  // picture nor adds a second one.
  EXPECT_EQ(caps->getPicture(), on);
  EXPECT_EQ(on->getParent(), caps);
  EXPECT_EQ(caps->getChildrenCount(), children);
  EXPECT_TRUE(caps->isTwoStateSelected());

  caps->setSelected(false);
  // Back in the off state there is a picture child, unlike in the fresh button, which was off as
  // well.
  EXPECT_NE(caps->getPicture(), nullptr);
  EXPECT_EQ(on->getParent(), nullptr);
  on->release();
}

// When the picture is the button itself, a missing file gives null, so callers of these factories
// must check the result. When the picture merely lies on a face, the button is still made.
TEST_F(VQButtonTest, MissingPicturesAndLongTitlesGiveTheLoggedDefaults) {
  EXPECT_EQ(VQButton::createWithImageAlone("vqui/missing.png", Size::ZERO), nullptr);
  EXPECT_EQ(VQButton::createWithImageAloneAndSelected("vqui/missing.png", kPicture, Size::ZERO), nullptr);
  EXPECT_EQ(VQTwoStateButton::create("vqui/missing.png", kPicture), nullptr);
  // A missing picture on a face: the button is there without it.
  VQButton* faced = VQButton::createWithImage("vqui/missing.png", Size(100, 40), VQ_BT_DEFAULT);
  ASSERT_NE(faced, nullptr);
  EXPECT_EQ(faced->getPicture(), nullptr);
  // Counted right here, so it also shows that the three null results above did not log under this
  // name.
  EXPECT_EQ(logsContaining("VQButton::doImage"), 1);
  // A two-state button whose on picture is missing stays usable.
  VQTwoStateButton* caps = VQTwoStateButton::create(kPicture, "vqui/missing.png");
  ASSERT_NE(caps, nullptr);
  caps->setSelected(true);
  // The state changes even though its picture could not be loaded, so the state and what is shown
  // can differ.
  EXPECT_TRUE(caps->isTwoStateSelected());
  EXPECT_EQ(caps->getPicture(), nullptr);

  // The width follows the title without an upper limit, even for a text far wider than the screen.
  const std::string longTitle(600, 'w');
  VQButton* wide = VQButton::buttonWithTitle(longTitle, VQ_BT_DEFAULT);
  ASSERT_NE(wide, nullptr);
  EXPECT_NEAR(wide->getContentSize().width, wide->getLabel()->getContentSize().width + 38.4f, 0.01f);
}

}  // namespace
