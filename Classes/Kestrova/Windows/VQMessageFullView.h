// VQMessageFullView: a message over the whole window, titled "Oops...",
// with no control of its own (no cross, no button): its owner closes it
// with dismiss() or forceDismiss().
#pragma once

#include <string>

#include "Kestrova/Windows/VQViewNode.h"

class VQMessageFullView : public VQViewNode {
 public:
  static VQMessageFullView* create(const std::string& message, bool parental);
  bool initMessageFullView(const std::string& message, bool parental);

  // Removes the cross and draws the message.
  void loadSelf();
  void onVQEnter() override;
  const std::string& getMessage() const { return message; }

 protected:
  VQMessageFullView() = default;

  std::string message;
};
