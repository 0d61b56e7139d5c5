/*
 * Drives HTTP requests and web view navigations against a table of prepared replies and checks
 * when and how they end. Each test fills the table, starts its work, calls engine.step() to let a
 * frame pass, and then compares what the callbacks recorded. The callbacks write into locals of
 * the test by reference, so the step that runs them has to come before the test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/network/HttpClient.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/ui/WebView.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/NetworkTable.h"

namespace stage {
namespace {

class WebAndHttpTest : public ::testing::Test {
 protected:
  harness::EngineHarness engine;
  harness::NetworkTable network;
};

TEST_F(WebAndHttpTest, HttpCompletionComesInALaterFrameFromTheTable) {
  // A prepared answer is not enough by itself: the offline test below has one too, and its request
  // still fails.
  network.setOnline(true);
  network.answer("https://example.org/page", 200, "hello");
  std::vector<std::string> results;
  for (const char* url : {"https://example.org/page", "https://example.org/none"}) {
    auto* request = network::HttpRequest::create();
    request->setUrl(url);
    request->setResponseCallback([&](network::HttpClient*, network::HttpResponse* response) {
      const auto* data = response->getResponseData();
      // A URL without an answer fails with an empty body, so its entry is "failed " with nothing
      // after the space.
      results.push_back(std::string(response->isSucceed() ? "ok " : "failed ") +
                        std::string(data->begin(), data->end()));
    });
    network::HttpClient::getInstance()->send(request);
  }
  // Still empty although both requests were sent: send() must not call back before the next frame.
  EXPECT_TRUE(results.empty());
  engine.step();
  EXPECT_EQ(results, (std::vector<std::string>{"ok hello", "failed "}));
  EXPECT_EQ(network.requested().size(), 2u);
}

TEST_F(WebAndHttpTest, OfflineFailsEverythingAndIsOnlineAnswersTheFlag) {
  network.answer("https://example.org/page", 200, "hello");
  // Starts as true, so the test also fails if the callback never runs.
  bool succeeded = true;
  auto* request = network::HttpRequest::create();
  request->setUrl("https://example.org/page");
  request->setResponseCallback([&](network::HttpClient*, network::HttpResponse* r) { succeeded = r->isSucceed(); });
  network::HttpClient::getInstance()->send(request);
  engine.step();
  EXPECT_FALSE(succeeded);
  auto& registry = host::HostRegistry::get();
  // The last argument is the opposite of the expected result here and below, so merely handing it
  // back would fail.
  EXPECT_FALSE(registry.callBoolean(host::methods::kIsOnline, {}, true));
  network.setOnline(true);
  EXPECT_TRUE(registry.callBoolean(host::methods::kIsOnline, {}, false));
}

TEST_F(WebAndHttpTest, EveryNavigationPassesShouldStartAndEndsInALaterFrame) {
  const std::string page = engine.writablePath() + "help.html";
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<p>Help</p>", page));
  network.setOnline(true);
  network.answer("https://example.org/help", 200, "<p>Online</p>");
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  auto* view = ui::WebView::create();
  view->setContentSize({400, 300});
  scene->addChild(view);
  std::vector<std::string> log;
  view->setOnShouldStartLoading([&](ui::WebView*, const std::string& url) {
    log.push_back("ask " + url);
    // Returning false refuses the navigation, which is why the mailto entry in the log has neither
    // a "done" nor a "fail" after it.
    return url.find("mailto:") == std::string::npos;
  });
  view->setOnDidFinishLoading([&](ui::WebView*, const std::string& url) { log.push_back("done " + url); });
  view->setOnDidFailLoading([&](ui::WebView*, const std::string& url) { log.push_back("fail " + url); });

  view->loadFile(page);
  // Only the "ask" has come so far. The question is put during loadFile itself, the outcome a
  // frame later.
  EXPECT_EQ(log.size(), 1u);
  engine.step();
  EXPECT_EQ(view->getLoadedHTML(), "<p>Help</p>");
  harness::InputInjector::navigate(view, "mailto:someone@example.org");
  harness::InputInjector::navigate(view, "https://example.org/help");
  engine.step();
  view->loadFile(engine.writablePath() + "missing.html");
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{
                     "ask " + page, "done " + page, "ask mailto:someone@example.org",
                     "ask https://example.org/help", "done https://example.org/help",
                     "ask " + engine.writablePath() + "missing.html",
                     "fail " + engine.writablePath() + "missing.html"}));
  // The current URL moves to the missing page even though loading it failed.
  EXPECT_EQ(view->getCurrentURL(), engine.writablePath() + "missing.html");
}

}  // namespace
}  // namespace stage
