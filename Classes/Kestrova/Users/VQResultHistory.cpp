/*
 * Pairs a result with a copied history list; the entry is stored as a bare pointer, so something
 * else must keep it alive meanwhile.
 */
#include "Kestrova/Users/VQResultHistory.h"

VQResultHistory* VQResultHistory::createWithHistory(aResult* entry,
                                                    const stage::Vector<aResult*>& history) {
  auto* record = new VQResultHistory();
  return stage::finishCreate(record, record->initWithHistory(entry, history));
}

VQResultHistory::~VQResultHistory() = default;

bool VQResultHistory::initWithHistory(aResult* newEntry, const stage::Vector<aResult*>& list) {
  entry = newEntry;
  history = list;
  return true;
}
