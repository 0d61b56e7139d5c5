// VQ_Scroll_View_Type: the title bar of a list screen.
//   VQ_SCROLL_TITLE_CLOSE 0  title bar with a close cross (sub lists also get
//                            a back button)
//   VQ_SCROLL_TITLE_ONLY  1  title bar without a close cross
//   VQ_SCROLL_NO_TITLE    2  no title bar laid out; the content panel fills
//                            the node
// A sub list takes the type of the list that opens it.
#pragma once

#include <cstdint>

enum VQ_Scroll_View_Type : int32_t {
  VQ_SCROLL_TITLE_CLOSE = 0,
  VQ_SCROLL_TITLE_ONLY = 1,
  VQ_SCROLL_NO_TITLE = 2,
};
