// FrameFit places the app's frame inside the window. The app is laid out
// for landscape screens from 4:3 (tablets) to 2.4:1 (the widest phones), so
// a window of another shape gets the largest frame of the nearest shape
// that fits, centred, with bars on the free sides: a portrait or narrow
// window shows the whole design with bars above and below, a very wide one
// bars left and right. Every frame is at least one pixel each way.
//
//   desktop::FrameBox frame = desktop::fitFrame(768, 1024);  // {0, 224, 768, 576}
#pragma once

namespace desktop {

// A rectangle of window pixels, from the top-left corner.
struct FrameBox {
  int x = 0, y = 0;
  int width = 1, height = 1;

  bool operator==(const FrameBox&) const = default;
};

FrameBox fitFrame(int windowWidth, int windowHeight);

}  // namespace desktop
