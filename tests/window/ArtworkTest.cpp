// The generated artwork: every picture exists in each resolution folder at
// the real pixel size the code reads, and every letter of the letters list
// has its tile pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "Board/XMLetterListParser.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

struct Folder {
  const char* name;
  float scale;
};
constexpr Folder kFolders[] = {{"sd", 0.46875f}, {"ipad", 1.f}, {"ipadhd", 2.f}};
constexpr int kSizes[] = {80, 115};

std::string resources() { return std::string(TB_RESOURCES_DIR) + "/"; }

int pixels(float design, float scale) { return static_cast<int>(std::lround(design * scale)); }

struct Frame {
  int x = 0, y = 0, w = 0, h = 0;
};

// Frames of a sprite sheet plist, by name; the texture's size in `size`.
std::map<std::string, Frame> readSheet(const std::string& plist, Frame* size) {
  std::map<std::string, Frame> frames;
  const stage::ValueMap root = stage::FileUtils::getInstance()->getValueMapFromFile(plist);
  const auto framesEntry = root.find("frames");
  if (framesEntry == root.end()) return frames;
  for (const auto& [name, value] : framesEntry->second.asValueMap()) {
    Frame f;
    const std::string text = value.asValueMap().at("frame").asString();
    if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h) == 4) frames[name] = f;
  }
  const std::string sizeText = root.at("metadata").asValueMap().at("size").asString();
  std::sscanf(sizeText.c_str(), "{%d,%d}", &size->w, &size->h);
  return frames;
}

// The file-name form of a one-character letter: signs that can not stand in
// a file name have tokens, every other letter of the list stands for itself.
std::string fileName(const std::string& letter) {
  static const std::map<std::string, std::string> tokens{{"?", "__qqmark__"}, {"+", "__plus__"}, {"=", "__equal__"}};
  const auto found = tokens.find(letter);
  return found == tokens.end() ? letter : found->second;
}

bool isSign(const std::string& letter) {
  return letter.size() == 1 && std::string("0123456789'+-.=?").find(letter[0]) != std::string::npos;
}

class ArtworkTest : public ::testing::Test {
 protected:
  stage::harness::EngineHarness engine_;
};

TEST_F(ArtworkTest, TileBackgroundsAndLettersHaveTheirRealHeightInEveryFolder) {
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    const std::string base = resources() + "res/" + folder.name + "/";
    Frame boardSize, cursiveSize;
    const auto board = readSheet(base + "letters-board.plist", &boardSize);
    const auto cursive = readSheet(base + "letters-cursive.plist", &cursiveSize);
    ASSERT_FALSE(board.empty());
    ASSERT_FALSE(cursive.empty());
    const desktop::RgbaImage boardTexture = desktop::readPng(base + "letters-board.png");
    EXPECT_EQ(boardTexture.width(), boardSize.w);
    EXPECT_EQ(boardTexture.height(), boardSize.h);
    for (const auto& [name, f] : board) {
      EXPECT_LE(f.x + f.w, boardSize.w) << name;
      EXPECT_LE(f.y + f.h, boardSize.h) << name;
    }
    for (int size : kSizes) {
      const std::string n = std::to_string(size);
      const int height = pixels(static_cast<float>(size), folder.scale);
      int previousWidth = 0;
      // Narrow to wide.
      for (const char* cls : {"S", "M", "L", "XL"}) {
        const std::string name = "fond-" + n + "-" + cls + ".png";
        ASSERT_TRUE(board.count(name)) << name;
        EXPECT_EQ(board.at(name).h, height) << name;
        EXPECT_GT(board.at(name).w, previousWidth) << name;
        previousWidth = board.at(name).w;
      }
      for (const std::string& name : {"a-" + n + ".png", "a-m-" + n + ".png"}) {
        ASSERT_TRUE(board.count(name)) << name;
        EXPECT_EQ(board.at(name).h, height) << name;
      }
      for (const std::string& name : {"a-c-" + n + ".png", "A-cM-" + n + ".png"}) {
        ASSERT_TRUE(cursive.count(name)) << name;
        EXPECT_EQ(cursive.at(name).h, height) << name;
      }
      const desktop::RgbaImage digraph = desktop::readPng(base + "keyboard/fond-" + n + "-digraph.png");
      EXPECT_EQ(digraph.height(), height);
      EXPECT_GT(digraph.width(), previousWidth);
    }
    EXPECT_TRUE(board.count("transparent2.png"));
    EXPECT_FALSE(desktop::readPng(base + "png/transparent.png").empty());
  }
}

// One outline frames every one-letter tile of 115 and, stretched 1.75 times
// across, the digraph tile; the wrong one pulses in 13 frames of its own sheet.
TEST_F(ArtworkTest, SpellingOutlinesFrameTheWidestTileAndTheStretchedDigraph) {
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    const std::string base = resources() + "res/" + folder.name + "/";
    Frame boardSize, pulseSize;
    const auto board = readSheet(base + "letters-board.plist", &boardSize);
    const auto pulse = readSheet(base + "contour-wrong-animated.plist", &pulseSize);
    ASSERT_TRUE(board.count("letter-contour.png"));
    ASSERT_TRUE(board.count("letter-contour-wrong.png"));
    const Frame plain = board.at("letter-contour.png");
    const Frame wrong = board.at("letter-contour-wrong.png");
    const Frame xl = board.at("fond-115-XL.png");
    EXPECT_EQ(wrong.w, plain.w);
    EXPECT_EQ(wrong.h, plain.h);
    EXPECT_GT(plain.w, xl.w);
    EXPECT_GT(plain.h, pixels(115.f, folder.scale));
    // Real size: a few design points around the XL tile, no more.
    EXPECT_LT(plain.w, xl.w + pixels(40.f, folder.scale));
    const desktop::RgbaImage digraph = desktop::readPng(base + "keyboard/fond-115-digraph.png");
    EXPECT_GT(plain.w * 1.75f, static_cast<float>(digraph.width()));
    EXPECT_LT(plain.w * 1.75f, static_cast<float>(digraph.width() + pixels(50.f, folder.scale)));
    EXPECT_FALSE(desktop::readPng(base + "contour-wrong-animated.png").empty());
    for (int i = 0; i < 13; ++i) {
      char name[48];
      std::snprintf(name, sizeof name, "letter-contour-wrong_%05d.png", i);
      ASSERT_TRUE(pulse.count(name)) << name;
      EXPECT_EQ(pulse.at(name).w, plain.w) << name;
      EXPECT_EQ(pulse.at(name).h, plain.h) << name;
    }
    EXPECT_EQ(pulse.size(), 13u);
  }
}

// The outline is a ring: its middle is clear so the tile shows through, its
// band is coloured, and the wrong one is red where the plain one is not.
TEST_F(ArtworkTest, OutlinesAreRingsAndTheWrongOneIsRed) {
  const std::string base = resources() + "res/ipad/";
  Frame size;
  const auto board = readSheet(base + "letters-board.plist", &size);
  const desktop::RgbaImage texture = desktop::readPng(base + "letters-board.png");
  auto bandColour = [&](const Frame& f) {
    // Along the middle row, the first solid pixel from the left.
    for (int x = 0; x < f.w / 2; ++x) {
      const desktop::Rgba p = texture.pixel(f.x + x, f.y + f.h / 2);
      if (p.a > 200) return p;
    }
    return desktop::Rgba{};
  };
  for (const char* name : {"letter-contour.png", "letter-contour-wrong.png"}) {
    SCOPED_TRACE(name);
    const Frame f = board.at(name);
    EXPECT_EQ(texture.pixel(f.x + f.w / 2, f.y + f.h / 2).a, 0);
    EXPECT_GT(bandColour(f).a, 200);
  }
  const desktop::Rgba plain = bandColour(board.at("letter-contour.png"));
  const desktop::Rgba wrong = bandColour(board.at("letter-contour-wrong.png"));
  EXPECT_GT(wrong.r, wrong.g + 80);
  EXPECT_GT(plain.b, plain.r);
}

TEST_F(ArtworkTest, EveryLetterOfTheLettersListHasItsTilePictures) {
  stage::FileUtils::getInstance()->setSearchPaths({std::string(TB_SOURCE_DIR) + "/resources/"});
  const std::vector<std::string> list = XMLetterListParser::parseXMLLetterList("data/lettersList-en.xml");
  ASSERT_FALSE(list.empty());
  // Digraphs are drawn from the pictures of their two letters.
  std::set<std::string> letters;
  for (const std::string& entry : list) {
    for (char c : entry) letters.insert(std::string(1, c));
  }
  Frame unused;
  const std::string base = resources() + "res/ipad/";
  const auto board = readSheet(base + "letters-board.plist", &unused);
  const auto cursive = readSheet(base + "letters-cursive.plist", &unused);
  for (const std::string& letter : letters) {
    SCOPED_TRACE(letter);
    for (int size : kSizes) {
      const std::string n = std::to_string(size);
      const std::string name = fileName(letter);
      EXPECT_TRUE(board.count(name + "-" + n + ".png"));
      if (isSign(letter)) {
        // A sign's cursive slots ask for its own text.
        EXPECT_TRUE(board.count(letter + "-" + n + ".png"));
        continue;
      }
      const std::string capital(1, static_cast<char>(letter[0] - 'a' + 'A'));
      EXPECT_TRUE(board.count(name + "-m-" + n + ".png"));
      EXPECT_TRUE(cursive.count(name + "-c-" + n + ".png"));
      EXPECT_TRUE(cursive.count(capital + "-cM-" + n + ".png"));
    }
  }
}

TEST_F(ArtworkTest, DrawingsAreMadeAtDesignSizeTimesTheFolderScale) {
  // The demo sun is drawn 160 x 160 at design size.
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    const desktop::RgbaImage sun = desktop::readPng(resources() + "res/" + folder.name + "/demo/sun.png");
    EXPECT_EQ(sun.width(), pixels(160.f, folder.scale));
    EXPECT_EQ(sun.height(), pixels(160.f, folder.scale));
  }
}

TEST_F(ArtworkTest, LettersAreInkedInsideTheirPictureAndTilesAreLight) {
  const std::string base = resources() + "res/ipad/";
  Frame size;
  const auto board = readSheet(base + "letters-board.plist", &size);
  const desktop::RgbaImage texture = desktop::readPng(base + "letters-board.png");
  ASSERT_FALSE(texture.empty());
  // A tile's middle is light, so that the board's tints show true.
  const Frame tile = board.at("fond-115-L.png");
  const desktop::Rgba middle = texture.pixel(tile.x + tile.w / 2, tile.y + tile.h / 2);
  EXPECT_GT(middle.r + middle.g + middle.b, 3 * 220);
  EXPECT_EQ(middle.a, 255);
  // A letter is dark ink on a clear ground, and its ink does not touch the
  // picture's border (no glyph was cut off).
  for (const char* name : {"g-m-115.png", "W-115.png", "j-m-115.png"}) {
    SCOPED_TRACE(name);
    const std::string key = name[0] == 'W' ? "w-115.png" : name;
    const Frame f = board.at(key);
    int ink = 0, border = 0;
    for (int y = 0; y < f.h; ++y) {
      for (int x = 0; x < f.w; ++x) {
        const desktop::Rgba p = texture.pixel(f.x + x, f.y + y);
        if (p.a < 128) continue;
        ++ink;
        EXPECT_LT(p.r + p.g + p.b, 3 * 128);
        if (x == 0 || y == 0 || x == f.w - 1 || y == f.h - 1) ++border;
      }
    }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(border, 0);
  }
}

}  // namespace
