// HighContrastColors recolours the board for children who see better with
// strong colours. The mode (the "highContrastMode" setting) picks a
// fragment shader for the letters, a tint for the tile backgrounds and a
// shader for the board picture:
//
//   mode  consonants        vowels            backgrounds  board
//   0     AllOriginal       AllOriginal       white        AllOriginal
//   1     AllRedShader      AllYellowShader   black        AllGrayShader
//   2     AllGreenShader    AllYellowShader   black        AllGrayShader
//   3     AllWhiteShader    AllWhiteShader    black        AllGrayShader
//   4     AllBlackShader    AllBlackShader    white        AllGrayShader
//
// A vowel is a letter text LocaleHelper::isAVowel accepts; the whole text of
// a tile is tested, so a digraph ("ai", "ch") is coloured as a consonant.
// Any other mode leaves the letters' shader alone, tints backgrounds white
// and gives the board its original colours.
//
// Shaders pair "shaders/shader.vsh" with "shaders/<name>", both found
// through the resource search paths. Programs come from the engine's cache:
// one program per fragment shader, shared by every sprite that uses it.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

class HighContrastColors {
 public:
  HighContrastColors() = delete;

  static constexpr const char* kVertexShader = "shaders/shader.vsh";

  // The letter shader of the mode for `letter` on the node (null: nothing).
  static void setColorShaderForLetterAndLetterAndMode(stage::Node* sprite, const std::string& letter, int mode);
  // Black in modes 1 to 3, white (no tint) otherwise (null: nothing).
  static void setColorForLetterBackgroundAndMode(stage::Node* sprite, int mode);
  // Grey in modes 1 to 4, the original colours otherwise (null: nothing).
  static void setColorForBoardAndMode(stage::Node* sprite, int mode);
  // Gives the node the shared program of "shaders/<fragmentName>" with
  // straight-alpha blending. An empty name does nothing; a missing shader
  // file is logged once per name and leaves the node as it was.
  static void setShaderForAndShaderName(stage::Node* sprite, const std::string& fragmentName);

  // The fragment shader a mode gives a letter, empty when it gives none.
  static std::string letterShaderName(const std::string& letter, int mode);
};
