// The five high-contrast modes: which shader a letter, a tile background and
// the board picture get, that programs are shared, and what the window's
// renderer then draws.
#include "Board/HighContrastColors.h"
#include "BoardFixture.h"
#include "platform/engine/2d/Sprite.h"

namespace {

using boardtest::BoardFixture;
using stage::Color3B;

class HighContrastColorsTest : public BoardFixture {
 protected:
  static stage::Sprite* frame(const std::string& name) {
    stage::Sprite* sprite = stage::Sprite::createWithSpriteFrameName(name);
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function. A missing
    // frame is reported by name and the caller still gets the null pointer.
    EXPECT_NE(sprite, nullptr) << name;
    return sprite;
  }
};

struct ModeCase {
  int mode;
  // Fragment shaders of "a", "b", "ai", "ch", "É", "3" ("none": unchanged).
  std::vector<std::string> letters;
  // The tint of the tile behind the letter: it is set as a plain sprite colour, while letters and
  // board are recoloured through shaders.
  Color3B background;
  const char* board;
};

// In modes 1 and 2 only "a" and "É" get the vowel shader; "ai", "ch" and the digit share the
// shader of "b". Modes 7 and -1 lie outside the table: the letter is left without a shader, but
// the background still turns white and the board still gets AllOriginal.fsh.
TEST_F(HighContrastColorsTest, EachModeGivesLettersBackgroundsAndBoardTheirColours) {
  const std::string R = "AllRedShader.fsh", Y = "AllYellowShader.fsh", G = "AllGreenShader.fsh",
                    W = "AllWhiteShader.fsh", K = "AllBlackShader.fsh", O = "AllOriginal.fsh";
  const ModeCase cases[] = {
      {0, {O, O, O, O, O, O}, Color3B::WHITE, "AllOriginal.fsh"},
      {1, {Y, R, R, R, Y, R}, Color3B::BLACK, "AllGrayShader.fsh"},
      {2, {Y, G, G, G, Y, G}, Color3B::BLACK, "AllGrayShader.fsh"},
      {3, {W, W, W, W, W, W}, Color3B::BLACK, "AllGrayShader.fsh"},
      {4, {K, K, K, K, K, K}, Color3B::WHITE, "AllGrayShader.fsh"},
      {7, {"none", "none", "none", "none", "none", "none"}, Color3B::WHITE, "AllOriginal.fsh"},
      {-1, {"none", "none", "none", "none", "none", "none"}, Color3B::WHITE, "AllOriginal.fsh"},
  };
  // Same order as ModeCase::letters, since one index walks both. "\xC3\x89" is the UTF-8 form of
  // "É", so an accented capital is covered too.
  const char* letters[] = {"a", "b", "ai", "ch", "\xC3\x89", "3"};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    for (size_t i = 0; i < c.letters.size(); ++i) {
      SCOPED_TRACE(letters[i]);
      // A new sprite for each letter, so "none" really means that this call set nothing. The
      // picture is that of "a" throughout: the shader has to follow from the letter passed in, not
      // from the frame.
      stage::Sprite* sprite = frame("a-m-115.png");
      HighContrastColors::setColorShaderForLetterAndLetterAndMode(sprite, letters[i], c.mode);
      EXPECT_EQ(fragmentOf(sprite), c.letters[i]);
      if (c.letters[i] != "none") {
        EXPECT_EQ(sprite->getBlendFunc(), stage::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        const stage::GLProgram* program = sprite->getGLProgram();
        EXPECT_EQ(program->getAttribLocation(stage::GLProgram::ATTRIBUTE_NAME_POSITION), 0);
        EXPECT_EQ(program->getAttribLocation(stage::GLProgram::ATTRIBUTE_NAME_TEX_COORD), 2);
      }
    }
    stage::Sprite* tile = frame("fond-115-L.png");
    // Red is neither of the expected tints, so a call that left the colour alone would fail even
    // in the modes that expect white.
    tile->setColor(Color3B::RED);
    HighContrastColors::setColorForLetterBackgroundAndMode(tile, c.mode);
    EXPECT_EQ(tile->getColor(), c.background);
    stage::Sprite* board = stage::Sprite::create("ui/colors-bg.png");
    ASSERT_NE(board, nullptr);
    HighContrastColors::setColorForBoardAndMode(board, c.mode);
    EXPECT_EQ(fragmentOf(board), c.board);
  }
}

TEST_F(HighContrastColorsTest, AModeOutsideTheTableKeepsTheLetterShaderItHad) {
  stage::Sprite* sprite = frame("b-m-115.png");
  HighContrastColors::setColorShaderForLetterAndLetterAndMode(sprite, "b", 1);
  // 5 is the first value past the table's 0 to 4. All five calls act on the same sprite, so the
  // red shader from mode 1 has to survive each of them.
  for (int mode : {5, 7, 100, -1, -5}) {
    HighContrastColors::setColorShaderForLetterAndLetterAndMode(sprite, "b", mode);
    EXPECT_EQ(fragmentOf(sprite), "AllRedShader.fsh") << mode;
  }
}

TEST_F(HighContrastColorsTest, NullSpritesAndEmptyNamesDoNothing) {
  HighContrastColors::setColorShaderForLetterAndLetterAndMode(nullptr, "a", 1);
  HighContrastColors::setColorForLetterBackgroundAndMode(nullptr, 1);
  HighContrastColors::setColorForBoardAndMode(nullptr, 1);
  HighContrastColors::setShaderForAndShaderName(nullptr, "AllRedShader.fsh");
  stage::Sprite* sprite = frame("a-m-115.png");
  // An empty name is not treated as a missing file: the sprite stays without a shader and, as
  // checked below, nothing is logged.
  HighContrastColors::setShaderForAndShaderName(sprite, "");
  EXPECT_EQ(fragmentOf(sprite), "none");
  EXPECT_TRUE(logs.empty());
}

TEST_F(HighContrastColorsTest, AMissingShaderIsLoggedOnceAndLeavesTheSpriteAsItWas) {
  stage::Sprite* sprite = frame("a-m-115.png");
  HighContrastColors::setShaderForAndShaderName(sprite, "AllYellowShader.fsh");
  for (int i = 0; i < 3; ++i) HighContrastColors::setShaderForAndShaderName(sprite, "AllPurpleShader.fsh");
  EXPECT_EQ(fragmentOf(sprite), "AllYellowShader.fsh");
  EXPECT_EQ(logsContaining("HighContrastColors::setShaderForAndShaderName: shader file missing "
                           "shaders/AllPurpleShader.fsh"),
            1);
  // The failure was already logged for this name. A sprite that never had a shader must not end up
  // with a half-set one, so both the program and its state stay null.
  stage::Sprite* plain = frame("b-m-115.png");
  HighContrastColors::setShaderForAndShaderName(plain, "AllPurpleShader.fsh");
  EXPECT_EQ(plain->getGLProgram(), nullptr);
  EXPECT_EQ(plain->getGLProgramState(), nullptr);
}

TEST_F(HighContrastColorsTest, RecolouringAKeyboardTwiceSharesOneProgramPerShader) {
  // The size check at the end counts the whole cache, so programs left by earlier tests have to go
  // first.
  stage::GLProgramCache::getInstance()->removeAll();
  const char* letters[] = {"a", "b", "ch", "ai", "e", "3", "?"};
  std::vector<stage::Sprite*> keys;
  for (int i = 0; i < 70; ++i) {
    stage::Sprite* key = frame("a-m-115.png");
    // The keys have no parent node to own them; this reference keeps them alive until the matching
    // release at the end.
    key->retain();
    keys.push_back(key);
  }
  // The second pass goes from mode 4 back to mode 0, so shaders that were already loaded are asked
  // for again.
  for (int pass = 0; pass < 2; ++pass) {
    for (int mode = 0; mode <= 4; ++mode) {
      for (size_t i = 0; i < keys.size(); ++i) {
        HighContrastColors::setColorShaderForLetterAndLetterAndMode(keys[i], letters[i % 7], mode);
      }
      std::map<std::string, const stage::GLProgram*> byName;
      for (stage::Sprite* key : keys) {
        // emplace keeps the first program stored under a name, and each later key with that name
        // is compared with it. In mode 1, for example, the keys of "a" must all match one yellow
        // program and those of "b" one red program.
        const auto [it, added] = byName.emplace(fragmentOf(key), key->getGLProgram());
        EXPECT_EQ(it->second, key->getGLProgram()) << fragmentOf(key);
      }
    }
  }
  stage::Sprite* board = stage::Sprite::create("ui/colors-bg.png");
  HighContrastColors::setColorForBoardAndMode(board, 1);
  HighContrastColors::setColorForBoardAndMode(board, 0);
  // Seven names at most: original, yellow, red, green, white and black for the letters, plus grey
  // for the board. The 700 recolourings of the keys must not add more.
  EXPECT_LE(stage::GLProgramCache::getInstance()->size(), 7u);
  for (stage::Sprite* key : keys) key->release();
}

TEST_F(HighContrastColorsTest, WindowDrawsModeOneYellowVowelsRedConsonantsBlackTilesAndAGreyBoard) {
  stage::Node* root = stage::Node::create();
  stage::Sprite* board = stage::Sprite::create("ui/colors-bg.png");
  ASSERT_NE(board, nullptr);
  board->setAnchorPoint(stage::Vec2(0, 0));
  board->setPosition(stage::Vec2(0, 0));
  root->addChild(board, 0);
  struct Placed {
    const char* letter;
    float x;
  };
  const Placed placed[] = {{"a", 70}, {"b", 200}};
  for (const Placed& p : placed) {
    stage::Sprite* tile = frame("fond-115-L.png");
    tile->setPosition(stage::Vec2(p.x, 100));
    HighContrastColors::setColorForLetterBackgroundAndMode(tile, 1);
    root->addChild(tile, 1);
    stage::Sprite* letter = frame(std::string(p.letter) + "-m-115.png");
    letter->setPosition(stage::Vec2(p.x, 100));
    HighContrastColors::setColorShaderForLetterAndLetterAndMode(letter, p.letter, 1);
    root->addChild(letter, 2);
  }
  HighContrastColors::setColorForBoardAndMode(board, 1);
  const desktop::RgbaImage image = draw(root, 300, 200);
  // The letters' ink: the middle of the bowl of "a" and the stem of "b".
  int yellow = 0, red = 0, black = 0;
  for (int y = 60; y < 140; ++y) {
    for (int x = 20; x < 250; ++x) {
      const desktop::Rgba p = at(image, static_cast<float>(x), static_cast<float>(y));
      // The x limits tie each colour to its own letter, "a" at 70 and "b" at 200; yellow ink on
      // the "b" would not be counted.
      if (near(p, {255, 214, 0, 255}, 40) && x < 130) ++yellow;
      if (near(p, {226, 32, 38, 255}, 40) && x > 140) ++red;
      if (near(p, {0, 0, 0, 255}, 12)) ++black;
    }
  }
  EXPECT_GT(yellow, 200);
  EXPECT_GT(red, 200);
  EXPECT_GT(black, 2000);  // the tile faces around the letters
  // The board away from the tiles is grey: its channels agree.
  for (const stage::Vec2& point : {stage::Vec2(280, 180), stage::Vec2(150, 20), stage::Vec2(10, 190)}) {
    const desktop::Rgba p = at(image, point.x, point.y);
    // The two differences are added: 120, 122, 119 gives 2 + 3 = 5 and passes.
    EXPECT_LE(std::abs(p.r - p.g) + std::abs(p.g - p.b), 6) << point.x << "," << point.y;
    // An undrawn pixel of all zeros would also pass as grey, so the alpha shows that the board was
    // really drawn here.
    EXPECT_GT(p.a, 0);
  }
}

}  // namespace
