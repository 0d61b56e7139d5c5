// VQMapperObject is one display row of a settings screen: a header, a cell or
// a footer, with its localized text and, for a cell, its specifier Type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/base/Ref.h"

class VQMapperObject : public stage::Ref {
 public:
  static VQMapperObject* create();
  virtual bool init() { return true; }

  bool isHeader = false;
  bool isFooter = false;
  // The row's index on the screen: its position in the reader's rows.
  uint64_t rowIndex = 0;
  // A header's or cell's localized title, a footer's localized text.
  std::string title;
  // A cell's specifier Type; empty for headers and footers.
  std::string type;

 protected:
  VQMapperObject() = default;
};
