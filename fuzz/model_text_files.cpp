// Feeds arbitrary bytes to the model's readers of the user's text files,
// "userExceptions.txt" and "profanities.txt". Nothing may crash; every
// exception read has a word without blanks that the model then knows, and
// every line of the profanity file is found as a profanity.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "platform/engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-model-text");
  static const bool prepared = [] {
    VQDevice::getInstance()->prepareVersion();
    return true;
  }();
  (void)prepared;
  const std::string text = fuzzing::textOf(data, size);
  auto* files = stage::FileUtils::getInstance();
  files->writeStringToFile(text, folder + "userExceptions.txt");
  files->writeStringToFile(text, folder + "profanities.txt");

  TTSModel model;
  model.initUserExceptions();
  model.sortUserExceptions();
  for (UserException* exception : model.getUserExceptions()) {
    const std::string word = exception->getWord();
    if (word.empty() || VQHelp::contains(word, " ")) __builtin_trap();
    if (!model.isAnException(word)) __builtin_trap();
    exception->getReplaceByForAcapelaDico();
    exception->release();  // getUserExceptions hands out a reference each
  }

  model.updateProfanities();
  for (const std::string& line : VQFileHelper::getTextLinesAsArray(text)) {
    if (!line.empty() && !model.checkForProfanity(line)) __builtin_trap();
  }
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
