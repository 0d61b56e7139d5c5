// Table rows: what each type draws, which rows take a tap, and redraws of a
// row for another type, id or text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "PanelsFixture.h"

namespace panels {
namespace {

using stage::Color3B;
using stage::Vec2;

// Keeps each report with the row and id it named, so tests can count taps and see which row sent
// them.
class Clicks : public VQCellProtocol {
 public:
  void tagDidClick(VQCellLayout* cell, int id) override { calls.emplace_back(cell, id); }
  std::vector<std::pair<VQCellLayout*, int>> calls;
};

class CellLayoutTest : public PanelsFixture {
 protected:
  // Makes a row and puts it into the scene without drawing it: it has no type, id or text until
  // updateCell() is called. The delegate may be null, which leaves the row untappable whatever its
  // type.
  VQCellLayout* addCell(VQCellProtocol* delegate, float width = 500.f, float height = 60.f) {
    VQCellLayout* cell = VQCellLayout::create({width, height});
    EXPECT_NE(cell, nullptr);
    cell->setPosition(100.f, 300.f);
    cell->setDelegate(delegate);
    scene->addChild(cell);
    return cell;
  }
  // The coloured rectangle lies two levels down, inside the background layer. Null means that the
  // row has no background layer or the layer has no rectangle.
  static stage::Node* background(VQCellLayout* cell) {
    stage::Node* layer = cell->getChildByTag(VQCellLayout::kBackgroundTag);
    return layer ? layer->getChildByTag(VQLayerColor::kRectTag) : nullptr;
  }
  static bool shown(VQCellLayout* cell, int tag) { return cell->getChildByTag(tag) != nullptr; }
  // The button has to exist, be visible and be enabled; a row redrawn as plain may still own one
  // that is hidden or switched off.
  static bool pressable(VQCellLayout* cell) {
    stage::ui::Button* press = cell->getPressButton();
    return press && press->isVisible() && press->isEnabled();
  }
  // The one mark of the row, or 0.
  static int markOf(VQCellLayout* cell) {
    int found = 0;
    for (int tag : {VQCellLayout::kEmptyMarkTag, VQCellLayout::kCheckMarkTag, VQCellLayout::kPaneArrowTag,
                    VQCellLayout::kInfoMarkTag}) {
      if (shown(cell, tag)) {
        // Looks at all four tags instead of stopping at the first hit, so a mark left over from an
        // earlier draw fails the test.
        EXPECT_EQ(found, 0) << "two marks";
        found = tag;
      }
    }
    return found;
  }

  Clicks clicks;
};

constexpr Color3B kPanel{246, 246, 249};
constexpr Color3B kGreen{127, 158, 44};

TEST_F(CellLayoutTest, EachTypeDrawsItsBackgroundLabelAndMark) {
  struct Case {
    VQ_CellLayout_Type type;
    Color3B background;
    float backgroundHeight;
    Color3B text;
    float scale;
    Vec2 anchor;
    int mark;
    bool clickable;
  };
  const Color3B white = Color3B::WHITE, black = Color3B::BLACK;
  const Vec2 middle(0.5f, 0.5f);
  // Header and footer fill the full height of 60; the other rows here draw a background of 58,
  // which leaves 2 free. Among the rows with a mark, the unselected and pane types take taps, the
  // selected and info types do not.
  const Case cases[] = {
      {M_CELL_HEADER, kPanel, 60, kGreen, 0.9f, {0, 0}, 0, false},
      {M_CELL_DEFAULT, white, 58, black, 1.f, middle, 0, false},
      {M_CELL_FOOTER, kPanel, 60, black, 0.8f, {0, 1}, 0, false},
      {M_CELL_BUTTON, white, 58, black, 1.f, middle, 0, true},
      {M_CELL_COLOR, white, 58, black, 1.f, middle, 0, false},
      {M_CELL_UNSELECTED, white, 58, black, 1.f, middle, VQCellLayout::kEmptyMarkTag, true},
      {M_CELL_SELECTED, white, 58, black, 1.f, middle, VQCellLayout::kCheckMarkTag, false},
      {M_CELL_PANE, white, 58, black, 1.f, middle, VQCellLayout::kPaneArrowTag, true},
      {M_CELL_INFO, white, 58, black, 1.f, middle, VQCellLayout::kInfoMarkTag, false},
  };
  for (const Case& c : cases) {
    // Without a delegate there is nobody to tell, so even the clickable types must come out as not
    // pressable.
    for (bool withDelegate : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << (withDelegate ? " with" : " without") << " delegate");
      scene->removeAllChildren();
      clicks.calls.clear();
      VQCellLayout* cell = addCell(withDelegate ? &clicks : nullptr);
      cell->updateCell(7, "Sounds", c.type);
      stage::Node* back = background(cell);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->getColor(), c.background);
      EXPECT_FLOAT_EQ(back->getContentSize().height, c.backgroundHeight);
      EXPECT_FLOAT_EQ(back->getContentSize().width, 490.f);
      stage::Label* label = cell->getLabel();
      ASSERT_EQ(label->getParent(), cell);
      EXPECT_EQ(label->getTextColor(), stage::Color4B(c.text.r, c.text.g, c.text.b, 255));
      EXPECT_FLOAT_EQ(label->getScale(), c.scale);
      EXPECT_EQ(label->getAnchorPoint(), c.anchor);
      EXPECT_EQ(markOf(cell), c.mark);
      if (c.mark != 0) {
        // Marks stand at the right: their centre half their width plus the padding in.
        stage::Node* mark = cell->getChildByTag(c.mark);
        EXPECT_FLOAT_EQ(mark->getPositionX(), 500.f - mark->getContentSize().width / 2.f - 24.f);
        // Half of the background's 58, not half of the row's 60.
        EXPECT_FLOAT_EQ(mark->getPositionY(), 29.f);
      }
      const bool clickable = withDelegate && c.clickable;
      EXPECT_EQ(cell->isButton(), clickable);
      EXPECT_EQ(pressable(cell), clickable);
      engine.step();
      // A touch that is cancelled must not be reported; only the full tap below may reach the
      // delegate.
      cancelledTouch(cell);
      EXPECT_TRUE(clicks.calls.empty());
      tap(cell);
      ASSERT_EQ(clicks.calls.size(), clickable ? 1u : 0u);
      if (clickable) {
        EXPECT_EQ(clicks.calls[0].first, cell);
        EXPECT_EQ(clicks.calls[0].second, 7);
      }
      // Everything but the background and the press button draws above the press button.
      for (stage::Node* child : cell->getChildren()) {
        // Checks both the z value and the arrival order, since the press button could otherwise
        // cover a label or mark added before it. Rows without a button skip the second part.
        if (child == cell->getChildByTag(VQCellLayout::kBackgroundTag) || child == cell->getPressButton()) continue;
        EXPECT_EQ(child->getLocalZOrder(), VQCellLayout::kChildZ);
        if (cell->getPressButton()) {
          EXPECT_GT(child->getOrderOfArrival(), cell->getPressButton()->getOrderOfArrival());
        }
      }
    }
  }
}

TEST_F(CellLayoutTest, LabelPlacesFollowTheType) {
  VQCellLayout* cell = addCell(nullptr);
  cell->updateCell(0, "Title", M_CELL_HEADER);
  // Header text is anchored at its lower left, 12 above the bottom edge. The footer is its mirror,
  // anchored at the upper left and 12 below the top: 60 - 12 = 48.
  EXPECT_EQ(cell->getLabel()->getPosition(), Vec2(24, 12));
  cell->updateCell(0, "Note", M_CELL_FOOTER);
  EXPECT_EQ(cell->getLabel()->getPosition(), Vec2(24, 48));
  cell->updateCell(0, "Row", M_CELL_DEFAULT);
  // The label is anchored at its middle, so its left edge stands at 24 when x is 24 plus half its
  // width; y is half of the height 60.
  EXPECT_FLOAT_EQ(cell->getLabel()->getPositionX(), 24.f + cell->getLabel()->getContentSize().width / 2.f);
  EXPECT_FLOAT_EQ(cell->getLabel()->getPositionY(), 30.f);
  cell->setLabelOffset({5, -3});
  // The offset is applied by this redraw and added to the normal place: 24 + 5 = 29 and 30 - 3 =
  // 27.
  cell->updateCell(0, "Row", M_CELL_DEFAULT);
  EXPECT_FLOAT_EQ(cell->getLabel()->getPositionX(), 29.f + cell->getLabel()->getContentSize().width / 2.f);
  EXPECT_FLOAT_EQ(cell->getLabel()->getPositionY(), 27.f);
}

TEST_F(CellLayoutTest, EmptyTextAndTypeNineLeaveNoLabel) {
  VQCellLayout* cell = addCell(nullptr);
  cell->updateCell(1, "Never shown", M_CELL_NO_LABEL);
  // A hidden label is detached from the row, not deleted, so getLabel() still gives an object and
  // asking for its parent is valid.
  EXPECT_EQ(cell->getLabel()->getParent(), nullptr);
  EXPECT_EQ(cell->getTitle(), "");
  cell->updateCell(1, "Shown", M_CELL_DEFAULT);
  EXPECT_EQ(cell->getLabel()->getParent(), cell);
  cell->updateCell(1, "", M_CELL_DEFAULT);
  EXPECT_EQ(cell->getLabel()->getParent(), nullptr);
  // The same row gets its label back, so a removal has to be undone by the next draw with a text.
  cell->updateCell(1, "Back", M_CELL_DEFAULT);
  EXPECT_EQ(cell->getLabel()->getParent(), cell);
  EXPECT_EQ(cell->getLabel()->getString(), "Back");
  cell->updateCell(1, "Gone", M_CELL_NO_LABEL);
  EXPECT_EQ(cell->getLabel()->getParent(), nullptr);
}

TEST_F(CellLayoutTest, RedrawLeavesWhatTheNewTypeShows) {
  struct Case {
    const char* name;
    VQ_CellLayout_Type from;
    VQ_CellLayout_Type to;
    int mark;
    bool pressable;
  };
  // Each pair draws one row twice, so whatever the first type leaves behind would show as a second
  // mark or as a row that still takes taps.
  const Case cases[] = {
      {"unchecked to checked", M_CELL_UNSELECTED, M_CELL_SELECTED, VQCellLayout::kCheckMarkTag, false},
      {"checked to unchecked", M_CELL_SELECTED, M_CELL_UNSELECTED, VQCellLayout::kEmptyMarkTag, true},
      {"checked to header", M_CELL_SELECTED, M_CELL_HEADER, 0, false},
      {"unchecked to header", M_CELL_UNSELECTED, M_CELL_HEADER, 0, false},
      {"clickable to plain", M_CELL_BUTTON, M_CELL_DEFAULT, 0, false},
      {"pane to info", M_CELL_PANE, M_CELL_INFO, VQCellLayout::kInfoMarkTag, false},
      {"plain to clickable", M_CELL_DEFAULT, M_CELL_BUTTON, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    clicks.calls.clear();
    VQCellLayout* cell = addCell(&clicks);
    cell->updateCell(2, "Row", c.from);
    cell->updateCell(2, "Row", c.to);
    EXPECT_EQ(markOf(cell), c.mark);
    EXPECT_EQ(pressable(cell), c.pressable);
    engine.step();
    tap(cell);
    EXPECT_EQ(clicks.calls.size(), c.pressable ? 1u : 0u);
  }
}

TEST_F(CellLayoutTest, ARowRedrawnForAnotherIdReportsTheNewId) {
  VQCellLayout* cell = addCell(&clicks);
  cell->updateCell(4, "First", M_CELL_BUTTON);
  // The button from the first draw may be reused, so the id has to be looked up at the tap and not
  // fixed at creation, or the row would still report 4.
  cell->updateCell(9, "Second", M_CELL_BUTTON);
  engine.step();
  tap(cell);
  ASSERT_EQ(clicks.calls.size(), 1u);
  EXPECT_EQ(clicks.calls[0].second, 9);
  // Ids are passed through as they are; a negative one has no special meaning and must arrive
  // unchanged.
  cell->updateCell(-3, "Negative", M_CELL_PANE);
  tap(cell);
  ASSERT_EQ(clicks.calls.size(), 2u);
  EXPECT_EQ(clicks.calls[1].second, -3);
}

// An owner that drops the row it was told about, from inside the call.
class Dropper : public VQCellProtocol {
 public:
  void tagDidClick(VQCellLayout* cell, int id) override {
    // The row may be destroyed by this call, so nothing after it touches the cell; the id is a
    // copy and stays valid.
    cell->removeFromParent();
    ids.push_back(id);
  }
  std::vector<int> ids;
};

TEST_F(CellLayoutTest, AnOwnerMayDropTheRowFromInsideItsTap) {
  Dropper dropper;
  VQCellLayout* cell = addCell(&dropper);
  cell->updateCell(5, "Drop me", M_CELL_BUTTON);
  engine.step();
  // Taken while the row still exists, because the pointer may dangle after the first tap. The
  // second tap hits the same spot and must find nothing there.
  const Vec2 at = centreOf(cell);
  input.tap(at);
  engine.step();
  EXPECT_EQ(dropper.ids, std::vector<int>{5});
  input.tap(at);
  EXPECT_EQ(dropper.ids.size(), 1u);
}

TEST_F(CellLayoutTest, LongTextsStepDownFromTheBaseFontSize) {
  // Expected values as ratios: the font relative to the device's base size, the wrap width
  // relative to the row's 500.
  struct Case {
    int letters;
    VQ_CellLayout_Type type;
    float fontRatio;
    float wrapRatio;  // of the cell width; 0 for none
  };
  // Each length pair stands on both sides of a limit. A default row shrinks from 41 letters and
  // wraps from 81, at 0.8 * 500 = 400. A pane row shrinks from 31 already and wraps at 350 from
  // the start, then at 400 from 81. A header wraps at the full 500, and a button row at 400 for
  // any length tried here.
  const Case cases[] = {
      {30, M_CELL_DEFAULT, 1.f, 0.f},   {31, M_CELL_DEFAULT, 1.f, 0.f},   {40, M_CELL_DEFAULT, 1.f, 0.f},
      {41, M_CELL_DEFAULT, 0.8f, 0.f},  {80, M_CELL_DEFAULT, 0.8f, 0.f},  {81, M_CELL_DEFAULT, 0.8f, 0.8f},
      {30, M_CELL_PANE, 1.f, 0.7f},     {31, M_CELL_PANE, 0.8f, 0.7f},    {40, M_CELL_PANE, 0.8f, 0.7f},
      {41, M_CELL_PANE, 0.8f, 0.7f},    {80, M_CELL_PANE, 0.8f, 0.7f},    {81, M_CELL_PANE, 0.8f, 0.8f},
      {30, M_CELL_HEADER, 1.f, 0.f},    {31, M_CELL_HEADER, 1.f, 0.f},    {40, M_CELL_HEADER, 1.f, 0.f},
      {41, M_CELL_HEADER, 0.8f, 0.f},   {80, M_CELL_HEADER, 0.8f, 0.f},   {81, M_CELL_HEADER, 0.8f, 1.f},
      {1000, M_CELL_BUTTON, 0.8f, 0.8f}, {20, M_CELL_BUTTON, 1.f, 0.8f},
  };
  for (const Case& c : cases) {
    // Drawing twice shows that the size is worked out from the base each time; shrinking the
    // current size again would give 0.64 instead of 0.8.
    for (int draws : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.letters << " letters, type " << c.type << ", drawn " << draws);
      scene->removeAllChildren();
      VQCellLayout* cell = addCell(nullptr);
      // Accented letters: two bytes each, one letter.
      std::string text;
      // Each seventh character is a space. 30 letters make 4 spaces and 26 accented ones, 56 bytes
      // in all, so counting bytes would wrongly pass the limit of 40.
      for (int i = 0; i < c.letters; ++i) text += i % 7 == 6 ? " " : "\xC3\xA9";
      for (int i = 0; i < draws; ++i) cell->updateCell(0, text, c.type);
      const float base = VQDevice::getInstance()->getFontSize();
      EXPECT_FLOAT_EQ(cell->getBaseFontSize(), base);
      EXPECT_FLOAT_EQ(cell->getLabel()->getSystemFontSize(), c.fontRatio * base);
      EXPECT_FLOAT_EQ(cell->getLabel()->getDimensions().width, c.wrapRatio * 500.f);
    }
  }
  // A long text drawn after a short one keeps nothing of the short one's layout, and back.
  VQCellLayout* cell = addCell(nullptr);
  // 90 letters shrink and wrap, so the short text after it has to restore the base size and clear
  // the wrap width back to 0.
  cell->updateCell(0, std::string(90, 'a'), M_CELL_DEFAULT);
  cell->updateCell(0, "short", M_CELL_DEFAULT);
  EXPECT_FLOAT_EQ(cell->getLabel()->getSystemFontSize(), VQDevice::getInstance()->getFontSize());
  EXPECT_FLOAT_EQ(cell->getLabel()->getDimensions().width, 0.f);
}

}  // namespace
}  // namespace panels
