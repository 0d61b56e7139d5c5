// AbstractView: the base node of every letter board view. It holds the
// keyboard's letter records and keys and plays a letter's sound. It is the
// screen's notification listener and the model's listener.
//
// The speech pipeline asks it whether a text is one of its letters
// (isAPhonic) and has it play a letter's sound (playPhonic).
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Model/ModelListener.h"
#include "platform/engine/2d/Node.h"

class AbstractView : public stage::Node, public VQNotificationListener, public ModelListener {
 public:
  bool initAbstractView();

  // True when the text is neither a digit nor punctuation and equals,
  // ignoring letter case, the letter of one of the view's keys.
  virtual bool isAPhonic(const std::string& text);
  // Plays the letter's sound: the user's recording, the engine phonic, or
  // the letter's sound file.
  virtual void playPhonic(const std::string& text);

  void newNotification(const std::string& name) override;
  void modelChanged(const std::string& name) override;

  // The letters of the view's keys.
  void setKeyLetters(std::vector<std::string> letters) { keyLetters_ = std::move(letters); }

  // ---- Getters ----
  float getLetterScale() const { return _letterScale; }
  float getMyScaleX() const { return _myScaleX; }
  float getMyScaleY() const { return _myScaleY; }
  float getRatio() const { return _ratio; }
  int getAlphabetLetterSize() const { return _alphabetLetterSize; }

 protected:
  AbstractView() = default;
  std::vector<std::string> keyLetters_;
  float _letterScale = 0.9f;
  float _myScaleX = 1.f;
  float _myScaleY = 1.f;
  float _ratio = 1.f;
  int _alphabetLetterSize = 80;
  int _minYForLetters = 0;
};
