// The four keyboards of AbstractView: which keys each one holds, in which
// order, and where they stand.
#include <algorithm>
#include <cmath>

#include "App/LocaleHelper.h"
#include "Board/AbstractView.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQTwoStateButton.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/base/Log.h"

namespace {

// The layout loops test an entry for these two words before they look for a key, so neither can
// serve as the name of a key.
constexpr const char* kSpacer = "spacer";
constexpr const char* kLinebreak = "linebreak";

// The apostrophe and the full stop are not here because getQwerty already holds them; the
// alphabetical layout, which lacks them, gets them from its own second table.
const std::vector<std::string>& secondKeyboardWithQwerty() {
  static const std::vector<std::string> entries{"0", "1", "2", "3", "4", kSpacer, "-", "?", kLinebreak,
                                                "5", "6", "7", "8", "9", kSpacer, "+", "="};
  return entries;
}

// "-" stands twice: one key serves both places and ends at the later one.
const std::vector<std::string>& secondKeyboardWithAlphabet() {
  static const std::vector<std::string> entries{"0", "1", "2", "3", "4", kSpacer, ".", "'", "-", kLinebreak,
                                                "5", "6", "7", "8", "9", kSpacer, "?", "-", "+", "="};
  return entries;
}

// A spacer moves the next key on by half the width of the key before it, so the three in a row
// after "ph" leave one and a half key widths free.
const std::vector<std::string>& consonantDigraphs() {
  static const std::vector<std::string> entries{"ch", "sh", "th", kSpacer, "qu", "sc", "ck", kLinebreak,
                                                "wh", "ph", kSpacer, kSpacer, kSpacer, "gn", "kn", "ng"};
  return entries;
}

const std::vector<std::string>& vowelDigraphs() {
  static const std::vector<std::string> entries{"ai", "ay", "ei", "ea", "ee", "ie", "ey", kLinebreak,
                                                "au", "aw", "eu", "ew", "ue", "oo", kLinebreak,
                                                "ou", "ow", "oa", "oi", "oy"};
  return entries;
}

TTSModel* model() { return TTSModel::getInstance(); }

// One thing on a line of the letter keyboard: a key or a button, with the
// width the spacing counts for it.
struct LineItem {
  // The base type lets the caps lock, the space button and the switch go through the same placing
  // loop as the keys.
  stage::Node* node;
  // For a key this is the content width before scaling, so keys scaled down leave more room around
  // them than the computed gap.
  float width;
};

}  // namespace

std::vector<std::string> AbstractView::getAlphabet() {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  return letters;
}

// The order is tied to letterCountPerLine: 10 names for the first line, then 9 and 9, which gives
// its ends 10, 19 and 28.
std::vector<std::string> AbstractView::getQwerty(bool) {
  return {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f",
          "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m", "'", "."};
}

// These are running totals, not the length of each line: {14, 26} means 14 keys on the first line
// and 12 on the second.
std::vector<int> AbstractView::letterCountPerLine() const {
  if (model()->getQwertyLayout()) return {10, 19, 28};
  return {14, 26};
}

float AbstractView::keyScaleForScreen(float diagonalInches, const stage::Size& winSize) {
  float scale = 1.f;
  // Whole inches count: 7.9 becomes 7 and gives 0.94, while 5.9 stays at full size.
  const float inches = std::trunc(diagonalInches);
  if (inches >= 6.f) scale = 1.f - 0.03f * (inches - 5.f);
  // On a wide window this replaces the result from the inches instead of adding to it: 1920 by
  // 1080 gives (0.5625 + 1) / 2, about 0.78. The height test comes first to keep the division from
  // zero.
  if (winSize.height > 0.f && winSize.width / winSize.height > 1.66f) {
    scale = (winSize.height / winSize.width + 1.f) / 2.f;
  }
  // Very large or unknown screens would shrink the keys below a finger's
  // size; small ones never grow them.
  if (!(scale >= 0.6f)) return 0.6f;
  return std::min(scale, 1.f);
}

// Slot 0 is the letter keyboard, 1 the digits and signs, 2 the consonant and 3 the vowel digraphs.
// An index outside the list gives nullptr, and so does any index while the list is empty.
VectorLetterSprite* AbstractView::getLayoutedKeyboard(int keyboard) const {
  if (keyboard < 0 || static_cast<size_t>(keyboard) >= _keyboard2LayoutedLetters.size()) return nullptr;
  return _keyboard2LayoutedLetters.at(static_cast<size_t>(keyboard));
}

// The scale comes first because the line height and the other keyboards are worked out from it.
// The four lists are rebuilt from empty, so the layout can be run again after a change of
// settings.
void AbstractView::layoutLetters(bool) {
  if (_keys.empty()) return;
  VQDevice* device = VQDevice::getInstance();
  const stage::Size win = device->getWinSize();
  _keyScale = keyScaleForScreen(device->computeDiagonal(), win);
  for (LetterSprite* key : _keys) key->setScale(_keyScale);
  if (!_showAlphabet || getBoard() == nullptr) return;
  // The switch was made before the first scale was known: it and its icon
  // follow the keys.
  if (VQButton* keyboardSwitch = getKeyboardSwitchSprite()) keyboardSwitch->setScaleRef(_keyScale);
  updateKeyboardSwitch();

  const bool qwerty = model()->getQwertyLayout();
  VQTwoStateButton* caps = getCapsLockButton();
  VQButton* space = getSpaceButton();
  const bool capsShown = qwerty && caps != nullptr;
  const bool spaceShown = qwerty && model()->getAutoPlacement() && space != nullptr;
  if (caps != nullptr) {
    caps->setVisible(capsShown);
    if (capsShown) updateCapslockState();
  }
  if (space != nullptr) space->setVisible(spaceShown);

  _keyboard2LayoutedLetters.clear();
  // All four slots are filled even if the locale has fewer keyboards, because the code below
  // reaches them by index and replaces slots 2 and 3 in place.
  for (int k = 0; k < 4; ++k) _keyboard2LayoutedLetters.pushBack(VectorLetterSprite::createVectorEmpty());

  std::vector<LetterSprite*> row;
  for (const std::string& entry : qwerty ? getQwerty(false) : getAlphabet()) {
    if (LetterSprite* key = keyFor(entry)) row.push_back(key);
  }
  if (row.empty()) {
    // Without a first key there is no key height to lay anything out by.
    stage::log("AbstractView::layoutLetters::Error: no key for the letter keyboard");
    if (caps != nullptr) caps->setVisible(false);
    if (space != nullptr) space->setVisible(false);
    return;
  }
  for (LetterSprite* key : row) _keyboard2LayoutedLetters.at(0)->_letters.pushBack(key);

  const float g = _keyScale * row.front()->getContentSize().height;
  const float y1 = (qwerty ? 2.62f : 1.62f) * g;
  // The top edge of the first line, 3.12 g for QWERTY, cut to a whole number.
  _minYForLetters = static_cast<int>(y1 + g / 2.f);

  // Keys go to lines by the line ends, counted over the keys found; the
  // caps lock ends line 2 (QWERTY), space and switch follow the last key.
  const std::vector<int> ends = letterCountPerLine();
  const size_t lastLine = ends.size() - 1;
  std::vector<std::vector<LineItem>> lines(ends.size());
  size_t line = 0;
  // The index runs over the keys found, so a missing key moves the later ones forward. Keys beyond
  // the last end stay on the last line.
  for (size_t i = 0; i < row.size(); ++i) {
    while (line < lastLine && static_cast<int>(i) >= ends[line]) ++line;
    lines[line].push_back({row[i], row[i]->getContentSize().width});
  }
  // This lies before lastLine when too few keys were found; space and switch then follow the keys
  // there.
  const size_t lastKeyLine = line;
  auto complete = [&](size_t l) { return static_cast<int>(row.size()) >= ends[l]; };
  VQButton* keyboardSwitch = getKeyboardSwitchSprite();

  for (size_t l = 0; l < lines.size(); ++l) {
    if (lines[l].empty()) continue;
    float used = 0.f;
    for (const LineItem& item : lines[l]) used += item.width;
    size_t count = lines[l].size();
    // The room for the buttons has to be taken off before the gap is worked out, or a spread line
    // would run past the window.
    if (l == 1 && capsShown) {
      used += _capsLockWidth;
      ++count;
    }
    if (l == lastLine) {
      if (spaceShown) {
        used += _spaceWidth;
        ++count;
      }
      used += _keyboardSwitchWidth;
      ++count;
    }
    // A line short of its end is never spread: its items touch.
    const float gap = complete(l) ? (win.width - used) / static_cast<float>(count) : 0.f;

    std::vector<LineItem> items = lines[l];
    if (l == 1 && capsShown && complete(l)) items.push_back({caps, _capsLockWidth});
    if (l == lastKeyLine) {
      if (spaceShown) items.push_back({space, _spaceWidth});
      if (keyboardSwitch != nullptr) items.push_back({keyboardSwitch, _keyboardSwitchWidth});
    }
    const float y = y1 - 1.05f * g * static_cast<float>(l);
    float x = 0.f, previous = 0.f;
    for (size_t i = 0; i < items.size(); ++i) {
      // Positions are centres, with half a gap at either end of the line. Ten items of 80 in a
      // window of 1000 have a gap of 20 and stand at 50, 150 and so on to 950.
      x = i == 0 ? gap / 2.f + items[i].width / 2.f : x + previous / 2.f + gap + items[i].width / 2.f;
      previous = items[i].width;
      items[i].node->setPosition(x, y);
    }
  }
  for (LetterSprite* key : row) {
    key->setLocalZOrder(kKeyZ);
    key->setVisible(_currentKeyboard == 0);
  }

  if (LocaleHelper::hasSecondKeyboard()) layoutSecondKeyboard(y1, g);
  if (LocaleHelper::hasDigraphKeyBoards()) layoutDigraphKeyboard(y1, g);
  // The caps lock was shown above whichever keyboard is current; here it is hidden again unless
  // that is the letter keyboard.
  if (capsShown) caps->setVisible(_currentKeyboard == 0);
}

// Works in two passes over the same entries: the first measures the lines for the margin, the
// second places the keys. Slot 1 of the list must exist before the call.
void AbstractView::layoutSecondKeyboard(float firstLineY, float keyHeight) {
  const std::vector<std::string>& entries =
      model()->getQwertyLayout() ? secondKeyboardWithQwerty() : secondKeyboardWithAlphabet();
  // The entries that place something: tokens, and the names that have a key.
  struct Entry {
    // Points into the static table, which outlives this function, so the pointer stays good after
    // the loop that stores it.
    const std::string* token;  // spacer or linebreak; null for a key
    LetterSprite* key;
  };
  std::vector<Entry> placed;
  VectorLetterSprite* keyboard = _keyboard2LayoutedLetters.at(1);
  int lineCount = 1;
  for (const std::string& entry : entries) {
    if (entry == kSpacer || entry == kLinebreak) {
      if (entry == kLinebreak) ++lineCount;
      placed.push_back({&entry, nullptr});
    } else if (LetterSprite* key = keyFor(entry)) {
      placed.push_back({nullptr, key});
      // A key named twice enters the list once but stays twice in placed, so its width counts at
      // both places and the last position set remains.
      if (!keyboard->_letters.contains(key)) keyboard->_letters.pushBack(key);
    }
  }
  if (keyboard->_letters.empty()) {
    stage::log("AbstractView::layoutSecondKeyboard::Error: no key for the second keyboard");
    return;
  }

  const stage::Size win = VQDevice::getInstance()->getWinSize();
  // Margin: a third of what the widest line leaves, between 5 and 20.
  float widest = 0.f, width = 0.f, previous = 0.f;
  for (const Entry& e : placed) {
    if (e.key != nullptr) {
      previous = e.key->getContentSize().width;
      width += previous;
    } else if (*e.token == kSpacer) {
      width += previous;
    } else {
      widest = std::max(widest, width);
      width = 0.f;
      previous = 0.f;
    }
  }
  widest = std::max(widest, width);
  // In a window of 1000 a widest line of 970 gives 10, one of 800 is capped at 20, and one of 1010
  // gets the fixed 5, which is only for lines wider than the window.
  float margin = win.width - widest;
  margin = margin < 0.f ? 5.f : margin / 3.f;
  margin = std::min(margin, 20.f);

  const float k = _keyScale * keyboard->_letters.at(0)->getContentSize().height;
  const float h = gridHeight() + _menuBarHeight;
  float y = firstLineY, lineGap = 0.f;
  // With a known grid height the keyboard hangs below grid and menu bar, and the height left over
  // is shared among the lines. Window 800, h 500, two lines, k 60 and ratio 1 give a first centre
  // at 270 and a gap of (300 - 120) / 2 = 90. Otherwise firstLineY is kept.
  if (h > 0.f) {
    y = win.height - h - k / 2.f;
    lineGap = (win.height - h - static_cast<float>(lineCount) * k * _ratio) / static_cast<float>(lineCount);
  }

  // From the first key on, the cursor is the centre of the last key placed, not its edge; that is
  // why half of both widths is added for the next one.
  float cursor = margin;
  previous = 0.f;
  for (const Entry& e : placed) {
    if (e.key != nullptr) {
      const float w = e.key->getContentSize().width;
      cursor = cursor + previous / 2.f + w / 2.f;
      previous = w;
      e.key->setPosition(cursor, y);
      e.key->setLocalZOrder(kKeyZ);
      e.key->setVisible(_currentKeyboard == 1);
    } else if (*e.token == kSpacer) {
      // The width in previous is kept, so the next key still adds its own half. A spacer at the
      // start of a line adds nothing.
      cursor += previous / 2.f;
    } else {
      y -= lineGap + _ratio * keyHeight;
      cursor = margin;
      previous = 0.f;
    }
  }
}

void AbstractView::layoutDigraphKeyboard(float firstLineY, float keyHeight) {
  if (!LocaleHelper::hasDigraphKeyBoards()) return;
  _keyboard2LayoutedLetters.replace(
      2, genericDigraphLayout(consonantDigraphs(), firstLineY, keyHeight, 1.f, _currentKeyboard == 2));
  _keyboard2LayoutedLetters.replace(
      3, genericDigraphLayout(vowelDigraphs(), firstLineY, keyHeight, 1.f, _currentKeyboard == 3));
}

VectorLetterSprite* AbstractView::genericDigraphLayout(const std::vector<std::string>& entries, float y,
                                                       float keyHeight, float gap, bool visible) {
  VectorLetterSprite* keys = VectorLetterSprite::createVectorEmpty();
  // The board's left edge: the board is as wide as the window.
  const float left = VQDevice::getInstance()->getWinSize().width / 2.f - VQDevice::getInstance()->sizeWidth() / 2.f;
  float cursor = left, previous = 0.f;
  for (const std::string& entry : entries) {
    if (entry == kLinebreak) {
      y -= 1.05f * keyHeight;
      cursor = left;
      previous = 0.f;
      continue;
    }
    if (entry == kSpacer) {
      cursor += previous / 2.f;
      continue;
    }
    LetterSprite* key = keyFor(entry);
    if (key == nullptr) continue;
    // The scale has to be set before the bounding box is read, since that box includes it.
    key->setScale(_keyScale * 0.8f);
    const float w = key->getBoundingBox().size.width;
    const float centre = cursor + previous / 2.f + w / 2.f;
    key->setPosition(centre, y);
    cursor = centre + gap;
    previous = w;
    key->setLocalZOrder(kKeyZ);
    key->setVisible(visible);
    keys->_letters.pushBack(key);
  }
  // Three lines under the alphabetical layout's first line would put the
  // last one below the screen: the keyboard moves up until its lowest keys
  // stand whole, a little above the bottom edge.
  float lowest = 0.f, height = 0.f;
  for (LetterSprite* key : keys->_letters) {
    // The first key sets the starting value; beginning from 0 would hide that all keys stand above
    // the edge.
    if (key == keys->_letters.front() || key->getPositionY() < lowest) lowest = key->getPositionY();
    height = std::max(height, key->getBoundingBox().size.height);
  }
  // With keyHeight 100 and keys 80 high, a third line starting from 162 lands at -48; the
  // shortfall is 40 + 5 + 48 = 93 and lifts it to 45. From the QWERTY height, 262, it lands at 52
  // and nothing moves.
  const float shortfall = height / 2.f + 0.05f * keyHeight - lowest;
  if (!keys->_letters.empty() && shortfall > 0.f) {
    for (LetterSprite* key : keys->_letters) key->setPositionY(key->getPositionY() + shortfall);
  }
  return keys;
}
