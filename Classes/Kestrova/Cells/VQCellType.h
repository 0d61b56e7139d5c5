// VQ_CellLayout_Type: how a table row draws itself (VQCellLayout::updateCell).
//
//   value  name               background        label                   right-hand mark   clickable
//   0      M_CELL_HEADER      246,246,249 full  green, 0.9, bottom-left  none              no
//   1      M_CELL_DEFAULT     white, H - 2      black, centred left      none              no
//   2      M_CELL_FOOTER      246,246,249 full  black, 0.8, top-left     none              no
//   3      M_CELL_BUTTON      white, H - 2      as 1, wrapped at 0.8 W   none              yes
//   4      M_CELL_COLOR       white, H - 2      as 1                     none              no
//   5      M_CELL_UNSELECTED  white, H - 2      as 1                     empty ring        yes
//   6      M_CELL_SELECTED    white, H - 2      as 1                     green tick        no
//   7      M_CELL_PANE        white, H - 2      as 1, wrapped at 0.7 W   disclosure arrow  yes
//   8      M_CELL_INFO        white, H - 2      as 1                     green info mark   no
//   9      M_CELL_NO_LABEL    white, H - 2      no text                  none              no
//
// A row is clickable only when it also has a delegate.
#pragma once

#include <cstdint>

enum VQ_CellLayout_Type : int32_t {
  M_CELL_HEADER = 0,
  M_CELL_DEFAULT = 1,
  M_CELL_FOOTER = 2,
  M_CELL_BUTTON = 3,
  M_CELL_COLOR = 4,
  M_CELL_UNSELECTED = 5,
  M_CELL_SELECTED = 6,
  M_CELL_PANE = 7,
  M_CELL_INFO = 8,
  M_CELL_NO_LABEL = 9,
};
