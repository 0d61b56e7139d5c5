// HostRegistry stands in for the engine's host-call facility: static host
// methods are looked up by class name, method name and signature (the host's
// own notation, e.g. "(Landroid/app/Activity;Ljava/lang/String;)Z") and called
// with typed arguments.
//
// A method that is not registered answers std::nullopt, so the core's wrapper
// can give its documented default; so does every call while no host activity
// is held, when the caller asks for one (see hasActivity()).
//
// The registry is used on the engine's thread only. Hosts that answer from
// other threads hand their natives to postToEngine().
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/host/registry/HostValue.h"

namespace host {

using HostMethod = std::function<HostValue(const HostArgs&)>;

class HostRegistry {
 public:
  static HostRegistry& get();

  void registerMethod(const std::string& className, const std::string& methodName,
                      const std::string& signature, HostMethod method);
  void unregisterMethod(const std::string& className, const std::string& methodName,
                        const std::string& signature);
  // Forgets every method and the activity.
  void clear();

  bool hasMethod(const std::string& className, const std::string& methodName,
                 const std::string& signature) const;
  // The method's answer, or nullopt when it is not registered.
  std::optional<HostValue> call(const std::string& className, const std::string& methodName,
                                const std::string& signature, const HostArgs& args = {});

  // The host activity handle; absent until the host's activity starts.
  void setActivity(std::optional<Activity> activity) { activity_ = activity; }
  bool hasActivity() const { return activity_.has_value(); }
  Activity activity() const { return activity_.value_or(Activity{}); }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  std::map<Key, HostMethod> methods_;
  std::optional<Activity> activity_;
};

// Queues a native call for the start of the next engine frame; safe from any
// thread. The core's natives always run on the engine's thread.
void postToEngine(std::function<void()> native);

}  // namespace host
