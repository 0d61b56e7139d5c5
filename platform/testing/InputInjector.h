// InputInjector plays a user at the screen for tests: fingers going down,
// moving, lifting or being cancelled (ids and design coordinates), the back
// key, and text typed into the focused edit box. Events are dispatched at
// once, between frames, as the window would.
//
//   InputInjector input;
//   input.tap({512, 384});
//   input.touchBegin(1, {100, 100});
//   input.touchMove(1, {140, 100});
//   input.touchEnd(1, {140, 100});
//   input.pressBack();
//   input.type("Anna");
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/Types.h"

namespace stage::ui {
class WebView;
}

namespace stage::harness {

class InputInjector {
 public:
  using Finger = std::pair<int, Vec2>;

  void touchBegin(int id, const Vec2& at) { touchesBegin({{id, at}}); }
  void touchMove(int id, const Vec2& at) { touchesMove({{id, at}}); }
  void touchEnd(int id, const Vec2& at) { touchesEnd({{id, at}}); }
  void touchCancel(int id, const Vec2& at) { touchesCancel({{id, at}}); }
  // Several fingers in one event.
  void touchesBegin(const std::vector<Finger>& fingers);
  void touchesMove(const std::vector<Finger>& fingers);
  void touchesEnd(const std::vector<Finger>& fingers);
  void touchesCancel(const std::vector<Finger>& fingers);

  // Down and up at one point with finger 0.
  void tap(const Vec2& at);
  // Down at `from`, `steps` moves to `to`, up at `to`.
  void drag(const Vec2& from, const Vec2& to, int steps = 5);

  // The back key (Escape on the desktop): pressed, then released.
  void pressBack();
  // Text typed into the focused edit box ("\n" ends a single-line entry);
  // false when no edit box has the focus.
  bool type(const std::string& text);
  bool backspace();
  // Ends the focused edit box's editing (the keyboard's Done key).
  bool pressDone();

  // Follows a link in a web view (the should-start callback decides).
  static void navigate(ui::WebView* view, const std::string& url);
};

}  // namespace stage::harness
