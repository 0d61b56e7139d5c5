// The recording control and its Record button on the recording host, with
// the engine's clock: the buttons each recorder state shows, the 1-2-3
// countdown, a take saved and announced, a countdown cancelled, and the
// refusals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ExceptionsFixture.h"
#include "Kestrova/Audio/VQAudioControl.h"
#include "Kestrova/Audio/VQHelpAudio.h"
#include "Kestrova/Audio/VQRecordButton.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/label/Label.h"

namespace exceptionstest {
namespace {

// Counts the announcements it is told about, so a test can tell a saved take (told is 1) from a
// cancelled or abandoned one (told stays 0).
class Owner : public VQAudioControlDelegate {
 public:
  void newRecordByAudioControl(stage::Node*) override { ++told; }
  int told = 0;
};

// Tests act on the control that make() leaves in the member. The helpers title(), message() and
// touchRecord() read that pointer without a check, so make() has to come first.
class AudioControlTest : public ExceptionsFixture {
 protected:
  // The recorder is given the word before the control is created, and the user files have to be on
  // disk before this call if the first look of the buttons is to show them. The closing step runs
  // one frame with the control in the scene.
  VQAudioControl* make(const std::string& word, VQ_Audio_File_Type type = VQ_AUDIO_FILE_WORD) {
    recorder()->updateContext(word);
    control = VQAudioControl::create(word, type, stage::Size(600.f, 156.f));
    EXPECT_NE(control, nullptr);
    control->delegate = &owner;
    control->setPosition(200.f, 200.f);
    scene->addChild(control);
    engine.step();
    return control;
  }
  static bool shown(const stage::Node* node) { return node && node->isVisible(); }
  std::string title() const { return control->getRecordButton()->getLabel()->getString(); }
  // An empty string stands for two situations: no child carries the message tag, or the label has
  // no text.
  std::string message() const {
    auto* label = dynamic_cast<stage::Label*>(control->getChildByTag(VQAudioControl::kMessageTag));
    return label ? label->getString() : "";
  }
  void touchRecord() {
    tap(control->getRecordButton());
    engine.step();
  }
  // The countdown's beeps are counted as calls of the host's pool player. Playing a recording goes
  // through another host method, kPlaySound, and is not included.
  size_t beeps() const { return hostCalls(m::kPlayPool); }
  // Plays the host's part: the stub answers the stop request but does not report the end of a take
  // by itself. Until this runs, the button stays in its recording state.
  void deliverEndOfTake() {
    hostStub.deliver(&host::Natives::cppDidStopRecord);
    engine.step();
  }

  VQAudioControl* control = nullptr;
  Owner owner;
};

TEST_F(AudioControlTest, ButtonsFollowTheWordsSounds) {
  // The app has its own sound of "a-eng" (a letter sound under base/element/).
  struct Case {
    const char* word;
    bool userRecording;
    bool description;
    VQ_Audio_File_Type type;
    bool play, remove;
    const char* removeTitle;
  };
  const std::string bundled = "a-eng";
  // The first table row expects a Play button without a user recording, which only holds while the
  // app ships a sound for this word. Stopping here gives a clear reason instead of a puzzling
  // table failure.
  ASSERT_FALSE(VQHelpAudio::bundlePathForFile(bundled).empty()) << "no app sound for " << bundled;
  const Case cases[] = {
      {"a-eng", false, false, VQ_AUDIO_FILE_WORD, true, false, "Revert to Default"},
      {"a-eng", true, false, VQ_AUDIO_FILE_WORD, true, true, "Delete"},
      {"zorblat", false, false, VQ_AUDIO_FILE_WORD, false, false, "Delete"},
      {"zorblat", true, false, VQ_AUDIO_FILE_WORD, true, true, "Delete"},
      {"zorblat", false, false, VQ_AUDIO_FILE_DESCRIPTION, false, false, "Delete"},
      {"zorblat", false, true, VQ_AUDIO_FILE_DESCRIPTION, true, true, "Delete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + (c.userRecording ? " recorded" : "") + (c.description ? " described" : ""));
    // The cases share one user folder, and "zorblat" comes up four times. Both possible files are
    // deleted first, so a case sees just the files its own flags ask for.
    std::filesystem::remove(userFile(std::string(c.word) + ".3gp"));
    std::filesystem::remove(userFile(std::string(c.word) + ".user.3gp"));
    if (c.userRecording) writeUserFile(std::string(c.word) + ".3gp", "mine");
    // A description has its own ".user.3gp" file beside the word's ".3gp". The fifth and sixth
    // cases differ only in this file, and it alone brings up Play and Remove.
    if (c.description) writeUserFile(std::string(c.word) + ".user.3gp", "about it");
    make(c.word, c.type);
    EXPECT_TRUE(shown(control->getRecordButton()));
    EXPECT_EQ(shown(control->getPlayButton()), c.play);
    EXPECT_EQ(control->getPlayButton()->isEnabled(), c.play);
    EXPECT_EQ(shown(control->getRemoveButton()), c.remove);
    // The title is compared even where the button is hidden: "a-eng" without a recording has the
    // hidden title "Revert to Default".
    EXPECT_EQ(control->getRemoveButton()->getLabel()->getString(), c.removeTitle);
    EXPECT_EQ(message(), "");
    control->removeFromParent();
  }
}

TEST_F(AudioControlTest, RevertingARecordingGivesTheWordItsOwnSoundBack) {
  make("a-eng");
  touchRecord();
  // Recording starts a little over 3.2 s after the touch, so 3.3 s gets past the countdown and the
  // next touch means stop, not cancel.
  engine.advance(3.3);
  touchRecord();
  deliverEndOfTake();
  EXPECT_TRUE(shown(control->getRemoveButton()));
  // Here the control was made before the recording existed, and the title is "Revert to Default".
  // The table above has the file on disk before the control is made, and there "Delete" is
  // expected.
  EXPECT_EQ(control->getRemoveButton()->getLabel()->getString(), "Revert to Default");

  tap(control->getRemoveButton());
  engine.step();
  EXPECT_FALSE(userFileExists("a-eng.3gp"));
  EXPECT_FALSE(shown(control->getRemoveButton()));
  // Forgets the calls made so far, so the single kPlaySound expected below can only come from the
  // tap on Play.
  hostStub.clearCalls();
  tap(control->getPlayButton());
  engine.step();
  const auto plays = hostStub.callsTo(m::kPlaySound);
  ASSERT_EQ(plays.size(), 1u);
  // The second argument is the path. The "element/" part shows that the app's sound is played,
  // since a user recording sits directly in the user folder.
  EXPECT_NE(host::asText(plays[0].args[1]).find("element/a-eng.3gp"), std::string::npos);
}

TEST_F(AudioControlTest, CountdownThenRecordingThenStop) {
  make("zorblat");
  touchRecord();
  const double touched = 0.0;
  struct Step {
    double at;
    const char* title;
    size_t beeps;
    size_t takes;
  };
  const Step steps[] = {
      {0.15, "Record", 0, 0}, {0.25, "1", 1, 0}, {1.15, "1", 1, 0}, {1.25, "2", 2, 0},
      {2.25, "3", 3, 0},      {3.15, "3", 3, 0}, {3.25, "Stop Recording", 3, 1},
  };
  double now = touched;
  for (const Step& s : steps) {
    // The table holds times since the touch while advance() takes a duration, so the difference is
    // passed on: from 0.25 to 1.15 the clock moves 0.9 s. The pairs of times sit on both sides of
    // each change, which puts the digits at about 0.2, 1.2 and 2.2 s and the recording at 3.2 s.
    engine.advance(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_EQ(title(), s.title);
    EXPECT_EQ(beeps(), s.beeps);
    EXPECT_EQ(hostCalls(m::kRecord), s.takes);
  }
  VQRecordButton* record = control->getRecordButton();
  EXPECT_TRUE(record->isRecording);
  // Blinking: red 0.7 s after the start, green 0.7 s later (a frame off).
  const auto near = [](stage::Color3B a, stage::Color3B b) {
    // The colour fades between the two ends, so a frame more or less shifts it slightly. Up to 24
    // per channel is accepted.
    return std::abs(a.r - b.r) < 25 && std::abs(a.g - b.g) < 25 && std::abs(a.b - b.b) < 25;
  };
  // The last step stopped at 3.25 s, about 0.05 s into the recording, so 0.65 s more lands on the
  // 0.7 s mark.
  engine.advance(0.65);
  EXPECT_TRUE(near(record->getColor(), VQRecordButton::kBlinkRed));
  engine.advance(0.7);
  EXPECT_TRUE(near(record->getColor(), VQRecordButton::kBlinkGreen));

  touchRecord();
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
  EXPECT_EQ(title(), "Record");
  // Only the recorder's events clear it.
  EXPECT_TRUE(record->isRecording);
  EXPECT_EQ(owner.told, 0);

  deliverEndOfTake();
  EXPECT_FALSE(record->isRecording);
  EXPECT_EQ(owner.told, 1);
  // The stub wrote these bytes to its temporary folder when recording started. Finding them under
  // the word's name shows that the take was moved or copied when the end event arrived.
  EXPECT_EQ(readUserFile("zorblat.3gp"), take);
  EXPECT_TRUE(shown(control->getPlayButton()));
  EXPECT_TRUE(shown(control->getRemoveButton()));
  // Blinking has to end with the take, and the tint has to go back to white, or the button would
  // keep whatever colour the blink had reached.
  EXPECT_EQ(record->getNumberOfRunningActions(), 0);
  EXPECT_EQ(record->getColor(), (stage::Color3B{255, 255, 255}));
}

TEST_F(AudioControlTest, ATouchDuringTheCountdownCancelsItAndTheNextTouchRecords) {
  make("zorblat");
  touchRecord();
  // The second digit appears at about 1.2 s, so the cancelling touch falls in the middle of the
  // countdown.
  engine.advance(1.3);
  EXPECT_EQ(title(), "2");
  touchRecord();
  EXPECT_EQ(title(), "Record");
  EXPECT_FALSE(control->getRecordButton()->isCountingDown());
  // Longer than a whole countdown of 3.2 s. A step that survived the cancel would have started a
  // recording by now.
  engine.advance(4.0);
  EXPECT_EQ(hostCalls(m::kRecord), 0u);
  EXPECT_EQ(title(), "Record");

  touchRecord();
  EXPECT_TRUE(control->getRecordButton()->isCountingDown());
  engine.advance(3.3);
  EXPECT_EQ(hostCalls(m::kRecord), 1u);
  EXPECT_EQ(title(), "Stop Recording");
}

TEST_F(AudioControlTest, PermissionTakenAwayDuringTheCountdownRecordsNothing) {
  make("zorblat");
  touchRecord();
  engine.advance(1.0);
  // Withdrawn while "1" is showing. The 2.5 s that follow pass the point where recording would
  // start, so the check has to happen at the end of the countdown or later, not just at the touch.
  AppMapper::setOkToRecord(0);
  engine.advance(2.5);
  EXPECT_EQ(hostCalls(m::kRecord), 0u);
  EXPECT_FALSE(control->getRecordButton()->isRecording);
  EXPECT_FALSE(shown(control->getRecordButton()));
  EXPECT_EQ(control->getRecordButton()->getNumberOfRunningActions(), 0);
  // Allowed again, the recorder is not left armed.
  AppMapper::setOkToRecord(1);
  // The button was hidden by the refusal, so the control is refreshed before it is touched again.
  control->updateState();
  touchRecord();
  engine.advance(3.3);
  EXPECT_EQ(hostCalls(m::kRecord), 1u);
}

TEST_F(AudioControlTest, WithoutThePermissionTheControlPointsToTheSettings) {
  // The stub reads this flag each time it is asked, so setting it before make() is enough.
  permitted = false;
  make("zorblat");
  EXPECT_EQ(message(), "Audio record permission denied");
  EXPECT_FALSE(shown(control->getRecordButton()));
  EXPECT_FALSE(shown(control->getPlayButton()));
  EXPECT_FALSE(shown(control->getRemoveButton()));
  auto* settings = dynamic_cast<VQButton*>(control->getChildByTag(VQAudioControl::kPermissionButtonTag));
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->getLabel()->getString(), "Permissions Settings");
  tap(settings);
  engine.step();
  EXPECT_EQ(hostCalls(m::kGoToAppSettings), 1u);
}

TEST_F(AudioControlTest, WithoutAMicrophoneNothingCanBeTouched) {
  AppMapper::setOkToRecord(0);
  // A recording exists on purpose: even so, Play and Remove stay hidden without a microphone.
  writeUserFile("zorblat.3gp", "mine");
  make("zorblat");
  EXPECT_EQ(message(), "No microphone available");
  EXPECT_FALSE(shown(control->getRecordButton()));
  EXPECT_FALSE(shown(control->getPlayButton()));
  EXPECT_FALSE(shown(control->getRemoveButton()));
  // Unlike a denied permission, a missing microphone cannot be cured in the settings, so no button
  // leads there.
  EXPECT_EQ(control->getChildByTag(VQAudioControl::kPermissionButtonTag), nullptr);
}

TEST_F(AudioControlTest, LeavingDuringATakeStopsTheHostAndKeepsTheOldRecording) {
  writeUserFile("zorblat.3gp", "mine");
  make("zorblat");
  touchRecord();
  engine.advance(3.3);
  ASSERT_EQ(hostCalls(m::kRecord), 1u);
  control->removeFromParent();
  // The scene may have held the last reference, so the pointer is dropped and nothing below uses
  // it.
  control = nullptr;
  engine.step();
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
  // The end event arrives with no control left to receive it. The old file must stay as it was,
  // and the owner must not be told.
  hostStub.deliver(&host::Natives::cppDidStopRecord);
  engine.step();
  EXPECT_EQ(readUserFile("zorblat.3gp"), "mine");
  EXPECT_EQ(owner.told, 0);
}

TEST_F(AudioControlTest, AHostThatNeverEndsTheTakeLeavesTheButtonWaiting) {
  make("zorblat");
  touchRecord();
  engine.advance(3.3);
  touchRecord();
  // No end event is delivered, and ten seconds show that no timeout clears the state in its place.
  engine.advance(10.0);
  EXPECT_TRUE(control->getRecordButton()->isRecording);
  EXPECT_EQ(title(), "Record");
  EXPECT_EQ(owner.told, 0);
  // Another touch only asks the host to stop again.
  touchRecord();
  EXPECT_EQ(hostCalls(m::kStopRecord), 2u);
  EXPECT_EQ(hostCalls(m::kRecord), 1u);
}

}  // namespace
}  // namespace exceptionstest
