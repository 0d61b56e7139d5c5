#include "platform/desktop/demo/StandInLaunch.h"

namespace desktop {

AppBinding standInBinding(AppBinding base) {
  base.launch = [] { return true; };
  return base;
}

}  // namespace desktop
