#include "platform/engine/ui/WebView.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage::ui {

namespace {
WebView::PageAnswerer& answerer() {
  static WebView::PageAnswerer current;
  return current;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void WebView::setPageAnswerer(PageAnswerer value) { answerer() = std::move(value); }

WebView* WebView::create() {
  auto* view = new WebView();
  return finishCreate(view, view->init());
}

bool WebView::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  return true;
}

void WebView::loadURL(const std::string& url) { navigate(url, false); }

void WebView::loadFile(const std::string& path) { navigate(path, true); }

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
  html_ = html;
  currentUrl_ = baseURL;
  loading_ = false;
}

void WebView::followLink(const std::string& url) { navigate(url, startsWith(url, "file://")); }

void WebView::stopLoading() {
  loading_ = false;
  ++loadNumber_;
}

void WebView::reload() {
  if (!currentUrl_.empty()) navigate(currentUrl_, startsWith(currentUrl_, "file://") || FileUtils::isAbsolutePath(currentUrl_));
}

void WebView::goBack() {
  if (history_.size() < 2) return;
  history_.pop_back();
  const std::string previous = history_.back();
  history_.pop_back();
  navigate(previous, FileUtils::isAbsolutePath(previous) || startsWith(previous, "file://"));
}

void WebView::navigate(const std::string& url, bool isFile) {
  retain();
  const bool accepted = !shouldStart_ || shouldStart_(this, url);
  if (!accepted) {
    release();
    return;
  }
  currentUrl_ = url;
  history_.push_back(url);
  loading_ = true;
  const unsigned int number = ++loadNumber_;
  bool ok;
  if (isFile) {
    const std::string path = startsWith(url, "file://") ? url.substr(7) : url;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    ok = !full.empty() && FileUtils::getInstance()->isFileExist(full);
    html_ = ok ? FileUtils::getInstance()->getStringFromFile(full) : std::string();
  } else {
    ok = answerer() && answerer()(url);
    html_.clear();
  }
  // The outcome arrives in the next frame, as a real page load would; the
  // view stays alive until then.
  RefPtr<WebView> self(this);
  release();
  Director::getInstance()->getScheduler()->performFunctionInMainThread([self, number, ok, url] {
    WebView* view = self.get();
    if (number == view->loadNumber_ && view->loading_) {
      view->loading_ = false;
      LoadingCallback callback = ok ? view->didFinish_ : view->didFail_;
      if (callback) callback(view, url);
    }
  });
}

void WebView::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  // A white page where the web content goes.
  renderer->addCommand(contentQuadCommand(transform));
}

}  // namespace stage::ui
