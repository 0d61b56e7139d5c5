// HtmlPage lays one HTML page out with litehtml at a width and draws it as
// engine draw commands: text through the engine's fonts (Andika, as the
// labels; bold and italic faces for bold and italic text), background and
// border boxes as quads, pictures as textured quads, list markers as dots.
// The window and the screenshots therefore draw it the same way.
//
//   HtmlPage page(html, "/path/to/html/", 800.f);   // laid out at 800 wide
//   page.draw(commands, nodeTransform, 255, scrollTop, viewHeight, z, owner);
//   std::string href = page.linkAt(x, y);            // page point, y down
//
// Page coordinates are points, x right and y down from the page's top-left.
// Style sheets and pictures are read only from the resources folder, by
// relative names without ".." (no absolute path, no address with a scheme);
// anything else is not loaded. A page nested deeper than kMaxDepth is not
// laid out (empty page).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/2d/AffineTransform.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace stage::ui {

class HtmlPage {
 public:
  static constexpr int kMaxDepth = 200;

  // folder: full path of the resources folder ending with "/", or "" for none.
  HtmlPage(const std::string& html, const std::string& folder, float width);
  ~HtmlPage();
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;

  // Lays the page out again at another width.
  void layout(float width);
  float getWidth() const { return width_; }
  // The laid-out height (0 for an empty or refused page).
  float getHeight() const;
  bool isEmpty() const;

  // Adds the commands that draw the page part from `top` (page y) over
  // `viewHeight`, in a node space whose y runs up from the view's bottom
  // (page point (x, y) is node point (x, viewHeight - (y - top))).
  void draw(std::vector<DrawCommand>& out, const AffineTransform& transform, uint8_t opacity, float top,
            float viewHeight, float globalZ, const void* owner);

  // The address of the link under a page point ("" when none), as written.
  std::string linkAt(float x, float y);

  // True when `name` may be read from the resources folder.
  static bool isSafeResourceName(const std::string& name);

 private:
  class Container;
  std::unique_ptr<Container> container_;
  float width_ = 0.f;
};

}  // namespace stage::ui
