// The board benches' set-up: the app's screen set-up and letter sheet, a
// board view in a running scene with its grid, the letters list's keys when
// asked, and board tiles put straight into cells.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Board/AlphabetView.h"
#include "Board/GridSupport.h"
#include "Board/XMLetterListParser.h"
#include "BenchFolder.h"
#include "Kestrova/Device/VQDevice.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"

namespace tbbench {

// A board view whose keyboard line stands where the letter keyboard ends.
class BenchView : public AlphabetView {
 public:
  static BenchView* create() {
    auto* view = new BenchView();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  int getMinYForLetters() const override { return 190; }
};

struct Board {
  BenchView* view = nullptr;
  GridSupport* grid = nullptr;
  stage::Scene* scene = nullptr;
};

// The app's screen set-up and pictures, a running scene holding the view,
// its grid and (with `keys`) the keyboard.
inline Board setUpBoard(bool keys) {
  tbbench::makeBenchFolder("bench-board");
  stage::FileUtils::getInstance()->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist");
  Board board;
  board.scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(board.scene);
  board.view = BenchView::create();
  board.scene->addChild(board.view);
  // The view's own grid, so its word and spelling checks see the tiles.
  board.grid = board.view->getGridSupport();
  board.grid->setCutWordOnEndOfLine(false);
  if (keys) {
    const std::vector<std::string> letters = XMLetterListParser::parseXMLLetterList("data/lettersList-en.xml");
    for (size_t i = 0; i < letters.size(); ++i) {
      LetterSprite* key = LetterSprite::createWithLetter(LetterBO::create(letters[i], letters[i] + ".png"), 1.f, 80);
      if (key == nullptr) continue;
      key->setScale(0.8f);
      key->setPosition(stage::Vec2(40.f + 70.f * static_cast<float>(i % 14), 40.f + 70.f * static_cast<float>(i / 14 % 2)));
      board.view->addChild(key, 1);
    }
  }
  return board;
}

// A board tile in each of the first `count` cells (every cell when -1), in
// the running view.
inline std::vector<LetterSprite*> fillGrid(const Board& board, int count = -1) {
  std::vector<LetterSprite*> tiles;
  static const char* const kLetters[] = {"c", "a", "t", "d", "o", "g", "s", "u", "n"};
  const int cells = count < 0 ? board.grid->getNbCases() : std::min(count, board.grid->getNbCases());
  for (int i = 0; i < cells; ++i) {
    const char* letter = kLetters[i % 9];
    LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(LetterBO::create(letter, ""), 1.f, 115, true);
    tile->setScale(board.view->getLetterScale());
    tile->setPosition(board.grid->getPointForIndex(i));
    board.view->addChild(tile, 500);
    board.grid->assignLetterToIndex(tile, i);
    tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace tbbench
