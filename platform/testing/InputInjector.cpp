#include "platform/testing/InputInjector.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/TouchInput.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/WebView.h"

namespace stage::harness {

void InputInjector::touchesBegin(const std::vector<Finger>& fingers) { TouchInput::touchesBegan(fingers); }
void InputInjector::touchesMove(const std::vector<Finger>& fingers) { TouchInput::touchesMoved(fingers); }
void InputInjector::touchesEnd(const std::vector<Finger>& fingers) { TouchInput::touchesEnded(fingers); }
void InputInjector::touchesCancel(const std::vector<Finger>& fingers) { TouchInput::touchesCancelled(fingers); }

void InputInjector::tap(const Vec2& at) {
  touchBegin(0, at);
  touchEnd(0, at);
}

void InputInjector::drag(const Vec2& from, const Vec2& to, int steps) {
  touchBegin(0, from);
  const int n = steps < 1 ? 1 : steps;
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    touchMove(0, from + (to - from) * t);
  }
  touchEnd(0, to);
}

void InputInjector::pressBack() {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  EventKeyboard down(EventKeyboard::KeyCode::KEY_BACK, true);
  dispatcher->dispatchEvent(&down);
  EventKeyboard up(EventKeyboard::KeyCode::KEY_BACK, false);
  dispatcher->dispatchEvent(&up);
}

bool InputInjector::type(const std::string& text) {
  ui::EditBox* box = ui::EditBox::getFocused();
  if (!box) return false;
  box->insertText(text);
  return true;
}

bool InputInjector::backspace() {
  ui::EditBox* box = ui::EditBox::getFocused();
  if (!box) return false;
  box->deleteBackward();
  return true;
}

bool InputInjector::pressDone() {
  ui::EditBox* box = ui::EditBox::getFocused();
  if (!box) return false;
  box->finishEditing();
  return true;
}

void InputInjector::navigate(ui::WebView* view, const std::string& url) {
  if (view) view->followLink(url);
}

}  // namespace stage::harness
