// WebView shows a web page or a local HTML file. The headless engine keeps
// the address and reports the outcome of each load: every navigation, the
// first one included, is first put to the should-start callback (false
// cancels it); an accepted load ends in the next frame with did-finish, or
// did-fail when the file is missing or the page can not be had. Remote pages
// are asked of the page answerer (offline unless one is installed: the test
// harness answers from its table).
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/Widget.h"

namespace stage::ui {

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

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  WebView() = default;

 private:
  void navigate(const std::string& url, bool isFile);

  ShouldStartLoading shouldStart_;
  LoadingCallback didFinish_;
  LoadingCallback didFail_;
  std::string currentUrl_;
  std::string html_;
  std::vector<std::string> history_;
  bool scalesPageToFit_ = false;
  bool loading_ = false;
  unsigned int loadNumber_ = 0;
};

}  // namespace stage::ui
