// What counts as a change of the shown frame: only what reaches the pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/desktop/render/ShownFrame.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/renderer/Texture2D.h"
#include "platform/testing/EngineHarness.h"

namespace {

using stage::DrawCommand;
using stage::DrawList;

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
    desktop::ShownFrame shown;
    EXPECT_TRUE(shown.differs(*frameWith(rendered)));  // nothing shown yet
    shown.remember(frameWith(rendered));
    auto next = frameWith(rendered);
    c.change(*next);
    EXPECT_EQ(shown.differs(*next), c.differs);
    shown.forget();
    EXPECT_TRUE(shown.differs(*next));
  }
  stage::AutoreleasePool::getInstance().clear();
}

}  // namespace
