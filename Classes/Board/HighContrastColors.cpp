/*
 * Turns a contrast mode number into the way a board node is drawn: a fragment shader for letters
 * and for the board picture, and a tint for tile backgrounds. The letter and board setters choose
 * a shader name and hand it to setShaderForAndShaderName, which finds the two files, fetches the
 * cached program and applies it. The background setter only sets the node's colour. Each setter
 * ignores a null node, so callers can pass optional sprites unchecked.
 */
#include "Board/HighContrastColors.h"

#include <set>

#include "App/LocaleHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/GLProgram.h"

namespace {

constexpr const char* kOriginal = "AllOriginal.fsh";
constexpr const char* kGrey = "AllGrayShader.fsh";

struct ModeShaders {
  const char* consonant;
  const char* vowel;
};
// The mode number is the row index, so the order of the rows matters. A row added at the end also
// raises kModeCount, which bounds the lookup in letterShaderName.
constexpr ModeShaders kLetterShaders[] = {
    {kOriginal, kOriginal},
    {"AllRedShader.fsh", "AllYellowShader.fsh"},
    {"AllGreenShader.fsh", "AllYellowShader.fsh"},
    {"AllWhiteShader.fsh", "AllWhiteShader.fsh"},
    {"AllBlackShader.fsh", "AllBlackShader.fsh"},
};
constexpr int kModeCount = static_cast<int>(sizeof kLetterShaders / sizeof kLetterShaders[0]);

// Mode 4 is left out because its letters are black and would vanish on a black tile.
bool darkTiles(int mode) { return mode >= 1 && mode <= 3; }

// A shader that can not be found is said once, not at every key.
bool firstTimeMissing(const std::string& file) {
  static std::set<std::string> reported;
  return reported.insert(file).second;
}

}  // namespace

std::string HighContrastColors::letterShaderName(const std::string& letter, int mode) {
  // The empty name makes setShaderForAndShaderName return early, so the node keeps the shader it
  // already had.
  if (mode < 0 || mode >= kModeCount) return "";
  const ModeShaders& shaders = kLetterShaders[mode];
  return LocaleHelper::isAVowel(letter) ? shaders.vowel : shaders.consonant;
}

void HighContrastColors::setColorShaderForLetterAndLetterAndMode(stage::Node* sprite, const std::string& letter,
                                                                 int mode) {
  if (sprite == nullptr) return;
  setShaderForAndShaderName(sprite, letterShaderName(letter, mode));
}

void HighContrastColors::setColorForLetterBackgroundAndMode(stage::Node* sprite, int mode) {
  if (sprite == nullptr) return;
  // White has to be set explicitly: going from mode 2 back to mode 0 must undo the black tint left
  // on the node.
  sprite->setColor(darkTiles(mode) ? stage::Color3B::BLACK : stage::Color3B::WHITE);
}

void HighContrastColors::setColorForBoardAndMode(stage::Node* sprite, int mode) {
  if (sprite == nullptr) return;
  setShaderForAndShaderName(sprite, mode >= 1 && mode <= 4 ? kGrey : kOriginal);
}

void HighContrastColors::setShaderForAndShaderName(stage::Node* sprite, const std::string& fragmentName) {
  if (sprite == nullptr || fragmentName.empty()) return;
  const std::string fragment = std::string("shaders/") + fragmentName;
  const std::string vertexPath = VQFileHelper::pathForFileAndInUserDir(kVertexShader, false);
  const std::string fragmentPath = VQFileHelper::pathForFileAndInUserDir(fragment, false);
  stage::GLProgram* program = nullptr;
  if (!vertexPath.empty() && !fragmentPath.empty()) {
    program = stage::GLProgramCache::getInstance()->getProgram(vertexPath, fragmentPath);
  }
  if (program == nullptr) {
    // The vertex file is common to all fragment names, so when it is missing the log gets one line
    // in total, whichever fragment was asked for.
    const std::string missing = vertexPath.empty() ? kVertexShader : fragment;
    if (firstTimeMissing(missing)) {
      stage::log("HighContrastColors::setShaderForAndShaderName: shader file missing %s", missing.c_str());
    }
    return;
  }
  sprite->setGLProgramState(stage::GLProgramState::getOrCreateWithGLProgram(program));
  if (auto* picture = dynamic_cast<stage::Sprite*>(sprite)) {
    picture->setBlendFunc(stage::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  }
  program->bindAttribLocation(stage::GLProgram::ATTRIBUTE_NAME_POSITION, stage::GLProgram::VERTEX_ATTRIB_POSITION);
  program->bindAttribLocation(stage::GLProgram::ATTRIBUTE_NAME_TEX_COORD, stage::GLProgram::VERTEX_ATTRIB_TEX_COORD);
  program->use();
}
