/*
 * Opens a modal window and hands its scroll controller one sample list of the window's own size.
 */
#include "Kestrova/VQTest/Cpp/VQTestModalScroll.h"

#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/VQTest/Cpp/VQTestScrollClassic.h"

VQTestModalScroll* VQTestModalScroll::create(const stage::Size& size) {
  auto* window = new VQTestModalScroll();
  return stage::finishCreate(window, window->initTestModal(size));
}

bool VQTestModalScroll::initTestModal(const stage::Size& size) {
  if (!initModalNode(size, "", false)) return false;
  VQTestScrollClassic* list = VQTestScrollClassic::createView(size, false, VQ_SCROLL_TITLE_CLOSE, "VQTestModalScroll",
                                                              false);
  // Without a list or a controller the window still counts as created and simply stays empty.
  if (!list || !getScrollController()) return true;
  // The list starts one window width to the right, before the controller takes it.
  list->setPosition(size.width, 0.f);
  getScrollController()->addMainViewAndSubHide(list, false);
  return true;
}
