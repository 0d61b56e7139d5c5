#include "platform/host/registry/Natives.h"

namespace host {

Natives& natives() {
  static Natives table;
  return table;
}

void installNatives(Natives table) { natives() = std::move(table); }

}  // namespace host
