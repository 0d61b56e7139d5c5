// VQResult is the base record of one item's result: three texts. The app
// derives aResult from it (one word of a quiz run), which uses `name` for the
// word, `result` for the result value and `details` for the hint count.
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"

class VQResult : public stage::Ref {
 public:
  // Three empty texts; init() is not called (the derived record calls it).
  static VQResult* create();

  ~VQResult() override;
  virtual bool init();

  // indent + <aResult name="..." result="..." details="..."/>, attribute
  // values escaped, no line feed. The reports files use aResult's own line.
  std::string toXML(const std::string& indent) const;

  std::string name;
  std::string result;
  std::string details;

 protected:
  VQResult() = default;
};
