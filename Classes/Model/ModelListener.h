// ModelListener: what the screen in front implements, besides its engine
// node class, to hear the model's change events (the TTSNOTIF_* names of
// AppConstants). The call is synchronous and must not register another model
// listener.
#pragma once

#include <string>

class ModelListener {
 public:
  virtual ~ModelListener() = default;
  virtual void modelChanged(const std::string& name) = 0;
};
