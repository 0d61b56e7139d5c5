// WebView shows a web page or a local HTML file. The headless engine keeps
// the address and reports the outcome of each load: every navigation, the
// first one included, is first put to the should-start callback (false
// cancels it); an accepted load ends in the next frame with did-finish, or
// did-fail when the file is missing or the page can not be had. Remote pages
// are asked of the page answerer (offline unless one is installed: the test
// harness answers from its table).
//
// A local page (a file, or HTML given as a string) is laid out with litehtml
// at the view's width and drawn through the engine's renderer (HtmlPage.h):
// style sheets and pictures come only from the page's own folder. A drag
// scrolls a page taller than the view; a tap on a link resolves it against
// the page's address and follows it (through should-start, like every
// navigation). Remote pages are not drawn (a white page).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ui/Widget.h"

namespace stage::ui {

class HtmlPage;

class WebView : public Widget {
 public:
  using ShouldStartLoading = std::function<bool(WebView*, const std::string&)>;
  using LoadingCallback = std::function<void(WebView*, const std::string&)>;
  // True when the remote page can be had.
  using PageAnswerer = std::function<bool(const std::string& url)>;

  static WebView* create();
  bool init() override;

  void loadURL(const std::string& url);
  void loadFile(const std::string& path);
  void loadHTMLString(const std::string& html, const std::string& baseURL = "");
  void stopLoading();
  void reload();
  bool canGoBack() const { return history_.size() > 1; }
  void goBack();
  void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
  bool getScalesPageToFit() const { return scalesPageToFit_; }
  void evaluateJS(const std::string&) {}

  void setOnShouldStartLoading(const ShouldStartLoading& callback) { shouldStart_ = callback; }
  void setOnDidFinishLoading(const LoadingCallback& callback) { didFinish_ = callback; }
  void setOnDidFailLoading(const LoadingCallback& callback) { didFail_ = callback; }

  // A link on the page was followed (the harness and the desktop use it).
  void followLink(const std::string& url);
  // The address shown (or being loaded).
  const std::string& getCurrentURL() const { return currentUrl_; }
  const std::string& getLoadedHTML() const { return html_; }
  bool isLoading() const { return loading_; }

  static void setPageAnswerer(PageAnswerer answerer);

  // The laid-out page (null while none is shown) and its scroll place: the
  // page y shown at the view's top edge, 0 to page height - view height.
  HtmlPage* getPage() const { return page_.get(); }
  float getScrollTop() const { return scrollTop_; }
  void scrollTo(float top);
  // A link of the current page made absolute: an address with a scheme as
  // it is, a relative one against the page's folder; "" for a link to this
  // page (#...), and for an absolute path or ".." step under a local page.
  std::string resolveLink(const std::string& href) const;

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  WebView();
  ~WebView() override;
  void onSizeChanged() override;
  void pushDownEvent() override;
  void moveEvent() override;
  void releaseUpEvent() override;
  void cancelUpEvent() override;

 private:
  void navigate(const std::string& url, bool isFile);
  void showPage(const std::string& folder);

  ShouldStartLoading shouldStart_;
  LoadingCallback didFinish_;
  LoadingCallback didFail_;
  std::string currentUrl_;
  std::string html_;
  std::vector<std::string> history_;
  bool scalesPageToFit_ = false;
  bool loading_ = false;
  bool currentIsFile_ = false;
  unsigned int loadNumber_ = 0;
  std::unique_ptr<HtmlPage> page_;
  float scrollTop_ = 0.f;
  float scrollAtPress_ = 0.f;
  bool dragging_ = false;
};

}  // namespace stage::ui
