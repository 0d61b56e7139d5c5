/*
 * Holds the one table of core entry points and announces activities through it.
 */
#include "platform/host/registry/Natives.h"

namespace host {

Natives& natives() {
  static Natives table;
  return table;
}

void installNatives(Natives table) { natives() = std::move(table); }

void announceActivity(HostRegistry& registry, Activity activity, bool resumed) {
  // Set first, so a native that asks the registry already finds the activity.
  registry.setActivity(activity);
  if (resumed) {
    callNative(&Natives::cppAndroidActivityResume, activity);
  } else {
    callNative(&Natives::cppAndroidActivityStart, activity);
  }
}

}  // namespace host
