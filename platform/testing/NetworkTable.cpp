#include "platform/testing/NetworkTable.h"

#include "platform/engine/network/HttpClient.h"
#include "platform/engine/ui/WebView.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"

namespace stage::harness {

NetworkTable::NetworkTable() {
  network::HttpClient::setResponder([this](const network::HttpRequest& request) {
    requested_.push_back(request.getUrl());
    network::HttpAnswer out;
    auto it = table_.find(request.getUrl());
    if (!online_ || it == table_.end()) {
      out.error = online_ ? "no answer" : "offline";
      return out;
    }
    out.code = it->second.code;
    out.body = it->second.body;
    out.succeed = out.code >= 200 && out.code < 300;
    if (!out.succeed) out.error = "HTTP error";
    return out;
  });
  ui::WebView::setPageAnswerer([this](const std::string& url) {
    requested_.push_back(url);
    auto it = table_.find(url);
    return online_ && it != table_.end() && it->second.code >= 200 && it->second.code < 300;
  });
  setOnline(false);
}

NetworkTable::~NetworkTable() {
  network::HttpClient::setResponder(nullptr);
  ui::WebView::setPageAnswerer(nullptr);
  const auto& id = host::methods::kIsOnline;
  host::HostRegistry::get().unregisterMethod(std::string(id.className), std::string(id.methodName),
                                             std::string(id.signature));
}

void NetworkTable::setOnline(bool online) {
  online_ = online;
  host::HostRegistry::get().registerMethod(host::methods::kIsOnline,
                                           [this](const host::HostArgs&) { return host::HostValue(online_); });
}

void NetworkTable::answer(const std::string& url, long code, const std::string& body) {
  table_[url] = Entry{code, body};
}

}  // namespace stage::harness
