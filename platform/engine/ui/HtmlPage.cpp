/*
 * Lays out an HTML page with litehtml and turns its drawing callbacks into engine draw commands.
 * The constructor parses the page into a litehtml document held by the Container, which is also
 * the callback object that measures text, loads pictures and reads style sheets for it. A draw
 * first fills the container's target (output list, transform, scroll position), then lets litehtml
 * call back, and each callback converts page coordinates to node coordinates and appends commands.
 * A link lookup replays a mouse click and picks up the address the click callback stored. A page
 * refused for its depth has no document, and the public methods that use the document test for
 * that first.
 */
#include "platform/engine/ui/HtmlPage.h"

#include <gumbo.h>
#include <litehtml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/engine/base/Log.h"
#include "platform/engine/label/FontMetrics.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage::ui {

namespace {

// The browser's own defaults for the elements pages use.
constexpr const char* kMasterStyle = R"CSS(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main, aside
{ display: block; }
head, style, script, title, link, meta { display: none; }
li { display: list-item; }
body { margin: 8px; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, p, blockquote, ul, fieldset, form, ol, dl, dir, menu { margin: 1.12em 0; }
h5 { font-size: .83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: .75em; margin: 1.67em 0; font-weight: bold; }
h4 { font-weight: bold; }
b, strong { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
blockquote { margin-left: 40px; margin-right: 40px; }
ol, ul, dir, menu, dd { margin-left: 40px; }
ol { list-style-type: decimal; }
ul { list-style-type: disc; }
ol ul, ul ol, ul ul, ol ol { margin-top: 0; margin-bottom: 0; }
u, ins { text-decoration: underline; }
a { color: #1a5fb4; text-decoration: underline; cursor: pointer; }
br { display: block; }
hr { border: 1px inset; height: 0; margin: .5em 0; }
img { display: inline-block; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
pre { white-space: pre; }
center { text-align: center; }
)CSS";

// The depth of the deepest element, walked without recursion.
int deepestElement(const std::string& html) {
  // Parses the page with gumbo on its own, so the depth is known before litehtml builds anything
  // from it. The root counts as 1 and text nodes count too: in "<p>hi</p>" gumbo adds html (1) and
  // body (2), so p is 3 and its text 4.
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
  if (!output) return 0;
  int deepest = 0;
  std::vector<std::pair<const GumboNode*, int>> pending{{output->root, 1}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // The node's data is a union, and v.element may be read only for an element. Other nodes have
    // already had their depth counted above.
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboVector& children = node->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
      pending.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
  }
  // The nodes in the pending list belong to this output, so it is released only after the walk has
  // ended.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return deepest;
}

// Reads the whole file as bytes. A file that can't be opened gives an empty string, the same as an
// empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Accepts only relative names that stay below the folder. Refusing ':' rules out both schemes and
// drive letters, and refusing '\\' leaves '/' as the only separator the loop below has to split
// on.
bool HtmlPage::isSafeResourceName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.find(':') != std::string::npos || name.find('\\') != std::string::npos) return false;
  // No step out of the folder.
  size_t start = 0;
  // Compares whole segments, so "a..b" passes while "a/../b" fails. The "<=" lets the loop reach
  // what follows the last slash: in "a/.." the segments start at 0 and 2, and the second one is
  // refused. A start equal to the size is still a valid position for compare().
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// The callback object litehtml works through, for layout as well as for drawing. It owns the
// document and the style context, and the document keeps a plain pointer back to it, so the two
// must live and die together.
class HtmlPage::Container : public litehtml::document_container {
 public:
  explicit Container(std::string folder) : folder_(std::move(folder)) {}
  virtual ~Container() = default;

  // Declared before the document so that it is destroyed after it; the document is created with a
  // pointer to this context.
  litehtml::context context;
  litehtml::document::ptr document;
  float width = 0.f;

  // What draw() writes to.
  struct Target {
    // Set only while HtmlPage::draw runs, as the list belongs to the caller. The drawing callbacks
    // append here.
    std::vector<DrawCommand>* out = nullptr;
    AffineTransform transform;
    uint8_t opacity = 255;
    float top = 0.f, viewHeight = 0.f, globalZ = 0.f;
    const void* owner = nullptr;
  } target;
  // The address from the last link click, passed from on_anchor_click to linkAt.
  std::string clicked;

  // ---- fonts and text ----
  litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    // Weights of 600 and more use the bold face, so 700 is bold and 500 is regular. There are no
    // faces in between.
    const bool bold = weight >= 600;
    const bool slanted = italic == litehtml::fontStyleItalic;
    std::string file = systemFontFile(bold);
    if (slanted) file = std::string(TB_FONT_DIR) + (bold ? "/andika/Andika-BoldItalic.ttf" : "/andika/Andika-Italic.ttf");
    std::shared_ptr<FontMetrics> metrics = FontMetrics::get(file, static_cast<float>(size));
    // When the chosen face can't be loaded, the regular one stands in, so text keeps a size and
    // stays visible. Only if that fails too does the page get the "no font" handle.
    if (!metrics) metrics = FontMetrics::get(systemFontFile(false), static_cast<float>(size));
    if (!metrics) return 0;
    if (fm) {
      fm->ascent = static_cast<int>(std::lround(metrics->getAscender()));
      // The descender is negative (below the baseline) while litehtml wants a positive descent,
      // hence the sign change.
      fm->descent = static_cast<int>(std::lround(-metrics->getDescender()));
      fm->height = static_cast<int>(std::lround(metrics->getLineHeight()));
      fm->x_height = static_cast<int>(std::lround(metrics->getAscender() * 0.5f));
      // Makes litehtml draw the spaces of underlined text as well; otherwise the line would break
      // between words.
      fm->draw_spaces = (decoration & litehtml::font_decoration_underline) != 0;
    }
    fonts_.push_back(Font{metrics, decoration});
    return fonts_.size();  // 0 stays "no font"
  }
  // Handles are positions in fonts_, so erasing an entry would shift the later ones. The document
  // also calls this while it is being destroyed, when fonts_, declared after it, is already gone;
  // a body that touched fonts_ would break there.
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override {
    const Font* f = fontFor(font);
    return f ? static_cast<int>(std::lround(f->metrics->measure(text))) : 0;
  }
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& pos) override {
    const Font* f = fontFor(font);
    if (!f || !target.out) return;
    auto layout = std::make_shared<TextLayout>();
    layout->fontFile = f->metrics->getFontFile();
    layout->fontSize = f->metrics->getSize();
    // The text box's bottom lies one descent below the baseline. With a bottom of 120 and a
    // descender of -6 the baseline is at page y 114.
    const float baseline = static_cast<float>(pos.bottom()) + f->metrics->getDescender();
    const float advance = f->metrics->measure(text);
    layout->lines.push_back(TextLayout::Line{text, Vec2(static_cast<float>(pos.x), nodeY(baseline)), advance});
    DrawCommand command = base(DrawCommand::Kind::LABEL, color);
    command.label = std::move(layout);
    target.out->push_back(std::move(command));
    if (f->decoration & litehtml::font_decoration_underline) {
      const float thickness = std::max(1.f, f->metrics->getSize() / 16.f);
      // The underline leaves a gap of one thickness under the baseline. At size 32 the thickness
      // is 2 and the line covers 2 to 4 points below it; the quad's origin is its lower edge,
      // hence the factor 2.
      quad(Rect(static_cast<float>(pos.x), nodeY(baseline + 2.f * thickness), advance, thickness), color);
    }
  }
  // Multiplies before dividing, since 96 / 72 alone would be 1 in integers. 12 pt gives 16 px, 10
  // pt gives 13.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 20; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Andika"; }
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    if (tt == litehtml::text_transform_uppercase) {
      // Changes ASCII letters only. The bytes of multi-byte UTF-8 characters fall outside the
      // range and stay intact.
      std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    } else if (tt == litehtml::text_transform_lowercase) {
      std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    }
  }

  // ---- boxes ----
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    if (!target.out) return;
    const litehtml::position& p = marker.pos;
    // The dot touches the nearer sides of the marker box, but its drawn radius is at least 2: a 3
    // by 3 box has r 1.5, which still places the centre, and a radius of 2.
    const float r = static_cast<float>(std::min(p.width, p.height)) / 2.f;
    auto shapes = std::make_shared<std::vector<Primitive>>();
    Primitive dot;
    dot.kind = Primitive::Kind::DOT;
    dot.points = {Vec2(static_cast<float>(p.x) + r, nodeY(static_cast<float>(p.y) + r))};
    dot.radius = std::max(r, 2.f);
    dot.fillColor = Color4F(Color4B(marker.color.red, marker.color.green, marker.color.blue, marker.color.alpha));
    shapes->push_back(dot);
    DrawCommand command = base(DrawCommand::Kind::PRIMITIVES, marker.color);
    command.primitives = std::move(shapes);
    target.out->push_back(std::move(command));
  }
  // Loads the picture into the cache ahead of time; get_image_size and draw_background then find
  // it there.
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override { texture(src); }
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) override {
    Texture2D* t = texture(src);
    // One picture pixel counts as one page point. A picture that failed to load takes no room of
    // its own.
    sz.width = t ? t->getPixelsWide() : 0;
    sz.height = t ? t->getPixelsHigh() : 0;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
    if (!target.out) return;
    // The root's background fills the whole view, as a browser's canvas.
    const Rect box = bg.is_root ? Rect(0.f, 0.f, width, target.viewHeight) : nodeRect(bg.clip_box);
    if (bg.color.alpha > 0) {
      // A rounded box has one radius for its four corners, the largest horizontal one given.
      const float radius = static_cast<float>(std::max({bg.border_radius.top_left_x, bg.border_radius.top_right_x,
                                                        bg.border_radius.bottom_left_x, bg.border_radius.bottom_right_x}));
      if (radius > 0.f) {
        // Capped at half of each side so that the corner centres can't pass each other: a 40 by 10
        // box with radius 8 gets 5.
        roundedBox(box, std::min({radius, box.size.width / 2.f, box.size.height / 2.f}), bg.color);
      } else {
        quad(box, bg.color);
      }
    }
    if (bg.image.empty()) return;
    Texture2D* t = texture(bg.image);
    if (!t) return;
    litehtml::position place(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height);
    // White leaves the picture's own colours as they are, while base() still applies the page's
    // opacity.
    DrawCommand command = base(DrawCommand::Kind::QUAD, litehtml::web_color(255, 255, 255, 255));
    command.quad = nodeRect(place);
    command.texture = t;
    command.textureRect = Rect(0, 0, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh()));
    target.out->push_back(std::move(command));
  }
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p, bool) override {
    // Draws one side as a filled quad and skips those without a width or a visible style. The
    // bottom and right sides are measured back from the far edge: for a box at x 10 that is 100
    // wide, a right border of 2 starts at 108.
    auto side = [&](const litehtml::border& border, int x, int y, int w, int h) {
      if (border.width <= 0 || border.style == litehtml::border_style_none ||
          border.style == litehtml::border_style_hidden) {
        return;
      }
      quad(nodeRect(litehtml::position(x, y, w, h)), border.color);
    };
    side(b.top, p.x, p.y, p.width, b.top.width);
    side(b.bottom, p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width);
    side(b.left, p.x, p.y, b.left.width, p.height);
    side(b.right, p.right() - b.right.width, p.y, b.right.width, p.height);
  }

  // ---- the page ----
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  // litehtml calls this from within the button-up event in linkAt. It only notes the address;
  // following it is up to whoever called linkAt.
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override { clicked = url ? url : ""; }
  void set_cursor(const litehtml::tchar_t*) override {}
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&) override {
    text = readResource(url);
  }
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override {
    // During the constructor's layout no draw has set viewHeight yet, so the page sees a height of
    // 1. Later layouts see the height of the last draw.
    client = litehtml::position(0, 0, static_cast<int>(width), static_cast<int>(std::max(target.viewHeight, 1.f)));
  }
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null tells litehtml to build its own element for the tag.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(width);
    media.height = media.device_height = static_cast<int>(std::max(target.viewHeight, 1.f));
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }

 private:
  struct Font {
    std::shared_ptr<FontMetrics> metrics;
    unsigned int decoration = 0;
  };

  // Turns a handle from create_font back into its entry: handle 1 is fonts_[0]. Handle 0 or one
  // past the end gives null, which the callers treat as nothing to measure or draw. The pointer is
  // good only until fonts_ grows.
  const Font* fontFor(litehtml::uint_ptr handle) const {
    return handle >= 1 && handle <= fonts_.size() ? &fonts_[handle - 1] : nullptr;
  }
  // Flips the axis and takes off the scrolling. With top 100 and viewHeight 300, page y 150
  // becomes 300 - 50 = 250.
  float nodeY(float pageY) const { return target.viewHeight - (pageY - target.top); }
  Rect nodeRect(const litehtml::position& p) const {
    // A node rectangle starts at its lower edge, so the box's page bottom is converted rather than
    // its top.
    return Rect(static_cast<float>(p.x), nodeY(static_cast<float>(p.y + p.height)), static_cast<float>(p.width),
                static_cast<float>(p.height));
  }
  // Fills in what the commands of one draw share. The colour's alpha is scaled by the page's
  // opacity: 128 at opacity 128 gives 128 * 128 / 255 = 64.
  DrawCommand base(DrawCommand::Kind kind, const litehtml::web_color& color) const {
    DrawCommand command;
    command.kind = kind;
    command.transform = target.transform;
    command.globalZ = target.globalZ;
    command.owner = target.owner;
    command.color = Color4B(color.red, color.green, color.blue,
                            static_cast<uint8_t>(color.alpha * target.opacity / 255));
    return command;
  }
  // Needs target.out to be set; it doesn't check this itself.
  void quad(const Rect& rect, const litehtml::web_color& color) {
    DrawCommand command = base(DrawCommand::Kind::QUAD, color);
    command.quad = rect;
    target.out->push_back(std::move(command));
  }
  void roundedBox(const Rect& r, float radius, const litehtml::web_color& color) {
    Primitive shape;
    shape.kind = Primitive::Kind::POLYGON;
    const float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    const std::pair<Vec2, float> corners[] = {{Vec2(x1 - radius, y1 - radius), 0.f},
                                             {Vec2(x0 + radius, y1 - radius), 90.f},
                                             {Vec2(x0 + radius, y0 + radius), 180.f},
                                             {Vec2(x1 - radius, y0 + radius), 270.f}};
    // Goes round the four corners counter-clockwise from the top right (y runs up here). Each
    // quarter circle is 7 points 15 degrees apart, so the outline has 28 points, and the polygon's
    // straight sides join one arc to the next.
    for (const auto& [centre, start] : corners) {
      for (int step = 0; step <= 6; ++step) {
        const float a = (start + 15.f * static_cast<float>(step)) * 3.14159265f / 180.f;
        shape.points.push_back(centre + Vec2(std::cos(a) * radius, std::sin(a) * radius));
      }
    }
    shape.fillColor = Color4F(1.f, 1.f, 1.f, 1.f);
    auto shapes = std::make_shared<std::vector<Primitive>>(std::vector<Primitive>{shape});
    DrawCommand command = base(DrawCommand::Kind::PRIMITIVES, color);
    // A primitive carries its own colour; the command's alpha is its opacity.
    shapes->front().fillColor = Color4F(Color4B(color.red, color.green, color.blue, color.alpha));
    command.color = Color4B(255, 255, 255, target.opacity);
    command.primitives = std::move(shapes);
    target.out->push_back(std::move(command));
  }
  std::string readResource(const std::string& name) const {
    // An empty folder must be refused here, because the bare name would then be looked up in the
    // process's working directory. The folder already ends with "/", so joining is plain
    // concatenation.
    if (folder_.empty() || !isSafeResourceName(name)) {
      log("HtmlPage: %s is not read (outside the page's folder)", name.c_str());
      return {};
    }
    return readFile(folder_ + name);
  }
  // Finds a picture by its name as written in the page, loading it the first time. Failures are
  // stored as null too, so a missing or refused picture is tried and logged once instead of on
  // every layout and draw.
  Texture2D* texture(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second.get();
    Texture2D* t = nullptr;
    if (!folder_.empty() && isSafeResourceName(name)) {
      t = Texture2D::createWithFile(folder_ + name);
    } else {
      log("HtmlPage: picture %s is not loaded (outside the page's folder)", name.c_str());
    }
    textures_[name] = t;
    return t;
  }

  std::string folder_;
  std::vector<Font> fonts_;
  std::map<std::string, RefPtr<Texture2D>> textures_;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& folder, float width)
    : container_(std::make_unique<Container>(folder)), width_(width) {
  // The width and the master style must be in place before the document is created, since litehtml
  // applies the styles and asks for the media size while it builds the page.
  container_->width = width;
  container_->context.load_master_stylesheet(kMasterStyle);
  // Checked before litehtml sees the page, as it works through the element tree recursively and
  // deep nesting costs stack. Exactly kMaxDepth is still accepted.
  if (deepestElement(html) > kMaxDepth) {
    log("HtmlPage: the page is nested too deep to be shown");
    return;
  }
  container_->document = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &container_->context);
  layout(width);
}

// Defined here because the unique_ptr needs the complete Container to delete it, and the header
// only declares that class.
HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(float width) {
  width_ = width;
  container_->width = width;
  // litehtml lays out in whole points, so the fraction is dropped, and a width below 1 is raised
  // to 1.
  if (container_->document) container_->document->render(std::max(1, static_cast<int>(width)));
}

float HtmlPage::getHeight() const {
  return container_->document ? static_cast<float>(container_->document->height()) : 0.f;
}

bool HtmlPage::isEmpty() const { return !container_->document; }

void HtmlPage::draw(std::vector<DrawCommand>& out, const AffineTransform& transform, uint8_t opacity, float top,
                    float viewHeight, float globalZ, const void* owner) {
  if (!container_->document) return;
  container_->target = Container::Target{&out, transform, opacity, top, viewHeight, globalZ, owner};
  // The top loses its fraction, so the clip gets one more row: top 10.7 with height 100 needs the
  // page down to 110.7, and the clip runs from 10 to 111.
  const litehtml::position clip(0, static_cast<int>(top), static_cast<int>(width_), static_cast<int>(viewHeight) + 1);
  container_->document->draw(0, 0, 0, &clip);
  // The caller's list may be gone after this call. The other target fields stay, and viewHeight is
  // read again by the next layout.
  container_->target.out = nullptr;
}

std::string HtmlPage::linkAt(float x, float y) {
  if (!container_->document) return {};
  // Clears the address of an earlier click, so a point without a link returns "".
  container_->clicked.clear();
  litehtml::position::vector boxes;
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  // The order matters: the move sets the element under the point, and the press and release act on
  // that element. Leaving at the end drops the hover state again, so it doesn't show in the next
  // draw. The boxes litehtml wants redrawn are ignored.
  container_->document->on_mouse_over(px, py, px, py, boxes);
  container_->document->on_lbutton_down(px, py, px, py, boxes);
  container_->document->on_lbutton_up(px, py, px, py, boxes);
  container_->document->on_mouse_leave(boxes);
  return container_->clicked;
}

}  // namespace stage::ui
