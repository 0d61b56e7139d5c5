#include "Kestrova/Text/VQTextFit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Kestrova/Text/VQStr.h"
#include "platform/engine/label/Label.h"

bool VQTextFit::ellipsizeToWidth(stage::Label* label, float width) {
  if (!label || width <= 0.f || label->getContentSize().width <= width) return false;
  const std::vector<std::string> letters = VQStr::codePoints(label->getString());
  static const std::string kEllipsis = "\xE2\x80\xA6";
  // The longest prefix that fits with the ellipsis, found by halving.
  size_t low = 0, high = letters.size();
  auto prefix = [&letters](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += letters[i];
    return text;
  };
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    label->setString(prefix(middle) + kEllipsis);
    if (label->getContentSize().width <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  std::string kept = prefix(low);
  // No blank right before the ellipsis.
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  label->setString(kept + kEllipsis);
  return true;
}

bool VQTextFit::shrinkFontToFit(stage::Label* label, const stage::Size& box) {
  if (!label || box.width <= 0.f || box.height <= 0.f) return false;
  auto fitsAt = [&](float font) {
    label->setSystemFontSize(font);
    const stage::Size size = label->getContentSize();
    return size.width <= box.width && size.height <= box.height;
  };
  const float original = label->getSystemFontSize();
  const stage::Size size = label->getContentSize();
  if (size.width <= box.width && size.height <= box.height) return false;
  // The box grows with the font about in proportion: start from that guess,
  // then settle on the largest whole size that fits.
  const float ratio = std::min(box.width / std::max(size.width, 1.f), box.height / std::max(size.height, 1.f));
  float font = std::max(1.f, std::floor(original * ratio));
  while (font + 1.f < original && fitsAt(font + 1.f)) font += 1.f;
  while (font > 1.f && !fitsAt(font)) font -= 1.f;
  label->setSystemFontSize(font);
  return true;
}
