#include "platform/engine/ui/WebView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/ui/HtmlPage.h"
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

// "mailto:", "https:", ...: letters, digits, "+", "-", "." then ":".
bool hasScheme(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return false;
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A drag shorter than this is a tap.
constexpr float kDragThreshold = 8.f;
}  // namespace

void WebView::setPageAnswerer(PageAnswerer value) { answerer() = std::move(value); }

WebView* WebView::create() {
  auto* view = new WebView();
  return finishCreate(view, view->init());
}

WebView::WebView() = default;
WebView::~WebView() = default;

bool WebView::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setTouchEnabled(true);
  return true;
}

void WebView::showPage(const std::string& folder) {
  scrollTop_ = 0.f;
  if (html_.empty()) {
    page_.reset();
    return;
  }
  page_ = std::make_unique<HtmlPage>(html_, folder, contentSize_.width);
}

void WebView::onSizeChanged() {
  Widget::onSizeChanged();
  if (page_ && page_->getWidth() != contentSize_.width) page_->layout(contentSize_.width);
  scrollTo(scrollTop_);
}

void WebView::scrollTo(float top) {
  const float most = page_ ? std::max(0.f, page_->getHeight() - contentSize_.height) : 0.f;
  scrollTop_ = std::clamp(top, 0.f, most);
}

std::string WebView::resolveLink(const std::string& href) const {
  if (href.empty() || href[0] == '#') return {};
  if (hasScheme(href)) return href;
  const bool local = currentIsFile_ || startsWith(currentUrl_, "file://");
  if (local && (href[0] == '/' || href.find("..") != std::string::npos)) return {};
  std::string relative = href;
  while (startsWith(relative, "./")) relative = relative.substr(2);
  if (!local && href[0] == '/') {
    // The site's root: scheme://host + the path.
    const size_t host = currentUrl_.find("://");
    const size_t rootEnd = host == std::string::npos ? std::string::npos : currentUrl_.find('/', host + 3);
    return (rootEnd == std::string::npos ? currentUrl_ : currentUrl_.substr(0, rootEnd)) + href;
  }
  return folderOf(currentUrl_) + relative;
}

void WebView::pushDownEvent() {
  dragging_ = false;
  scrollAtPress_ = scrollTop_;
  Widget::pushDownEvent();
}

void WebView::moveEvent() {
  const float dy = touchMovePosition_.y - touchBeganPosition_.y;
  if (!dragging_ && std::fabs(dy) + std::fabs(touchMovePosition_.x - touchBeganPosition_.x) > kDragThreshold) {
    dragging_ = true;
  }
  // Dragging up shows more of the page below.
  if (dragging_) scrollTo(scrollAtPress_ + dy);
  Widget::moveEvent();
}

void WebView::releaseUpEvent() {
  const bool tap = !dragging_;
  dragging_ = false;
  retain();  // a followed link may make the owner drop the view
  Widget::releaseUpEvent();
  if (tap && page_) {
    const Vec2 local = convertToNodeSpace(touchEndPosition_);
    const std::string href = page_->linkAt(local.x, scrollTop_ + (contentSize_.height - local.y));
    const std::string target = resolveLink(href);
    if (!target.empty()) followLink(target);
  }
  release();
}

void WebView::cancelUpEvent() {
  dragging_ = false;
  Widget::cancelUpEvent();
}

void WebView::loadURL(const std::string& url) { navigate(url, false); }

void WebView::loadFile(const std::string& path) { navigate(path, true); }

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
  html_ = html;
  currentUrl_ = baseURL;
  loading_ = false;
  currentIsFile_ = startsWith(baseURL, "file://") || FileUtils::isAbsolutePath(baseURL);
  const std::string base = startsWith(baseURL, "file://") ? baseURL.substr(7) : baseURL;
  showPage(currentIsFile_ ? folderOf(base) : std::string());
}

void WebView::followLink(const std::string& url) {
  // A relative address under a local page is a file beside it.
  const bool file = startsWith(url, "file://") || (currentIsFile_ && !hasScheme(url));
  navigate(url, file);
}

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
    currentIsFile_ = true;
    showPage(ok ? folderOf(full) : std::string());
  } else {
    ok = answerer() && answerer()(url);
    html_.clear();
    currentIsFile_ = false;
    showPage(std::string());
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
  // A white page, and the page's content clipped to the view.
  renderer->addCommand(contentQuadCommand(transform));
  if (!page_ || page_->isEmpty()) return;
  pushScissorForNode(renderer, this, Rect(Vec2::ZERO, contentSize_), transform);
  std::vector<DrawCommand> commands;
  page_->draw(commands, transform, getDisplayedOpacity(), scrollTop_, contentSize_.height, globalZOrder_, this);
  for (DrawCommand& command : commands) renderer->addCommand(std::move(command));
  renderer->popScissor(globalZOrder_, this);
}

}  // namespace stage::ui
