#include "platform/desktop/app/EngineBinding.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/TouchInput.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/EditBox.h"

namespace desktop {

void bindEngine(AppBinding& binding) {
  binding.touch = [](int id, TouchPhase phase, const stage::Vec2& point) {
    const std::vector<stage::TouchInput::Point> touches{{id, point}};
    switch (phase) {
      case TouchPhase::Began: stage::TouchInput::touchesBegan(touches); break;
      case TouchPhase::Moved: stage::TouchInput::touchesMoved(touches); break;
      case TouchPhase::Ended: stage::TouchInput::touchesEnded(touches); break;
      case TouchPhase::Cancelled: stage::TouchInput::touchesCancelled(touches); break;
    }
  };
  // A phone's back key is pressed and released; listeners act on the release.
  binding.backKey = [] {
    stage::EventDispatcher* dispatcher = stage::Director::getInstance()->getEventDispatcher();
    stage::EventKeyboard pressed(stage::EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&pressed);
    stage::EventKeyboard released(stage::EventKeyboard::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&released);
  };
  // Typing goes to the focused edit box, if one is open.
  binding.insertText = [](const std::string& text) {
    if (stage::ui::EditBox* box = stage::ui::EditBox::getFocused()) box->insertText(text);
  };
  binding.deleteBackward = [] {
    if (stage::ui::EditBox* box = stage::ui::EditBox::getFocused()) box->deleteBackward();
  };
  // Return is a line break in a multi-line box and ends a one-line box.
  binding.returnKey = [] {
    if (stage::ui::EditBox* box = stage::ui::EditBox::getFocused()) box->insertText("\n");
  };
  binding.drawList = [] { return stage::Director::getInstance()->getRenderer()->shareDrawList(); };
}

}  // namespace desktop
