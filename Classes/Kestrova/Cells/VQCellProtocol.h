// VQCellProtocol: the owner of clickable rows. A finished touch on a row's
// press button reports the row and the id it is drawn for now.
#pragma once

class VQCellLayout;

class VQCellProtocol {
 public:
  virtual ~VQCellProtocol() = default;
  // The row may be rebuilt or dropped from inside this call; the cell is
  // kept alive until the call returns.
  virtual void tagDidClick(VQCellLayout* cell, int id) = 0;
};
