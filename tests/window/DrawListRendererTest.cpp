// The SDL renderer draws engine draw lists onto an offscreen surface; these
// tests read the pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/testing/EngineHarness.h"

namespace {

using desktop::Rgba;
using stage::AffineTransform;
using stage::Color4B;
using stage::DrawCommand;
using stage::DrawList;
using stage::Rect;

// The tests build draw lists by hand, run them through a renderer on a small offscreen surface and
// judge the pixels that come back. The fixture owns the engine, surface and renderer; picture()
// and quad() make source images and commands, render() draws a list on a cleared surface, and at()
// and near() look up and compare results. View and surface are both kSize square, so one design
// unit is one pixel, but design y runs up while image rows run down.
constexpr int kSize = 100;
// Only the label test reads this font. The path is absolute, so that test depends on the font
// being installed on the machine.
constexpr const char* kAndika = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// Each test gets a fresh fixture, so nothing the renderer keeps from one test can reach the next.
// Within a test the same renderer_ serves every render() call, which lets tests check that a
// second draw picks up changed content.
class DrawListRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs, with renderer_ still
    // null.
    ASSERT_TRUE(surface_.openOffscreen(kSize, kSize));
    // The renderer draws through the surface's SDL renderer, so it can be made only once the
    // surface is open.
    renderer_ = std::make_unique<desktop::DrawListRenderer>(surface_.renderer());
    folder_ = engine_.writablePath();
  }
  void TearDown() override {
    // The renderer goes first, then the autoreleased textures and programs, both while surface_
    // and engine_ still exist. Texture pointers held by a test are therefore not usable after its
    // body ends.
    renderer_.reset();
    stage::AutoreleasePool::getInstance().clear();
  }

  // Draws the list with design point (x, y) at pixel (x, 100 - y).
  desktop::RgbaImage render(const DrawList& list) {
    // Without clearing, pixels of an earlier list in the same test would show through and a quad
    // that failed to draw could go unnoticed.
    surface_.clear();
    renderer_->draw(list, desktop::PixelMapping::forView(stage::Size(kSize, kSize), stage::Vec2(0, 0), 1.f),
                    SDL_Rect{0, 0, kSize, kSize});
    return surface_.readPixels();
  }

  // A PNG in the test folder of width x height cells, `cells` row by row
  // from the top; each cell is 8 x 8 pixels so that filtering leaves the
  // middle of a cell its own colour.
  std::string picture(const std::string& name, int width, int height, std::initializer_list<Rgba> cells) {
    // Linear filtering mixes neighbours only near a cell's border. With 2 x 1 cells the image is
    // 16 x 8; stretched to 80 wide, probe x = 10 reads near source column 2 and x = 70 near column
    // 14, both far from the border at column 8.
    constexpr int kCell = 8;
    desktop::RgbaImage image(width * kCell, height * kCell);
    int i = 0;
    for (const Rgba& p : cells) {
      for (int y = 0; y < kCell; ++y) {
        // The running index becomes a cell position by remainder and division: in a picture 2
        // cells wide, cell 3 lands in column 1, row 1. The list should hold width x height
        // colours; further ones would fall below the image.
        for (int x = 0; x < kCell; ++x) image.setPixel((i % width) * kCell + x, (i / width) * kCell + y, p);
      }
      ++i;
    }
    const std::string path = folder_ + name;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. A
    // failed write is reported and the caller still gets the path.
    EXPECT_TRUE(desktop::writePng(image, path));
    return path;
  }

  // Builds a QUAD command with every other field at its default; tests then change the fields they
  // are about. A null texture gives a plain coloured rectangle, otherwise the colour acts as a
  // tint and its alpha as opacity.
  static DrawCommand quad(const Rect& rect, stage::Texture2D* texture = nullptr, Color4B colour = Color4B::WHITE) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::QUAD;
    command.quad = rect;
    command.color = colour;
    command.texture = texture;
    if (texture) {
      // Texture rectangles are in source pixels, not design units, so this selects the whole
      // picture whatever size the quad is.
      command.textureRect = Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                 static_cast<float>(texture->getPixelsHigh()));
    }
    return command;
  }

  // Declared first, so the engine is built before the surface and renderer and destroyed after
  // them.
  stage::harness::EngineHarness engine_{stage::Size(kSize, kSize)};
  desktop::DesktopSurface surface_;
  // Held by pointer because it cannot be built until SetUp has opened the surface, and so that
  // TearDown can drop it early.
  std::unique_ptr<desktop::DrawListRenderer> renderer_;
  std::string folder_;
};

// Pixel of a design point (x, y) with y up.
Rgba at(const desktop::RgbaImage& image, int x, int y) { return image.pixel(x, kSize - 1 - y); }

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Alpha is not compared. The channels widen to int before subtraction, so a negative difference
// does not wrap: with the default tolerance 128 matches 131 but not 132.
bool near(Rgba a, Rgba b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(DrawListRendererTest, PlainQuadFillsItsRectangleInItsColour) {
  DrawList list;
  // The quad covers x 10 to 40 and y 10 to 30. The probes below take its middle, a point left of
  // it and a point above it, so a wrong origin or an upside-down y would show.
  list.commands.push_back(quad(Rect(10, 10, 30, 20), nullptr, Color4B(200, 40, 10, 255)));
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 25, 20), {200, 40, 10, 255}));
  EXPECT_TRUE(near(at(image, 5, 20), kBlack));
  EXPECT_TRUE(near(at(image, 25, 35), kBlack));
}

TEST_F(DrawListRendererTest, TexturedQuadAppliesTintOpacityAndFlips) {
  // Left pixel white, right pixel blue.
  auto* texture = stage::Texture2D::createWithFile(picture("two.png", 2, 1, {kWhite, kBlue}));
  ASSERT_NE(texture, nullptr);
  struct Case {
    const char* name;
    Color4B colour;
    bool flipX;
    Rgba left, right;
  };
  // Tint multiplies channel by channel, so blue (0, 0, 255) under (255, 128, 0) leaves black.
  // Opacity 128 over the black ground gives 255 * 128 / 255 = 128.
  const Case cases[] = {
      {"plain", Color4B::WHITE, false, kWhite, kBlue},
      {"tinted", Color4B(255, 128, 0, 255), false, {255, 128, 0, 255}, kBlack},
      {"half opacity", Color4B(255, 255, 255, 128), false, {128, 128, 128, 255}, {0, 0, 128, 255}},
      {"flipped", Color4B::WHITE, true, kBlue, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    DrawCommand command = quad(Rect(0, 0, 80, 40), texture, c.colour);
    command.flipX = c.flipX;
    list.commands.push_back(command);
    const auto image = render(list);
    EXPECT_TRUE(near(at(image, 10, 20), c.left, 4));
    EXPECT_TRUE(near(at(image, 70, 20), c.right, 4));
  }
}

TEST_F(DrawListRendererTest, ScaledPictureIsPaintedAsSdlsOwnScaledCopyPaintsIt) {
  // Scaled pictures are drawn from copies stretched once; each must paint
  // what SDL's scaled copy of the picture paints, to the pixel.
  desktop::RgbaImage image(13, 9);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Each channel varies differently, so a shifted, swapped or mirrored sample changes the
      // result. Blue wraps in the cast, as 7 * 12 * 8 = 672 becomes 160, which adds sharp jumps.
      // Alpha runs from 60 to 240, so every pixel is partly transparent and blending always
      // matters.
      image.setPixel(x, y, {static_cast<uint8_t>(19 * x), static_cast<uint8_t>(27 * y), static_cast<uint8_t>(7 * x * y),
                            static_cast<uint8_t>(60 + 15 * ((x + y) % 13))});
    }
  }
  const std::string path = folder_ + "varied.png";
  ASSERT_TRUE(desktop::writePng(image, path));
  auto* texture = stage::Texture2D::createWithFile(path);
  ASSERT_NE(texture, nullptr);
  struct Case {
    const char* name;
    Rect quad;  // design points, whole
    Color4B colour;
    stage::BlendMode blend;
  };
  // The sizes stretch and shrink the 13 x 9 source by uneven factors. Whole coordinates matter, as
  // the reference copy below takes an integer SDL_Rect.
  const Case cases[] = {
      {"grown", Rect(10, 20, 57, 31), Color4B::WHITE, stage::BlendMode::NORMAL},
      {"shrunk", Rect(40, 40, 7, 5), Color4B::WHITE, stage::BlendMode::NORMAL},
      {"tinted, half opaque", Rect(5, 5, 80, 61), Color4B(230, 120, 40, 140), stage::BlendMode::NORMAL},
      {"added", Rect(12, 30, 45, 45), Color4B(200, 255, 90, 255), stage::BlendMode::ADDITIVE},
      {"half off the edge", Rect(-30, 50, 70, 40), Color4B(255, 255, 255, 200), stage::BlendMode::NORMAL},
  };
  const Color4B ground(30, 90, 160, 255);
  desktop::DesktopSurface reference;
  ASSERT_TRUE(reference.openOffscreen(kSize, kSize));
  // The reference ground goes through the same kind of renderer as the tested one, so a difference
  // can come only from the picture. It needs its own instance because SDL textures belong to the
  // renderer that made them.
  desktop::DrawListRenderer groundRenderer(reference.renderer());
  SDL_Texture* raw = SDL_CreateTexture(reference.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width(), image.height());
  ASSERT_NE(raw, nullptr);
  // The pixels are read back from the file, so both sides start from the same decoded picture. The
  // temporary image lives until the end of this statement, long enough for SDL to copy from it.
  // The pitch is four bytes per pixel with no padding between rows.
  SDL_UpdateTexture(raw, nullptr, desktop::readPng(path).data(), image.width() * 4);
  // The reference is stretched with linear filtering; nearest sampling would give hard blocks and
  // the exact comparison would fail.
  SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.commands.push_back(quad(Rect(0, 0, kSize, kSize), nullptr, ground));
    DrawCommand picture = quad(c.quad, texture, c.colour);
    picture.blend = c.blend;
    list.commands.push_back(picture);
    const auto drawn = render(list);

    DrawList groundOnly;
    // The first command is the ground quad pushed above, so both surfaces get the same ground
    // before the picture is added.
    groundOnly.commands.push_back(list.commands[0]);
    reference.clear();
    groundRenderer.draw(groundOnly, desktop::PixelMapping::forView(stage::Size(kSize, kSize), stage::Vec2(0, 0), 1.f),
                        SDL_Rect{0, 0, kSize, kSize});
    // Colour, alpha and blend mode stay on an SDL texture until changed, so all three are set
    // again for each case.
    SDL_SetTextureColorMod(raw, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(raw, c.colour.a);
    SDL_SetTextureBlendMode(raw, c.blend == stage::BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // SDL places a rectangle by its top-left corner with y down. For the "grown" case the design
    // top is 20 + 31 = 51, so the target starts at row 100 - 51 = 49 and is 31 rows high.
    const SDL_Rect target{static_cast<int>(c.quad.origin.x), kSize - static_cast<int>(c.quad.getMaxY()),
                          static_cast<int>(c.quad.size.width), static_cast<int>(c.quad.size.height)};
    SDL_RenderCopy(reference.renderer(), raw, nullptr, &target);
    const auto expected = reference.readPixels();
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Rgba a = drawn.pixel(x, y), b = expected.pixel(x, y);
        // No tolerance is allowed: a difference of one level in one colour channel counts the
        // pixel.
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
    // And it was drawn at all.
    EXPECT_FALSE(near(drawn.pixel(target.x + target.w / 2 < 0 ? 2 : target.x + target.w / 2, target.y + target.h / 2),
                      {ground.r, ground.g, ground.b, 255}, 0));
  }
  // The texture belongs to the reference surface's renderer, so it is destroyed while that surface
  // is still alive.
  SDL_DestroyTexture(raw);
}

TEST_F(DrawListRendererTest, PicturesMeetingAtAFractionalEdgeLeaveNoGap) {
  // The pieces of a stretched 9-slice meet at edges such as y = 40.4.
  auto* texture = stage::Texture2D::createWithFile(picture("white.png", 1, 1, {kWhite}));
  ASSERT_NE(texture, nullptr);
  for (int tenths = 0; tenths < 10; ++tenths) {
    // The shared edge moves through one whole pixel in tenths while the outer edges shift too, so
    // rounding is tried at many fractions. At tenths = 4 the lower quad runs from 10.28 to 40.4
    // and the upper one from 40.4 to 70.05.
    const float edge = 40.f + 0.1f * static_cast<float>(tenths);
    const float bottom = 10.f + 0.07f * static_cast<float>(tenths);
    DrawList list;
    list.commands.push_back(quad(Rect(10, bottom, 80, edge - bottom), texture));
    list.commands.push_back(quad(Rect(10, edge, 80, 29.65f), texture));
    const auto image = render(list);
    // Rows 12 to 67 lie inside the two quads in every round, since the bottom is at most 10.63 and
    // the top at least 69.65. A dark row among them can only be a gap or a blended seam.
    for (int y = 12; y < 68; ++y) EXPECT_TRUE(near(at(image, 50, y), kWhite, 4)) << edge << " row " << y;
  }
}

TEST_F(DrawListRendererTest, TopOfThePictureIsDrawnAtTheTopOfTheQuadUnlessFlipped) {
  // Top pixel white, bottom pixel blue, as a PNG lists its rows.
  auto* texture = stage::Texture2D::createWithFile(picture("tall.png", 1, 2, {kWhite, kBlue}));
  ASSERT_NE(texture, nullptr);
  for (bool flipY : {false, true}) {
    SCOPED_TRACE(flipY ? "flipped" : "upright");
    DrawList list;
    DrawCommand command = quad(Rect(0, 0, 40, 80), texture);
    command.flipY = flipY;
    list.commands.push_back(command);
    const auto image = render(list);
    EXPECT_TRUE(near(at(image, 20, 70), flipY ? kBlue : kWhite, 4));
    EXPECT_TRUE(near(at(image, 20, 10), flipY ? kWhite : kBlue, 4));
  }
}

TEST_F(DrawListRendererTest, SheetFrameStoredTurnedIsDrawnUpright) {
  // A frame whose top is white and bottom blue, stored turned a quarter
  // clockwise: its top went to the right.
  auto* texture = stage::Texture2D::createWithFile(picture("turned.png", 2, 1, {kBlue, kWhite}));
  ASSERT_NE(texture, nullptr);
  DrawList list;
  DrawCommand command = quad(Rect(0, 0, 40, 80), texture);
  // The rectangle gives the upright size, though in the 16 x 8 sheet the frame covers 16 across
  // and 8 down. It replaces the whole-picture rectangle that quad() filled in.
  command.textureRect = Rect(0, 0, 8, 16);  // the frame's own size: 1 x 2 cells
  command.textureRotated = true;
  list.commands.push_back(command);
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 20, 70), kWhite, 4));
  EXPECT_TRUE(near(at(image, 20, 10), kBlue, 4));
}

TEST_F(DrawListRendererTest, TransformRotatesAndMovesTheQuad) {
  // A 60 x 10 bar turned a quarter counter-clockwise about its centre at (50, 50).
  DrawList list;
  DrawCommand command = quad(Rect(-30, -5, 60, 10), nullptr, Color4B(0, 200, 0, 255));
  // With these numbers x' = 50 - y and y' = 50 + x, so the bar's point (25, 0) lands on (50, 75).
  // The bar ends up covering x 45 to 55 and y 20 to 80; (75, 50) would be green only if it had not
  // turned.
  command.transform = AffineTransform{0.f, 1.f, -1.f, 0.f, 50.f, 50.f};
  list.commands.push_back(command);
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 50, 75), {0, 200, 0, 255}));
  EXPECT_TRUE(near(at(image, 75, 50), kBlack));
}

TEST_F(DrawListRendererTest, TurnedMirroredAndSkewedPicturesKeepTheirOrientation) {
  // Top cell white, bottom cell blue, drawn as a 40 x 40 square about (50, 50).
  auto* texture = stage::Texture2D::createWithFile(picture("top.png", 1, 2, {kWhite, kBlue}));
  ASSERT_NE(texture, nullptr);
  struct Case {
    const char* name;
    AffineTransform transform;
    stage::Vec2 white, blue;  // design points that show each cell
  };
  // The white cell's middle is (0, 10) before the transform. The anticlockwise turn takes it to
  // (50 - 10, 50) = (40, 50). The skew adds half of y to x, taking it to (55, 60), and the probe
  // at (58, 60) is still well inside the cell.
  const Case cases[] = {
      {"upright", {1, 0, 0, 1, 50, 50}, {50, 60}, {50, 40}},
      {"a quarter turn anticlockwise", {0, 1, -1, 0, 50, 50}, {40, 50}, {60, 50}},
      {"a quarter turn clockwise", {0, -1, 1, 0, 50, 50}, {60, 50}, {40, 50}},
      {"upside down", {-1, 0, 0, -1, 50, 50}, {50, 40}, {50, 60}},
      {"mirrored top to bottom", {1, 0, 0, -1, 50, 50}, {50, 40}, {50, 60}},
      {"skewed", {1, 0, 0.5f, 1, 50, 50}, {58, 60}, {42, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    DrawCommand command = quad(Rect(-20, -20, 40, 40), texture);
    command.transform = c.transform;
    list.commands.push_back(command);
    const auto image = render(list);
    EXPECT_TRUE(near(at(image, static_cast<int>(c.white.x), static_cast<int>(c.white.y)), kWhite, 4));
    EXPECT_TRUE(near(at(image, static_cast<int>(c.blue.x), static_cast<int>(c.blue.y)), kBlue, 4));
  }
}

TEST_F(DrawListRendererTest, ShaderEffectsRecolourOrGreyThePicture) {
  const std::string shaders = folder_ + "shaders/";
  stage::FileUtils* files = stage::FileUtils::getInstance();
  ASSERT_TRUE(files->createDirectory(shaders));
  for (const char* name : {"shader.vsh", "AllRedShader.fsh", "AllGrayShader.fsh", "AllOriginal.fsh"}) {
    // The four files hold the same empty program, so any difference between the cases below comes
    // from the file names, not from shader code being run.
    ASSERT_TRUE(files->writeStringToFile("void main() {}\n", shaders + name));
  }
  // A blue letter on a transparent ground.
  auto* texture = stage::Texture2D::createWithFile(picture("letter.png", 2, 1, {kBlue, {0, 0, 0, 0}}));
  ASSERT_NE(texture, nullptr);
  struct Case {
    const char* fragment;
    Rgba letter;
  };
  // Red replaces the letter's colour outright, while grey keeps its brightness: 0.114 * 255 is
  // about 29 for pure blue.
  const Case cases[] = {
      {"AllOriginal.fsh", kBlue},
      {"AllRedShader.fsh", {226, 32, 38, 255}},
      {"AllGrayShader.fsh", {29, 29, 29, 255}},  // the luminance of pure blue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    auto* program = stage::GLProgram::createWithFilenames(shaders + "shader.vsh", shaders + c.fragment);
    ASSERT_NE(program, nullptr);
    DrawList list;
    DrawCommand command = quad(Rect(0, 0, 80, 40), texture);
    command.program = program;
    list.commands.push_back(command);
    const auto image = render(list);
    EXPECT_TRUE(near(at(image, 10, 20), c.letter, 4));
    // The transparent half stays transparent: the ground shows through.
    EXPECT_TRUE(near(at(image, 70, 20), kBlack, 4));
  }
}

TEST_F(DrawListRendererTest, ScissorClipsUntilItIsTurnedOff) {
  DrawList list;
  DrawCommand on;
  on.kind = DrawCommand::Kind::SCISSOR_ON;
  on.scissorBox = Rect(0, 0, 50, 100);  // frame pixels from the bottom-left
  list.commands.push_back(on);
  // The red quad spans the full width of the upper half, so only the box can keep it out of x =
  // 75. The blue quad after the SCISSOR_OFF is just as wide and must reach that column.
  list.commands.push_back(quad(Rect(0, 50, 100, 50), nullptr, Color4B(250, 0, 0, 255)));
  DrawCommand off;
  off.kind = DrawCommand::Kind::SCISSOR_OFF;
  list.commands.push_back(off);
  list.commands.push_back(quad(Rect(0, 0, 100, 50), nullptr, Color4B(0, 0, 250, 255)));
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 25, 75), {250, 0, 0, 255}));
  EXPECT_TRUE(near(at(image, 75, 75), kBlack));
  EXPECT_TRUE(near(at(image, 75, 25), {0, 0, 250, 255}));
}

TEST_F(DrawListRendererTest, NestedScissorRestoresTheEnclosingBox) {
  DrawList list;
  DrawCommand outer;
  outer.kind = DrawCommand::Kind::SCISSOR_ON;
  outer.scissorBox = Rect(0, 0, 60, 100);
  DrawCommand inner = outer;
  inner.scissorBox = Rect(0, 0, 20, 100);
  DrawCommand closeInner;
  closeInner.kind = DrawCommand::Kind::SCISSOR_OFF;
  // The closing command carries the box to return to. In the test above it keeps its default box,
  // and clipping ends altogether.
  closeInner.scissorBox = outer.scissorBox;
  list.commands = {outer, inner, closeInner, quad(Rect(0, 0, 100, 100), nullptr, Color4B(0, 180, 0, 255))};
  const auto image = render(list);
  // After the inner box closes the limit is x < 60 again. x = 40 would be black if the inner limit
  // of 20 had stayed, and x = 80 would be green if closing had removed clipping entirely.
  EXPECT_TRUE(near(at(image, 40, 50), {0, 180, 0, 255}));
  EXPECT_TRUE(near(at(image, 80, 50), kBlack));
}

TEST_F(DrawListRendererTest, LabelInksItsLineInItsColourFromThePen) {
  auto layout = std::make_shared<stage::TextLayout>();
  layout->fontFile = kAndika;
  layout->fontSize = 40.f;
  // The pen is at (20, 30). The checks below allow one pixel of slack, rows under 29 and columns
  // under 19, for smoothed glyph edges.
  layout->lines.push_back({"H", stage::Vec2(20, 30), 0.f});
  DrawCommand command;
  command.kind = DrawCommand::Kind::LABEL;
  command.label = layout;
  command.color = Color4B(255, 200, 0, 255);
  DrawList list;
  list.commands.push_back(command);
  const auto image = render(list);
  int inked = 0, below = 0, left = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba p = at(image, x, y);
      // The ink has full red on a black ground, so this keeps pixels at least about half covered.
      if (p.r < 128) continue;
      ++inked;
      // The tolerance is wide for smoothed edges: at half coverage the ink is about (128, 100, 0),
      // which is 127 away in red.
      EXPECT_TRUE(near(p, {255, 200, 0, 255}, 140));
      if (y < 29) ++below;
      if (x < 19) ++left;
    }
  }
  EXPECT_GT(inked, 100);  // an H of 40 points is no speck
  EXPECT_EQ(below, 0);    // it stands on its baseline
  EXPECT_EQ(left, 0);     // and starts at the pen
}

TEST_F(DrawListRendererTest, PrimitivesDrawDotsSegmentsAndPolygons) {
  auto shapes = std::make_shared<std::vector<stage::Primitive>>();
  stage::Primitive dot;
  dot.kind = stage::Primitive::Kind::DOT;
  // A dot needs one point and a radius. The probe at (32, 80) is 12 from the centre, outside the
  // radius of 8.
  dot.points = {stage::Vec2(20, 80)};
  dot.radius = 8.f;
  dot.fillColor = stage::Color4F(0, 1, 0, 1);
  stage::Primitive segment;
  segment.kind = stage::Primitive::Kind::SEGMENT;
  segment.points = {stage::Vec2(10, 50), stage::Vec2(90, 50)};
  // The radius is half the line's thickness, so the segment covers y 47 to 53 and the probe at y =
  // 56 is clear of it.
  segment.radius = 3.f;
  segment.fillColor = stage::Color4F(1, 0, 0, 1);
  stage::Primitive triangle;
  triangle.kind = stage::Primitive::Kind::POLYGON;
  // The slanted side is y = x - 55. At (90, 10) the point is under it and inside; at (65, 35) it
  // is above and outside, so filling the bounding box would fail.
  triangle.points = {stage::Vec2(60, 5), stage::Vec2(95, 5), stage::Vec2(95, 40)};
  triangle.fillColor = stage::Color4F(0, 0, 1, 1);
  *shapes = {dot, segment, triangle};
  DrawCommand command;
  command.kind = DrawCommand::Kind::PRIMITIVES;
  command.primitives = shapes;
  DrawList list;
  list.commands.push_back(command);
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 20, 80), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(image, 32, 80), kBlack));
  EXPECT_TRUE(near(at(image, 50, 50), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(image, 50, 56), kBlack));
  EXPECT_TRUE(near(at(image, 90, 10), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(image, 65, 35), kBlack));  // the other side of the diagonal
}

TEST_F(DrawListRendererTest, RenderedTextureShowsItsContentUprightThroughAFlippedSprite) {
  // Content: its lower half red.
  auto* texture = stage::Texture2D::createRendered(20, 20);
  ASSERT_NE(texture, nullptr);
  auto content = std::make_shared<DrawList>();
  content->commands.push_back(quad(Rect(0, 0, 20, 10), nullptr, Color4B(255, 0, 0, 255)));
  texture->setRenderedContent(content);
  DrawList list;
  DrawCommand sprite = quad(Rect(0, 0, 80, 80), texture);
  sprite.flipY = true;  // as the render texture's own sprite is
  list.commands.push_back(sprite);
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 40, 20), {255, 0, 0, 255}, 4));
  EXPECT_TRUE(near(at(image, 40, 60), kBlack, 4));

  // New content is drawn again on the next frame.
  auto blue = std::make_shared<DrawList>();
  blue->commands.push_back(quad(Rect(0, 0, 20, 20), nullptr, Color4B(0, 0, 255, 255)));
  texture->setRenderedContent(blue);
  // The list still holds the same texture pointer and is not rebuilt, so the change must be
  // noticed through the texture. The probe at y = 60 was empty under the first content, so blue
  // there cannot be left over.
  const auto again = render(list);
  EXPECT_TRUE(near(at(again, 40, 60), kBlue, 4));
}

TEST_F(DrawListRendererTest, ShaderEffectsApplyToRenderedTextures) {
  const std::string shaders = folder_ + "shaders/";
  stage::FileUtils* files = stage::FileUtils::getInstance();
  ASSERT_TRUE(files->createDirectory(shaders));
  for (const char* name : {"shader.vsh", "AllGrayShader.fsh", "AllYellowShader.fsh"}) {
    ASSERT_TRUE(files->writeStringToFile("void main() {}\n", shaders + name));
  }
  // A rendered picture: orange below, transparent above.
  auto* texture = stage::Texture2D::createRendered(20, 20);
  ASSERT_NE(texture, nullptr);
  auto content = std::make_shared<DrawList>();
  content->commands.push_back(quad(Rect(0, 0, 20, 10), nullptr, Color4B(255, 140, 0, 255)));
  texture->setRenderedContent(content);
  struct Case {
    const char* fragment;
    Rgba lower;
  };
  // Grey is the weighted sum of the orange: 0.299 * 255 + 0.587 * 140 is about 158. Yellow is a
  // fixed colour that ignores the source. Both cases share one texture, so the result of one
  // effect must not be reused for the other.
  const Case cases[] = {
      {"AllGrayShader.fsh", {158, 158, 158, 255}},  // the luminance of the orange
      {"AllYellowShader.fsh", {255, 214, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    auto* program = stage::GLProgram::createWithFilenames(shaders + "shader.vsh", shaders + c.fragment);
    ASSERT_NE(program, nullptr);
    DrawList list;
    DrawCommand sprite = quad(Rect(0, 0, 80, 80), texture);
    sprite.flipY = true;
    sprite.program = program;
    list.commands.push_back(sprite);
    const auto image = render(list);
    EXPECT_TRUE(near(at(image, 40, 20), c.lower, 4));
    EXPECT_TRUE(near(at(image, 40, 60), kBlack, 4));
  }
  // New content gets the effect too.
  auto blue = std::make_shared<DrawList>();
  blue->commands.push_back(quad(Rect(0, 0, 20, 20), nullptr, Color4B(0, 0, 255, 255)));
  texture->setRenderedContent(blue);
  DrawList list;
  // No flip is needed here, as the blue fills the whole texture and looks the same either way up.
  DrawCommand sprite = quad(Rect(0, 0, 80, 80), texture);
  sprite.program = stage::GLProgram::createWithFilenames(shaders + "shader.vsh", shaders + "AllGrayShader.fsh");
  list.commands.push_back(sprite);
  // This point was transparent under the orange content, so grey 29 shows that both the new
  // content and the effect were applied.
  EXPECT_TRUE(near(at(render(list), 40, 60), {29, 29, 29, 255}, 4));
}

TEST_F(DrawListRendererTest, MissingPictureDrawsNothingAndDoesNotStopTheList) {
  auto* texture = stage::Texture2D::createWithFile(picture("gone.png", 1, 1, {kWhite}));
  ASSERT_NE(texture, nullptr);
  // The texture is created while the file exists and the file goes before the first draw, so the
  // renderer meets a valid texture object whose picture cannot be read.
  stage::FileUtils::getInstance()->removeFile(folder_ + "gone.png");
  DrawList list;
  list.commands.push_back(quad(Rect(0, 0, 50, 50), texture));
  // This quad follows the failed one and does not overlap it, so its colour shows that drawing
  // carried on.
  list.commands.push_back(quad(Rect(50, 50, 50, 50), nullptr, Color4B(0, 250, 0, 255)));
  const auto image = render(list);
  EXPECT_TRUE(near(at(image, 25, 25), kBlack));
  EXPECT_TRUE(near(at(image, 75, 75), {0, 250, 0, 255}));
}

}  // namespace
