// LetterSprite: one visible letter. A key of the keyboard, a tile on the
// board, a hint letter of the quiz or the grid's hidden filler tile, made by
// one of three factories that differ in the base sprite:
//
//   factory                            base sprite                  backgrounds
//   createWithLetter                   the letter's background      none          (keys, filler)
//   createWithLetterBGSwitch           "png/transparent.png"        _fond and     (board tiles)
//                                                                   _fondSelected
//   createWithLetterWithoutBackground  frame "transparent2.png"     none          (hint letters)
//
// The letter shows in one of four case images, children at the centre of the
// tile tagged kCapitalTag (17900001), kLowerTag, kCapitalCursiveTag and
// kLowerCursiveTag (17900004); setLetterType picks the one shown. A digit or
// sign shows its one picture in both cases. A digraph's case image is a
// container ("png/transparent.png") holding its two letters at -0.2 and +0.2
// of the background width.
//
// Colour and opacity do not cascade from a tile to its letter: the
// high-contrast modes tint a key black while its letter keeps its shader
// colour, and setOpacity fades the case images itself.
//
// A factory that can not load its base picture logs and returns null.
#pragma once

#include <string>

#include "Board/LetterBO.h"
#include "Board/LetterType.h"
#include "platform/engine/2d/Sprite.h"

class LetterSprite : public stage::Sprite {
 public:
  static constexpr int kCapitalTag = 17900001;
  static constexpr int kLowerTag = 17900002;
  static constexpr int kCapitalCursiveTag = 17900003;
  static constexpr int kLowerCursiveTag = 17900004;

  // A key: the letter on its own background (record retained).
  static LetterSprite* createWithLetter(LetterBO* record, float ratio, int imageSize);
  // A board tile over its background and a hidden selected background.
  static LetterSprite* createWithLetterBGSwitch(LetterBO* record, float ratio, int imageSize, bool withBackgrounds);
  // A letter without background.
  static LetterSprite* createWithLetterWithoutBackground(LetterBO* record, float ratio, int imageSize);

  bool initWithLetter(LetterBO* record, float ratio, int imageSize);
  bool initWithLetterBGSwitch(LetterBO* record, float ratio, int imageSize, bool withBackgrounds);
  bool initWithLetterWithoutBackground(LetterBO* record, float ratio, int imageSize);

  // Stores the type and shows its case image (4: none; other values are
  // stored and change nothing on screen).
  void setLetterType(int type);
  int getCurrentLetterType() const { return _currentLetterType; }

  // The model's high-contrast mode on the case images, the backgrounds and
  // the tile itself.
  void updateLetterColor();
  // The letter shader of the tile's letter on a node and its children.
  void setLetterColorFor(stage::Node* node, int mode);

  // true: the selected background shows instead of the normal one.
  void showSelectedBackground(bool selected);
  bool isSelectedBackgroundVisible() const;

  // The tile's own opacity, and the same on each case image and its children.
  void setOpacity(uint8_t opacity) override;

  // The background's size times its scale, or the tile's own without one.
  float getLetterWidth() const;
  float getLetterHeight() const;
  // The content size of the case image of the current type; without one,
  // the background's content size, else the tile's own.
  float getOnlyLetterWidth() const;
  float getOnlyLetterHeight() const;

  // The letter as stored (`asStored` true), or upper-cased while the tile
  // shows capitals (types 0 and 3); empty without a record.
  std::string getLetter(bool asStored) const;
  std::string getLetterWithCase() const;

  LetterBO* getLetterBO() const { return _letterBO; }
  // Retains the new record before the old one goes; null leaves the tile
  // without a record.
  void setLetterBO(LetterBO* record);

  bool getCanBeMoved() const { return _canBeMoved; }
  void setCanBeMoved(bool canBeMoved) { _canBeMoved = canBeMoved; }
  // The word highlight flag; the board pairs it with the selected
  // background and a scale.
  bool getHighLight() const { return _highLight; }
  void setHighLight(bool highLight) { _highLight = highLight; }

  bool isDigraph() const { return _isDigraph; }
  stage::Sprite* getFond() const { return _fond; }
  stage::Sprite* getFondSelected() const { return _fondSelected; }
  float getRatio() const { return _ratio; }
  int getImageSize() const { return _imageSize; }

  stage::Node* getSpriteByTag(int tag) const { return getChildByTag(tag); }

  // The tile's case image child, or else a new sprite of the letter's
  // picture of that case at the tile's size number (null when none exists).
  stage::Sprite* getCapital(const std::string& letter) const;
  stage::Sprite* getLower(const std::string& letter) const;
  stage::Sprite* getCapitalCursive(const std::string& letter) const;
  stage::Sprite* getLowerCursive(const std::string& letter) const;

  // A sheet frame of exactly that name, else the picture file of the name
  // after VQFileHelper::replaceAccents; null when neither exists.
  static stage::Sprite* getSpriteFromFileName(const std::string& name);

 protected:
  LetterSprite() = default;
  ~LetterSprite() override;

 private:
  // Record, flags, case images and colours: what every factory does last.
  void finishLetter(LetterBO* record);
  void createOneLetterImages(const std::string& letter);
  void createDigraphs(const std::string& letter);
  stage::Sprite* caseImage(const char* format, const std::string& letter, int tag) const;
  stage::Node* shownImage() const;

  bool _isDigraph = false;
  LetterBO* _letterBO = nullptr;
  stage::Sprite* _fond = nullptr;
  stage::Sprite* _fondSelected = nullptr;
  float _ratio = 1.f;
  int _imageSize = 1;
  bool _canBeMoved = false;
  int _currentLetterType = kLetterCapital;
  bool _highLight = false;
};
