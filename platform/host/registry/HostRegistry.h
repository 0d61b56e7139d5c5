// HostRegistry stands in for the engine's host-call facility: static host
// methods are looked up by class name, method name and signature (the host's
// own notation, e.g. "(Landroid/content/Context;Ljava/lang/String;)Z") and called
// with typed arguments.
//
// The names and signatures of every method are in HostMethods.h; the natives
// a host calls back are in Natives.h.
//
// A method that is not registered answers std::nullopt, so the core's wrapper
// can give its documented default. The registry itself never refuses a call
// for want of an activity: the core's wrappers keep the activity handle that
// the start or resume native handed them, return their default themselves
// while they hold none, and otherwise pass it as the first argument:
//
//   if (!held) return false;
//   return HostRegistry::get().callBoolean(methods::kIsOnline, {*held}, false);
//
// activity() is the host's side of that handshake: the activity a host has
// running, which it announces to the core through cppAndroidActivityStart.
//
// The registry is used on the engine's thread only. Hosts that answer from
// other threads hand their natives to postToEngine() or postNative().
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostValue.h"

namespace host {

using HostMethod = std::function<HostValue(const HostArgs&)>;
// Sees every call, answered or not (the recording test host keeps them).
using HostCallObserver = std::function<void(const std::string& className,
                                            const std::string& methodName,
                                            const std::string& signature, const HostArgs& args)>;

class HostRegistry {
 public:
  static HostRegistry& get();

  void registerMethod(const HostMethodId& id, HostMethod method);
  void registerMethod(const std::string& className, const std::string& methodName,
                      const std::string& signature, HostMethod method);
  void unregisterMethod(const std::string& className, const std::string& methodName,
                        const std::string& signature);
  // At most one observer; an empty function removes it.
  void setCallObserver(HostCallObserver observer) { observer_ = std::move(observer); }

  // Forgets every method, the observer and the activity.
  void clear();

  bool hasMethod(const HostMethodId& id) const;
  bool hasMethod(const std::string& className, const std::string& methodName,
                 const std::string& signature) const;
  // The method's answer, or nullopt when it is not registered.
  std::optional<HostValue> call(const HostMethodId& id, const HostArgs& args = {});
  // The answer read as one kind; the fallback when the method is missing or
  // answers another kind.
  bool callBoolean(const HostMethodId& id, const HostArgs& args, bool fallback);
  int64_t callInteger(const HostMethodId& id, const HostArgs& args, int64_t fallback);
  std::string callText(const HostMethodId& id, const HostArgs& args,
                       const std::string& fallback = "");
  std::optional<HostValue> call(const std::string& className, const std::string& methodName,
                                const std::string& signature, const HostArgs& args = {});

  // The host's running activity; absent until the host's activity starts.
  void setActivity(std::optional<Activity> activity) { activity_ = activity; }
  bool hasActivity() const { return activity_.has_value(); }
  Activity activity() const { return activity_.value_or(Activity{}); }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  std::map<Key, HostMethod> methods_;
  HostCallObserver observer_;
  std::optional<Activity> activity_;
};

// Queues a native call for the start of the next engine frame; safe from any
// thread. The core's natives always run on the engine's thread.
void postToEngine(std::function<void()> native);

}  // namespace host
