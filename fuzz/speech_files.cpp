// Feeds arbitrary bytes to the speech pipeline's readers of its text files:
// the abbreviation lists ("Abbrev-force-spell", "Abbrev-change") and the
// user's "userExceptions.txt", from which it writes "exceptions.userdico";
// that file is read back by the speech host's dictionary. Nothing may crash;
// every word the pipeline put in the dictionary is found there again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "Kestrova/Text/VQHelp.h"
#include "Speech/TTSEnvironment.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/host/desktop/speech/UserDictionary.h"

namespace {

// Every file the pipeline asks for lies in the scratch folder.
class ScratchEnvironment : public TTSEnvironment {
 public:
  explicit ScratchEnvironment(std::string folder) : folder_(std::move(folder)) {}
  std::string getLocaleForVersion() const override { return "en"; }
  std::string getUserExceptionFilePath() const override { return folder_ + "userExceptions.txt"; }
  std::string getUserRoot() const override { return folder_; }
  std::string resourcePath(const std::string& name) const override { return folder_ + name; }
  void notifyEvent(const std::string&) override {}

 private:
  std::string folder_;
};

// Words of letters only: what the exceptions screen lets a user type.
bool isPlainWord(const std::string& word) {
  if (word.empty()) return false;
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

TTSInstance& pipeline(const std::string& folder) {
  static TTSInstance* instance = [&folder] {
    TTSInstance::setEnvironment(std::make_unique<ScratchEnvironment>(folder));
    return TTSInstance::getInstance();
  }();
  return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-speech-files");
  auto* files = stage::FileUtils::getInstance();
  files->createDirectory(folder + "abbrev");
  const std::string text = fuzzing::textOf(data, size);
  files->writeStringToFile(text, folder + "abbrev/Abbrev-force-spell-en.txt");
  files->writeStringToFile(text, folder + "abbrev/Abbrev-change-en.txt");
  files->writeStringToFile(text, folder + "userExceptions.txt");

  TTSInstance& speech = pipeline(folder);
  speech.initAbbreviations();
  speech.initExceptions();
  speech.initUserDicoForBundledVoices(true);
  for (const std::string& piece : VQHelp::split(VQHelp::replace(text, "\n", " "), " ")) {
    speech.handleAbbreviationsToSpell(piece);
    speech.handleGenericAbbreviations(piece);
    speech.isWordInUserDico(piece);
  }

  host::UserDictionary dictionary;
  if (!speech.getUserDicoWords().empty()) {
    if (!dictionary.load(folder + TTSInstance::kUserDicoName)) __builtin_trap();
    for (const std::string& word : speech.getUserDicoWords()) {
      if (isPlainWord(word) && !dictionary.find(word)) __builtin_trap();
    }
  }
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
