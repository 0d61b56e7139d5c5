/*
 * Makes a node with no children, as large as the visible area when init runs.
 */
#include "Kestrova/VQTest/Cpp/VQTestButton3.h"

#include "Kestrova/Device/VQDevice.h"

VQTestButton3* VQTestButton3::create() {
  auto* node = new VQTestButton3();
  return stage::finishCreate(node, node->init());
}

bool VQTestButton3::init() {
  if (!stage::Node::init()) return false;
  setContentSize(VQDevice::getInstance()->getWinSize());
  return true;
}
