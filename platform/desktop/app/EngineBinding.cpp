#include "platform/desktop/app/EngineBinding.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"

namespace desktop {

void bindEngine(AppBinding& binding) {
  binding.drawList = [] { return stage::Director::getInstance()->getRenderer()->shareDrawList(); };
}

}  // namespace desktop
