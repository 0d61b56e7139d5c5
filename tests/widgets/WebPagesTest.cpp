// Help and policy pages in the app: which page a page node shows, where its
// links go, and the web window holding it.
#include <string>
#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Web/VQWebNode.h"
#include "Kestrova/Web/VQWebView.h"
#include "WidgetFixture.h"
#include "platform/engine/network/HttpClient.h"
#include "platform/engine/ui/HtmlPage.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/WebView.h"

namespace {

namespace m = host::methods;

// Runs page nodes, a web window and a page list through engine frames, with stubs answering the
// network and the web view. The responder set in the constructor records each asked address in
// requests and replies as remoteAnswers says. A test therefore sets connection and answer first,
// creates the widget, steps some frames and then reads which address the view holds. Links are
// injected as navigations, and what they caused is read from the calls the recording host kept.
class WebPagesTest : public WidgetTest {
 protected:
  WebPagesTest() {
    // The lambda reads remoteAnswers when a request arrives, not when it is installed, so a test
    // can change the answer between cases without setting a new responder.
    stage::network::HttpClient::setResponder([this](const stage::network::HttpRequest& request) {
      requests.push_back(request.getUrl());
      stage::network::HttpAnswer answer;
      answer.succeed = remoteAnswers;
      answer.code = remoteAnswers ? 200 : 404;
      return answer;
    });
    stage::ui::WebView::setPageAnswerer([](const std::string&) { return true; });
  }
  ~WebPagesTest() override {
    // The responder holds a pointer to this fixture; left in place, a request after the test would
    // write into a destroyed vector.
    stage::network::HttpClient::setResponder(nullptr);
    stage::ui::WebView::setPageAnswerer(nullptr);
  }
  // Gives "" both for an index past the end and for an argument that is not a string, so a wrong
  // call shows as a failed comparison instead of an exception from std::get.
  static std::string hostText(const host::testing::RecordedCall& call, size_t i) {
    return i < call.args.size() && std::holds_alternative<std::string>(call.args[i]) ? std::get<std::string>(call.args[i])
                                                                                      : std::string();
  }

  std::vector<std::string> requests;
  bool remoteAnswers = true;
};

TEST_F(WebPagesTest, PageChoiceFollowsTheAddressTheConnectionAndTheAnswer) {
  const std::string remote = "https://help.example/page.html";
  struct Case {
    const char* what;
    std::string address;
    bool online, answers;
    bool asked, remoteShown;
  };
  // The remote page needs all three: an address, a connection and a good answer. The last row is
  // the one where asked and remoteShown differ: the request goes out, gets a 404, and the local
  // file is shown.
  for (const Case& c : std::vector<Case>{{"no address, offline", "", false, true, false, false},
                                         {"no address, online", "", true, true, false, false},
                                         {"address, offline", remote, false, true, false, false},
                                         {"address, online, answered", remote, true, true, true, true},
                                         {"address, online, error", remote, true, false, true, false}}) {
    SCOPED_TRACE(c.what);
    // The fixture serves all the cases, so without this the requests of earlier rows would be
    // counted again.
    requests.clear();
    setOnline(c.online);
    remoteAnswers = c.answers;
    VQWebNode* page = VQWebNode::create(stage::Size(600, 400), c.address, AppMapper::localPolicyUrl());
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    // The probe's answer comes in a later frame, so the address is settled only after stepping.
    engine.step(3);
    EXPECT_EQ(requests.size(), c.asked ? 1u : 0u);
    ASSERT_NE(page->getWebView(), nullptr);
    EXPECT_EQ(page->getWebView()->getCurrentURL(), c.remoteShown ? remote : page->getLocalFile());
    EXPECT_FALSE(page->isProbing());
    if (!c.remoteShown) {
      ASSERT_NE(page->getWebView()->getPage(), nullptr);
      // The view is 600 high, so a local page taller than that has really been laid out and has
      // something to scroll.
      EXPECT_GT(page->getWebView()->getPage()->getHeight(), 600.f);
    }
    page->removeFromParent();
  }
}

TEST_F(WebPagesTest, LinksGoToTheComposerTheStoreOrThePageOnlyAsTheyStart) {
  setOnline(false);
  VQWebNode* page = VQWebNode::create(stage::Size(600, 400), "", AppMapper::localForParentUrl());
  scene->addChild(page);
  engine.step(2);
  stage::ui::WebView* view = page->getWebView();
  ASSERT_NE(view, nullptr);
  const std::string first = view->getCurrentURL();
  // Keeps the final slash, so "html/a.html" gives "html/" and a file name can be appended
  // directly.
  const std::string folder = first.substr(0, first.rfind('/') + 1);
  struct Case {
    std::string link;
    std::string composer;  // the address handed to the composer, "" for none
    std::string store;     // what the host is handed, "" for nothing
    bool loaded;
  };
  const std::vector<Case> cases{{"mailto:help@example.org", "help@example.org", "", false},
                                {"mailto:help@example.org?subject=Hi", "help@example.org", "", false},
                                {"mailto:", "", "", false},
                                {"mailto:a b@example.org", "", "", false},
                                {"xmailto:a@b.org", "", "", false},
                                {"market://details?id=x", "", "market://details?id=x", false},
                                {"https://other.example/market://x", "", "", false},
                                {"javascript:alert(1)", "", "", false},
                                {"file:///etc/passwd", "", "", false},
                                {folder + "../secret.html", "", "", false},
                                {folder + "policy-en.html", "", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    hostStub.clearCalls();
    // Read anew for each link, because a link that loads changes the address the next one is
    // compared with.
    const std::string before = view->getCurrentURL();
    stage::harness::InputInjector::navigate(view, c.link);
    engine.step(2);
    const auto mails = hostStub.callsTo(m::kSendAndroidEmail);
    // An assert rather than an expect, as mails[0] is read below when a composer address is due.
    ASSERT_EQ(mails.size(), c.composer.empty() ? 0u : 1u);
    if (!c.composer.empty()) {
      EXPECT_EQ(hostText(mails[0], 1), c.composer);
    }
    const auto store = hostStub.callsTo(m::kOpenIntentUrl);
    ASSERT_EQ(store.size(), c.store.empty() ? 0u : 1u);
    if (!c.store.empty()) {
      EXPECT_EQ(hostText(store[0], 1), c.store);
    }
    EXPECT_EQ(view->getCurrentURL(), c.loaded ? c.link : before);
  }
}

TEST_F(WebPagesTest, EmailAddressIsTheLinksAddressPartOnly) {
  struct Case {
    const char* link;
    const char* address;
  };
  for (const Case& c : std::vector<Case>{{"mailto:a@b.org", "a@b.org"},
                                         {"mailto:a@b.org?subject=Hi&body=x", "a@b.org"},
                                         {"mailto:", ""},
                                         {"mailto:?subject=Hi", ""},
                                         {"mailto:a\tb@c.org", ""},
                                         {"mailto:a@b.org\n", ""},
                                         {"a@b.org", ""}}) {
    EXPECT_EQ(VQWebNode::emailAddressOfLink(c.link), c.address) << c.link;
  }
}

TEST_F(WebPagesTest, WindowClosedWhileItsProbeRunsLeavesNothingBehind) {
  setOnline(true);
  VQWebView* window = VQWebView::create("Help", "", "https://help.example/", AppMapper::localForParentUrl());
  ASSERT_NE(window, nullptr);
  scene->addChild(window, 10);
  ASSERT_NE(window->getPageNode(), nullptr);
  EXPECT_TRUE(window->getPageNode()->isProbing());
  window->removeFromParent();  // before the probe's answer (a later frame)
  // These frames bring the answer to a probe whose window has left the scene. The one recorded
  // request shows that it was really sent; beyond that, the test passes by getting through them.
  engine.step(3);
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(WebPagesTest, WebWindowHoldsOnePageOfItsContentSize) {
  setOnline(false);
  VQWebView* window = VQWebView::create("Help", "", "", AppMapper::localForParentUrl());
  ASSERT_NE(window, nullptr);
  scene->addChild(window, 10);
  engine.advance(0.3);
  VQWebNode* page = window->getPageNode();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getContentSize(), window->getContentPanel()->getContentSize());
  EXPECT_EQ(window->getPanelSize(), VQDevice::getInstance()->getModalTableSize());
  // A missing local page: logged, an empty view.
  VQWebNode* missing = VQWebNode::create(stage::Size(100, 100), "", "html/missing-en.html");
  // A missing file does not make create fail: it shows as a null page inside a valid node.
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getWebView()->getPage(), nullptr);
  // The log covers the whole test, so exactly one line also means that the window's own page was
  // found.
  EXPECT_EQ(logsContaining("loadUrl: no file found"), 1);
}

TEST_F(WebPagesTest, PageSubListHoldsOneRowAsHighAsThePanel) {
  setOnline(false);
  const stage::Size size(600, 500);
  VQScrollWeb* sub = VQScrollWeb::createSubViewWithType(size, VQ_SCROLL_TITLE_CLOSE, "Help", false, 7, "",
                                                        AppMapper::localForParentUrl());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->getRowCount(), 1);
  EXPECT_EQ(sub->getRowId(), 7u);
  stage::ui::ScrollView* scroll = sub->findScrollView();
  ASSERT_NE(scroll, nullptr);
  // The inner container is the panel's height: 64 more than the scroll view.
  EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 500.f);
  // With a panel of 500 the scroll view is 436 high, so the single row can be scrolled by 64.
  EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height - scroll->getContentSize().height, 64.f);
  VQWebNode* page = nullptr;
  // The page hangs under a row, one level below the inner container, so each child is searched
  // rather than the container itself.
  for (stage::Node* child : scroll->getInnerContainer()->getChildren()) {
    if (auto* found = child->getChildByTag<VQWebNode*>(VQScrollWeb::kPageTag)) page = found;
  }
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->getWebView()->getPage(), nullptr);
}

}  // namespace
