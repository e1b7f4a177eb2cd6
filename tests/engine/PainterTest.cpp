/*
 * Draws shapes, lines, images, texts and placeholder sprites into small pictures in memory and
 * checks single pixels, counts and bounding boxes instead of comparing whole screenshots. A
 * Painter writes into an Image it is given; fonts and picture tables feed it labels and emoji, and
 * the last tests run whole scenes through SceneRenderer. Screen y grows downwards, so the bottom
 * of a shape has the larger y. Tests that need a font are skipped, or leave out a part, where the
 * machine has none.
 */
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/TempAssets.h"

namespace engine::render {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

// Each channel is compared alone. The bytes become int before the subtraction, so a negative
// difference doesn't wrap. The tolerance of 1 allows for rounding in blending.
bool near(Rgba8 a, Rgba8 b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string str(Rgba8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Clamps before scaling, because a value outside 0 to 1 would wrap in the byte. Halves round up:
// 0.5 * 255 = 127.5 becomes 128.
Rgba8 bytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The centre and size are in pixels, and the rotation is in degrees, turning anticlockwise as seen
// on the screen.
Quad quad(float cx, float cy, float w, float h, float rotation = 0) {
    return {{cx, cy}, {w, h}, rotation};
}

// One pixel to look at and the colour it should have. Cases list points just inside and just
// outside a shape's edge, so a shift by one pixel shows.
struct Probe {
    int x, y;
    Rgba8 expected;
};

// A 64x64 opaque black frame.
class PainterTest : public ::testing::Test {
  protected:
    // Must stay declared before painter, which is built on it; members are constructed in this
    // order.
    Image image{64, 64};
    Painter painter{image};

    void SetUp() override { painter.clear(Color::black()); }

    void expect_probes(const std::vector<Probe>& probes, const std::string& what) {
        for (const Probe& p : probes)
            EXPECT_TRUE(near(image.get(p.x, p.y), p.expected))
                << what << " at " << p.x << "," << p.y << ": " << str(image.get(p.x, p.y)) << " want "
                << str(p.expected);
    }
    // Pixels that are no longer black, and their bounding box.
    int changed(int* x0 = nullptr, int* y0 = nullptr, int* x1 = nullptr, int* y1 = nullptr) const {
        // The box starts inside out, with a minimum larger than any coordinate and a maximum of
        // -1, so the first changed pixel sets all four sides. If nothing changed it stays that
        // way, so callers check the count before using the box.
        int n = 0, minx = 1 << 20, miny = 1 << 20, maxx = -1, maxy = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.get(x, y) != kBlack) {
                    ++n;
                    minx = std::min(minx, x), miny = std::min(miny, y);
                    maxx = std::max(maxx, x), maxy = std::max(maxy, y);
                }
        // Only the first pointer is tested: pass all four or none.
        if (x0) *x0 = minx, *y0 = miny, *x1 = maxx, *y1 = maxy;
        return n;
    }
};

// The window draws a frame again only when its fingerprint changed: one pixel anywhere, the last byte past
// the whole words included, or the same bytes in another shape, makes another fingerprint.
TEST(ImageFingerprint, AnyChangedPixelOrShapeChangesIt) {
    // 37 * 5 pixels of 4 bytes make 740. With words of 8 bytes, 92 of them cover bytes 0 to 735,
    // and 736 to 739 are left as the tail.
    engine::render::Image base(37, 5);  // 740 bytes: whole words, then a tail of 4
    for (size_t i = 0; i < base.data().size(); ++i)
        base.data()[i] = static_cast<uint8_t>(i * 7);
    // A copy has its own buffer, so the fingerprint must depend on the contents and not on the
    // address.
    EXPECT_EQ(base.fingerprint(), engine::render::Image(base).fingerprint());
    // insert reports false for a value it already holds, so each variant must differ from the base
    // and from the other variants too.
    std::set<uint64_t> seen{base.fingerprint()};
    // The first byte, one in the same word, one in the middle, the first of the tail and the last
    // of all.
    for (size_t at : {size_t{0}, size_t{3}, size_t{365}, size_t{736}, base.data().size() - 1}) {
        engine::render::Image changed = base;
        // Flipping the lowest bit is the smallest change a pixel can have.
        changed.data()[at] ^= 1;
        EXPECT_TRUE(seen.insert(changed.fingerprint()).second) << "byte " << at;
    }
    // Has the same 740 bytes as the base, so only the swapped width and height can tell them
    // apart.
    engine::render::Image tall(5, 37);
    tall.data() = base.data();
    EXPECT_TRUE(seen.insert(tall.fingerprint()).second);
}

TEST_F(PainterTest, ShapesCoverTheirPixelsAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
        std::vector<Probe> probes;
    };
    // A 20x10 quad at (32, 32) covers x 22..41, y 27..36.
    const std::vector<Case> cases = {
        {"upright",
         [](Painter& p) { p.fill_quad(quad(32, 32, 20, 10), Color::red()); },
         {{32, 32, kRed},
          {22, 27, kRed},
          {41, 36, kRed},
          {21, 32, kBlack},
          {42, 32, kBlack},
          {32, 26, kBlack},
          {32, 37, kBlack}}},
        {"turned 90 degrees swaps width and height",
         [](Painter& p) { p.fill_quad(quad(32, 32, 20, 10, 90), Color::red()); },
         {{32, 32, kRed},
          {27, 22, kRed},
          {36, 41, kRed},
          {40, 32, kBlack},
          {24, 32, kBlack},
          {32, 21, kBlack}}},
        {"turned 45 degrees is a diamond",
         [](Painter& p) { p.fill_quad(quad(32, 32, 20, 20, 45), Color::red()); },
         {{32, 32, kRed}, {44, 32, kRed}, {32, 19, kRed}, {41, 41, kBlack}, {23, 23, kBlack}}},
        {"rounded corners",
         [](Painter& p) { p.fill_quad(quad(32, 32, 20, 20), Color::red(), 8); },
         {{32, 32, kRed}, {22, 32, kRed}, {32, 22, kRed}, {22, 22, kBlack}, {41, 41, kBlack}}},
        {"ellipse",
         [](Painter& p) { p.fill_ellipse(quad(32, 32, 30, 20), Color::red()); },
         {{32, 32, kRed}, {45, 32, kRed}, {32, 24, kRed}, {45, 40, kBlack}, {19, 24, kBlack}}},
        {"turned ellipse",
         [](Painter& p) { p.fill_ellipse(quad(32, 32, 30, 10, 90), Color::red()); },
         {{32, 45, kRed}, {32, 19, kRed}, {40, 32, kBlack}, {45, 32, kBlack}}},
        {"clip keeps the left half",
         [](Painter& p) {
             // The clip's right edge is exclusive: columns 0 to 31 are kept and 32 is the first
             // one cut.
             p.set_clip(Rect{0, 0, 32, 64});
             p.fill_quad(quad(32, 32, 20, 10), Color::red());
         },
         {{31, 32, kRed}, {32, 32, kBlack}, {40, 32, kBlack}}},
        {"partly off the image",
         [](Painter& p) { p.fill_quad(quad(0, 63, 20, 20, 30), Color::red()); },
         {{0, 63, kRed}, {2, 60, kRed}, {30, 30, kBlack}}},
    };
    for (const Case& c : cases) {
        // A clip stays on the painter until it is replaced. It is lifted before clearing, so the
        // case that set one can't affect the next.
        painter.set_clip(std::nullopt);
        painter.clear(Color::black());
        c.draw(painter);
        expect_probes(c.probes, c.name);
    }
}

TEST_F(PainterTest, BlendsSourceOverWithStraightAlpha) {
    struct Case {
        const char* name;
        Color below, above;
        Rgba8 expected;
    };
    // Straight alpha means the result is divided by its own alpha. For the last case the alpha is
    // 0.5 + 0.5 * 0.5 = 0.75, or 191; red is 0.5 / 0.75, or 170, and green 0.25 / 0.75, or 85.
    // White at half alpha on an empty pixel stays pure white with alpha 128, instead of being
    // darkened by the black hidden in that pixel.
    const std::vector<Case> cases = {
        {"half red over blue", Color::blue(), {1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        {"transparent changes nothing", Color::blue(), {1, 0, 0, 0}, {0, 0, 255, 255}},
        {"alpha above one is opaque", Color::blue(), {1, 0, 0, 2.5f}, {255, 0, 0, 255}},
        {"channels are clamped", Color::black(), {2, -1, 0.5f, 1}, {255, 0, 128, 255}},
        {"onto a transparent pixel keeps the colour", Color::clear(), {1, 1, 1, 0.5f}, {255, 255, 255, 128}},
        {"translucent over translucent", {0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}, {170, 85, 0, 191}},
    };
    for (const Case& c : cases) {
        painter.clear(c.below);
        painter.fill_quad(quad(32, 32, 10, 10), c.above);
        EXPECT_TRUE(near(image.get(32, 32), c.expected, 1))
            << c.name << ": " << str(image.get(32, 32)) << " want " << str(c.expected);
    }
}

TEST_F(PainterTest, PartialFillsFollowMethodOriginAndAmount) {
    struct Case {
        const char* name;
        // The meaning of origin depends on the method. For horizontal fills 0 is the left and 1
        // the right, for vertical ones 0 is the bottom and 1 the top, and for a full circle 0
        // starts at the bottom and 2 at the top.
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        std::vector<std::pair<int, int>> filled, empty;
    };
    // A 40x40 quad at (32, 32) covers 12..51 on both axes.
    const std::vector<Case> cases = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         0.5f,
         true,
         {{12, 32}, {31, 20}},
         {{32, 32}, {50, 40}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         0.5f,
         true,
         {{32, 32}, {51, 20}},
         {{31, 32}, {12, 40}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         0.25f,
         true,
         {{32, 42}, {20, 51}},
         {{32, 41}, {32, 20}}},
        {"vertical from the top",
         FillMethod::Vertical,
         1,
         0.25f,
         true,
         {{32, 21}, {20, 12}},
         {{32, 22}, {32, 45}}},
        {"radial360 a quarter clockwise from the bottom",
         FillMethod::Radial360,
         0,
         0.25f,
         true,
         {{20, 44}},
         {{44, 44}, {20, 20}, {44, 20}}},
        {"radial360 a quarter anticlockwise",
         FillMethod::Radial360,
         0,
         0.25f,
         false,
         {{44, 44}},
         {{20, 44}, {20, 20}, {44, 20}}},
        {"radial360 three quarters",
         FillMethod::Radial360,
         0,
         0.75f,
         true,
         {{20, 44}, {20, 20}, {44, 20}},
         {{44, 44}}},
        {"radial360 from the top",
         FillMethod::Radial360,
         2,
         0.25f,
         true,
         {{44, 20}},
         {{20, 20}, {44, 44}, {20, 44}}},
        {"radial180 half from the bottom",
         FillMethod::Radial180,
         0,
         0.5f,
         true,
         {{20, 40}, {20, 16}},
         {{44, 40}, {44, 16}}},
        {"radial90 half from the bottom-left corner",
         FillMethod::Radial90,
         0,
         0.5f,
         true,
         {{16, 20}, {30, 14}},
         {{48, 44}, {40, 30}}},
        {"amount above one fills all",
         FillMethod::Radial360,
         0,
         1.5f,
         true,
         {{20, 44}, {44, 44}, {44, 20}, {20, 20}},
         {}},
        {"amount below zero fills nothing", FillMethod::Horizontal, 0, -0.5f, true, {}, {{13, 32}, {32, 32}}},
        {"NaN amount fills nothing", FillMethod::Radial360, 0, kNaN, true, {}, {{20, 44}, {32, 32}}},
        {"no fill method ignores the amount", FillMethod::None, 0, 0.1f, true, {{14, 14}, {50, 50}}, {}},
    };
    for (const Case& c : cases) {
        painter.clear(Color::black());
        painter.fill_quad_partial(quad(32, 32, 40, 40), Color::red(), 0, c.method, c.origin, c.amount,
                                  c.clockwise);
        // The filled and the empty points become one list, so the fill's edge is checked from both
        // sides in one pass.
        std::vector<Probe> probes;
        for (auto [x, y] : c.filled)
            probes.push_back({x, y, kRed});
        for (auto [x, y] : c.empty)
            probes.push_back({x, y, kBlack});
        expect_probes(probes, c.name);
    }
}

TEST_F(PainterTest, PolylinesHaveWidthAndBlendOnceAtJoins) {
    // A width of 4 around y 32 covers rows 30 to 33, two on each side of the line.
    painter.stroke_polyline({{10, 32}, {54, 32}}, 4, Color::red());
    expect_probes({{32, 30, kRed}, {32, 33, kRed}, {10, 32, kRed}, {32, 28, kBlack}, {32, 35, kBlack}},
                  "line");

    painter.clear(Color::black());
    // A half transparent colour makes overlap visible: one blend over black gives red 128, a
    // second one at the corner would give about 191. The segments therefore have to be merged into
    // one coverage before blending.
    painter.stroke_polyline({{10, 10}, {40, 10}, {40, 40}}, 6, {1, 0, 0, 0.5f});
    EXPECT_EQ(image.get(40, 10), image.get(25, 10)) << "the join is blended twice";
    EXPECT_TRUE(near(image.get(25, 10), {128, 0, 0, 255}));

    painter.clear(Color::black());
    // The last argument closes the line. The point (10, 30) lies on the closing edge from the last
    // corner back to the first, and the middle stays black because the shape is not filled.
    painter.stroke_polyline({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, 2, Color::red(), true);
    expect_probes({{10, 30, kRed}, {30, 50, kRed}, {30, 30, kBlack}}, "closed polyline");
}

TEST_F(PainterTest, ImagesAreSampledTintedFlippedAndTurned) {
    // Stretched to 40 x 40, each source pixel covers a block of 20, with the block centres at 22
    // and 42. The points checked at 20 and 44 lie outwards of these centres, so smoothing between
    // neighbours would not change their colours.
    Image checker(2, 2);
    checker.set(0, 0, {255, 0, 0, 255});
    checker.set(1, 0, {0, 255, 0, 255});
    checker.set(0, 1, {0, 0, 255, 255});
    // The only translucent pixel: over black it comes out as grey 128, and with red tinted by half
    // as 64, 128, 128. So it shows that the tint and the image's own alpha both count.
    checker.set(1, 1, {255, 255, 255, 128});
    struct Case {
        const char* name;
        Quad q;
        Color tint;
        Rgba8 top_left, top_right, bottom_left, bottom_right;
    };
    Quad flipped = quad(32, 32, 40, 40);
    // Mirrors the picture inside its quad; the quad stays where it is.
    flipped.flip_x = true;
    // Turned anticlockwise, the picture's top right corner moves to the top left, so green is
    // expected there and red ends up at the bottom left.
    const std::vector<Case> cases = {
        {"upright",
         quad(32, 32, 40, 40),
         Color::white(),
         kRed,
         {0, 255, 0, 255},
         {0, 0, 255, 255},
         {128, 128, 128, 255}},
        {"tinted",
         quad(32, 32, 40, 40),
         {0.5f, 1, 1, 1},
         {128, 0, 0, 255},
         {0, 255, 0, 255},
         {0, 0, 255, 255},
         {64, 128, 128, 255}},
        {"flipped", flipped, Color::white(), {0, 255, 0, 255}, kRed, {128, 128, 128, 255}, {0, 0, 255, 255}},
        {"turned 90 degrees anticlockwise",
         quad(32, 32, 40, 40, 90),
         Color::white(),
         {0, 255, 0, 255},
         {128, 128, 128, 255},
         kRed,
         {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        painter.clear(Color::black());
        painter.draw_image(checker, c.q, c.tint);
        expect_probes({{20, 20, c.top_left},
                       {44, 20, c.top_right},
                       {20, 44, c.bottom_left},
                       {44, 44, c.bottom_right},
                       {8, 8, kBlack}},
                      c.name);
    }
}

TEST_F(PainterTest, DegenerateInputDrawsNothing) {
    // Has no pixels at all, so sampling it would read outside its data.
    Image empty_source;
    // Broken numbers reach drawing code from layouts and animations, and a NaN turned into a pixel
    // index is undefined in C++. The rule held here is that such a call leaves the whole frame
    // untouched, instead of drawing something at a made-up place.
    const std::vector<std::pair<const char*, std::function<void(Painter&)>>> cases = {
        {"zero size", [](Painter& p) { p.fill_quad(quad(32, 32, 0, 10), Color::red()); }},
        {"negative size", [](Painter& p) { p.fill_quad(quad(32, 32, -5, 10), Color::red(), 3); }},
        {"NaN size", [](Painter& p) { p.fill_ellipse(quad(32, 32, kNaN, 10), Color::red()); }},
        {"NaN centre", [](Painter& p) { p.fill_quad(quad(kNaN, 32, 10, 10), Color::red()); }},
        {"infinite centre", [](Painter& p) { p.fill_quad(quad(kInf, 32, 10, 10), Color::red()); }},
        {"NaN rotation", [](Painter& p) { p.fill_quad(quad(32, 32, 10, 10, kNaN), Color::red()); }},
        {"far away", [](Painter& p) { p.fill_quad(quad(1e30f, -1e30f, 10, 10, 33), Color::red()); }},
        {"NaN colour",
         [](Painter& p) {
             p.fill_quad(quad(32, 32, 10, 10), {kNaN, kNaN, kNaN, kNaN});
         }},
        {"NaN partial",
         [](Painter& p) {
             // The fill origin of 7 is out of range as well, so two kinds of bad input meet in one
             // call.
             p.fill_quad_partial(quad(32, 32, kNaN, 10), Color::red(), 0, FillMethod::Radial90, 7, 0.5f);
         }},
        {"empty polyline", [](Painter& p) { p.stroke_polyline({}, 3, Color::red()); }},
        {"one point",
         [](Painter& p) {
             // A closed line through a single point has no direction to give it a width.
             p.stroke_polyline({{32, 32}}, 3, Color::red(), true);
         }},
        {"NaN width",
         [](Painter& p) {
             p.stroke_polyline({{0, 0}, {60, 60}}, kNaN, Color::red());
         }},
        {"NaN points",
         [](Painter& p) {
             p.stroke_polyline({{kNaN, 0}, {60, kNaN}}, 3, Color::red());
         }},
        {"empty image",
         [&](Painter& p) { p.draw_image(empty_source, quad(32, 32, 10, 10), Color::white()); }},
        {"empty text",
         [](Painter& p) {
             p.draw_text("", {32, 32}, 12, Color::white());
         }},
        {"NaN text size",
         [](Painter& p) {
             p.draw_text("a", {32, 32}, kNaN, Color::white());
         }},
        {"NaN text position",
         [](Painter& p) {
             p.draw_text("a", {kNaN, 32}, 12, Color::white());
         }},
        {"zero text width",
         [](Painter& p) {
             // No letter fits into a width of zero, and the wrapping must still come to an end.
             p.draw_text("a b", {32, 32}, 12, Color::white(), TextAlign::Left, 0.0f);
         }},
        {"NaN clip",
         [](Painter& p) {
             p.set_clip(Rect{kNaN, 0, 10, 10});
             // This quad would paint the whole frame, so only the broken clip can keep it black.
             p.fill_quad(quad(32, 32, 64, 64), Color::red());
         }},
        {"placeholder of NaN size",
         [](Painter& p) { draw_placeholder_sprite(p, "x", quad(32, 32, kNaN, kNaN), Color::white()); }},
    };
    for (const auto& [name, draw] : cases) {
        painter.set_clip(std::nullopt);
        painter.clear(Color::black());
        draw(painter);
        EXPECT_EQ(changed(), 0) << name;
    }

    painter.set_clip(std::nullopt);
    // The counterpart to the cases above: an infinite centre draws nothing, but an infinite height
    // is a valid way to cover everything. The corner radius of 1e30 must not eat the visible part
    // away.
    painter.fill_quad(quad(32, 32, 1e30f, kInf, 12), Color::red(), 1e30f);
    EXPECT_EQ(changed(), 64 * 64) << "a huge quad covers everything";

    // A negative size counts as zero, and the image holds no bytes. The calls below must return
    // without writing anything.
    Image nothing(-3, 0);
    Painter on_nothing(nothing);
    on_nothing.clear(Color::red());
    on_nothing.fill_quad(quad(0, 0, 10, 10), Color::red());
    on_nothing.stroke_polyline({{0, 0}, {5, 5}}, 2, Color::red());
    on_nothing.draw_text("text", {0, 0}, 12, Color::red());
    draw_placeholder_sprite(on_nothing, "x", quad(0, 0, 100, 50, 10), Color::white());
    EXPECT_EQ(nothing.width(), 0);
}

TEST(PlaceholderTest, ColourIsStableSaturatedAndDiffersByName) {
    // Pinned: screenshots from earlier runs and other machines must match.
    EXPECT_EQ(str(bytes(placeholder_color("Sprites/heart_tool"))), str({129, 55, 179, 255}));
    EXPECT_EQ(str(bytes(placeholder_color("heart"))), str({79, 224, 63, 255}));

    // Includes an empty name, a pair that differs only in letter case and a pair that differs only
    // in its last digit, where a weak hash would give equal colours.
    const std::vector<std::string> names = {"",        "a",      "b",        "heart",          "Heart",
                                            "tool1",   "tool2",  "eye_drop", "dentist/mirror", "bandage",
                                            "scalpel", "syringe"};
    std::set<std::tuple<int, int, int>> seen;
    for (const std::string& n : names) {
        Color c = placeholder_color(n);
        // The largest channel measures brightness, and its distance from the smallest measures how
        // far the colour is from grey. The limits keep placeholders visible on both light and dark
        // backgrounds.
        float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        EXPECT_LE(hi, 0.92f) << n << " is near white";
        EXPECT_GE(hi, 0.65f) << n << " is near black";
        EXPECT_GE(hi - lo, 0.3f) << n << " is grey";
        EXPECT_EQ(c.a, 1.0f);
        Rgba8 b = bytes(c);
        // Dividing by 8 leaves 32 steps per channel, so two colours that fall into the same step
        // in every channel count as one.
        seen.insert({b.r / 8, b.g / 8, b.b / 8});
    }
    EXPECT_EQ(seen.size(), names.size()) << "two names share a colour";
}

TEST_F(PainterTest, PlaceholderIsARoundedShapeInItsColourWithALabel) {
    const Rgba8 colour = bytes(placeholder_color("Sprites/gadget.png"));
    // 56x40 at (32, 32): x 4..59, y 12..51, a 2 px rim.
    draw_placeholder_sprite(painter, "Sprites/gadget.png", quad(32, 32, 56, 40), Color::white());
    // The last two points lie one pixel outside the left and bottom edges. The first two are
    // inside the rim but away from the label.
    expect_probes({{6, 32, colour}, {32, 16, colour}, {3, 32, kBlack}, {32, 52, kBlack}}, "placeholder");
    // The sum of the channels stands for brightness here. Column 4 is the outermost one of the
    // rim.
    EXPECT_LT(image.get(4, 32).r + image.get(4, 32).g + image.get(4, 32).b, colour.r + colour.g + colour.b)
        << "the rim is darker";
    EXPECT_EQ(image.get(4, 12), kBlack) << "the corners are round";
    if (painter.font().available()) {
        // Counts pixels in the middle band that differ from the shape's colour. The band lies well
        // inside the rim, so only the label can be counted.
        int text = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 8; x < 56; ++x)
                text += image.get(x, y) != colour;
        EXPECT_GT(text, 10) << "no label";
    }

    // Turned 90 degrees the quad stands 60 high, 20 wide, and its own bottom faces right.
    painter.clear(Color::black());
    // The turned shape covers x 22 to 41 and y 2 to 61. It fills from its own bottom, which now
    // faces right, so half an amount colours x 32 to 41 only. That is why (39, 10) is coloured and
    // (24, 10) is not.
    draw_placeholder_sprite(painter, "Sprites/gadget.png", quad(32, 32, 60, 20, 90), {1, 1, 1, 0.5f},
                            {.fill = FillMethod::Vertical, .fill_amount = 0.5f});
    // Half alpha over black halves each channel. Adding 1 first rounds up, so 129 gives 65, and
    // the comparison allows for a difference of 1.
    Rgba8 half{static_cast<uint8_t>((colour.r + 1) / 2), static_cast<uint8_t>((colour.g + 1) / 2),
               static_cast<uint8_t>((colour.b + 1) / 2), 255};
    expect_probes({{39, 10, half}, {39, 54, half}, {24, 10, kBlack}, {12, 32, kBlack}, {32, 1, kBlack}},
                  "turned, faded, half filled");
    // The label is the last part of the path without its extension. A name that begins with its
    // only dot has no extension to drop and is kept whole.
    EXPECT_EQ(placeholder_label("Sprites/Heart/heart_tool_01.png"), "heart_tool_01");
    EXPECT_EQ(placeholder_label(".hidden"), ".hidden");
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    // Unequal sides show a swapped width and height, and each channel follows its own pattern, so
    // swapped channels show too. The alpha falls from 255 to 75, which also proves that the
    // colours of translucent pixels are stored unchanged.
    Image original(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            original.set(x, y,
                         {static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60),
                          static_cast<uint8_t>(x * y * 7), static_cast<uint8_t>(255 - x * 30)});
    std::optional<std::string> png = original.encode_png();
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ(png->substr(0, 4), "\x89PNG");

    std::string error;
    std::optional<Image> decoded = Image::decode_png(*png, &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->width(), 7);
    ASSERT_EQ(decoded->height(), 5);
    EXPECT_EQ(decoded->data(), original.data());

    const std::string path = ::testing::TempDir() + "painter_round_trip.png";
    ASSERT_TRUE(original.save_png(path, &error)) << error;
    // Reads the raw bytes back and decodes them from memory, so the file is checked apart from the
    // code that wrote it. Binary mode matters, as a PNG contains bytes that text mode may alter.
    std::ifstream in(path, std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Image> from_file = Image::decode_png(file);
    ASSERT_TRUE(from_file);
    EXPECT_EQ(from_file->data(), original.data());
    std::remove(path.c_str());
}

TEST(ImageTest, BadPngInputGivesErrorsNotCrashes) {
    std::string error;
    // The signature is right and the rest is not, so the failure comes from the decoder and not
    // from a check of the first bytes.
    EXPECT_FALSE(Image::decode_png("\x89PNG\r\n\x1a\n broken", &error));
    EXPECT_FALSE(error.empty());
    // The error text is optional: leaving it out must not stop the failure from being reported.
    EXPECT_FALSE(Image::decode_png(""));
    EXPECT_FALSE(Image().encode_png());
    error.clear();
    // The folder doesn't exist, so the picture can be encoded but not written.
    EXPECT_FALSE(Image(2, 2).save_png("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    Image small(2, 2);
    // Reading outside the picture gives an empty pixel and writing there is ignored. The 16 bytes
    // are 2 * 2 pixels of 4, and all of them are still zero.
    EXPECT_EQ(small.get(-1, 0), Rgba8{});
    small.set(5, 5, kRed);
    EXPECT_EQ(small.data(), std::vector<uint8_t>(16, 0));
}

TEST_F(PainterTest, TextDrawsAtItsAnchorAndWraps) {
    if (!painter.font().available()) GTEST_SKIP() << "no font installed";
    int x0, y0, x1, y1;

    painter.draw_text("Hi", {32, 32}, 14, Color::white(), TextAlign::Left);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    // The text starts at the anchor, with one pixel of room for smoothed edges. The next two
    // checks place the anchor's y within the height of the text.
    EXPECT_GE(x0, 31);
    EXPECT_LE(y0, 32);
    EXPECT_GE(y1, 32);

    painter.clear(Color::black());
    painter.draw_text("Hi", {32, 32}, 14, Color::white(), TextAlign::Right);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    // With right alignment the anchor marks where the text ends.
    EXPECT_LE(x1, 32);

    painter.clear(Color::black());
    painter.draw_text("Hello", {32, 32}, 14, Color::white(), TextAlign::Center, std::nullopt, 90);
    // Turned by 90 degrees and centred, the text still has its middle at the anchor, now measured
    // along y.
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    EXPECT_GT(y1 - y0, x1 - x0) << "turned text runs upwards";
    EXPECT_NEAR((y0 + y1) / 2.0, 32, 3);

    painter.clear(Color::black());
    painter.draw_text("one two three", {32, 32}, 10, Color::white());
    // The height of the unwrapped text is measured first, so the check for several lines doesn't
    // depend on which font is installed.
    int one_line_height = changed(&x0, &y0, &x1, &y1) ? y1 - y0 : 0;
    painter.clear(Color::black());
    painter.draw_text("one two three", {32, 32}, 10, Color::white(), TextAlign::Center, 30.0f);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    // At a width of 30 the three words no longer share a line. More than twice the height of one
    // line means at least a third line was begun.
    EXPECT_GT(y1 - y0, one_line_height * 2) << "wrapped to several lines";
    EXPECT_LE(x1 - x0, 31);

    // A text that is too wide is shortened from its end until it measures no more than 40 pixels.
    // One that already fits comes back unchanged.
    EXPECT_EQ(painter.font().fit("a very long sprite name", 12, 40).substr(0, 1), "a");
    EXPECT_LE(painter.font().measure(painter.font().fit("a very long sprite name", 12, 40), 12), 40);
    EXPECT_EQ(painter.font().fit("short", 12, 400), "short");
}

TEST(FontTest, WithoutAFontWarnsOnceAndDrawsNothing) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so it has to be removed before this test
    // returns.
    int sink = Log::add_sink([&](const LogEntry& e) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    });
    // The only candidate path leads nowhere, so the font has nothing to load.
    Font none({"/nonexistent/font.ttf"});
    Image image(32, 32);
    Painter painter(image, none);
    painter.draw_text("hello", {16, 16}, 12, Color::white());
    painter.draw_text("again", {16, 16}, 20, Color::white());
    // Three attempts to draw text, at different sizes and through the placeholder's label, still
    // give a single warning. Otherwise a game would log one for each text in each frame.
    draw_placeholder_sprite(painter, "labelled", quad(16, 16, 30, 30), Color::white());
    Log::remove_sink(sink);
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.fit("hello", 12, 100), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("HOSPITAL_FONT"), std::string::npos);
    // A new image starts with all bytes zero, so a single written pixel would show in the
    // comparison.
    Image text_only(32, 32);
    Painter(text_only, none).draw_text("hello", {16, 16}, 12, Color::white());
    EXPECT_EQ(text_only.data(), std::vector<uint8_t>(32 * 32 * 4, 0));
}

// A session meets thousands of texts (timers, scores): the rendered ones are kept within a byte budget, not
// just a count, while the texts of the last frame stay.
TEST(FontTest, RenderedTextsAreKeptWithinAByteBudget) {
    Font font(Font::default_candidates());
    if (!font.available()) GTEST_SKIP() << "no font on this machine";
    std::shared_ptr<const TextMask> first = font.render("Score 0", 200);
    ASSERT_TRUE(first);
    // Watches the mask without keeping it alive. Once the test gives up its own share below, the
    // pointer expires exactly when the font drops the mask.
    std::weak_ptr<const TextMask> kept = first;
    std::vector<uint8_t> coverage = first->coverage;
    first.reset();
    size_t made = 0;
    // Stops at the first text that pushes the old one out, so made is roughly how much the font
    // kept. The limit of 120 ends the loop if nothing is ever dropped.
    for (int i = 1; i <= 120 && !kept.expired(); ++i)
        made += font.render("Score " + std::to_string(i), 200)->coverage.size();
    EXPECT_TRUE(kept.expired()) << "still kept after " << made << " bytes of other texts";
    // Shifting 16 left by 20 bits gives 16 MiB. The first text must have been dropped before that
    // much was rendered after it.
    EXPECT_LT(made, size_t{16} << 20);
    std::shared_ptr<const TextMask> last = font.render("Score 120", 200);
    // Compares the pointers and not the contents: the same object means it came from the cache.
    EXPECT_EQ(font.render("Score 120", 200), last) << "the newest text is not rendered again";
    EXPECT_EQ(font.render("Score 0", 200)->coverage, coverage) << "a dropped text renders as before";
}

// Only a few sizes stay open at once; a size closed and opened again renders and measures as before.
TEST(FontTest, ManySizesOverASessionRenderAsTheFirstTime) {
    Font font(Font::default_candidates());
    if (!font.available()) GTEST_SKIP() << "no font on this machine";
    // A second font that opens just the few sizes compared below, so it shows what rendering looks
    // like without any closing and opening again.
    Font fresh(Font::default_candidates());
    for (int size = 8; size <= 60; ++size)
        ASSERT_TRUE(font.render("size " + std::to_string(size), size)) << size;
    // The sizes 8 and 9 were opened first, so more than 50 others have come since. 60 is the
    // newest one.
    for (int size : {8, 9, 30, 60}) {
        EXPECT_EQ(font.render("again", size)->coverage, fresh.render("again", size)->coverage) << size;
        EXPECT_EQ(font.measure("again and again", size), fresh.measure("again and again", size)) << size;
    }
}

// ---- placeholder pictures

TEST(PictureTableTest, NamesSplitIntoLowerCaseWords) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
    };
    // A new word begins at a capital after a small letter, at a digit and after a separator. In a
    // run of capitals the last one belongs to the following word if a small letter comes next, so
    // ECGMonitor splits before the M. A name of separators only gives no words.
    const std::vector<Case> cases = {
        {"PatientChar1", {"patient", "char", "1"}},
        {"ECGMonitor", {"ecg", "monitor"}},
        {"BPCuffInHand", {"bp", "cuff", "in", "hand"}},
        {"sound_off-12 now", {"sound", "off", "12", "now"}},
        {"Sprites/Heart/heart_tool_01", {"sprites", "heart", "heart", "tool", "01"}},
        {"SYRINGE", {"syringe"}},
        {"__", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureTable::words_of(c.name), c.words) << c.name;
}

TEST(PictureTableTest, TheMostSpecificMatchWinsAndAlwaysTheSame) {
    PictureTable table;
    table.add("syringe", "S");
    table.add("hand", "H");
    table.add("hint", "I");
    table.add("patient", "P");
    table.add("sound", "N");
    table.add("sound off", "M");
    table.add("clinic", "C");
    // An empty picture is a real match that says to draw a plain shape. It is not the same as
    // finding nothing, which comes back as nullopt.
    table.add("clinic room", "");
    // The last argument marks a mood, which wins over an ordinary word even if that word is
    // longer.
    table.add("happy", "J", true);
    struct Case {
        const char* name;
        std::optional<std::string> picture;
    };
    // The expected order is mood first, then the longer match, then the one further right.
    // SyringeInHand holds a word of 7 letters and one of 4, so the syringe wins although the hand
    // comes later. HandHint has two words of 4, and there the position decides.
    const std::vector<Case> cases = {
        {"Syringe", "S"},
        {"Tools/SYRINGE.png", "S"},
        {"SyringeInHand", "S"},  // more letters over a shorter word
        {"HandHint", "I"},       // as long: the one further right
        {"HintHand", "H"},
        {"SoundOff", "M"},  // a phrase over one of its words
        {"sound_off", "M"},
        {"Soundoff", "M"},  // however the name joins the words
        {"SoundOn", "N"},
        {"PatientChar2_Happy", "J"},     // a mood over a longer word
        {"HeartClinicRoom", ""},         // a plain shape, for a word a picture would misread
        {"Syringes", std::nullopt},      // whole words only
        {"HandSyringe.png/extra", "S"},  // a dot in a folder is no extension
        {"", std::nullopt},
    };
    for (int pass = 0; pass < 2; ++pass)  // the second from the cache
        for (const Case& c : cases)
            EXPECT_EQ(table.find(c.name), c.picture) << c.name << (pass ? " (again)" : "");
}

TEST(PictureTableTest, AreaFilesAddWordsAndReplaceSharedOnes) {
    testing_support::TempAssets root;
    root.write("assets/pictures.json", R"(// shared
        {"words": {"syringe": "💉", "lock": "🔒"}, "moods": {"happy": "😀"}})");
    root.write("heart/pictures.json", R"({"words": {"stent": "🔩", "lock": "🔐"}})");
    // An area without a picture file of its own, so it must not turn up in the list of files.
    root.write("eye/scenes/Eye.json", "{}");
    root.write("broken/pictures.json", R"({"words": {"drop": "💧", "bad": 3, "one two three four five": "x"},
        "moods": []})");
    root.write("junk/pictures.json", "[not json");

    // The order of this list matters: files are added in turn and a later one replaces words of an
    // earlier one. With the shared assets folder first, the areas can override it.
    std::vector<std::string> files = PictureTable::files_of(root.root());
    std::vector<std::string> relative;
    // Cuts off the root and the slash after it, as the temporary folder has a different name in
    // each run.
    for (const std::string& f : files)
        relative.push_back(f.substr(root.root().size() + 1));
    EXPECT_EQ(relative, (std::vector<std::string>{"assets/pictures.json", "broken/pictures.json",
                                                  "heart/pictures.json", "junk/pictures.json"}));

    PictureTable table;
    std::vector<std::string> problems;
    for (const std::string& f : files)
        for (std::string& p : table.add_file(f))
            problems.push_back(std::move(p));
    EXPECT_TRUE(table.add_file(root.root() + "/eye/pictures.json").empty()) << "an area without a file";
    // Three come from the broken file: a number where a picture should be, a phrase of five words,
    // and moods given as a list. The fourth is the file that isn't JSON. They arrive in the order
    // of the files, so the indexes below are fixed.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("broken/pictures.json: words/\"bad\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("1 to 4 words"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("\"moods\""), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("junk/pictures.json"), std::string::npos) << problems[3];

    EXPECT_EQ(table.find("Stent"), "🔩");
    EXPECT_EQ(table.find("LockBadge"), "🔐") << "the area's word replaces the shared one";
    EXPECT_EQ(table.find("Syringe"), "💉");
    EXPECT_EQ(table.find("Char1Happy"), "😀");
    EXPECT_EQ(table.find("BloodDrop"), "💧") << "a bad entry keeps the good ones of its file";
}

// The shipped tables read cleanly, every picture in them draws, and the game's own sprites get theirs.
TEST(PictureTableTest, ShippedTablesGiveTheGameItsPictures) {
    PictureTable table;
    for (const std::string& f : PictureTable::files_of(Assets::default_root()))
        EXPECT_EQ(table.add_file(f), std::vector<std::string>{}) << f;
    // Guards against a wrong root: with no files found, the loop above would pass without checking
    // anything.
    EXPECT_GT(table.size(), 200u);
    PictureFont& font = PictureFont::shared();
    if (font.available()) {
        // A picture missing from the font would be drawn as nothing. The check needs the font, so
        // it is left out where there is none.
        for (const std::string& picture : table.pictures())
            EXPECT_TRUE(font.provides(picture)) << picture << " is not in " << font.path();
    }

    struct Case {
        const char* sprite;
        std::optional<std::string> picture;
    };
    // An empty text is a deliberate plain shape, used for backgrounds and panels. For Tray no word
    // matches at all, so its name would be shown.
    const std::vector<Case> cases = {
        {"PatientChar1", "🙂"},   {"Avatars/Nurse", "👩‍⚕️"},
        {"Char3_Cry", "😭"},         {"SyringeInHand", "💉"},
        {"OxygenMaskInHand", "😷"},  {"StethoscopeGhost", "🩺"},
        {"PauseButton", "⏸️"},  {"GearButton", "⚙️"},
        {"MusicOff", "🔇"},          {"HomeButton", "🏠"},
        {"BackButton", "⬅️"},   {"LockBadge", "🔒"},
        {"Coin", "🪙"},           {"FilledStar", "⭐"},
        {"HandCloseUp", "✋"},       {"ECGMonitor", "📈"},
        {"HeartClinicRoom", ""},    {"PauseShade", ""},
        {"LevelCompletePanel", ""}, {"SliderBack", ""},
        {"Tray", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.find(c.sprite), c.picture) << c.sprite;
}

// One placeholder on a black 160x120 frame, 120 x 100 at its centre.
class PlaceholderPictureTest : public ::testing::Test {
  protected:
    Image image{160, 120};
    PictureTable table;
    // Covers x 20 to 139 and y 10 to 109, which leaves a black margin around it.
    const Quad where = quad(80, 60, 120, 100);

    void SetUp() override { table.add("syringe", "💉"); }

    // Returns a copy of the shared image, so earlier results stay valid when the next drawing
    // clears it. A painter passed in must draw on that same image, or the copy would miss its
    // work.
    Image draw(std::string_view name, PlaceholderOptions o = {}, Painter* with = nullptr) {
        Painter own(image);
        Painter& p = with ? *with : own;
        p.clear(Color::black());
        // Replaces any table in the options with the fixture's, so the result doesn't depend on
        // the shipped picture files.
        o.pictures = &table;
        draw_placeholder_sprite(p, name, where, Color::white(), o);
        return image;
    }
    // Pixels unlike the shape's own colour, and their bounding box.
    static int marks(const Image& img, Rgba8 colour, int* x0, int* y0, int* x1, int* y1) {
        // The scan below stays 10 pixels inside the shape, which leaves out the dark rim and the
        // round corners. Differences of up to 12 per channel are ignored.
        int n = 0;
        *x0 = *y0 = 1 << 20, *x1 = *y1 = -1;
        for (int y = 20; y < 100; ++y)
            for (int x = 30; x < 130; ++x)
                if (!near(img.get(x, y), colour, 12)) {
                    ++n;
                    *x0 = std::min(*x0, x), *y0 = std::min(*y0, y), *x1 = std::max(*x1, x),
                    *y1 = std::max(*y1, y);
                }
        return n;
    }
    // How far the inside of the shape is from its own colour, summed over the pixels.
    static long contrast(const Image& img, Rgba8 colour) {
        // Measures strength where marks only counts pixels: a faded picture can cover the same
        // pixels and still give a much smaller sum.
        long sum = 0;
        for (int y = 20; y < 100; ++y)
            for (int x = 30; x < 130; ++x) {
                Rgba8 c = img.get(x, y);
                sum += std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b);
            }
        return sum;
    }
    // Hues, in twelve steps, of the clearly coloured pixels two steps or more from the shape's own: a picture
    // has its own colours, a label is ink blended over the shape.
    static std::set<int> other_hues(const Image& img, Rgba8 colour) {
        // Gives a step from 0 to 11 around the colour circle, or -1 for a pixel too grey to have a
        // clear hue. Adding 6 before fmod keeps reds that lean to blue positive: (255, 0, 51)
        // gives -0.2 + 6 = 5.8, which is step 11.
        auto hue = [](Rgba8 c) {
            int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi - lo < 60) return -1;
            float d = static_cast<float>(hi - lo), h;
            if (hi == c.r)
                h = std::fmod((c.g - c.b) / d + 6, 6.0f);
            else if (hi == c.g)
                h = (c.b - c.r) / d + 2;
            else
                h = (c.r - c.g) / d + 4;
            return static_cast<int>(h * 2) % 12;
        };
        int own = hue(colour);
        std::set<int> out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                int h = hue(img.get(x, y));
                // Steps 11 and 0 are neighbours on the circle, so the shorter way round counts: 11
                // apart is really 12 - 11 = 1. The neighbouring step is ignored, as blending can
                // shift a hue that far.
                int apart = std::abs(h - own);
                if (h >= 0 && std::min(apart, 12 - apart) >= 2) out.insert(h);
            }
        return out;
    }
};

TEST_F(PlaceholderPictureTest, AMatchingWordDrawsAColouredPictureNotTheName) {
    if (!PictureFont::shared().available()) GTEST_SKIP() << "no picture font on this machine";
    const Rgba8 colour = bytes(placeholder_color("Tools/SyringeInHand"));
    Image pictured = draw("Tools/SyringeInHand");
    int x0, y0, x1, y1;
    ASSERT_GT(marks(pictured, colour, &x0, &y0, &x1, &y1), 400);
    // At the centre, as large as 0.8 of the shorter side allows.
    EXPECT_NEAR((x0 + x1) / 2.0, 80, 4);
    EXPECT_NEAR((y0 + y1) / 2.0, 60, 4);
    // The shorter side is 100, so the picture may be 80 pixels large. The lower limit is looser
    // because an emoji can have empty space around it.
    EXPECT_GE(std::max(x1 - x0, y1 - y0), 70);
    EXPECT_LE(std::max(x1 - x0, y1 - y0), 81);
    EXPECT_GE(other_hues(pictured, colour).size(), 1u) << "a picture in colour, not ink";
    // This point is above the picture, which begins near y 20, and still inside the shape.
    EXPECT_EQ(pictured.get(80, 16), colour) << "the shape's own colour stays around it";
    Image behind = draw("Tools/SyringeInHand", {.own_text = true});
    EXPECT_GT(marks(behind, colour, &x0, &y0, &x1, &y1), 400) << "behind an object's own word";
    // The picture covers much the same area but must keep less than 60 percent of its contrast, so
    // the object's own word stays readable on top.
    EXPECT_LT(contrast(behind, colour), contrast(pictured, colour) * 0.6) << "and fainter there";

    // The fill ends near x 138 and the scan stops at 129, so the missing strip can't be mistaken
    // for marks. A count of zero therefore means that neither a picture nor a name was drawn.
    Image partly = draw("Tools/SyringeInHand", {.fill = FillMethod::Horizontal, .fill_amount = 0.99f});
    EXPECT_EQ(marks(partly, colour, &x0, &y0, &x1, &y1), 0) << "a partly filled shape shows no picture";
}

TEST_F(PlaceholderPictureTest, WithoutAMatchTheNameIsSmallAndOnlyWhereAsked) {
    if (!Font::shared().available()) GTEST_SKIP() << "no font on this machine";
    const Rgba8 colour = bytes(placeholder_color("Tools/Gadget"));
    int x0, y0, x1, y1;
    Image labelled = draw("Tools/Gadget");
    ASSERT_GT(marks(labelled, colour, &x0, &y0, &x1, &y1), 20);
    EXPECT_LE(y1 - y0, 16) << "a small label";
    EXPECT_NEAR((y0 + y1) / 2.0, 60, 3);
    // Ink blended over the shape changes its brightness but adds no distinct hue. This is what
    // tells a label from a picture.
    EXPECT_EQ(other_hues(labelled, colour).size(), 0u) << "ink over the shape's own hue";
    // Without a matching picture and with a word of its own, the object keeps its bare shape.
    EXPECT_EQ(marks(draw("Tools/Gadget", {.own_text = true}), colour, &x0, &y0, &x1, &y1), 0);
}

TEST_F(PlaceholderPictureTest, WithoutThePictureFontTheNameIsDrawn) {
    std::vector<std::string> warnings;
    int sink = Log::add_sink([&](const LogEntry& e) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    });
    PictureFont none({"/nonexistent/emoji.ttf"});
    // Has the normal text font but no picture font, so the name can still be drawn as a
    // substitute.
    Painter painter(image, Font::shared(), none);
    // Draws twice to show that the missing font is reported once and that the second drawing comes
    // out just like the first.
    Image once = draw("Tools/SyringeInHand", {}, &painter);
    Image twice = draw("Tools/SyringeInHand", {}, &painter);
    Log::remove_sink(sink);
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.render("💉", 40), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("fonts-noto-color-emoji"), std::string::npos) << warnings[0];
    EXPECT_EQ(once.data(), twice.data());
    if (Font::shared().available()) {
        int x0, y0, x1, y1;
        EXPECT_GT(marks(once, bytes(placeholder_color("Tools/SyringeInHand")), &x0, &y0, &x1, &y1), 20)
            << "the name, as before pictures";
        EXPECT_LE(y1 - y0, 16);
    }
}

// Through the scene renderer: a button that shows its own word gets no name over it.
TEST(PlaceholderSceneTest, AnObjectWithItsOwnTextGetsNoName) {
    if (!Font::shared().available()) GTEST_SKIP() << "no font on this machine";
    // The engine first: its own types are registered as it starts, the UI's over them.
    engine::testing::Sim sim;
    engine::register_ui_types();
    // Two unmatched sprites, 200 x 100 at screen (340, 360) and (940, 360); the second has a text child
    // beside it, below the shapes.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Canvas", "rect_transform": {},
         "components": [{"type": "Canvas", "ui_scale_mode": 1, "reference_resolution": [1280, 720]}],
         "children": [
           {"name": "Plain", "rect_transform": {"anchored_position": [-300, 0], "size": [200, 100]},
            "components": [{"type": "Image", "sprite": "Gizmo"}]},
           {"name": "Worded", "rect_transform": {"anchored_position": [300, 0], "size": [200, 100]},
            "components": [{"type": "Image", "sprite": "Gizmo"}],
            "children": [{"name": "Label", "rect_transform": {"anchored_position": [0, -200], "size": [200, 60]},
                          "components": [{"type": "Text", "text": "Go", "font_size": 30}]}]}]}]})"));
    sim.frames(1);
    SceneRenderer renderer;
    Image shot = renderer.capture(sim.engine());
    const Rgba8 colour = bytes(placeholder_color("Gizmo"));
    // Counts the pixels that differ from the shape's colour in a band around the middle, 160 wide
    // and 60 high. The text child sits 200 below its button, around y 560, so its letters are not
    // counted.
    auto unlike = [&](int cx) {
        int n = 0;
        for (int y = 330; y < 390; ++y)
            for (int x = cx - 80; x < cx + 80; ++x)
                n += !near(shot.get(x, y), colour, 12);
        return n;
    };
    EXPECT_GT(unlike(340), 20) << "the plain one shows its name";
    EXPECT_EQ(unlike(940), 0) << "the worded one shows none";
}

// A small button showing a picture is an icon: a word on it would hide the picture a child goes by, so it is
// not drawn; where the picture is missing or faint, the button large, the word below it or a number, the word
// is. Code that swaps the picture (the music button) is followed frame by frame.
TEST(PlaceholderSceneTest, AnIconButtonDrawsNoWordOverItsPicture) {
    if (!Font::shared().available() || !PictureFont::shared().available())
        GTEST_SKIP() << "no fonts on this machine";
    engine::testing::Sim sim;
    engine::register_ui_types();
    struct Case {
        const char* name;
        const char* sprite;
        int width, height;
        float alpha;
        bool button;
        int word_y;  // the word's place, from the shape's centre
        const char* word;
        bool word_drawn;
    };
    // Each row differs from the first in at least one condition that brings the word back: its
    // place, a missing picture, the size, the alpha, no button, or digits in the word.
    const std::vector<Case> cases = {
        {"Icon", "MusicOn", 110, 110, 1, true, 0, "WWW", false},
        {"WordBelow", "HomeButton", 100, 100, 1, true, -90, "WWW", true},
        {"NoPicture", "Gizmo", 100, 100, 1, true, 0, "WWW", true},
        {"Large", "HomeButton", 300, 140, 1, true, 0, "WWW", true},
        {"Clear", "HomeButton", 100, 100, 0.1f, true, 0, "WWW", true},
        {"NotAButton", "HomeButton", 100, 100, 1, false, 0, "WWW", true},
        {"Numbered", "HomeButton", 100, 100, 1, true, 0, "W12", true},
    };
    // Lays the shapes out in rows of four, 320 apart, measured from the canvas centre with y
    // upwards. Index 5 goes to x -480 + 320 = -160 and y -140, far enough from the others that no
    // word reaches a neighbour.
    auto place = [](size_t i) {
        return Vector2{-480.0f + static_cast<float>(i % 4) * 320, i < 4 ? 180.0f : -140.0f};
    };
    // Drops the fraction, so the numbers appear in the scene text as plain integers.
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    std::string objects;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        objects += std::string(i ? "," : "") + R"({"name": ")" + c.name +
                   R"(", "rect_transform": {"anchored_position": [)" + n(place(i).x) + ", " + n(place(i).y) +
                   R"(], "size": [)" + n(c.width) + ", " + n(c.height) +
                   R"(]}, "components": [{"type": "Image", "sprite": ")" + c.sprite +
                   R"(", "color": [1, 1, 1, )" + std::to_string(c.alpha) + "]}" +
                   (c.button ? R"(, {"type": "Button"})" : "") +
                   R"(], "children": [{"name": "Label", "rect_transform": {"anchored_position": [0, )" +
                   n(c.word_y) + R"(], "size": [90, 60]}, "components": [{"type": "Text", "text": ")" +
                   c.word + R"(", "font_size": 30,
                   "alignment": 4, "color": [1, 0, 1, 1]}]}]})";
    }
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Canvas", "rect_transform": {}, "components": [{"type":
        "Canvas", "ui_scale_mode": 1, "reference_resolution": [1280, 720]}], "children": [)" +
                              objects + "]}]}"));
    sim.frames(1);
    SceneRenderer renderer;
    auto word_shown = [&](const Image& shot, size_t i) {
        // Turns canvas positions into pixels: the centre is (640, 360) and y changes direction.
        // For WordBelow this gives x 640 - 160 = 480 and y 360 - 180 + 90 = 270, which is below
        // the button.
        int cx = 640 + static_cast<int>(place(i).x),
            cy = 360 - static_cast<int>(place(i).y) - cases[i].word_y;
        // The words are drawn in magenta, so counting pixels near that colour tells a word from
        // the picture beneath it. More than 20 are required, so a few stray pixels don't count as
        // a word.
        int ink = 0;
        for (int y = cy - 30; y < cy + 30; ++y)
            for (int x = cx - 45; x < cx + 45; ++x)
                ink += near(shot.get(x, y), Rgba8{255, 0, 255, 255}, 40);
        return ink > 20;
    };
    Image shot = renderer.capture(sim.engine());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(word_shown(shot, i), cases[i].word_drawn) << cases[i].name;
    // A reference to the component's own field: assigning to it changes the sprite in the scene,
    // as the button's code would.
    auto& icon = sim.find("Canvas/Icon")->get_component<engine::Image>()->sprite;
    icon = engine::Sprite::placeholder("MusicOff");
    // No frame runs between the change and the capture, so the renderer has to look at the sprite
    // afresh each time it draws.
    EXPECT_FALSE(word_shown(renderer.capture(sim.engine()), 0)) << "another picture, still no word";
    icon = engine::Sprite::placeholder("Gizmo");
    EXPECT_TRUE(word_shown(renderer.capture(sim.engine()), 0)) << "no picture: the word comes back";
}

// A particle system inside a canvas draws in its place among the canvas's elements: over the full-screen
// picture before it, under the picture after it (world renderers draw before every canvas).
TEST(PlaceholderSceneTest, ParticlesInACanvasDrawInTheirPlaceAmongItsElements) {
    engine::testing::Sim sim;
    engine::register_ui_types();
    // The scene below names a particle system, which has to be registered before the text is
    // loaded.
    engine::register_render_types();
    // The particles don't move, so they all stay on their spot. The view is 10 units high on 720
    // pixels, which makes a particle of size 1 about 72 pixels wide, so the pixel checked is well
    // covered. The order of the children is what is tested: Back, the two particle systems, then
    // Cover over the second one.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographic_size": 5}]},
        {"name": "Canvas", "rect_transform": {},
         "components": [{"type": "Canvas", "render_mode": 1, "world_camera": {"ref": "Main Camera"},
                         "plane_distance": 10, "ui_scale_mode": 1, "reference_resolution": [1280, 720]}],
         "children": [
           {"name": "Back", "rect_transform": {"size": [1280, 720]},
            "components": [{"type": "Image", "color": [1, 1, 1, 1]}]},
           {"name": "Shown", "rect_transform": {"anchored_position": [-300, 0], "size": [10, 10]},
            "components": [{"type": "ParticleSystem", "burst_count": 30, "emission_rate": 0, "start_speed": 0,
                            "start_size": 1, "start_color": [1, 0, 0, 1]}]},
           {"name": "Covered", "rect_transform": {"anchored_position": [300, 0], "size": [10, 10]},
            "components": [{"type": "ParticleSystem", "burst_count": 30, "emission_rate": 0, "start_speed": 0,
                            "start_size": 1, "start_color": [1, 0, 0, 1]}]},
           {"name": "Cover", "rect_transform": {"anchored_position": [300, 0], "size": [400, 400]},
            "components": [{"type": "Image", "color": [0, 0, 1, 1]}]}]}]})"));
    // The burst is given off while a frame runs; without it there would be no particles to draw.
    sim.frames(1);
    SceneRenderer renderer;
    Image shot = renderer.capture(sim.engine());
    // Position -300 from the centre is x 640 - 300 = 340. Here red has to win over the white
    // picture that fills the screen, while at x 940 the blue one drawn later has to hide the same
    // red.
    EXPECT_TRUE(near(shot.get(340, 360), Rgba8{255, 0, 0, 255}, 8)) << "over the picture before it";
    EXPECT_TRUE(near(shot.get(940, 360), Rgba8{0, 0, 255, 255}, 8)) << "under the picture after it";
}

}  // namespace
}  // namespace engine::render
