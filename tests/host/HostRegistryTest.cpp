/*
 * Checks the registry through which the engine calls host methods, and the table of native
 * functions through which the host calls back. Calls outward are found by class, name and
 * signature, and their answers are read through typed readers that fall back to a default. Calls
 * inward run at once with callNative, or wait for the next engine frame with postNative. Registry
 * and table are both shared by the whole process, so the fixture empties them around each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"
#include "platform/host/registry/Natives.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

class HostRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { HostRegistry::get().clear(); }
  void TearDown() override {
    HostRegistry::get().clear();
    // Installing an empty table drops the functions a test put in. Several of them capture that
    // test's local variables by reference and must not be called once it has ended.
    installNatives(Natives());
  }
};

TEST_F(HostRegistryTest, MissingMethodAnswersNothingSoTheCallerGivesItsDefault) {
  auto& registry = HostRegistry::get();
  EXPECT_FALSE(registry.call(methods::kIsOnline, {Activity{1}}).has_value());
  // Same class and name under another signature is another method.
  registry.registerMethod("VQSystemHelp", "isOnline", "()Z",
                          [](const HostArgs&) { return HostValue(true); });
  // The method registered above takes no arguments, and its signature "()Z" differs from the one
  // in kIsOnline, so the lookup still finds nothing.
  EXPECT_FALSE(registry.call(methods::kIsOnline, {Activity{1}}).has_value());
  EXPECT_FALSE(registry.hasMethod(methods::kIsOnline));
}

TEST_F(HostRegistryTest, RegisteredMethodGetsItsArgumentsAndAnswers) {
  auto& registry = HostRegistry::get();
  HostArgs seen;
  registry.registerMethod(methods::kCreateSubFolders, [&](const HostArgs& args) {
    seen = args;
    return HostValue(true);
  });
  // Passes one argument of each kind used here, an activity, texts and an integer, to show that
  // they arrive unchanged and in order.
  auto answer = registry.call(methods::kCreateSubFolders,
                              {Activity{7}, std::string("/root"), std::string("csv"), int64_t{0}});
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(asBoolean(*answer));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(std::get<Activity>(seen[0]).id, 7);
  EXPECT_EQ(asText(seen[2]), "csv");
}

TEST_F(HostRegistryTest, NoActivityIsNotTheRegistrysConcern) {
  // The core's wrappers guard on the activity they hold; the registry answers
  // a registered method whatever the host's activity state.
  auto& registry = HostRegistry::get();
  EXPECT_FALSE(registry.hasActivity());
  EXPECT_TRUE(registry.activity().isNull());
  registry.registerMethod(methods::kIsOnline, [](const HostArgs&) { return HostValue(true); });
  // A null activity is passed on like any other argument, and the method still answers.
  EXPECT_TRUE(registry.call(methods::kIsOnline, {Activity{}}).has_value());
  registry.setActivity(Activity{3});
  EXPECT_TRUE(registry.hasActivity());
  EXPECT_EQ(registry.activity().id, 3);
  // Clearing removes the activity together with the methods.
  registry.clear();
  EXPECT_FALSE(registry.hasActivity());
  EXPECT_FALSE(registry.hasMethod(methods::kIsOnline));
}

TEST_F(HostRegistryTest, TypedCallsGiveTheFallbackForMissingMethodsAndOtherKinds) {
  auto& registry = HostRegistry::get();
  // Nothing is registered yet, so these three calls give the fallback, which is an empty text when
  // the caller names none.
  EXPECT_TRUE(registry.callBoolean(methods::kHasMicrophone, {Activity{1}}, true));
  EXPECT_EQ(registry.callInteger(methods::kDurationForFile, {Activity{1}}, 0), 0);
  EXPECT_EQ(registry.callText(methods::kPackageName, {Activity{1}}), "");

  registry.registerMethod(methods::kHasMicrophone,
                          [](const HostArgs&) { return HostValue("yes"); });
  registry.registerMethod(methods::kDurationForFile,
                          [](const HostArgs&) { return HostValue(int64_t{1250}); });
  registry.registerMethod(methods::kPackageName, [](const HostArgs&) { return HostValue(); });
  registry.registerMethod(methods::kIsOnline,
                          [](const HostArgs&) { return HostValue(int64_t{0}); });
  // The method answers with the text "yes", which is not read as a boolean, so the result is the
  // fallback.
  EXPECT_TRUE(registry.callBoolean(methods::kHasMicrophone, {Activity{1}}, true));
  EXPECT_EQ(registry.callInteger(methods::kDurationForFile, {Activity{1}}, 0), 1250);
  EXPECT_EQ(registry.callText(methods::kPackageName, {Activity{1}}, "none"), "none");
  // An integer does count as a boolean: 0 is read as false, although the fallback is true. This
  // tells a converted answer from a fallback.
  EXPECT_FALSE(registry.callBoolean(methods::kIsOnline, {Activity{1}}, true));
}

TEST_F(HostRegistryTest, MethodMayReplaceItselfWhileRunning) {
  auto& registry = HostRegistry::get();
  int calls = 0;
  // Registering the same method again replaces the function that is running at that moment. The
  // registry has to keep the running one alive until it returns, or the rest of its body would run
  // on a destroyed function object.
  registry.registerMethod(methods::kFileSep, [&](const HostArgs&) {
    ++calls;
    registry.registerMethod(methods::kFileSep, [](const HostArgs&) { return HostValue("\\"); });
    return HostValue("/");
  });
  // The call under way still gives its own "/". The replacement answers from the next call on, so
  // the counter stays at 1.
  EXPECT_EQ(asText(*registry.call(methods::kFileSep)), "/");
  EXPECT_EQ(asText(*registry.call(methods::kFileSep)), "\\");
  EXPECT_EQ(calls, 1);
}

TEST(HostValueTest, ReadersFallBackOnAnotherKind) {
  EXPECT_EQ(asText(HostValue(int64_t{3}), "none"), "none");
  EXPECT_EQ(asInteger(HostValue(true)), 1);
  // Text is not parsed as a number: "12" gives the fallback -1, not 12. Booleans and integers do
  // convert into each other, as the lines around show.
  EXPECT_EQ(asInteger(HostValue("12"), -1), -1);
  EXPECT_DOUBLE_EQ(asReal(HostValue(int64_t{2})), 2.0);
  EXPECT_TRUE(asBoolean(HostValue(int64_t{2})));
  EXPECT_FALSE(asBoolean(HostValue(), false));
  EXPECT_EQ(describe(HostValue("a")), "\"a\"");
  EXPECT_EQ(describe(HostValue(Activity{4})), "<activity 4>");
  EXPECT_EQ(describe(HostValue()), "null");
}

TEST_F(HostRegistryTest, UnsetNativeIsSkippedWithTheResultTypesDefault) {
  // With no function installed, the caller gets an empty value of the result type, here an empty
  // string.
  EXPECT_EQ(callNative(&Natives::cppApplicationId), "");
  callNative(&Natives::cppPermissionResult, 0, 1);  // nothing installed: no effect
  Natives table;
  table.cppApplicationId = [] { return std::string("com.kestrova.talkboard"); };
  installNatives(std::move(table));
  EXPECT_EQ(callNative(&Natives::cppApplicationId), "com.kestrova.talkboard");
}

TEST_F(HostRegistryTest, PostedNativesRunAtTheNextFrameInOrderOnTheEngineThread) {
  stage::harness::EngineHarness engine;
  std::vector<std::string> delivered;
  Natives table;
  // Records each delivery in order, so the test sees when the functions run as well as what they
  // receive.
  table.cppSpellCheckerResult = [&](const std::string& word, int ok) {
    delivered.push_back(word + "=" + std::to_string(ok));
  };
  installNatives(std::move(table));

  std::thread other([] { postNative(&Natives::cppSpellCheckerResult, std::string("wekcome"), 0); });
  // Joining before the second post fixes the order: the other thread's word is queued first.
  other.join();
  postNative(&Natives::cppSpellCheckerResult, std::string("welcome"), 1);
  // Nothing may run inside postNative itself, not even when it is called on the engine's own
  // thread.
  EXPECT_TRUE(delivered.empty());
  engine.step();
  EXPECT_EQ(delivered, (std::vector<std::string>{"wekcome=0", "welcome=1"}));
  // A second frame must not deliver the same calls again.
  engine.step();
  EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(HostRegistryTest, PostedNativeReadsTheTableWhenDelivered) {
  stage::harness::EngineHarness engine;
  // Posted while the table is still empty. The function is looked up at delivery, so the one
  // installed afterwards is the one that runs.
  postNative(&Natives::cppDidStopRecord);
  int stops = 0;
  Natives table;
  table.cppDidStopRecord = [&] { ++stops; };
  installNatives(std::move(table));
  engine.step();
  EXPECT_EQ(stops, 1);
}

TEST(HostMethodsTest, ServiceMethodKeysAreDistinct) {
  std::set<std::string> keys;
  for (const auto& id : methods::kServiceMethods) {
    // Class, name and signature together form the key, so overloads with different signatures
    // count as distinct.
    keys.insert(std::string(id.className) + "." + std::string(id.methodName) +
                std::string(id.signature));
    EXPECT_EQ(id.signature.front(), '(');
  }
  // A set drops duplicates, so two equal entries in the table would leave it one short.
  EXPECT_EQ(keys.size(), std::size(methods::kServiceMethods));
}

}  // namespace
}  // namespace host
