// VQResultHistory pairs one word's result with the results of the same word
// in other runs of the same list (see ActivityResult::getaResultWithHistory),
// as the report views show it. The history may hold the entry itself.
#pragma once

#include "Reports/aResult.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class VQResultHistory : public stage::Ref {
 public:
  // Autoreleased; `history` is copied (every member retained).
  static VQResultHistory* createWithHistory(aResult* entry, const stage::Vector<aResult*>& history);

  ~VQResultHistory() override;

  // Sets the entry and replaces the history by a copy of the list.
  bool initWithHistory(aResult* entry, const stage::Vector<aResult*>& history);

  aResult* entry = nullptr;  // not retained
  stage::Vector<aResult*> history;

 private:
  VQResultHistory() = default;
};
