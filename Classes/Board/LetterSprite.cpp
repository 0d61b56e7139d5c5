/*
 * Builds a letter tile as a sprite whose children are the pictures of its letter, one per case
 * and, where cursive is included, one per cursive case. The three init methods differ only in the
 * background they set up; each then calls finishLetter, which stores the record, adds the tagged
 * pictures and colours them. After that the tags are the only link to the pictures: setLetterType,
 * updateLetterColor, setOpacity and the size getters look them up again and accept that some are
 * absent. Colour and opacity do not cascade, so they are passed on by hand to the backgrounds, the
 * pictures and the pictures' own children.
 */
#include "Board/LetterSprite.h"

#include <vector>

#include "App/LocaleHelper.h"
#include "Board/HighContrastColors.h"
#include "Board/LetterHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr const char* kTransparentFile = "png/transparent.png";
constexpr const char* kTransparentFrame = "transparent2.png";
constexpr int kBackgroundZ = 5;
// Higher than kBackgroundZ, so that letters are drawn over both backgrounds.
constexpr int kLetterZ = 10;
// Case images in the order setOpacity walks them.
constexpr int kFadeOrder[] = {LetterSprite::kLowerTag, LetterSprite::kCapitalTag, LetterSprite::kLowerCursiveTag,
                              LetterSprite::kCapitalCursiveTag};

// Signs and digits show one picture in both cases.
bool isSymbol(const std::string& character) {
  static const char* const kSigns[] = {"'", "+", "-", ".", "=", "?"};
  for (const char* sign : kSigns) {
    if (character == sign) return true;
  }
  return VQHelp::isDigit(character);
}

// Both marks must be in the format, since replace throws when find returns npos. For example
// "%s-cM-%d.png" with "A" and 115 gives "A-cM-115.png".
std::string named(const char* format, const std::string& letter, int imageSize) {
  // Formats are "%s<suffix>%d.png"; the letter may hold any byte.
  std::string name(format);
  name.replace(name.find("%s"), 2, letter);
  name.replace(name.find("%d"), 2, std::to_string(imageSize));
  return name;
}

// The tag given here is what every later lookup of the picture relies on, so each tag should be
// placed once per tile.
void place(stage::Node* parent, stage::Node* child, int tag, bool visible, const stage::Vec2& at) {
  child->setPosition(at);
  child->setVisible(visible);
  parent->addChild(child, kLetterZ, tag);
}

}  // namespace

LetterSprite* LetterSprite::createWithLetter(LetterBO* record, float ratio, int imageSize) {
  auto* tile = new LetterSprite();
  return stage::finishCreate(tile, tile->initWithLetter(record, ratio, imageSize));
}

LetterSprite* LetterSprite::createWithLetterBGSwitch(LetterBO* record, float ratio, int imageSize,
                                                     bool withBackgrounds) {
  auto* tile = new LetterSprite();
  return stage::finishCreate(tile, tile->initWithLetterBGSwitch(record, ratio, imageSize, withBackgrounds));
}

LetterSprite* LetterSprite::createWithLetterWithoutBackground(LetterBO* record, float ratio, int imageSize) {
  auto* tile = new LetterSprite();
  return stage::finishCreate(tile, tile->initWithLetterWithoutBackground(record, ratio, imageSize));
}

LetterSprite::~LetterSprite() {
  stage::safeRelease(_letterBO);
  stage::safeRelease(_fond);
  stage::safeRelease(_fondSelected);
}

// The tile's own picture is the background here, so there are no separate background children, and
// updateLetterColor reaches this background by tinting the tile itself.
bool LetterSprite::initWithLetter(LetterBO* record, float ratio, int imageSize) {
  _ratio = ratio;
  _imageSize = imageSize;
  stage::safeRelease(_fond);
  const std::string letter = record != nullptr ? record->_letter : "";
  const std::string name = LetterHelper::computeFilenameBackground(letter, imageSize, false);
  // Only the digraph background is a file; the background named for a
  // longer text is a frame like a one-letter one, so such a key is still made.
  const bool ok = VQHelp::numberOfLetter(letter) == 2 ? initWithFile(name) : initWithSpriteFrameName(name);
  if (!ok) {
    stage::log("  > LetterSprite::initWithLetter file error %s", name.c_str());
    return false;
  }
  if (VQHelp::numberOfLetter(letter) > 2) stage::log("LetterSprite::initWithLetter:: error > 2 %s", letter.c_str());
  finishLetter(record);
  return true;
}

// The tile itself is a transparent picture and the two backgrounds are children in the same place,
// only one of them visible at a time. A background that can't be made does not fail the tile;
// later code checks both pointers for null.
bool LetterSprite::initWithLetterBGSwitch(LetterBO* record, float ratio, int imageSize, bool withBackgrounds) {
  _ratio = ratio;
  _imageSize = imageSize;
  if (!initWithFile(kTransparentFile)) {
    stage::log("  > LetterSprite::initWithLetterBGSwitch file error %s", kTransparentFile);
    return false;
  }
  if (withBackgrounds) {
    const std::string letter = record != nullptr ? record->_letter : "";
    // Taken from the transparent picture just loaded, so initWithFile has to come first.
    const stage::Vec2 centre(getContentSize().width / 2.f, getContentSize().height / 2.f);
    stage::safeAssign(_fond, LetterHelper::haveLetterSpriteFrom(letter, imageSize, false));
    if (_fond != nullptr) {
      _fond->setPosition(centre);
      addChild(_fond, kBackgroundZ);
    }
    stage::safeAssign(_fondSelected, LetterHelper::haveLetterSpriteFrom(letter, imageSize, true));
    if (_fondSelected != nullptr) {
      _fondSelected->setPosition(centre);
      _fondSelected->setVisible(false);
      addChild(_fondSelected, kBackgroundZ);
    } else {
      stage::log("LetterSprite::initWithLetterBGSwitch::Error: _fondSelected nullptr %s",
                 LetterHelper::computeFilenameBackground(letter, imageSize, true).c_str());
    }
  }
  finishLetter(record);
  return true;
}

bool LetterSprite::initWithLetterWithoutBackground(LetterBO* record, float ratio, int imageSize) {
  if (!initWithSpriteFrameName(kTransparentFrame)) {
    stage::log("  > LetterSprite::initWithLetterWithoutBackground file error %s", kTransparentFrame);
    return false;
  }
  _ratio = ratio;
  _imageSize = imageSize;
  stage::safeRelease(_fond);
  finishLetter(record);
  return true;
}

// Common last step of the three init methods. The backgrounds must already be set, because
// createDigraphs spaces its letters by the width of _fond, and the record and pictures must be in
// place before updateLetterColor looks for them.
void LetterSprite::finishLetter(LetterBO* record) {
  // The key's tint (its background) must not reach the letter's shader
  // colour, and setOpacity fades the letter itself.
  setCascadeColorEnabled(false);
  setCascadeOpacityEnabled(false);
  setLetterBO(record);
  _canBeMoved = true;
  const std::string letter = record != nullptr ? record->_letter : "";
  // A text of three or more characters also counts as a digraph here, and createDigraphs then
  // shows its first two characters only.
  _isDigraph = VQHelp::numberOfLetter(letter) > 1;
  if (_isDigraph) {
    createDigraphs(letter);
  } else {
    createOneLetterImages(letter);
  }
  updateLetterColor();
}

// Adds the pictures of a one-character text, all centred on the tile. Only the capital starts
// visible; setLetterType changes that later. A missing picture is logged and skipped, and the tile
// is still made.
void LetterSprite::createOneLetterImages(const std::string& letter) {
  const std::vector<std::string> characters = VQHelp::lettersOfWord(letter);
  const bool symbol = !characters.empty() && isSymbol(characters.front());
  const stage::Vec2 centre(getContentSize().width / 2.f, getContentSize().height / 2.f);
  stage::Sprite* capital = getCapital(letter);
  // Both pictures must be fetched before either is placed. Once the capital is a child under its
  // tag, getCapital would return that same sprite, and a sign would have one picture to add twice
  // instead of two separate ones.
  stage::Sprite* lower = symbol ? getCapital(letter) : getLower(letter);
  if (capital != nullptr) {
    place(this, capital, kCapitalTag, true, centre);
  } else {
    stage::log("Error : impossible to add capital for %s", letter.c_str());
  }
  if (lower != nullptr) {
    place(this, lower, kLowerTag, false, centre);
  } else {
    stage::log("Error : impossible to add small for %s", letter.c_str());
  }
  if (!LocaleHelper::includeCursive()) return;
  stage::Sprite* lowerCursive = nullptr;
  stage::Sprite* capitalCursive = nullptr;
  // A sign uses its plain picture for the cursive cases too. These calls skip caseImage, so each
  // one makes a new sprite even though the capital is already placed.
  if (symbol) {
    lowerCursive = getSpriteFromFileName(named("%s-%d.png", letter, _imageSize));
    capitalCursive = getSpriteFromFileName(named("%s-%d.png", letter, _imageSize));
  } else {
    lowerCursive = getSpriteFromFileName(named("%s-c-%d.png", VQFileHelper::replaceAccents(letter), _imageSize));
    // The sharp s has no capital of its own.
    const std::string upper = letter == "\xC3\x9F" ? letter : VQHelp::toUpper(letter);
    capitalCursive = getSpriteFromFileName(named("%s-cM-%d.png", VQFileHelper::replaceAccents(upper), _imageSize));
  }
  if (lowerCursive != nullptr) {
    place(this, lowerCursive, kLowerCursiveTag, false, centre);
  } else {
    stage::log("Error : impossible to add small cursive for %s", letter.c_str());
  }
  if (capitalCursive != nullptr) {
    place(this, capitalCursive, kCapitalCursiveTag, false, centre);
  } else {
    stage::log("Error : impossible to add capital cursive for %s", letter.c_str());
  }
}

// Adds one container per case, each holding the pictures of the two characters side by side. The
// containers carry the same tags as one-letter pictures, so setLetterType can switch them without
// knowing the difference.
void LetterSprite::createDigraphs(const std::string& letter) {
  const std::vector<std::string> characters = VQHelp::lettersOfWord(letter);
  const std::string first = characters.empty() ? "" : characters[0];
  const std::string second = characters.size() > 1 ? characters[1] : "";
  const float g = _fond != nullptr ? _fond->getContentSize().width : getContentSize().width;
  // Comes to a fifth of the width: for g = 100 it is 25 - 5 = 20, so the two letters sit 20 to the
  // left and 20 to the right, 40 apart.
  const float offset = g * 0.25f + (g * 0.25f) / -5.f;
  const stage::Vec2 centre(getContentSize().width / 2.f, getContentSize().height / 2.f);

  // A container holding the two letters of one case.
  auto container = [&](stage::Sprite* left, stage::Sprite* right) -> stage::Sprite* {
    stage::Sprite* box = stage::Sprite::create(kTransparentFile);
    if (box == nullptr) return nullptr;
    // With cascading off, the container passes nothing down, which is why setLetterColorFor and
    // setOpacity also visit the children of each picture.
    box->setCascadeColorEnabled(false);
    box->setCascadeOpacityEnabled(false);
    // If one character has no picture, the other is still shown at its own side.
    if (left != nullptr) {
      left->setPosition(stage::Vec2(-offset, 0.f));
      box->addChild(left);
    }
    if (right != nullptr) {
      right->setPosition(stage::Vec2(offset, 0.f));
      box->addChild(right);
    }
    return box;
  };
  // The containers are placed only after their letters have been fetched. With a container already
  // under the tag, getCapital and its siblings would return the container instead of a new letter
  // picture.
  stage::Sprite* capital = container(getCapital(first), getCapital(second));
  stage::Sprite* lower = container(getLower(first), getLower(second));
  if (LocaleHelper::includeCursive()) {
    stage::Sprite* capitalCursive = container(getCapitalCursive(first), getCapitalCursive(second));
    stage::Sprite* lowerCursive = container(getLowerCursive(first), getLowerCursive(second));
    if (capitalCursive != nullptr) place(this, capitalCursive, kCapitalCursiveTag, true, centre);
    if (lowerCursive != nullptr) place(this, lowerCursive, kLowerCursiveTag, true, centre);
  }
  if (capital != nullptr) {
    place(this, capital, kCapitalTag, true, centre);
  } else {
    stage::log("Error : impossible to add capital for %s", letter.c_str());
  }
  if (lower != nullptr) place(this, lower, kLowerTag, false, centre);
}

void LetterSprite::setLetterType(int type) {
  // Stored before the switch, so an unknown type is remembered although it leaves the visible
  // picture unchanged.
  _currentLetterType = type;
  int shown = 0;
  switch (type) {
    case kLetterCapital: shown = kCapitalTag; break;
    case kLetterLowerCase: shown = kLowerTag; break;
    case kLetterLowerCursive: shown = kLowerCursiveTag; break;
    case kLetterCapitalCursive: shown = kCapitalCursiveTag; break;
    // Hides every picture, as long as no picture tag has the value -1.
    case kLetterNone: shown = -1; break;
    default: return;
  }
  for (int tag : {kCapitalTag, kLowerTag, kCapitalCursiveTag, kLowerCursiveTag}) {
    // A type whose picture was not created hides the others all the same, so a cursive type on a
    // tile made without cursive pictures shows no letter.
    if (stage::Node* image = getChildByTag(tag)) image->setVisible(tag == shown);
  }
}

// Reads the mode anew at each call, so calling it again after the setting has changed recolours an
// existing tile. Without a record the letters are skipped, but the backgrounds are still tinted.
void LetterSprite::updateLetterColor() {
  const int mode = TTSModel::getInstance()->getHighContrastMode();
  if (_letterBO != nullptr) {
    for (int tag : {kCapitalTag, kLowerTag, kCapitalCursiveTag, kLowerCursiveTag}) {
      setLetterColorFor(getChildByTag(tag), mode);
    }
  }
  HighContrastColors::setColorForLetterBackgroundAndMode(_fond, mode);
  HighContrastColors::setColorForLetterBackgroundAndMode(_fondSelected, mode);
  // Needed for tiles from initWithLetter, whose background is the tile's own picture. The letters
  // stay untinted because colour cascading is off.
  HighContrastColors::setColorForLetterBackgroundAndMode(this, mode);
}

void LetterSprite::setLetterColorFor(stage::Node* node, int mode) {
  if (node == nullptr || _letterBO == nullptr) return;
  const std::string& letter = _letterBO->_letter;
  HighContrastColors::setColorShaderForLetterAndLetterAndMode(node, letter, mode);
  // In a digraph the visible pictures are one level below the tagged container. Both get the
  // shader chosen for the whole text, so the two letters never differ in colour.
  for (stage::Node* child : node->getChildren()) {
    HighContrastColors::setColorShaderForLetterAndLetterAndMode(child, letter, mode);
  }
}

// Has no effect on tiles made without separate background children.
void LetterSprite::showSelectedBackground(bool selected) {
  if (_fond != nullptr) _fond->setVisible(!selected);
  if (_fondSelected != nullptr) _fondSelected->setVisible(selected);
}

bool LetterSprite::isSelectedBackgroundVisible() const {
  return _fondSelected != nullptr && _fondSelected->isVisible();
}

void LetterSprite::setOpacity(uint8_t opacity) {
  stage::Sprite::setOpacity(opacity);
  // Without cascading the backgrounds and letters are faded here, once.
  for (stage::Sprite* background : {_fond, _fondSelected}) {
    if (background != nullptr) background->setOpacity(opacity);
  }
  for (int tag : kFadeOrder) {
    stage::Node* image = getChildByTag(tag);
    if (image == nullptr) continue;
    // Fades hidden pictures as well, so a later change of case shows a picture with the right
    // opacity.
    image->setOpacity(opacity);
    for (stage::Node* child : image->getChildren()) child->setOpacity(opacity);
  }
}

float LetterSprite::getLetterWidth() const {
  // The background's own scale is used and the tile's is ignored: a background 100 wide at scale
  // 0.5 gives 50, whatever the scale of the tile.
  if (_fond != nullptr) return _fond->getContentSize().width * _fond->getScaleX();
  return getContentSize().width * getScaleX();
}

float LetterSprite::getLetterHeight() const {
  if (_fond != nullptr) return _fond->getContentSize().height * _fond->getScaleY();
  return getContentSize().height * getScaleY();
}

// Goes by the stored type, not by what is visible. Any type other than the three listed,
// kLetterNone included, gives the lower-case picture.
stage::Node* LetterSprite::shownImage() const {
  switch (_currentLetterType) {
    case kLetterLowerCursive: return getChildByTag(kLowerCursiveTag);
    case kLetterCapitalCursive: return getChildByTag(kCapitalCursiveTag);
    case kLetterCapital: return getChildByTag(kCapitalTag);
    default: return getChildByTag(kLowerTag);
  }
}

// Unlike getLetterWidth, this applies no scale. For a digraph the picture is the container, so the
// result is the size of its transparent picture, not the span of the two letters.
float LetterSprite::getOnlyLetterWidth() const {
  if (const stage::Node* image = shownImage()) return image->getContentSize().width;
  return _fond != nullptr ? _fond->getContentSize().width : getContentSize().width;
}

float LetterSprite::getOnlyLetterHeight() const {
  if (const stage::Node* image = shownImage()) return image->getContentSize().height;
  return _fond != nullptr ? _fond->getContentSize().height : getContentSize().height;
}

std::string LetterSprite::getLetter(bool asStored) const {
  if (_letterBO == nullptr) return "";
  if (asStored) return _letterBO->_letter;
  return getLetterWithCase();
}

std::string LetterSprite::getLetterWithCase() const {
  if (_letterBO == nullptr) return "";
  // Both capital types return upper-case text: a "ch" tile gives "CH" when shown as a capital and
  // "ch" otherwise.
  const bool capitals = _currentLetterType == kLetterCapital || _currentLetterType == kLetterCapitalCursive;
  return capitals ? VQHelp::toUpper(_letterBO->_letter) : _letterBO->_letter;
}

void LetterSprite::setLetterBO(LetterBO* record) {
  // Null is only warned about and then stored like any record; afterwards getLetter returns an
  // empty text and updateLetterColor leaves the letters alone.
  if (record == nullptr) VQHelp::warningError("LetterSprite::setLetterBO:: p_letter nullptr");
  // Retain first: the record given may be the one held.
  stage::safeAssign(_letterBO, record);
}

// Returns the picture already on the tile under this tag, if there is one, without looking at
// `letter`. Otherwise it makes a new sprite that has no parent yet, or returns null when there is
// no such picture. Callers that add the result must therefore ask for it before the tag is taken.
stage::Sprite* LetterSprite::caseImage(const char* format, const std::string& letter, int tag) const {
  if (auto* image = dynamic_cast<stage::Sprite*>(getChildByTag(tag))) return image;
  return getSpriteFromFileName(named(format, letter, _imageSize));
}

stage::Sprite* LetterSprite::getCapital(const std::string& letter) const {
  // The plain name is the capital and the "-m-" name the lower case: at size 115, "a" gives
  // "a-115.png" here and "a-m-115.png" in getLower.
  return caseImage("%s-%d.png", VQFileHelper::replaceAccents(letter), kCapitalTag);
}

stage::Sprite* LetterSprite::getLower(const std::string& letter) const {
  return caseImage("%s-m-%d.png", VQFileHelper::replaceAccents(letter), kLowerTag);
}

stage::Sprite* LetterSprite::getCapitalCursive(const std::string& letter) const {
  // Upper-cased before the accents are replaced, since the cursive capital is filed under the
  // capital letter: "a" at size 115 gives "A-cM-115.png".
  return caseImage("%s-cM-%d.png", VQFileHelper::replaceAccents(VQHelp::toUpper(letter)), kCapitalCursiveTag);
}

stage::Sprite* LetterSprite::getLowerCursive(const std::string& letter) const {
  return caseImage("%s-c-%d.png", VQFileHelper::replaceAccents(letter), kLowerCursiveTag);
}

stage::Sprite* LetterSprite::getSpriteFromFileName(const std::string& name) {
  // A loaded sheet frame wins over a file of the same name. The frame is looked up by the name as
  // given, whereas the file name has its accents replaced first.
  if (stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr) {
    return stage::Sprite::createWithSpriteFrameName(name);
  }
  return stage::Sprite::create(VQFileHelper::replaceAccents(name));
}
