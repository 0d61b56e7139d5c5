// The edit box as it shows on screen: text clipped to the box and slid so
// the caret stays in view, the caret while focused, multi-line wrapping, and
// the focus lost when the box leaves the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

class Delegate : public ui::EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(ui::EditBox*) override { calls.push_back("began"); }
  void editBoxEditingDidEnd(ui::EditBox*) override { calls.push_back("ended"); }
  void editBoxReturn(ui::EditBox*) override { calls.push_back("return"); }
  std::vector<std::string> calls;
};

class EditBoxScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    ASSERT_TRUE(harness::writePng(engine.writablePath() + "panel.png", 30, 30));
  }
  void TearDown() override {
    if (ui::EditBox* focused = ui::EditBox::getFocused()) focused->finishEditing();
  }

  // A box of `size` whose bottom-left corner is at (100, 300).
  ui::EditBox* box(const Size& size) {
    ui::EditBox* b = ui::EditBox::create(size, engine.writablePath() + "panel.png");
    b->setAnchorPoint(Vec2::ZERO);
    b->setPosition(100, 300);
    b->setDelegate(&delegate);
    scene->addChild(b);
    return b;
  }
  const std::vector<DrawCommand>& frame() {
    engine.step();
    return Director::getInstance()->getRenderer()->getDrawList().commands;
  }
  // The world box of a node's content.
  static Rect worldBox(const Node* node) {
    return node->getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, node->getContentSize()));
  }
  bool drawn(const Node* node) {
    for (const DrawCommand& c : frame()) {
      if (c.owner == node) return true;
    }
    return false;
  }

  harness::EngineHarness engine;
  harness::InputInjector input;
  Delegate delegate;
  Scene* scene = nullptr;
};

TEST_F(EditBoxScreenTest, LongLineIsClippedAndSlidSoTheCaretShows) {
  ui::EditBox* b = box({200, 50});
  input.tap({200, 325});
  ASSERT_TRUE(b->isEditing());
  input.type("a short one");
  const Rect shortText = worldBox(b->getTextLabel());
  EXPECT_NEAR(shortText.getMinX(), 108.f, 0.01f);  // starts at the box's padding
  input.type(" and then a great deal more than the box can hold");
  const Rect text = worldBox(b->getTextLabel());
  const Rect caret = worldBox(b->getCaret());
  ASSERT_GT(text.size.width, 200.f);
  // The end of the text and the caret stay inside the box; its start slid out.
  EXPECT_LT(text.getMinX(), 100.f);
  EXPECT_LE(caret.getMaxX(), 300.f);
  EXPECT_GT(caret.getMinX(), 250.f);
  EXPECT_NEAR(caret.getMinX(), text.getMaxX(), 0.01f);
  // The text is drawn inside a scissor no wider than the box.
  bool clipped = false;
  Rect scissor;
  for (const DrawCommand& c : frame()) {
    if (c.kind == DrawCommand::Kind::SCISSOR_ON) scissor = c.scissorBox;
    if (c.kind == DrawCommand::Kind::LABEL && c.owner == b->getTextLabel()) {
      clipped = scissor.size.width > 0.f;
      EXPECT_GE(scissor.getMinX(), 100.f);
      EXPECT_LE(scissor.getMaxX(), 300.f);
      EXPECT_GE(scissor.getMinY(), 300.f);
      EXPECT_LE(scissor.getMaxY(), 350.f);
    }
  }
  EXPECT_TRUE(clipped);
  // Deleting back to a short text brings its start back.
  for (int i = 0; i < 60; ++i) input.backspace();
  EXPECT_EQ(b->getText(), "");
  input.type("Bo");
  EXPECT_NEAR(worldBox(b->getTextLabel()).getMinX(), 108.f, 0.01f);
}

TEST_F(EditBoxScreenTest, CaretShowsOnlyWhileTheBoxHasTheFocus) {
  ui::EditBox* b = box({200, 50});
  b->setText("Ann");
  EXPECT_FALSE(drawn(b->getCaret()));
  input.tap({200, 325});
  EXPECT_TRUE(drawn(b->getCaret()));
  // At the end of the text, on its line.
  const Rect caret = worldBox(b->getCaret());
  EXPECT_NEAR(caret.getMinX(), worldBox(b->getTextLabel()).getMaxX(), 0.01f);
  EXPECT_GT(caret.getMinY(), 300.f);
  EXPECT_LT(caret.getMaxY(), 350.f);
  input.type("\n");
  EXPECT_FALSE(b->isEditing());
  EXPECT_FALSE(drawn(b->getCaret()));
  // A second box takes the focus and the caret.
  ui::EditBox* other = box({200, 50});
  other->setPosition(100, 500);
  input.tap({200, 325});
  input.tap({200, 525});
  EXPECT_TRUE(other->isEditing());
  EXPECT_FALSE(drawn(b->getCaret()));
  EXPECT_TRUE(drawn(other->getCaret()));
}

TEST_F(EditBoxScreenTest, MultiLineBoxWrapsTakesReturnAndKeepsTheLastLineInView) {
  ui::EditBox* b = box({240, 120});
  b->setInputMode(ui::EditBox::InputMode::ANY);
  b->setMaxLength(1000);
  input.tap({220, 360});
  input.type("one two three four five six seven eight nine ten");
  Label* label = b->getTextLabel();
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_LE(label->getContentSize().width, 240.f);
  // The first line hangs from the top of the box.
  EXPECT_NEAR(worldBox(label).getMaxY(), 412.f, 0.01f);
  input.type("\n");
  EXPECT_TRUE(b->isEditing());  // a line break, not the end
  EXPECT_EQ(b->getText().back(), '\n');
  const int lines = label->getStringNumLines();
  const float before = worldBox(b->getCaret()).getMinY();
  for (int i = 0; i < 8; ++i) input.type("line\n");
  input.type("last");
  EXPECT_EQ(label->getStringNumLines(), lines + 8);
  // Taller than the box now: the caret's line sits at its bottom, the first
  // lines went up out of it.
  const Rect caret = worldBox(b->getCaret());
  EXPECT_LT(caret.getMinY(), before);
  EXPECT_GE(caret.getMinY(), 300.f);
  EXPECT_LT(caret.getMinY(), 320.f);
  EXPECT_GT(worldBox(label).getMaxY(), 420.f);
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"began"});
}

TEST_F(EditBoxScreenTest, BoxLeavingTheSceneOrHiddenTakesNoTyping) {
  struct Case {
    const char* name;
    bool remove;  // else hidden through its parent
  };
  for (const Case c : {Case{"removed", true}, Case{"hidden", false}}) {
    SCOPED_TRACE(c.name);
    delegate.calls.clear();
    Node* holder = Node::create();
    scene->addChild(holder);
    ui::EditBox* b = ui::EditBox::create({200, 50}, engine.writablePath() + "panel.png");
    b->setAnchorPoint(Vec2::ZERO);
    b->setPosition(100, 300);
    b->setDelegate(&delegate);
    holder->addChild(b);
    input.tap({200, 325});
    ASSERT_TRUE(b->isEditing());
    b->retain();
    if (c.remove) {
      holder->removeFromParent();
      // The focus is gone: editing ended without a return.
      EXPECT_FALSE(b->isEditing());
      EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
      EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "ended"}));
      EXPECT_FALSE(input.type("x"));
    } else {
      holder->setVisible(false);
      input.type("x");
      input.backspace();
      b->setText("kept");
      input.backspace();
    }
    EXPECT_EQ(b->getText(), c.remove ? "" : "kept");
    b->setDelegate(nullptr);
    if (b->isEditing()) b->finishEditing();
    b->release();
    holder->removeFromParent();
  }
}

TEST_F(EditBoxScreenTest, TenThousandCharactersIntoAThirtyCharacterBox) {
  ui::EditBox* b = box({300, 50});
  b->setMaxLength(30);
  input.tap({250, 325});
  input.type(std::string(10000, 'w'));
  for (int i = 0; i < 100; ++i) input.type("e");
  EXPECT_EQ(b->getText(), std::string(30, 'w'));
  EXPECT_LE(worldBox(b->getCaret()).getMaxX(), 400.f);
  frame();
}

}  // namespace
}  // namespace stage
