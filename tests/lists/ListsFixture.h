// A fresh engine with the app's resources and a list controller of 800 x 600
// at (112, 84) in a running scene, its window recording close requests.
#pragma once

#include "../panels/PanelsFixture.h"
#include "TestLists.h"

namespace liststest {

class ListsFixture : public panels::PanelsFixture {
 protected:
  explicit ListsFixture(stage::Size frame = {1024.f, 768.f}) : PanelsFixture(frame) {
    controller = VQScrollController::create();
    controller->setContentSize(kBox);
    controller->setPosition(112.f, 84.f);
    controller->setScrollControllerDelegate(&window);
    scene->addChild(controller);
    CountingList::destroyed = 0;
  }
  CountingList* showMain(int rows) {
    CountingList* list = CountingList::create(kBox, false, rows);
    controller->addMainViewAndSubHide(list, false);
    engine.step();
    return list;
  }
  // Past the end of a 0.2 s slide.
  void finishSlide() { engine.advance(0.25); }

  static constexpr stage::Size kBox{800.f, 600.f};
  VQScrollController* controller = nullptr;
  Window window;
};

}  // namespace liststest
