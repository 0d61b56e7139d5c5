// VQWebNode: one engine web view showing a page: the remote address when
// one is given, the device is online and the address answers; otherwise the
// local HTML file (found through the resource search paths).
//
//   VQWebNode* page = VQWebNode::create(size, "", AppMapper::localPolicyUrl());
//   panel->addChild(page, 10, 100);
//
// Links: one that starts with "mailto:" opens the host's e-mail composer for
// its address part (the query, such as "?subject=", dropped; an empty address
// or one with a blank or a control character is refused and logged); one that
// starts with "market://" goes to the host whole; neither is loaded. Any other
// navigation is loaded only when it stays on the first page's site, or, for a
// local first page, on files of that page's folder.
//
// The probe of a remote address holds the node until its completion ran.
#pragma once

#include <string>

#include "platform/engine/2d/Node.h"

namespace stage::ui {
class WebView;
}

class VQWebNode : public stage::Node {
 public:
  static constexpr int kWebViewZ = 5;

  static VQWebNode* create(const stage::Size& size, const std::string& pageUrl, const std::string& localFileName);
  bool initWebView(const stage::Size& size, const std::string& pageUrl, const std::string& localFileName);

  // A web view of the node's size at its centre, loading the address (a
  // file that does not exist is logged and leaves the view empty).
  void loadUrl(const std::string& address, bool isFile);

  bool onWebViewShouldStartLoading(stage::ui::WebView* view, const std::string& address);
  void onWebViewDidFinishLoading(stage::ui::WebView*, const std::string&) {}
  void onWebViewDidFailLoading(stage::ui::WebView*, const std::string&) {}

  // The address of a "mailto:" link: "" when it has none that may be used.
  static std::string emailAddressOfLink(const std::string& link);

  stage::ui::WebView* getWebView() const { return webView_; }
  const std::string& getLocalFile() const { return localFile_; }
  const std::string& getPageUrl() const { return pageUrl_; }
  // A remote probe was sent and has not completed yet.
  bool isProbing() const { return probing_; }

 protected:
  VQWebNode() = default;
  ~VQWebNode() override;

 private:
  bool staysOnFirstSite(const std::string& address) const;

  std::string pageUrl_;
  std::string localFile_;
  stage::ui::WebView* webView_ = nullptr;
  // Where the first page came from: a site ("https://host") or a folder.
  std::string firstSite_;
  bool firstIsFile_ = false;
  bool probing_ = false;
};
