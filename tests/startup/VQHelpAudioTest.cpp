/*
 * Pins how a word becomes a sound file name and where that file is looked up. Names are lowered,
 * then accents are spelled out; lookup prefers the user folder to the app's element folder, and
 * gives an empty string when neither has the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Audio/VQHelpAudio.h"
#include "StartupFixture.h"

namespace {

using VQHelpAudioTest = StartupTest;

TEST_F(VQHelpAudioTest, OneNamingRuleForEveryWordFile) {
  struct Case {
    const char* word;
    const char* inElement;
    const char* inUserRoot;
  };
  const Case cases[] = {
      {"cat", "element/cat.3gp", "cat.3gp"},
      {"café", "element/caf__eacute__.3gp", "caf__eacute__.3gp"},
      // The decomposed form names the same file as the composed one.
      {"cafe\xCC\x81", "element/caf__eacute__.3gp", "caf__eacute__.3gp"},
      // Capitals are lowered before the accents are replaced.
      {"École", "element/__eacute__cole.3gp", "__eacute__cole.3gp"},
      {"CAT", "element/cat.3gp", "cat.3gp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The second argument chooses the form: true puts element/ in front for the app's folder,
    // false gives the bare name.
    EXPECT_EQ(VQHelpAudio::soundFileForName(c.word, true), c.inElement);
    EXPECT_EQ(VQHelpAudio::soundFileForName(c.word, false), c.inUserRoot);
  }
  EXPECT_EQ(VQHelpAudio::descriptionFileForName("École"), "__eacute__cole.user.3gp");
}

TEST_F(VQHelpAudioTest, AWordCannotNameAFileOutsideItsFolder) {
  const std::string name = VQHelpAudio::soundFileForName("../../etc/passwd", false);
  EXPECT_EQ(name.find('/'), std::string::npos) << name;
  // rfind with position 0 is a starts-with test: a result of 0 means the path begins with the user
  // folder.
  EXPECT_EQ(VQHelpAudio::userPathForFile("../x").rfind(userRoot(), 0), 0u);
}

TEST_F(VQHelpAudioTest, TheUsersRecordingComesBeforeTheAppsSound) {
  EXPECT_EQ(VQHelpAudio::getSoundPathForWord("dog"), "");
  const std::string bundled = addResource("base/element/dog.3gp");
  EXPECT_EQ(VQHelpAudio::bundlePathForFile("Dog"), bundled);
  EXPECT_EQ(VQHelpAudio::getSoundPathForWord("Dog"), bundled);
  EXPECT_FALSE(VQHelpAudio::isUserSoundForWord("dog"));

  const std::string recorded = addUserFile("dog.3gp");
  EXPECT_TRUE(VQHelpAudio::isUserSoundForWord("DOG"));
  EXPECT_EQ(VQHelpAudio::getSoundPathForWord("dog"), recorded);
}

}  // namespace
