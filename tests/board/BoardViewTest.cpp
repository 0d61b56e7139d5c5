// The free board view: the tile size by letter size and device, the
// three-step redraw, model events and the shown-letter filter, on a loaded
// model with the app's keyboard.
#include "../keyboard/KeyboardFixture.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Widgets/VQLayerColor.h"

namespace {

// A board view whose protected state the tests read and set.
class BoardTestView : public AlphabetView {
 public:
  static BoardTestView* create() {
    auto* view = new BoardTestView();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  // Counts the request and then runs the real redraw, so the timed steps still follow.
  void resetDraw() override {
    ++redraws;
    AlphabetView::resetDraw();
  }
  // Replaces the menu set-up altogether. The count stands for the third step of the redraw, which
  // is how the tests tell that a redraw ran to its end.
  void setUpMenu() override { ++menus; }
  float letterScale() const { return _letterScale; }
  void setViewMode(int mode) { _viewMode = mode; }
  const stage::Vector<LetterSprite*>& keys() const { return _keys; }
  int redraws = 0;
  int menus = 0;

 private:
  BoardTestView() = default;
};

class BoardViewTest : public keyboardtest::KeyboardFixture {
 protected:
  // The view has to be in the running scene before the clock is stepped, and the model loaded
  // before the view is made. The reset event then starts a redraw, and five frames let all its
  // steps finish, so a test begins with a settled board.
  BoardTestView* open() {
    EXPECT_TRUE(model()->initAll());
    BoardTestView* view = BoardTestView::create();
    EXPECT_NE(view, nullptr);
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(view);
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
    engine.step(5);
    return view;
  }
  // Changes one entry of the stored settings, keeping the others, and has the model read them
  // again. Tests then send the matching event themselves. A failed assertion in here leaves only
  // this helper, and the calling test goes on.
  void setting(const std::string& key, const stage::Value& value) {
    stage::ValueMap settings = stage::FileUtils::getInstance()->getValueMapFromFile(userPath("VQSettingsCurrent.plist"));
    settings[key] = value;
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(settings, userPath("VQSettingsCurrent.plist")));
    model()->updateModelWithVQSetting();
  }
  // Compares the whole text of a key, so "c" does not find the "ch" key. Keys without a record are
  // passed over, and an unknown letter gives nullptr.
  static LetterSprite* key(BoardTestView* view, const std::string& letter) {
    for (LetterSprite* k : view->keys()) {
      if (k->getLetterBO() != nullptr && k->getLetterBO()->_letter == letter) return k;
    }
    return nullptr;
  }
};

TEST(TileSizeTest, ScaleAndPaddingsFollowTheLetterSizeAndTheDevice) {
  struct Case {
    int size;
    bool tablet;
    float scale;
    bool paddings;
    float bottom, top, between;
  };
  // Sizes 1, 2 and 4 have values of their own. Any other size tried, among them 0, 7 and -3, takes
  // the same values as size 3: 0.9 on a tablet and 0.8 on a phone.
  const Case cases[] = {
      {4, true, 1.2f, false, 0, 0, 0}, {2, true, 0.78f, true, 7, 3, 0}, {1, true, 0.6f, true, 10, 5, 0},
      {3, true, 0.9f, false, 0, 0, 0}, {0, true, 0.9f, false, 0, 0, 0}, {7, true, 0.9f, false, 0, 0, 0},
      {4, false, 1.2f, true, 5, 10, 0}, {2, false, 0.6f, true, 5, 5, 0}, {1, false, 0.6f, true, 5, 5, 0},
      {3, false, 0.8f, true, 5, 3, 2}, {0, false, 0.8f, true, 5, 3, 2}, {7, false, 0.8f, true, 5, 3, 2},
      {-3, false, 0.8f, true, 5, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.tablet ? " tablet" : " phone"));
    const AlphabetView::TileSize size = AlphabetView::tileSizeFor(c.size, c.tablet);
    EXPECT_FLOAT_EQ(size.scale, c.scale);
    EXPECT_EQ(size.paddings, c.paddings);
    // Without paddings the three distances have no meaning, so the zeros in those rows are not
    // compared.
    if (c.paddings) {
      EXPECT_FLOAT_EQ(size.bottom, c.bottom);
      EXPECT_FLOAT_EQ(size.top, c.top);
      EXPECT_FLOAT_EQ(size.between, c.between);
    }
  }
}

TEST_F(BoardViewTest, TheViewHoldsItsGridAndLayersAndTheLetterSizeSetsTheHighlight) {
  BoardTestView* view = open();
  EXPECT_FLOAT_EQ(view->getHighlightScale(), view->letterScale() * 1.2f);
  GridSupport* grid = view->getGridSupport();
  ASSERT_NE(grid, nullptr);
  // The cast makes both sides plain node pointers, so the comparison is between addresses of the
  // same type.
  EXPECT_EQ(view->getChildByTag(AlphabetView::kGridTag), static_cast<stage::Node*>(grid));
  EXPECT_EQ(grid->getLocalZOrder(), AlphabetView::kGridZ);
  EXPECT_GT(grid->getNbCases(), 0);
  EXPECT_EQ(view->getContoursLayer()->getLocalZOrder(), AlphabetView::kContoursLayerZ);
  EXPECT_EQ(view->getLettersLayer()->getLocalZOrder(), AlphabetView::kLettersLayerZ);
  EXPECT_EQ(view->getChildByTag(AbstractView::kBoardTag)->getLocalZOrder(), AbstractView::kBoardZ);
  setting("letterSize", stage::Value(1));
  // The event is what applies the new size: the scale becomes 0.6, and the highlight follows with
  // 0.6 * 1.2 = 0.72.
  view->modelChanged(AppConstants::TTSNOTIF_LETTER_SIZE);
  EXPECT_FLOAT_EQ(view->letterScale(), 0.6f);
  EXPECT_FLOAT_EQ(view->getHighlightScale(), 0.72f);
}

TEST_F(BoardViewTest, TheRedrawRunsItsStepsOnceAndFrameSizeClosesTheOptions) {
  BoardTestView* view = open();
  const int menus = view->menus;
  view->resetDraw();
  // One frame is about 0.0167 s, just past the 0.015 s, so the second request arrives with the
  // first redraw half done. Five more frames are enough for whatever is still pending.
  engine.step();      // 1/60 s: step two is due after 0.015 s
  view->resetDraw();  // asked again between the steps
  engine.step(5);
  EXPECT_EQ(view->menus, menus + 1);  // one step three
  // The options pane goes with a frame-size redraw.
  view->addChild(stage::Node::create(), 6000, AlphabetView::kOptionsPaneTag);
  view->newNotification("FRAMESIZE");
  // Checked before any frame runs: the pane goes with the notification itself and not with a later
  // step.
  EXPECT_EQ(view->getChildByTag(AlphabetView::kOptionsPaneTag), nullptr);
  engine.step(5);
  EXPECT_EQ(view->menus, menus + 2);
}

TEST_F(BoardViewTest, ModelEventsAndTheirEffects) {
  BoardTestView* view = open();
  GridSupport* grid = view->getGridSupport();
  struct Case {
    const char* event;
    bool redraws;
    bool dropsPreset;
  };
  // Dropping the preset and redrawing are independent: the letter type drops the preset without a
  // redraw, and the reset redraws but keeps the preset. An unknown event does neither.
  const Case cases[] = {
      {"TTSNOTIF_LETTER_TYPE", false, true},
      {"TTSNOTIF_USE_GRID", false, false},
      {"NO_SUCH_EVENT", false, false},
      {"TTSNOTIF_RESET_GAME", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Set again in every round, because an earlier row may have dropped it.
    grid->setNextIndexForAutoPlacement(3);
    const int redraws = view->redraws;
    view->modelChanged(c.event);
    EXPECT_EQ(view->redraws, redraws + (c.redraws ? 1 : 0));
    EXPECT_EQ(grid->getNextIndexForAutoPlacement(), c.dropsPreset ? -1 : 3);
    // Lets a redraw that was started here finish, so that its later steps do not run into the next
    // row.
    engine.step(5);
  }
  // The shown letters only on the free board.
  view->setViewMode(1);
  setting("selectedLettersToShow", stage::Value("a b"));
  view->modelChanged(AppConstants::TTSNOTIF_LETTERS_SHOWN);
  // In mode 1 the event leaves the filter alone: the key stays fully opaque although the setting
  // names only "a" and "b".
  EXPECT_EQ(key(view, "c")->getOpacity(), 255);
  view->setViewMode(0);
  view->modelChanged(AppConstants::TTSNOTIF_LETTERS_SHOWN);
  // A dimmed key has opacity 50 and a normal one 255.
  EXPECT_EQ(key(view, "c")->getOpacity(), 50);
  // The colours event recolours keys and the background.
  setting("highContrastMode", stage::Value(1));
  view->modelChanged(AppConstants::TTSNOTIF_LETTERS_COLOR);
  EXPECT_EQ(key(view, "a")->getColor(), stage::Color3B::BLACK);
  const stage::GLProgram* program = view->getChildByTag(AbstractView::kBackgroundTag)->getGLProgram();
  ASSERT_NE(program, nullptr);
  // The background's shader is recognised by its file name, since the program object itself says
  // nothing about contrast.
  EXPECT_NE(program->getFragmentFile().find("AllGrayShader.fsh"), std::string::npos);
}

TEST_F(BoardViewTest, TheLetterFilterDimsKeysWhoseLettersAreNotSelected) {
  BoardTestView* view = open();
  ASSERT_NE(key(view, "ch"), nullptr);
  view->showSelectedLetters("a b");
  EXPECT_EQ(key(view, "a")->getOpacity(), 255);
  EXPECT_EQ(key(view, "b")->getOpacity(), 255);
  EXPECT_EQ(key(view, "c")->getOpacity(), 50);
  EXPECT_EQ(key(view, "ch")->getOpacity(), 50);  // its "h" is not selected
  // The selection is read letter by letter: "c" and "h" are both in it, so the two-letter key
  // lights up again.
  view->showSelectedLetters("chx");
  EXPECT_EQ(key(view, "ch")->getOpacity(), 255);
  // Unauthorised characters only: everything back.
  view->showSelectedLetters("\xE2\x82\xAC*");
  EXPECT_EQ(key(view, "c")->getOpacity(), 255);
  // The empty setting brings every key back.
  view->showSelectedLetters("a");
  // The stored setting is emptied along with the argument, so neither of them names a letter.
  setting("selectedLettersToShow", stage::Value(""));
  view->showSelectedLetters("");
  for (LetterSprite* k : view->keys()) EXPECT_EQ(k->getOpacity(), 255);
  // A long selection.
  view->showSelectedLetters(std::string(5000, 'a'));
  EXPECT_EQ(key(view, "a")->getOpacity(), 255);
  EXPECT_EQ(key(view, "b")->getOpacity(), 50);
}

}  // namespace
