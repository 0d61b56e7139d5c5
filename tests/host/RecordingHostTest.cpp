/*
 * Calls made through the HostRegistry singleton land in a RecordingHost, which logs them and gives
 * back the scripted answer or an empty result. Traffic the other way runs through the functions
 * set in natives(): deliver calls one at once, deliverLater holds it until the engine steps a
 * frame. The registry and the installed natives are shared by the whole process, so each test
 * relies on the stub's destructor to undo its changes.
 */
#include <gtest/gtest.h>

#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace host::testing {
namespace {

TEST(RecordingHostTest, KeepsEveryCallAnsweredOrNot) {
  RecordingHost hostStub;
  hostStub.answer(methods::kIsOnline, HostValue(true));
  auto& registry = HostRegistry::get();

  EXPECT_TRUE(asBoolean(*registry.call(methods::kIsOnline, {Activity{1}})));
  // No answer was set for this method, so the result is empty, yet the call still counts as the
  // second of the two logged below.
  EXPECT_FALSE(registry.call(methods::kSpellCheck, {Activity{1}, std::string("welcome")}));

  ASSERT_EQ(hostStub.calls().size(), 2u);
  EXPECT_EQ(hostStub.calls()[1].describe(), "VQSystemHelp.spellCheck(<activity 1>, \"welcome\")");
  auto spell = hostStub.callsTo(methods::kSpellCheck);
  ASSERT_EQ(spell.size(), 1u);
  EXPECT_EQ(asText(spell[0].args[1]), "welcome");
  EXPECT_EQ(hostStub.callsTo("VQSystemHelp", "isOnline").size(), 1u);

  hostStub.forget(methods::kIsOnline);
  EXPECT_FALSE(registry.call(methods::kIsOnline, {Activity{1}}));
  hostStub.clearCalls();
  EXPECT_TRUE(hostStub.calls().empty());
}

TEST(RecordingHostTest, ScriptedFunctionAnswersLaterThroughANativeOnAFrame) {
  stage::harness::EngineHarness engine;
  RecordingHost hostStub;
  std::vector<std::pair<std::string, int>> verdicts;
  hostStub.natives().cppSpellCheckerResult = [&](const std::string& word, int ok) {
    verdicts.emplace_back(word, ok);
  };
  hostStub.answer(methods::kSpellCheck, [&](const HostArgs& args) {
    // Index 1 is the word, because index 0 holds the Activity. The callback runs after this
    // function has already returned true.
    hostStub.deliverLater(&Natives::cppSpellCheckerResult, asText(args.at(1)), 2);
    return HostValue(true);
  });

  HostRegistry::get().call(methods::kSpellCheck, {Activity{1}, std::string("mondy")});
  EXPECT_TRUE(verdicts.empty());
  engine.step();
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts[0], (std::pair<std::string, int>("mondy", 2)));
}

TEST(RecordingHostTest, ActivityIsHeldAndAnnouncedThroughTheNatives) {
  RecordingHost hostStub;
  std::vector<std::string> events;
  hostStub.natives().cppAndroidActivityStart = [&](Activity a) {
    events.push_back("start " + std::to_string(a.id));
  };
  hostStub.natives().cppAndroidActivityResume = [&](Activity a) {
    events.push_back("resume " + std::to_string(a.id));
  };
  hostStub.natives().cppAndroidActivityStop = [&] { events.push_back("stop"); };

  hostStub.startActivity();
  hostStub.stopActivity();
  hostStub.resumeActivity(2);
  EXPECT_EQ(events, (std::vector<std::string>{"start 1", "stop", "resume 2"}));
  EXPECT_EQ(HostRegistry::get().activity().id, 2);
  // A native nobody set gives the empty value of its return type.
  EXPECT_EQ(hostStub.deliver(&Natives::cppGetUserRoot), "");  // not installed
}

TEST(RecordingHostTest, LeavesNeitherMethodsNorStandInNativesBehind) {
  bool coreNativeRan = false;
  Natives core;
  core.cppForceRedraw = [&] { coreNativeRan = true; };
  installNatives(std::move(core));
  {
    // The inner scope ends the stub's life before the checks, since its destructor does the
    // restoring.
    RecordingHost hostStub;
    hostStub.answer(methods::kFileSep, HostValue("/"));
    hostStub.natives().cppForceRedraw = [] {};
  }
  EXPECT_FALSE(HostRegistry::get().hasMethod(methods::kFileSep));
  callNative(&Natives::cppForceRedraw);
  EXPECT_TRUE(coreNativeRan);
  // The installed lambda refers to a local of this test, so it must be replaced before the test
  // returns.
  installNatives(Natives());
}

}  // namespace
}  // namespace host::testing
