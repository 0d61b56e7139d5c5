/*
 * Keeps host methods as functions in a map keyed by class name, method name and signature, and
 * runs them on request. The overloads taking an id copy its three parts to strings and go on to
 * the string versions, so lookups and observer calls happen in one place. callBoolean, callInteger
 * and callText turn the optional, loosely typed answer into one kind or the caller's fallback.
 */
#include "platform/host/registry/HostRegistry.h"

#include "platform/engine/base/Director.h"

namespace host {

HostRegistry& HostRegistry::get() {
  static HostRegistry registry;
  return registry;
}

void HostRegistry::registerMethod(const std::string& className, const std::string& methodName,
                                  const std::string& signature, HostMethod method) {
  // Registering a key again replaces the earlier function without notice.
  methods_[Key(className, methodName, signature)] = std::move(method);
}

void HostRegistry::registerMethod(const HostMethodId& id, HostMethod method) {
  registerMethod(std::string(id.className), std::string(id.methodName), std::string(id.signature),
                 std::move(method));
}

bool HostRegistry::hasMethod(const HostMethodId& id) const {
  return hasMethod(std::string(id.className), std::string(id.methodName),
                   std::string(id.signature));
}

std::optional<HostValue> HostRegistry::call(const HostMethodId& id, const HostArgs& args) {
  return call(std::string(id.className), std::string(id.methodName), std::string(id.signature),
              args);
}

bool HostRegistry::callBoolean(const HostMethodId& id, const HostArgs& args, bool fallback) {
  auto answer = call(id, args);
  if (!answer) return fallback;
  // A numeric answer counts, 0 as false and 2 as true, but text such as "true" gives the fallback.
  return std::holds_alternative<bool>(*answer) || std::holds_alternative<int64_t>(*answer)
             ? asBoolean(*answer)
             : fallback;
}

int64_t HostRegistry::callInteger(const HostMethodId& id, const HostArgs& args, int64_t fallback) {
  auto answer = call(id, args);
  if (!answer) return fallback;
  return asInteger(*answer, fallback);
}

std::string HostRegistry::callText(const HostMethodId& id, const HostArgs& args,
                                   const std::string& fallback) {
  auto answer = call(id, args);
  if (!answer) return fallback;
  return asText(*answer, fallback);
}

void HostRegistry::unregisterMethod(const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
  methods_.erase(Key(className, methodName, signature));
}

void HostRegistry::clear() {
  methods_.clear();
  observer_ = nullptr;
  activity_.reset();
}

bool HostRegistry::hasMethod(const std::string& className, const std::string& methodName,
                             const std::string& signature) const {
  return methods_.count(Key(className, methodName, signature)) > 0;
}

std::optional<HostValue> HostRegistry::call(const std::string& className,
                                            const std::string& methodName,
                                            const std::string& signature, const HostArgs& args) {
  if (observer_) {
    // A copy is run because the observer may replace or clear itself through the registry while it
    // is running.
    HostCallObserver observer = observer_;
    observer(className, methodName, signature, args);
  }
  // The lookup follows the observer, so a method the observer registers already answers this call.
  auto it = methods_.find(Key(className, methodName, signature));
  if (it == methods_.end()) return std::nullopt;
  HostMethod method = it->second;  // the method may re-register itself
  return method(args);
}

void postToEngine(std::function<void()> native) {
  // The function may run after this call has returned, so what it captures must still be valid
  // then.
  stage::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(native));
}

}  // namespace host
