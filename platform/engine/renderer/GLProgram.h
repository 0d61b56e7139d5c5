// GLProgram is a shader program named by its vertex and fragment files
// (resource names, resolved through the search paths). The headless engine
// only records it on the sprites; the window's renderer compiles the
// sources, or applies the effect the fragment file's name stands for.
//
// Programs are shared: GLProgramCache gives one program per pair of files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace stage {

class GLProgram : public Ref {
 public:
  // What the fragment shader does, read from its file name, for renderers
  // that do not compile shader sources.
  enum class Effect { NONE, TINT_RED, TINT_GREEN, TINT_YELLOW, TINT_WHITE, TINT_BLACK, GREY };

  // Null when either file is missing.
  static GLProgram* createWithFilenames(const std::string& vertexFile,
                                        const std::string& fragmentFile);

  const std::string& getVertexFile() const { return vertexFile_; }
  const std::string& getFragmentFile() const { return fragmentFile_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  // "vertexFile+fragmentFile": the cache key.
  std::string getName() const { return vertexFile_ + "+" + fragmentFile_; }
  Effect getEffect() const { return effect_; }

  static Effect effectForFragmentFile(const std::string& fragmentFile);

  // GL-style set-up calls: recorded, applied by the window's renderer.
  static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
  static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
  static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
  static constexpr unsigned int VERTEX_ATTRIB_POSITION = 0;
  static constexpr unsigned int VERTEX_ATTRIB_COLOR = 1;
  static constexpr unsigned int VERTEX_ATTRIB_TEX_COORD = 2;
  void bindAttribLocation(const std::string& attribute, unsigned int index);
  int getAttribLocation(const std::string& attribute) const;
  bool link() { return true; }
  void updateUniforms() {}
  void use() {}

 private:
  GLProgram() = default;

  std::string vertexFile_;
  std::string fragmentFile_;
  std::string vertexSource_;
  std::string fragmentSource_;
  Effect effect_ = Effect::NONE;
  std::vector<std::pair<std::string, unsigned int>> attributes_;
};

// The state of a program as set on a sprite; one per program, shared.
class GLProgramState : public Ref {
 public:
  // Null for a null program.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return program_; }
  static void removeAll();

 protected:
  ~GLProgramState() override;

 private:
  GLProgramState() = default;
  GLProgram* program_ = nullptr;
};

// A blend function as GL names it (source and destination factors).
struct BlendFunc {
  unsigned int src;
  unsigned int dst;
  static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA (770, 771)
  static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE
  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

// One program per pair of files, shared by every sprite that sets it.
class GLProgramCache {
 public:
  static GLProgramCache* getInstance();
  // The cached program, made on first use; null when a file is missing.
  GLProgram* getProgram(const std::string& vertexFile, const std::string& fragmentFile);
  size_t size() const;
  void removeAll();

 private:
  GLProgramCache() = default;
};

}  // namespace stage
