// Local web pages laid out by litehtml and drawn by the desktop renderer:
// text, boxes and pictures, scrolling by a drag, links followed through
// should-start, and resources kept to the page's own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/HtmlPage.h"
#include "platform/engine/ui/WebView.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

namespace {

using desktop::Rgba;

class WebPageTest : public ::testing::Test {
 protected:
  WebPageTest() {
    folder_ = engine_.writablePath() + "html/";
    // The folder must be there before write() is used: an ofstream creates no folders and fails
    // without a word.
    std::filesystem::create_directories(folder_);
    stage::setLogSink([this](const std::string& line) { logs_.push_back(line); });
    scene_ = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene_);
    engine_.step();
  }
  // The sink holds `this`. This body runs before the members go, so nothing logged while they are
  // torn down can reach logs_.
  ~WebPageTest() override { stage::setLogSink({}); }

  // The stream is a temporary and is closed at the end of its statement, so the file is complete
  // when its path is returned. Callers use the path as the page's address.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ + name, std::ios::binary) << text;
    return folder_ + name;
  }
  // A view covering x 100..900, y 100..700 of the design.
  stage::ui::WebView* view() {
    stage::ui::WebView* v = stage::ui::WebView::create();
    v->setContentSize(stage::Size(800, 600));
    // The position is the view's centre: 500 - 400 = 100 to 900 across, 400 - 300 = 100 to 700 up.
    v->setPosition(500, 400);
    scene_->addChild(v);
    return v;
  }
  desktop::RgbaImage draw() {
    // Steps first, so that the draw list holds the scene as it is now.
    engine_.step();
    desktop::DesktopSurface surface;
    // EXPECT and not ASSERT, which can not be used in a function that returns a value.
    EXPECT_TRUE(surface.openOffscreen(1024, 768));
    // Draws through the surface's renderer, so it is declared after the surface and goes before
    // it.
    desktop::DrawListRenderer renderer(surface.renderer());
    surface.clear();
    renderer.draw(stage::Director::getInstance()->getRenderer()->getDrawList(),
                  desktop::PixelMapping::forView(stage::Size(1024, 768), stage::Vec2(0, 0), 1.f), 768.f);
    return surface.readPixels();
  }
  // A design point of the page (x, y down from the view's top-left).
  static Rgba pagePixel(const desktop::RgbaImage& shot, float x, float y) {
    // The view's top edge at 700 in the design is image row 768 - 700 = 68. Page point 790, 590 is
    // therefore pixel 890, 658.
    return shot.pixel(static_cast<int>(100 + x), static_cast<int>(768 - 700 + y));
  }
  int logsContaining(const std::string& part) const {
    int n = 0;
    // Adds 1 for a line that holds the part, however often it occurs in that line.
    for (const std::string& line : logs_) n += line.find(part) != std::string::npos;
    return n;
  }

  // Declared first, so it is set up before the other members and outlives them.
  stage::harness::EngineHarness engine_;
  stage::harness::InputInjector input_;
  stage::Scene* scene_ = nullptr;
  std::string folder_;
  std::vector<std::string> logs_;
};

constexpr const char* kStyle = R"(
body { margin: 0; padding: 20px; background: #f6f6f9; color: #1e1e1e; font-size: 22px; }
h1 { color: #1e1e1e; font-size: 40px; margin: 0 0 10px 0; }
.box { background: #93b733; color: #ffffff; padding: 10px; border-radius: 12px; }
a { color: #354f19; }
)";

TEST_F(WebPageTest, PageIsDrawnWithItsStyleSheetTextAndBoxes) {
  // The page links the sheet by its bare name, so it has to lie in the page's folder before the
  // page is loaded.
  write("style.css", kStyle);
  const std::string page = write("page.html", R"(<html><head><link rel="stylesheet" href="style.css"></head>
<body><h1>Hello parents</h1><p class="box">A green box with white words.</p><p><a href="other.html">Other page</a></p>
</body></html>)");
  stage::ui::WebView* v = view();
  v->loadFile(page);
  ASSERT_NE(v->getPage(), nullptr);
  EXPECT_FALSE(v->getPage()->isEmpty());
  // The point 790, 590 lies in the right padding, which starts at 800 - 20 = 780, so no text can
  // cover it. Its colour is the sheet's #f6f6f9, not plain white, which shows that the sheet was
  // applied.
  const desktop::RgbaImage shot = draw();
  // The page colour at a margin, dark ink in the heading's line.
  EXPECT_EQ(pagePixel(shot, 790, 590), (Rgba{246, 246, 249, 255}));
  bool ink = false;
  // Searches the heading's line, which starts below the padding of 20, because the exact place of
  // a dark pixel depends on the font. The text colour #1e1e1e is 30 in each part; the limit of 80
  // also takes slightly blended edges.
  for (int x = 20; x < 300 && !ink; ++x) {
    for (int y = 20; y < 70 && !ink; y += 2) {
      const Rgba p = pagePixel(shot, static_cast<float>(x), static_cast<float>(y));
      ink = p.r < 80 && p.g < 80 && p.b < 80;
    }
  }
  EXPECT_TRUE(ink);
}

TEST_F(WebPageTest, DragScrollsATallPageAndATapOnALinkGoesThroughShouldStart) {
  std::string body;
  // Enough lines to make the page more than twice the view's height of 600, so that the first drag
  // of 300 does not already meet the end.
  for (int i = 0; i < 60; ++i) body += "<p>Line " + std::to_string(i) + "</p>";
  const std::string page = write("tall.html", "<html><body style='margin:0'><p><a href='other.html'>Other</a> "
                                              "<a href='mailto:help@example.org?subject=Hi'>Mail</a></p>" +
                                                  body + "</body></html>");
  write("other.html", "<html><body><h1>Other</h1></body></html>");
  stage::ui::WebView* v = view();
  std::vector<std::string> asked;
  bool accept = true;
  v->setOnShouldStartLoading([&](stage::ui::WebView*, const std::string& url) {
    asked.push_back(url);
    return accept;
  });
  v->loadFile(page);
  // Loading the page itself asks once; the counts below go on from this 1.
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_GT(v->getPage()->getHeight(), 1200.f);

  // A drag up by 300 shows the page 300 further down; it stops at the end.
  input_.drag({500, 300}, {500, 600}, 6);
  EXPECT_NEAR(v->getScrollTop(), 300.f, 0.5f);
  // Each drag asks for 540, together 4320, more than the page has left. The scroll stops where the
  // page's last 600 fill the view.
  for (int i = 0; i < 8; ++i) input_.drag({500, 150}, {500, 690}, 6);
  EXPECT_NEAR(v->getScrollTop(), v->getPage()->getHeight() - 600.f, 0.5f);
  EXPECT_EQ(asked.size(), 1u);  // drags follow no link
  // The links stand in the first line and must be back in view for the taps.
  v->scrollTo(0);

  // The first line, below the paragraph's top margin (22 at 20 px): "Other"
  // at its left, "Mail" after it.
  const float lineY = 700 - 35;
  accept = false;
  input_.tap({125, lineY});
  ASSERT_EQ(asked.size(), 2u);
  // The callback gets the full path, already resolved against the page's folder, and not the href
  // as written.
  EXPECT_EQ(asked[1], folder_ + "other.html");
  EXPECT_EQ(v->getCurrentURL(), page);  // refused: the page is kept
  input_.tap({185, lineY});
  ASSERT_EQ(asked.size(), 3u);
  // An address with a scheme of its own is passed on unchanged.
  EXPECT_EQ(asked[2], "mailto:help@example.org?subject=Hi");
  input_.tap({700, lineY});  // no link there
  EXPECT_EQ(asked.size(), 3u);

  accept = true;
  input_.tap({125, lineY});
  // The same tap as the refused one; only the callback's answer is different now.
  EXPECT_EQ(v->getCurrentURL(), folder_ + "other.html");
  ASSERT_NE(v->getPage(), nullptr);
  // The tall page was over 1200, so a small height shows that the new page was laid out and not
  // just its address taken over.
  EXPECT_LT(v->getPage()->getHeight(), 200.f);
}

TEST_F(WebPageTest, LinksResolveAgainstThePage) {
  stage::ui::WebView* v = view();
  v->loadHTMLString("<p>x</p>", folder_ + "page.html");
  struct Case {
    const char* href;
    std::string expected;
  };
  // For a local page a link resolves to a file in the page's folder, or to an empty string if it
  // climbs out of it, starts at the root or is only a fragment. An address with a scheme stays as
  // it is, even when "://" occurs in it a second time.
  for (const Case& c : std::vector<Case>{{"other.html", folder_ + "other.html"},
                                         {"./other.html", folder_ + "other.html"},
                                         {"../secret.html", ""},
                                         {"/etc/passwd", ""},
                                         {"#top", ""},
                                         {"file:///etc/passwd", "file:///etc/passwd"},
                                         {"market://details?id=x", "market://details?id=x"},
                                         {"https://other.example/market://x", "https://other.example/market://x"}}) {
    EXPECT_EQ(v->resolveLink(c.href), c.expected) << c.href;
  }
  v->loadHTMLString("<p>x</p>", "https://site.example/help/page.html");
  EXPECT_EQ(v->resolveLink("a.html"), "https://site.example/help/a.html");
  // On a web page a leading slash means the root of the site, whereas the same form gives an empty
  // string for a local page.
  EXPECT_EQ(v->resolveLink("/b.html"), "https://site.example/b.html");
}

TEST_F(WebPageTest, ResourcesComeOnlyFromThePagesFolder) {
  for (const char* name : {"style.css", "pics/a.png", "a-b.png"}) {
    EXPECT_TRUE(stage::ui::HtmlPage::isSafeResourceName(name)) << name;
  }
  // Refused are the empty name, absolute paths, schemes, backslashes and any way up, also one that
  // starts inside a subfolder: pics/../../x.png goes down one and up two.
  for (const char* name : {"", "/etc/passwd", "../x.css", "pics/../../x.png", "file:///etc/passwd",
                                  "http://x/y.css", "c:\\x.css", ".."}) {
    EXPECT_FALSE(stage::ui::HtmlPage::isSafeResourceName(name)) << name;
  }
  std::filesystem::create_directories(engine_.writablePath() + "outside");
  // The sheet really exists, so if the page is not red it is because the sheet was refused, not
  // because it was missing.
  std::ofstream(engine_.writablePath() + "outside/evil.css") << "body { background: #ff0000; }";
  const std::string page = write("page.html", "<html><head><link rel='stylesheet' href='../outside/evil.css'>"
                                              "</head><body><img src='/etc/passwd'><p>Hi</p></body></html>");
  stage::ui::WebView* v = view();
  v->loadFile(page);
  const desktop::RgbaImage shot = draw();
  EXPECT_EQ(pagePixel(shot, 700, 500), (Rgba{255, 255, 255, 255}));
  EXPECT_GE(logsContaining("is not read"), 1);
  EXPECT_GE(logsContaining("is not loaded"), 1);
}

TEST_F(WebPageTest, BrokenDeepAndMissingPagesGiveAnEmptyOrPartialView) {
  stage::ui::WebView* v = view();
  std::string deep;
  // Tags that are never closed, so each one nests 5000 deep in the end.
  for (int i = 0; i < 5000; ++i) deep += "<div>";
  v->loadHTMLString(deep + "deep", folder_ + "deep.html");
  ASSERT_NE(v->getPage(), nullptr);
  // Too deep a page still gives a page object, only an empty one; a missing file, further down,
  // gives none at all.
  EXPECT_TRUE(v->getPage()->isEmpty());
  EXPECT_EQ(logsContaining("nested too deep"), 1);
  // The picture is not looked at; the call makes sure that drawing copes with such a page.
  draw();

  v->loadHTMLString("<p>unclosed <b>bold <i>and <table><tr><td>cell</p></div></span>", folder_ + "broken.html");
  ASSERT_NE(v->getPage(), nullptr);
  EXPECT_FALSE(v->getPage()->isEmpty());
  EXPECT_GT(v->getPage()->getHeight(), 0.f);
  draw();

  bool failed = false;
  v->setOnDidFailLoading([&](stage::ui::WebView*, const std::string&) { failed = true; });
  v->loadFile(folder_ + "missing.html");
  // The failure is checked after a step, so it may be reported during the load or with the next
  // frame.
  engine_.step();
  EXPECT_TRUE(failed);
  // The page shown before is dropped too and does not stay on after a failed load.
  EXPECT_EQ(v->getPage(), nullptr);
  draw();
}

}  // namespace
