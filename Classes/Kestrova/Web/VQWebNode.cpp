/*
 * Shows one page in a web view and decides which navigations that view may follow. With an address
 * and a connection, initWebView first sends a GET as a probe, and its completion picks the remote
 * page or the local file; otherwise the local file is loaded at once. loadUrl makes the view and
 * records the site or folder of the page, which the navigation handler then compares with each
 * address it is asked about.
 */
#include "Kestrova/Web/VQWebNode.h"

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/network/HttpClient.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/ui/WebView.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "https://host" of an address; "" when it has no "scheme://host".
std::string siteOf(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos || scheme == 0) return {};
  const size_t end = address.find('/', scheme + 3);
  return end == std::string::npos ? address : address.substr(0, end);
}

std::string folderOf(const std::string& path) {
  // The closing slash is kept, so that the folder "/res/help/" does not match a file in
  // "/res/helpers/".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

VQWebNode* VQWebNode::create(const stage::Size& size, const std::string& pageUrl, const std::string& localFileName) {
  auto* node = new VQWebNode();
  return stage::finishCreate(node, node->initWebView(size, pageUrl, localFileName));
}

VQWebNode::~VQWebNode() {
  // A load's outcome may reach the view after this node is gone.
  if (!webView_) return;
  webView_->setOnShouldStartLoading(nullptr);
  webView_->setOnDidFinishLoading(nullptr);
  webView_->setOnDidFailLoading(nullptr);
}

bool VQWebNode::initWebView(const stage::Size& size, const std::string& pageUrl, const std::string& localFileName) {
  if (!Node::init()) return false;
  setContentSize(size);
  pageUrl_ = pageUrl;
  // Resolved even when a remote address is given, because the probe's completion falls back on it.
  localFile_ = VQFileHelper::pathForFileAndInUserDir(localFileName, false);
  if (!pageUrl_.empty() && VQSystemContext::getInstance()->isOnline()) {
    stage::network::HttpRequest* request = stage::network::HttpRequest::create();
    request->setUrl(pageUrl_);
    request->setRequestType(stage::network::HttpRequest::Type::GET);
    // The completion finds this node alive even when its window closed.
    stage::RefPtr<VQWebNode> self(this);
    request->setResponseCallback([self](stage::network::HttpClient*, stage::network::HttpResponse* response) {
      self->probing_ = false;
      // Only the outcome of the probe counts; its body is not used, and the web view fetches the
      // address itself. A null response is handled as a failure.
      if (response && response->isSucceed()) {
        self->loadUrl(self->pageUrl_, false);
      } else {
        self->loadUrl(self->localFile_, true);
      }
    });
    // Set before the send, so that the completion is what clears it last.
    probing_ = true;
    stage::network::HttpClient::getInstance()->send(request);
    return true;
  }
  loadUrl(localFile_, true);
  return true;
}

void VQWebNode::loadUrl(const std::string& address, bool isFile) {
  // The old view's handlers capture this node, so they are detached before the view is removed.
  // The pointer is cleared too, so if no new view can be made, the destructor finds null and not a
  // removed view.
  if (webView_) {
    webView_->setOnShouldStartLoading(nullptr);
    webView_->setOnDidFinishLoading(nullptr);
    webView_->setOnDidFailLoading(nullptr);
    webView_->removeFromParent();
    webView_ = nullptr;
  }
  stage::ui::WebView* view = stage::ui::WebView::create();
  if (!view) return;
  const stage::Size size = getContentSize();
  view->setContentSize(size);
  view->setPosition(size.width / 2.f, size.height / 2.f);
  view->setScalesPageToFit(true);
  view->setOnShouldStartLoading(
      [this](stage::ui::WebView* v, const std::string& url) { return onWebViewShouldStartLoading(v, url); });
  view->setOnDidFinishLoading(
      [this](stage::ui::WebView* v, const std::string& url) { onWebViewDidFinishLoading(v, url); });
  view->setOnDidFailLoading([this](stage::ui::WebView* v, const std::string& url) { onWebViewDidFailLoading(v, url); });
  addChild(view, kWebViewZ);
  webView_ = view;
  // The site is recorded before the load starts, because the handler may be asked about this very
  // page and would refuse it against an empty or earlier site.
  firstIsFile_ = isFile;
  firstSite_ = isFile ? folderOf(address) : siteOf(address);
  if (!isFile) {
    view->loadURL(address);
  } else if (!address.empty() && VQFileHelper::fileExistAtPath(address)) {
    view->loadFile(address);
  } else {
    stage::log("loadUrl: no file found %s", address.c_str());
  }
}

std::string VQWebNode::emailAddressOfLink(const std::string& link) {
  if (!startsWith(link, "mailto:")) return {};
  // "mailto:" is seven characters long; "mailto:a?subject=Hi" gives "a".
  std::string address = link.substr(7);
  const size_t query = address.find('?');
  if (query != std::string::npos) address = address.substr(0, query);
  // The bytes are read as unsigned, so those of a non-ASCII character, 0x80 and up, are not taken
  // for negative values below the blank.
  for (unsigned char c : address) {
    if (c <= ' ' || c == 0x7f) return {};
  }
  return address;
}

bool VQWebNode::staysOnFirstSite(const std::string& address) const {
  // With no site recorded, nothing may load. That is the case before the first loadUrl, and after
  // one whose address had no site or folder in it.
  if (firstSite_.empty()) return false;
  if (firstIsFile_) {
    const std::string path = startsWith(address, "file://") ? address.substr(7) : address;
    return startsWith(path, firstSite_.c_str()) && path.find("..") == std::string::npos;
  }
  // The scheme is compared too: a page first loaded over https does not lead on to http on the
  // same host.
  return siteOf(address) == firstSite_;
}

bool VQWebNode::onWebViewShouldStartLoading(stage::ui::WebView*, const std::string& address) {
  // Both special schemes are handled before the site check, which would refuse them. Returning
  // false tells the web view not to load the address itself.
  if (startsWith(address, "mailto:")) {
    const std::string email = emailAddressOfLink(address);
    if (email.empty()) {
      stage::log("\n## VQERROR::VQWebNode::onWebViewShouldStartLoading: no e-mail address in %s", address.c_str());
    } else {
      VQAppHelper::sendEmail(email);
    }
    return false;
  }
  if (startsWith(address, "market://")) {
    VQSystemContext::getInstance()->openIntentUrl(address);
    return false;
  }
  if (!staysOnFirstSite(address)) {
    stage::log("\n## VQERROR::VQWebNode::onWebViewShouldStartLoading: %s is not loaded", address.c_str());
    return false;
  }
  return true;
}
