#include "platform/host/testing/RecordingHost.h"

namespace host::testing {

std::string RecordedCall::describe() const {
  std::string text = className + "." + methodName + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += host::describe(args[i]);
  }
  return text + ")";
}

RecordingHost::RecordingHost(HostRegistry& registry)
    : registry_(registry), savedNatives_(host::natives()) {
  registry_.clear();
  registry_.setCallObserver([this](const std::string& className, const std::string& methodName,
                                   const std::string& signature, const HostArgs& args) {
    calls_.push_back(RecordedCall{className, methodName, signature, args});
  });
}

RecordingHost::~RecordingHost() {
  registry_.clear();
  installNatives(std::move(savedNatives_));
}

void RecordingHost::answer(const HostMethodId& id, HostValue value) {
  registry_.registerMethod(id, [value](const HostArgs&) { return value; });
}

void RecordingHost::answer(const HostMethodId& id, HostMethod method) {
  registry_.registerMethod(id, std::move(method));
}

void RecordingHost::answer(const std::string& className, const std::string& methodName,
                           const std::string& signature, HostValue value) {
  registry_.registerMethod(className, methodName, signature,
                           [value](const HostArgs&) { return value; });
}

void RecordingHost::answer(const std::string& className, const std::string& methodName,
                           const std::string& signature, HostMethod method) {
  registry_.registerMethod(className, methodName, signature, std::move(method));
}

void RecordingHost::forget(const HostMethodId& id) {
  registry_.unregisterMethod(std::string(id.className), std::string(id.methodName),
                             std::string(id.signature));
}

std::vector<RecordedCall> RecordingHost::callsTo(const HostMethodId& id) const {
  std::vector<RecordedCall> found;
  for (const auto& call : calls_) {
    if (call.className == id.className && call.methodName == id.methodName &&
        call.signature == id.signature) {
      found.push_back(call);
    }
  }
  return found;
}

std::vector<RecordedCall> RecordingHost::callsTo(const std::string& className,
                                                 const std::string& methodName) const {
  std::vector<RecordedCall> found;
  for (const auto& call : calls_) {
    if (call.className == className && call.methodName == methodName) found.push_back(call);
  }
  return found;
}

Activity RecordingHost::startActivity(int64_t id) {
  announceActivity(registry_, Activity{id}, false);
  return Activity{id};
}

Activity RecordingHost::resumeActivity(int64_t id) {
  announceActivity(registry_, Activity{id}, true);
  return Activity{id};
}

void RecordingHost::stopActivity() { callNative(&Natives::cppAndroidActivityStop); }

}  // namespace host::testing
