// RecordingHost is the host of the core's tests. It keeps every host call the
// core makes, answered or not, with its arguments, and answers from a script
// the test writes; a call the script does not answer stays missing, so the
// core gives its default. It also delivers natives into the core, at once or
// on the next frame, as a real host would from its own threads.
//
//   host::testing::RecordingHost hostStub;
//   hostStub.answer(host::methods::kIsOnline, true);
//   hostStub.answer(host::methods::kSpellCheck, [&](const host::HostArgs& args) {
//     hostStub.deliverLater(&host::Natives::cppSpellCheckerResult, host::asText(args[1]), 1);
//     return host::HostValue(true);
//   });
//   hostStub.startActivity();           // the start native, with activity 1
//   ... run the core ...
//   EXPECT_EQ(hostStub.callsTo(host::methods::kSpellCheck).size(), 1u);
//
// Construction takes over the process's registry (methods cleared, this host
// observing); destruction clears it again and puts back the natives table as
// it was, so a test that installs stand-in natives leaves nothing behind.
#pragma once

#include <string>
#include <vector>

#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"
#include "platform/host/registry/Natives.h"

namespace host::testing {

struct RecordedCall {
  std::string className;
  std::string methodName;
  std::string signature;
  HostArgs args;

  // "VQSystemHelp.spellCheck(<activity 1>, \"welcome\")", for failure messages.
  std::string describe() const;
};

class RecordingHost {
 public:
  explicit RecordingHost(HostRegistry& registry = HostRegistry::get());
  ~RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // Scripted answers: a fixed value or a function of the arguments. A later
  // answer for the same method replaces the earlier one.
  void answer(const HostMethodId& id, HostValue value);
  void answer(const HostMethodId& id, HostMethod method);
  void answer(const std::string& className, const std::string& methodName,
              const std::string& signature, HostValue value);
  void answer(const std::string& className, const std::string& methodName,
              const std::string& signature, HostMethod method);
  // The method is missing again.
  void forget(const HostMethodId& id);

  // Every call in order, and the calls of one method.
  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> callsTo(const HostMethodId& id) const;
  std::vector<RecordedCall> callsTo(const std::string& className,
                                    const std::string& methodName) const;
  void clearCalls() { calls_.clear(); }

  // The activity: held by the registry and announced to the core through
  // the start (or resume) native; stop announces the end and keeps it.
  Activity startActivity(int64_t id = 1);
  Activity resumeActivity(int64_t id = 1);
  void stopActivity();

  // Natives of the installed table: now, or at the start of the next frame.
  // Unset natives are skipped.
  template <typename Fn, typename... Args>
  auto deliver(std::function<Fn> Natives::*member, Args&&... args) {
    return callNative(member, std::forward<Args>(args)...);
  }
  template <typename Fn, typename... Args>
  void deliverLater(std::function<Fn> Natives::*member, Args... args) {
    postNative(member, std::move(args)...);
  }

  // The table the natives are read from, for tests that stand in for the core.
  Natives& natives() { return host::natives(); }

 private:
  HostRegistry& registry_;
  Natives savedNatives_;
  std::vector<RecordedCall> calls_;
};

}  // namespace host::testing
