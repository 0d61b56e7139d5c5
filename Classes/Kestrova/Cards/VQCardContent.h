// The parts the policy and notice cards share: their fixed frame (no gate,
// no Internet, ratio 0.66, green top over a white bottom), their grey
// message label and their green "OK" button.
#pragma once

#include <string>

#include "Kestrova/Cards/VQToastNode.h"

namespace stage {
class Label;
}

namespace VQCardContent {

inline constexpr float kRatio = 0.66f;

// initVQToastNode with the frame of both cards.
bool initCardFrame(VQToastNode* card, float scale, const std::string& title);

// The message label, anchored at its top centre 20 below the top of the
// bottom part, wrapped within card width - 60; null when none can be made.
stage::Label* addMessage(stage::Node* card, const std::string& text, const stage::Size& cardSize);

// The "OK" button at the card's lower right (z 3, the tag given).
VQComplexButton* addOkButton(stage::Node* card, VQCpButtonDelegate* delegate, const stage::Size& cardSize, int tag);

}  // namespace VQCardContent
