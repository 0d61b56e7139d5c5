// What counts as a change of the shown frame: only what reaches the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/render/ShownFrame.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/renderer/Texture2D.h"
#include "platform/testing/EngineHarness.h"

namespace {

using stage::DrawCommand;
using stage::DrawList;

// Builds the same frame anew at each call: a coloured quad at index 0, a label at 1 and a textured
// sprite at 2, which the cases below address by index. List and layout are new objects each time,
// so two frames are equal by content and not by pointer; only the texture is shared.
std::shared_ptr<DrawList> frameWith(stage::Texture2D* rendered) {
  auto list = std::make_shared<DrawList>();
  DrawCommand quad;
  quad.quad = stage::Rect(10, 10, 100, 50);
  quad.color = stage::Color4B(200, 100, 50, 255);
  list->commands.push_back(quad);
  DrawCommand label;
  label.kind = DrawCommand::Kind::LABEL;
  auto layout = std::make_shared<stage::TextLayout>();
  layout->fontFile = "/fonts/a.ttf";
  layout->fontSize = 20;
  layout->lines.push_back({"Hello", stage::Vec2(0, 4), 52.f});
  label.label = layout;
  list->commands.push_back(label);
  DrawCommand sprite;
  sprite.quad = stage::Rect(0, 0, 20, 20);
  sprite.texture = rendered;
  list->commands.push_back(sprite);
  return list;
}

TEST(ShownFrameTest, OnlyWhatReachesThePixelsIsAChange) {
  stage::harness::EngineHarness engine;
  stage::Texture2D* rendered = stage::Texture2D::createRendered(20, 20);
  ASSERT_NE(rendered, nullptr);
  struct Case {
    const char* name;
    std::function<void(DrawList&)> change;
    // What differs() must answer for a frame with this change.
    bool differs;
  };
  const Case cases[] = {
      {"nothing (a new list of the same commands)", [](DrawList&) {}, false},
      {"a label laid out again with the same lines",
       [](DrawList& l) { l.commands[1].label = std::make_shared<stage::TextLayout>(*l.commands[1].label); }, false},
      {"another owner", [](DrawList& l) { l.commands[0].owner = &l; }, false},
      {"a colour", [](DrawList& l) { l.commands[0].color.g = 101; }, true},
      {"a move", [](DrawList& l) { l.commands[0].transform.tx = 0.5f; }, true},
      {"a label's text",
       [](DrawList& l) {
         auto layout = std::make_shared<stage::TextLayout>(*l.commands[1].label);
         // As long as "Hello", with place and width left alone, so only the characters can give
         // the change away.
         layout->lines[0].text = "Hullo";
         l.commands[1].label = layout;
       },
       true},
      {"a rendered texture's content", [rendered](DrawList&) { rendered->setRenderedContent(std::make_shared<DrawList>()); },
       true},
      {"one command more", [](DrawList& l) { l.commands.push_back(l.commands[0]); }, true},
      {"a custom command",
       [](DrawList& l) {
         DrawCommand custom;
         custom.kind = DrawCommand::Kind::CUSTOM;
         l.commands.push_back(custom);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, because the case that sets a rendered content alters the one texture all
    // frames share. In that case both lists still point to the same texture, so the change can be
    // seen only if remember() noted the content's state at its time.
    desktop::ShownFrame shown;
    EXPECT_TRUE(shown.differs(*frameWith(rendered)));  // nothing shown yet
    shown.remember(frameWith(rendered));
    auto next = frameWith(rendered);
    c.change(*next);
    EXPECT_EQ(shown.differs(*next), c.differs);
    // After forget() any frame counts as new, even one that was equal to the remembered one.
    shown.forget();
    EXPECT_TRUE(shown.differs(*next));
  }
  // Only after the last use of `rendered`, which the test holds as a bare pointer.
  stage::AutoreleasePool::getInstance().clear();
}

}  // namespace

namespace {

using desktop::CommandBox;
using desktop::DamageRegion;
using desktop::PixelBox;

// Boxes are given by their corners, x0, y0, x1, y1. At 1000 x 800 the 20 x 20 boxes of the tests
// are a tiny part of the frame, so their damage stays a list of boxes.
const PixelBox kFrame{0, 0, 1000, 800};

// A plain quad command standing for a node at `x`, with its box.
DrawCommand at(float x, uint8_t green = 0) {
  DrawCommand command;
  command.quad = stage::Rect(0, 0, 20, 20);
  command.transform.tx = x;
  // The green part tells apart commands that are otherwise alike.
  command.color = stage::Color4B(10, green, 10, 255);
  return command;
}
// Follows only the x of the command's transform; the rows are fixed at 100 to 120. A command at
// 200 gets {200, 100, 220, 120}. A box with clipSafe false must not be cut by a damage box.
CommandBox boxOf(const DrawCommand& command, bool clipSafe = true) {
  const int x = static_cast<int>(command.transform.tx);
  return {{x, 100, x + 20, 120}, clipSafe};
}

// boxes[i] belongs to list->commands[i]. add() keeps the two in step; a case that inserts, erases
// or swaps directly must do it in both. Copying a Frame copies the boxes but shares the list.
struct Frame {
  std::shared_ptr<DrawList> list = std::make_shared<DrawList>();
  std::vector<CommandBox> boxes;
  void add(const DrawCommand& command, bool clipSafe = true) {
    list->commands.push_back(command);
    boxes.push_back(boxOf(command, clipSafe));
  }
};

Frame frameOf(std::initializer_list<float> places) {
  Frame frame;
  for (float x : places) frame.add(at(x));
  return frame;
}

// The damage when three pictures were shown and `change` makes the next
// frame out of the same three.
DamageRegion damageAfter(const std::function<void(Frame&)>& change) {
  desktop::ShownFrame shown;
  Frame before = frameOf({0, 200, 400});
  shown.remember(before.list, before.boxes);
  // Built anew and not copied from `before`: a copy would share the list, and `change` would then
  // edit the remembered frame as well.
  Frame next = frameOf({0, 200, 400});
  change(next);
  return shown.damage(*next.list, next.boxes, kFrame);
}

// The order in which damage boxes come is left open, so they are sorted by their left edge before
// comparing. The expected boxes are written in that order.
std::vector<PixelBox> sorted(std::vector<PixelBox> boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
  return boxes;
}

TEST(ShownFrameTest, DamageIsTheBoxesOfWhatChangedCameOrWent) {
  struct Case {
    const char* name;
    std::function<void(Frame&)> change;
    std::vector<PixelBox> damage;
  };
  const Case cases[] = {
      {"nothing", [](Frame&) {}, {}},
      {"one moved: its old and new places",
       [](Frame& f) {
         f.list->commands[1].transform.tx = 600;
         // The box has to follow the transform by hand; nothing else links the two.
         f.boxes[1] = boxOf(f.list->commands[1]);
       },
       {{200, 100, 220, 120}, {600, 100, 620, 120}}},
      {"one recoloured in place", [](Frame& f) { f.list->commands[2].color.g = 9; }, {{400, 100, 420, 120}}},
      {"one gone",
       [](Frame& f) {
         // The other two commands slip from index 1 and 2 to 0 and 1 and still are no damage, so
         // commands must be matched by content and not by index.
         f.list->commands.erase(f.list->commands.begin());
         f.boxes.erase(f.boxes.begin());
       },
       {{0, 100, 20, 120}}},
      {"one come", [](Frame& f) { f.add(at(800)); }, {{800, 100, 820, 120}}},
      {"two swapped in order: the one now drawn over the other, where they may meet",
       [](Frame& f) {
         // 0, 200, 400 becomes 200, 0, 400. The commands at 200 and 400 keep their order, so only
         // the one at 0 is damage, although no box has moved.
         std::swap(f.list->commands[0], f.list->commands[1]);
         std::swap(f.boxes[0], f.boxes[1]);
       },
       {{0, 100, 20, 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DamageRegion damage = damageAfter(c.change);
    EXPECT_FALSE(damage.whole());
    EXPECT_EQ(sorted(damage.boxes()), c.damage);
  }
}

TEST(ShownFrameTest, DamageIsWholeWhenItCanNotBeBounded) {
  stage::harness::EngineHarness engine;
  struct Case {
    const char* name;
    std::function<void(Frame&)> change;
  };
  const Case cases[] = {
      {"a scissor box that came",
       [](Frame& f) {
         DrawCommand scissor;
         scissor.kind = DrawCommand::Kind::SCISSOR_ON;
         scissor.scissorBox = stage::Rect(0, 0, 50, 50);
         // Put first, so it stands before all the other commands. Its own box is empty and says
         // nothing of what it affects, hence the damage must be whole.
         f.list->commands.insert(f.list->commands.begin(), scissor);
         f.boxes.insert(f.boxes.begin(), CommandBox{});
       }},
      {"a custom command",
       [](Frame& f) {
         DrawCommand custom;
         custom.kind = DrawCommand::Kind::CUSTOM;
         f.list->commands.push_back(custom);
         f.boxes.push_back({kFrame, false});
       }},
      {"most of the frame changed",
       [](Frame& f) {
         DrawCommand big = at(0, 50);
         // Its box equals the frame and clipSafe is true, so it is the size alone that makes the
         // damage whole.
         big.quad = stage::Rect(0, 0, 1000, 800);
         f.list->commands.push_back(big);
         f.boxes.push_back({kFrame, true});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(damageAfter(c.change).whole());
  }
  // Nothing shown yet, or shown without its boxes.
  desktop::ShownFrame shown;
  Frame frame = frameOf({0});
  EXPECT_TRUE(shown.damage(*frame.list, frame.boxes, kFrame).whole());
  // The same list is asked about again, so no command differs; the damage is whole because no
  // boxes were remembered to compare with.
  shown.remember(frame.list);
  EXPECT_TRUE(shown.damage(*frame.list, frame.boxes, kFrame).whole());
}

TEST(ShownFrameTest, ARenderedTexturesNewContentDamagesWhereItIsDrawn) {
  stage::harness::EngineHarness engine;
  stage::Texture2D* rendered = stage::Texture2D::createRendered(20, 20);
  ASSERT_NE(rendered, nullptr);
  Frame before = frameOf({0, 300});
  before.list->commands[1].texture = rendered;
  desktop::ShownFrame shown;
  shown.remember(before.list, before.boxes);
  rendered->setRenderedContent(std::make_shared<DrawList>());
  // The very same list and boxes are passed again and only the texture's content is new. The
  // sprite at 300 is damaged, the plain quad at 0 is not.
  const DamageRegion damage = shown.damage(*before.list, before.boxes, kFrame);
  EXPECT_EQ(damage.boxes(), (std::vector<PixelBox>{{300, 100, 320, 120}}));
  stage::AutoreleasePool::getInstance().clear();
}

TEST(ShownFrameTest, ABoxCutThroughAScaledCopyTakesTheWholeCopy) {
  // A scaled copy would be sampled otherwise if a box cut it; a box that
  // reaches it takes it whole, and what that box reaches in turn.
  Frame before;
  before.add(at(100));
  DrawCommand scaled = at(0, 1);
  scaled.quad = stage::Rect(0, 0, 300, 50);
  before.list->commands.push_back(scaled);
  before.boxes.push_back({{90, 90, 390, 140}, false});
  DrawCommand far = at(0, 2);
  far.quad = stage::Rect(0, 0, 200, 50);
  before.list->commands.push_back(far);
  // Overlaps the scaled copy only in the corner 380 to 390 by 130 to 140, and does not touch the
  // changed quad, which ends at 120. It can be reached only by way of the scaled copy.
  before.boxes.push_back({{380, 130, 580, 180}, false});
  desktop::ShownFrame shown;
  shown.remember(before.list, before.boxes);
  Frame next = before;
  // The copied Frame still shares its list with `before`; without a list of its own the next line
  // would recolour the remembered frame too.
  next.list = std::make_shared<DrawList>(*before.list);
  next.list->commands[0].color.g = 77;
  const DamageRegion damage = shown.damage(*next.list, next.boxes, kFrame);
  // The change at {100, 100, 120, 120} grows to the scaled copy's {90, 90, 390, 140}, which now
  // cuts the far one, and the two together give {90, 90, 580, 180}. One pass over the boxes in the
  // wrong order would miss the second step.
  EXPECT_EQ(damage.boxes(), (std::vector<PixelBox>{{90, 90, 580, 180}}));
}

}  // namespace
