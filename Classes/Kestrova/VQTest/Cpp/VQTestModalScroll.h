// VQTestModalScroll: a modal window holding a VQTestScrollClassic as its
// main list.
#pragma once

#include "Kestrova/Windows/VQModalNode.h"

class VQTestModalScroll : public VQModalNode {
 public:
  static VQTestModalScroll* create(const stage::Size& size);
  bool initTestModal(const stage::Size& size);
  void loadSelf() {}

 protected:
  VQTestModalScroll() = default;
};
