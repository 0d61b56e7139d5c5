// GLProgram is a shader program named by its vertex and fragment files
// (resource names, resolved through the search paths). The headless engine
// only records it on the sprites; the window's renderer compiles the
// sources, or applies the effect the fragment file's name stands for.
//
// Programs are shared: GLProgramCache gives one program per pair of files.
#pragma once

#include <string>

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

 private:
  GLProgram() = default;

  std::string vertexFile_;
  std::string fragmentFile_;
  std::string vertexSource_;
  std::string fragmentSource_;
  Effect effect_ = Effect::NONE;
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
