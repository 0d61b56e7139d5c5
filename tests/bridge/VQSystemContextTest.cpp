/*
 * Checks the wrappers that carry calls from the app to the host, and the UTF-8 and UTF-16
 * conversions of VQString. VQSystemContext holds the activity and passes it as the first argument.
 * Without an activity nothing is sent, and without an answer the wrapper gives its default.
 * VQSystem's static getters work without an activity. The tests prepare answers on host_, call a
 * wrapper, and then read the recorded calls.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "Kestrova/Host/VQString.h"
#include "Kestrova/Host/VQSystem.h"
#include "platform/engine/base/Log.h"

namespace m = host::methods;
using host::Activity;
using host::HostArgs;
using host::HostValue;

namespace {

class VQSystemContextTest : public BridgeTest {
 protected:
  VQSystemContext* context() { return VQSystemContext::getInstance(); }
};

TEST_F(VQSystemContextTest, WithoutActivityEveryWrapperGivesItsDefaultAndSendsNothing) {
  // Answers ready, so a call that went out would be seen to win.
  host_.answer(m::kIsOnline, true);
  // The default here is true, unlike that of the other questions, so the prepared answer has to be
  // false to be told apart from it.
  host_.answer(m::kHasMicrophone, false);
  host_.answer(m::kPackageName, std::string("com.other"));
  host_.answer(m::kDurationForFile, HostValue(int64_t{1500}));
  host_.answer(m::kSpellCheck, true);
  host_.answer(m::kCreateSubFolders, true);

  EXPECT_FALSE(context()->isOnline());
  EXPECT_TRUE(context()->hasMicrophone());
  EXPECT_EQ(context()->packageName(), "");
  EXPECT_EQ(context()->durationForFile("a.3gp", false), 0);
  EXPECT_FALSE(context()->createSubFolders("/tmp", "x", false));
  // These two return nothing, so the empty call list at the end is the only sign that they were
  // held back.
  context()->spellCheck("welcome");
  context()->resumeSystem(true);
  EXPECT_TRUE(host_.calls().empty());
}

// An activity is set but no answer is prepared. The caller gets the same defaults as without an
// activity, although this time the calls go out.
TEST_F(VQSystemContextTest, MissingHostMethodsGiveTheDefaults) {
  context()->setActivity(Activity{1});
  EXPECT_FALSE(context()->isOnline());
  EXPECT_TRUE(context()->hasMicrophone());
  EXPECT_EQ(context()->tmpSoundPath(), "");
  EXPECT_EQ(context()->durationForFile("a.3gp", true), 0);
  EXPECT_FALSE(context()->playSound("base/x.3gp", 1.f, false, false));
  EXPECT_FALSE(context()->unzipFilePaths("a.zip", "/tmp/u"));
  // The calls were made; nobody answered.
  EXPECT_EQ(host_.callsTo(m::kIsOnline).size(), 1u);
}

TEST_F(VQSystemContextTest, CallsPassTheActivityFirstAndTheArgumentsInOrderWithTheirHostTypes) {
  // An unusual number, so the leading argument can be recognized as the activity that was set.
  context()->setActivity(Activity{7});
  host_.answer(m::kCreateSubFolders, true);
  host_.answer(m::kDurationForFile, HostValue(int64_t{2500}));

  EXPECT_TRUE(context()->createSubFolders("/root", "export", false));
  context()->resumeSystem(true);
  context()->playPool("base/pool/beep.3gp", "beep", 0.1f, 1.f);
  EXPECT_EQ(context()->durationForFile("f.3gp", true), 2500);

  const auto folders = host_.callsTo(m::kCreateSubFolders);
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0].args,
            (HostArgs{Activity{7}, std::string("/root"), std::string("export"), int64_t{0}}));
  // A boolean the host declares as int travels as 1 or 0.
  EXPECT_EQ(host_.callsTo(m::kResumeSystem)[0].args, (HostArgs{Activity{7}, int64_t{1}}));
  const auto pool = host_.callsTo(m::kPlayPool)[0].args;
  ASSERT_EQ(pool.size(), 5u);
  EXPECT_EQ(pool[2], HostValue(std::string("beep")));
  // The float is widened to double on the way. The expected value stays 0.1f because the double
  // 0.1 is a slightly different number.
  EXPECT_DOUBLE_EQ(host::asReal(pool[3]), 0.1f);
  // This flag travels as a real boolean, unlike the one of resumeSystem, so the two forms must not
  // be exchanged.
  EXPECT_EQ(host_.callsTo(m::kDurationForFile)[0].args,
            (HostArgs{Activity{7}, std::string("f.3gp"), true}));
}

// Setting the flag to false leaves the stored activity in place, so calls still go out with it
// after a stop. Code that must not run then has to ask for the flag itself.
TEST_F(VQSystemContextTest, TheFlagDoesNotGuardTheCallsTheReferenceDoes) {
  host_.answer(m::kIsOnline, true);
  context()->setActivity(Activity{1});
  context()->setActivityAvailable(true);
  context()->setActivityAvailable(false);  // the activity stopped
  EXPECT_TRUE(context()->isOnline());
  EXPECT_EQ(host_.callsTo(m::kIsOnline)[0].args, (HostArgs{Activity{1}}));
}

TEST_F(VQSystemContextTest, ANullActivityIsLoggedAndHeldAsNone) {
  std::vector<std::string> logged;
  stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
  host_.answer(m::kIsOnline, true);
  context()->setActivity(Activity{1});
  // The null activity replaces the earlier one instead of being ignored. From here on the wrappers
  // give their defaults, which is why isOnline is false despite the prepared answer.
  context()->setActivity(Activity{0});
  stage::setLogSink(nullptr);

  EXPECT_FALSE(context()->getActivity().has_value());
  EXPECT_FALSE(context()->isOnline());
  EXPECT_EQ(logged, std::vector<std::string>{"  > setActivity: a is null !"});
}

TEST_F(VQSystemContextTest, RequestPermissionWithoutActivityLogsAndWithOneSendsTheType) {
  std::vector<std::string> logged;
  stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
  // No activity has been set yet, so the request ends in a log line rather than a call.
  context()->requestPermission(2);
  stage::setLogSink(nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"requestPermission: activity is null !!!"});

  host_.answer(m::kRequestPermission, HostValue(int64_t{0}));
  context()->setActivity(Activity{1});
  context()->requestPermission(2);
  // The first recorded call is the one made with the activity, so the earlier attempt sent
  // nothing.
  EXPECT_EQ(host_.callsTo(m::kRequestPermission)[0].args, (HostArgs{Activity{1}, int64_t{2}}));
}

TEST_F(VQSystemContextTest, StaticGettersNeedNoActivity) {
  EXPECT_EQ(VQSystem::systemName(), "Android");
  EXPECT_EQ(VQSystem::megaFreeOnStorage("/"), 0);
  // The file exists on usual Unix systems, yet the result is false: the host is asked, not the
  // disk, and it has no answer here.
  EXPECT_FALSE(VQSystem::fileExists("/etc/passwd"));
  // Reports success without creating anything, as the next check shows.
  EXPECT_TRUE(VQSystem::createSubFoldersIOS("/nonexistent-root", "x", false));
  EXPECT_FALSE(std::filesystem::exists("/nonexistent-root"));

  host_.answer(m::kMegaFreeOnStorage, HostValue(int64_t{512}));
  host_.answer(m::kListFiles, std::string("a.xml<||>b.xml"));
  EXPECT_EQ(VQSystem::megaFreeOnStorage("/data"), 512);
  // The host's list comes back as one string with its separators. Splitting it is left to the
  // caller.
  EXPECT_EQ(VQSystem::listFiles("/data"), "a.xml<||>b.xml");
  // The path is the sole argument: static getters do not put an activity in front.
  EXPECT_EQ(host_.callsTo(m::kListFiles)[0].args, (HostArgs{std::string("/data")}));
}

// U+1D11E minus 0x10000 is 0xD11E. Its upper bits, 0x34, give the high half 0xD834 and its lower
// ten bits, 0x11E, give the low half 0xDD1E. With the a and the é that makes four units from seven
// bytes, even where wchar_t could hold the whole code point.
TEST_F(VQSystemContextTest, Utf16ConversionsRoundTripBeyondTheBasicPlane) {
  const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E, four UTF-8 bytes
  const std::wstring wide = VQString::utf8ToUtf16("a" + clef + "\xC3\xA9");
  ASSERT_EQ(wide.size(), 4u);
  EXPECT_EQ(static_cast<unsigned>(wide[1]), 0xD834u);
  EXPECT_EQ(static_cast<unsigned>(wide[2]), 0xDD1Eu);
  EXPECT_EQ(VQString::utf16ToUtf8(wide), "a" + clef + "\xC3\xA9");
}

// A failure gives an empty string, never a part of the text: "a\xC0\x80" loses its valid a as
// well. The cases cover both directions, because surrogate halves need checking when reading
// UTF-16 too.
TEST_F(VQSystemContextTest, MalformedTextFailsToConvert) {
  // Cut short, overlong, a surrogate, beyond U+10FFFF, a stray continuation byte.
  for (const char* bad : {"\xC3", "a\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_EQ(VQString::utf8ToUtf16(bad), L"") << bad;
  }
  // Builds the text unit by unit, since a wide literal could not express broken surrogates. The
  // last case needs a wchar_t of 32 bits, as on Linux and Android, to hold 0x1D11E in one
  // character.
  const auto wide = [](std::initializer_list<unsigned> units) {
    std::wstring text;
    for (unsigned u : units) text.push_back(static_cast<wchar_t>(u));
    return text;
  };
  EXPECT_EQ(VQString::utf16ToUtf8(wide({0xD834})), "");          // high half alone
  EXPECT_EQ(VQString::utf16ToUtf8(wide({0xDD1E, 0xD834})), "");  // halves swapped
  // A wide character is one UTF-16 code unit: a whole code point beyond the
  // basic plane in one of them is not text of this form.
  EXPECT_EQ(VQString::utf16ToUtf8(wide({0x61, 0x1D11E})), "");
}

}  // namespace
