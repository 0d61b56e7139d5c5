/*
 * Loads pairs of shader files as programs and shares them through two process-wide maps: one
 * program per pair of file names, and one state per program. A cache lookup creates the program on
 * a miss, and creation also derives the effect from the fragment file's name. The maps hold
 * references, so the pointers handed out by the caches are borrowed, and callers that keep one
 * beyond removeAll must retain it.
 */
#include "platform/engine/renderer/GLProgram.h"

#include <map>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/RefPtr.h"

namespace stage {

namespace {
std::map<std::string, RefPtr<GLProgram>>& programs() {
  static std::map<std::string, RefPtr<GLProgram>> cache;
  return cache;
}

bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}
}  // namespace

// Only the part after the last slash counts, so Red/blur.fsh gives NONE. The match is
// case-sensitive and the first hit wins: a name with both Red and White gives TINT_RED.
GLProgram::Effect GLProgram::effectForFragmentFile(const std::string& fragmentFile) {
  const size_t slash = fragmentFile.find_last_of('/');
  const std::string name = slash == std::string::npos ? fragmentFile : fragmentFile.substr(slash + 1);
  if (contains(name, "Red")) return Effect::TINT_RED;
  if (contains(name, "Green")) return Effect::TINT_GREEN;
  if (contains(name, "Yellow")) return Effect::TINT_YELLOW;
  if (contains(name, "White")) return Effect::TINT_WHITE;
  if (contains(name, "Black")) return Effect::TINT_BLACK;
  if (contains(name, "Gray") || contains(name, "Grey")) return Effect::GREY;
  return Effect::NONE;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile,
                                          const std::string& fragmentFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string vertexPath = files->fullPathForFilename(vertexFile);
  const std::string fragmentPath = files->fullPathForFilename(fragmentFile);
  if (vertexPath.empty() || fragmentPath.empty() || !files->isFileExist(vertexPath) ||
      !files->isFileExist(fragmentPath)) {
    log("GLProgram: shader file missing >%s< >%s<", vertexFile.c_str(), fragmentFile.c_str());
    return nullptr;
  }
  auto* program = new GLProgram();
  // Keeps the names as passed in, not the resolved paths, so getName equals the key GLProgramCache
  // uses.
  program->vertexFile_ = vertexFile;
  program->fragmentFile_ = fragmentFile;
  program->vertexSource_ = files->getStringFromFile(vertexPath);
  program->fragmentSource_ = files->getStringFromFile(fragmentPath);
  program->effect_ = effectForFragmentFile(fragmentFile);
  return finishCreate(program, true);
}

// With a source alpha of 0.25, ALPHA_NON_PREMULTIPLIED gives a quarter of the source plus three
// quarters of the destination, and ADDITIVE adds that quarter to the full destination.
// ALPHA_PREMULTIPLIED takes the source whole, as its colour already includes alpha.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 771};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{770, 771};
const BlendFunc BlendFunc::ADDITIVE{770, 1};

void GLProgram::bindAttribLocation(const std::string& attribute, unsigned int index) {
  for (auto& entry : attributes_) {
    if (entry.first == attribute) {
      // Binding a name again replaces its index, so each attribute has one entry.
      entry.second = index;
      return;
    }
  }
  attributes_.emplace_back(attribute, index);
}

int GLProgram::getAttribLocation(const std::string& attribute) const {
  for (const auto& entry : attributes_) {
    if (entry.first == attribute) return static_cast<int>(entry.second);
  }
  return -1;
}

namespace {
std::map<const GLProgram*, RefPtr<GLProgramState>>& states() {
  static std::map<const GLProgram*, RefPtr<GLProgramState>> cache;
  return cache;
}
}  // namespace

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (!program) return nullptr;
  auto it = states().find(program);
  if (it != states().end()) return it->second.get();
  auto* state = new GLProgramState();
  // The state holds its program until its destructor runs, so the address used as the map key
  // cannot be reused by another program meanwhile.
  safeAssign(state->program_, program);
  states()[program] = state;
  state->release();  // the cache holds it
  return state;
}

GLProgramState::~GLProgramState() { safeRelease(program_); }

void GLProgramState::removeAll() { states().clear(); }

GLProgramCache* GLProgramCache::getInstance() {
  static GLProgramCache cache;
  return &cache;
}

GLProgram* GLProgramCache::getProgram(const std::string& vertexFile,
                                      const std::string& fragmentFile) {
  const std::string key = vertexFile + "+" + fragmentFile;
  auto it = programs().find(key);
  if (it != programs().end()) return it->second.get();
  GLProgram* program = GLProgram::createWithFilenames(vertexFile, fragmentFile);
  // A failure is not cached, so the next request looks for the files again.
  if (!program) return nullptr;
  programs()[key] = program;
  return program;
}

size_t GLProgramCache::size() const { return programs().size(); }

void GLProgramCache::removeAll() {
  // States hold references to their programs; clearing the program map alone would leave those
  // programs alive.
  GLProgramState::removeAll();
  programs().clear();
}

}  // namespace stage
