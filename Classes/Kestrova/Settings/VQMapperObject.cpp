/*
 * Creates a settings row whose fields keep their defaults until filled in.
 */
#include "Kestrova/Settings/VQMapperObject.h"

VQMapperObject* VQMapperObject::create() {
  auto* row = new VQMapperObject();
  return stage::finishCreate(row, row->init());
}
