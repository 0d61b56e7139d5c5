// AbstractView: the base node of every letter board view. It owns what all
// of them share: one letter record and one key per entry of the letters list
// (TTSModel::getLetterDict), the four on-screen keyboards those keys are laid
// out on, the caps-lock, space and keyboard-switch buttons, the invisible
// board layer that carries all of them, the background picture, and the
// playing of a letter's sound. It is the screen's notification listener and
// the model's listener: the screen that opens it registers it with both and
// sends it "TTSNOTIF_RESET_GAME", which makes the records, keys and
// keyboards.
//
//   AbstractView* view = AbstractView::create();
//   VQNotification::getInstance()->setNotificationListener(view);
//   TTSModel::getInstance()->addModelListener(view);
//   view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
//
// Keyboards: 0 the letters (alphabetical or QWERTY, the model's
// "qwertyLayout"), 1 digits and signs, 2 consonant digraphs, 3 vowel
// digraphs. Only the keys of `_currentKeyboard` are visible; the switch
// button cycles them and shows the keyboard its next touch brings. Every
// model event relays all four out (a new layout keeps `_currentKeyboard`).
//
// Positions are in the board layer's coordinates: design units of the
// 1024 x 768 design, origin at the visible origin, y upward. Keys keep their
// unscaled widths for spacing and are drawn at `_keyScale`.
#pragma once

#include <string>
#include <vector>

#include "Board/LetterBO.h"
#include "Board/LetterSprite.h"
#include "Board/VectorLetterSprite.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "Model/ModelListener.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/base/Vector.h"

namespace stage {
class Layer;
class Scene;
}  // namespace stage
class VQButton;
class VQTwoStateButton;

class AbstractView : public stage::Node, public VQNotificationListener, public ModelListener {
 public:
  // Tags of the view's block.
  static constexpr int kBackgroundTag = 18900001;
  static constexpr int kBoardTag = 18900004;
  static constexpr int kCapsLockTag = 18900006;
  static constexpr int kSpaceTag = 18900007;
  static constexpr int kKeyboardSwitchTag = 18900008;
  static constexpr int kBoardZ = 500;
  static constexpr int kBoardZUnderBackground = 10;
  static constexpr int kBackgroundZ = 450;
  static constexpr int kKeyboardSwitchZ = 10;
  static constexpr int kKeyZ = 1;

  // A bare, initialised view (no keys until "TTSNOTIF_RESET_GAME");
  // autoreleased, null when the node can not be initialised.
  static AbstractView* create();

  // Initialises the node, clears the model's resumeHomeMusic, takes the
  // window size, empties the keyboards and computes the ratios. False when
  // the engine node fails.
  bool initAbstractView();
  ~AbstractView() override;

  // _myScaleX and _ratio = window width / 1024, _myScaleY = height / 768.
  void updateRatio();

  // The board layer (tag 18900004): an invisible window-sized colour layer
  // at the visible origin, made on first use.
  stage::Layer* getBoard();
  // Replaces the background picture (tag 18900001, z 450), tinted for the
  // model's high-contrast mode; the board layer goes to z 10. A picture
  // that can not be loaded leaves no background (logged).
  void setTheBackground(const std::string& name);

  // ---- Letters and keys ----
  // New records and keys from the model's letters list, then the layout.
  void createLetters();
  // Every key takes the model's letter type, then the layout.
  void updateLetterCase();
  // Loads the cursive sheet when the edition shows cursive letters.
  void addI8NLetters();
  // A retained copy of the keys, in letters-list order.
  stage::Vector<LetterSprite*> getLetterSprites() const { return _keys; }
  // The record whose letter equals the text ignoring case, or null.
  LetterBO* getLetterBO(const std::string& text) const;
  // False for a number or punctuation; else true when a record's letter
  // equals the text ignoring case.
  virtual bool isAPhonic(const std::string& text);
  // One character long and a number.
  static bool isOneLetterNumber(const std::string& text);
  // Where the key of the tile's letter stands (lower cases compared); the
  // tile's own position when no key matches; (0, 0), logged, for no tile.
  stage::Vec2 letterPositionInAlphabet(LetterSprite* tile) const;

  // ---- The letter's sound ----
  // The user's recording of the letter when there is one, else the engine's
  // phonic when the edition speaks phonics, else the sound file
  // "base/element/<sound name>-eng.3gp" (LetterHelper::accentRemover).
  virtual void playPhonic(const std::string& letter);
  // The sound file of the letter at volume 1.0 (the gain has no effect).
  void playRecordedPhonicAndGain(const std::string& letter, float gain = 1.f);

  // ---- Buttons ----
  // Replaces the caps-lock button (tag 18900006): hidden, off screen until
  // the layout places it. Null without a board layer.
  VQTwoStateButton* getCapsLockButton();
  // Replaces the space button (tag 18900007), hidden, at the key scale.
  VQButton* getSpaceButton();
  // Makes the switch button (tag 18900008, z 10) when missing and gives it
  // the icon of the keyboard its next touch brings.
  void updateKeyboardSwitch();
  // The switch button; null without a board layer or button.
  VQButton* getKeyboardSwitchSprite();
  // Caps lock on for capital letter types (0, 3), off for lower ones (1, 2).
  void updateCapslockState();
  void setCapslockSelected(bool selected);
  // Closes the help first; then the model's letter type swaps case (1 and
  // 0, 3 and 2; other types stay).
  void capslockCallback();
  // Closes the help first; then shows the next keyboard.
  void keyboardSwitchCallback();
  // The keyboard after the current one: 0 1 2 3 0 (0 1 0 without digraph
  // keyboards).
  int getNextKeyboard() const;
  // The same for an edition with or without the digraph keyboards.
  static int nextKeyboardAfter(int keyboard, bool digraphKeyboards);
  bool isSecondKeyboardShown() const { return _currentKeyboard == 1; }

  // ---- Layouts ----
  // Lays out all four keyboards (the flag has no effect).
  void layoutLetters(bool flag);
  // The letter keyboard's lists ("a" to "z"; the QWERTY rows); the flag has
  // no effect.
  static std::vector<std::string> getAlphabet();
  static std::vector<std::string> getQwerty(bool flag);
  // The cumulative line ends of the letter keyboard in force.
  std::vector<int> letterCountPerLine() const;
  void layoutSecondKeyboard(float firstLineY, float keyHeight);
  void layoutDigraphKeyboard(float firstLineY, float keyHeight);
  // Places the keys a list names; returns them in list order.
  VectorLetterSprite* genericDigraphLayout(const std::vector<std::string>& entries, float y, float keyHeight,
                                           float gap, bool visible);
  // The key scale for a screen of that diagonal (inches, truncated) and
  // visible size: 1.0, less 0.03 per inch from 6 inches, or
  // (H / W + 1) / 2 on screens wider than 1.66:1; kept within 0.6 to 1.0.
  static float keyScaleForScreen(float diagonalInches, const stage::Size& winSize);

  // ---- Unused by the app ----
  // Shakes every key a little (five 0.1 s moves, from the engine's random
  // source).
  void jiggleLetters();
  // Four short random moves of `step` seconds within `range` points, then
  // back where the node was.
  static void jiggle(stage::Node* node, float step, float range);
  // A hit test widened by a few points around the sprite.
  static bool pointOnSpriteAndSprite(const stage::Vec2& point, stage::Node* sprite);

  // ---- Getters ----
  float getLetterScale() const { return _letterScale; }
  float getMyScaleX() const { return _myScaleX; }
  float getMyScaleY() const { return _myScaleY; }
  float getRatio() const { return _ratio; }
  bool getShowAlphabet() const { return _showAlphabet; }
  int getAlphabetLetterSize() const { return _alphabetLetterSize; }
  float getKeyScale() const { return _keyScale; }
  int getCurrentKeyboard() const { return _currentKeyboard; }
  // The keys of a keyboard (0 to 3) in layout order; null before a layout.
  VectorLetterSprite* getLayoutedKeyboard(int keyboard) const;

  // ---- Overridable steps ----
  virtual void activated() {}
  // Stops the speech and slides the home scene in from the left (0.3 s).
  virtual void backHome();
  virtual void spaceCallback() {}
  void newNotification(const std::string& name) override;
  // Loads the letter sheets; "TTSNOTIF_RESET_GAME" makes the keys anew,
  // "TTSNOTIF_LETTER_TYPE" re-cases them.
  void modelChanged(const std::string& name) override;
  virtual void hideHelp() {}
  // Height of the board's grid, read by the second keyboard's layout.
  virtual float gridHeight() { return 0.f; }

 protected:
  AbstractView() = default;

  bool _showAlphabet = true;
  bool _helpShown = false;
  float _capsLockWidth = 0.f;
  float _keyboardSwitchWidth = 0.f;
  float _letterScale = 0.9f;
  float _keyScale = 1.f;
  float _myScaleX = 1.f;
  float _myScaleY = 1.f;
  float _ratio = 1.f;
  float _spaceWidth = 0.f;
  int _alphabetLetterSize = 80;
  int _tileSize = 115;
  int _minYForLetters = 0;
  int _currentKeyboard = 0;
  float _menuBarHeight = 0.f;
  stage::Vector<LetterBO*> _letterRecords;
  stage::Vector<LetterSprite*> _keys;
  stage::Vector<VectorLetterSprite*> _keyboard2LayoutedLetters;

 private:
  // The first key whose letter equals the text ignoring case, or null.
  LetterSprite* keyFor(const std::string& text) const;
  // Shows only the keys of `_currentKeyboard` (and caps lock with the
  // QWERTY letter keyboard).
  void showCurrentKeyboard();
};
