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

#include "engine/Log.h"
#include "engine/render/Placeholder.h"

namespace engine::render {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

bool near(Rgba8 a, Rgba8 b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string str(Rgba8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

Rgba8 bytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Quad quad(float cx, float cy, float w, float h, float rotation = 0) {
    return {{cx, cy}, {w, h}, rotation};
}

struct Probe {
    int x, y;
    Rgba8 expected;
};

// A 64x64 opaque black frame.
class PainterTest : public ::testing::Test {
  protected:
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
        int n = 0, minx = 1 << 20, miny = 1 << 20, maxx = -1, maxy = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.get(x, y) != kBlack) {
                    ++n;
                    minx = std::min(minx, x), miny = std::min(miny, y);
                    maxx = std::max(maxx, x), maxy = std::max(maxy, y);
                }
        if (x0) *x0 = minx, *y0 = miny, *x1 = maxx, *y1 = maxy;
        return n;
    }
};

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
             p.set_clip(Rect{0, 0, 32, 64});
             p.fill_quad(quad(32, 32, 20, 10), Color::red());
         },
         {{31, 32, kRed}, {32, 32, kBlack}, {40, 32, kBlack}}},
        {"partly off the image",
         [](Painter& p) { p.fill_quad(quad(0, 63, 20, 20, 30), Color::red()); },
         {{0, 63, kRed}, {2, 60, kRed}, {30, 30, kBlack}}},
    };
    for (const Case& c : cases) {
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
        std::vector<Probe> probes;
        for (auto [x, y] : c.filled)
            probes.push_back({x, y, kRed});
        for (auto [x, y] : c.empty)
            probes.push_back({x, y, kBlack});
        expect_probes(probes, c.name);
    }
}

TEST_F(PainterTest, PolylinesHaveWidthAndBlendOnceAtJoins) {
    painter.stroke_polyline({{10, 32}, {54, 32}}, 4, Color::red());
    expect_probes({{32, 30, kRed}, {32, 33, kRed}, {10, 32, kRed}, {32, 28, kBlack}, {32, 35, kBlack}},
                  "line");

    painter.clear(Color::black());
    painter.stroke_polyline({{10, 10}, {40, 10}, {40, 40}}, 6, {1, 0, 0, 0.5f});
    EXPECT_EQ(image.get(40, 10), image.get(25, 10)) << "the join is blended twice";
    EXPECT_TRUE(near(image.get(25, 10), {128, 0, 0, 255}));

    painter.clear(Color::black());
    painter.stroke_polyline({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, 2, Color::red(), true);
    expect_probes({{10, 30, kRed}, {30, 50, kRed}, {30, 30, kBlack}}, "closed polyline");
}

TEST_F(PainterTest, ImagesAreSampledTintedFlippedAndTurned) {
    Image checker(2, 2);
    checker.set(0, 0, {255, 0, 0, 255});
    checker.set(1, 0, {0, 255, 0, 255});
    checker.set(0, 1, {0, 0, 255, 255});
    checker.set(1, 1, {255, 255, 255, 128});
    struct Case {
        const char* name;
        Quad q;
        Color tint;
        Rgba8 top_left, top_right, bottom_left, bottom_right;
    };
    Quad flipped = quad(32, 32, 40, 40);
    flipped.flip_x = true;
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
    Image empty_source;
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
             p.fill_quad_partial(quad(32, 32, kNaN, 10), Color::red(), 0, FillMethod::Radial90, 7, 0.5f);
         }},
        {"empty polyline", [](Painter& p) { p.stroke_polyline({}, 3, Color::red()); }},
        {"one point",
         [](Painter& p) {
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
             p.draw_text("a b", {32, 32}, 12, Color::white(), TextAlign::Left, 0.0f);
         }},
        {"NaN clip",
         [](Painter& p) {
             p.set_clip(Rect{kNaN, 0, 10, 10});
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
    painter.fill_quad(quad(32, 32, 1e30f, kInf, 12), Color::red(), 1e30f);
    EXPECT_EQ(changed(), 64 * 64) << "a huge quad covers everything";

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

    const std::vector<std::string> names = {"",        "a",      "b",        "heart",          "Heart",
                                            "tool1",   "tool2",  "eye_drop", "dentist/mirror", "bandage",
                                            "scalpel", "syringe"};
    std::set<std::tuple<int, int, int>> seen;
    for (const std::string& n : names) {
        Color c = placeholder_color(n);
        float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        EXPECT_LE(hi, 0.92f) << n << " is near white";
        EXPECT_GE(hi, 0.65f) << n << " is near black";
        EXPECT_GE(hi - lo, 0.3f) << n << " is grey";
        EXPECT_EQ(c.a, 1.0f);
        Rgba8 b = bytes(c);
        seen.insert({b.r / 8, b.g / 8, b.b / 8});
    }
    EXPECT_EQ(seen.size(), names.size()) << "two names share a colour";
}

TEST_F(PainterTest, PlaceholderIsARoundedShapeInItsColourWithALabel) {
    const Rgba8 colour = bytes(placeholder_color("Sprites/bandage.png"));
    // 56x40 at (32, 32): x 4..59, y 12..51, a 2 px rim.
    draw_placeholder_sprite(painter, "Sprites/bandage.png", quad(32, 32, 56, 40), Color::white());
    expect_probes({{6, 32, colour}, {32, 16, colour}, {3, 32, kBlack}, {32, 52, kBlack}}, "placeholder");
    EXPECT_LT(image.get(4, 32).r + image.get(4, 32).g + image.get(4, 32).b, colour.r + colour.g + colour.b)
        << "the rim is darker";
    EXPECT_EQ(image.get(4, 12), kBlack) << "the corners are round";
    if (painter.font().available()) {
        int text = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 8; x < 56; ++x)
                text += image.get(x, y) != colour;
        EXPECT_GT(text, 10) << "no label";
    }

    // Turned 90 degrees the quad stands 60 high, 20 wide, and its own bottom faces right.
    painter.clear(Color::black());
    draw_placeholder_sprite(painter, "Sprites/bandage.png", quad(32, 32, 60, 20, 90), {1, 1, 1, 0.5f},
                            FillMethod::Vertical, 0, 0.5f);
    Rgba8 half{static_cast<uint8_t>((colour.r + 1) / 2), static_cast<uint8_t>((colour.g + 1) / 2),
               static_cast<uint8_t>((colour.b + 1) / 2), 255};
    expect_probes({{39, 10, half}, {39, 54, half}, {24, 10, kBlack}, {12, 32, kBlack}, {32, 1, kBlack}},
                  "turned, faded, half filled");
    EXPECT_EQ(placeholder_label("Sprites/Heart/heart_tool_01.png"), "heart_tool_01");
    EXPECT_EQ(placeholder_label(".hidden"), ".hidden");
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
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
    std::ifstream in(path, std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Image> from_file = Image::decode_png(file);
    ASSERT_TRUE(from_file);
    EXPECT_EQ(from_file->data(), original.data());
    std::remove(path.c_str());
}

TEST(ImageTest, BadPngInputGivesErrorsNotCrashes) {
    std::string error;
    EXPECT_FALSE(Image::decode_png("\x89PNG\r\n\x1a\n broken", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image::decode_png(""));
    EXPECT_FALSE(Image().encode_png());
    error.clear();
    EXPECT_FALSE(Image(2, 2).save_png("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    Image small(2, 2);
    EXPECT_EQ(small.get(-1, 0), Rgba8{});
    small.set(5, 5, kRed);
    EXPECT_EQ(small.data(), std::vector<uint8_t>(16, 0));
}

TEST_F(PainterTest, TextDrawsAtItsAnchorAndWraps) {
    if (!painter.font().available()) GTEST_SKIP() << "no font installed";
    int x0, y0, x1, y1;

    painter.draw_text("Hi", {32, 32}, 14, Color::white(), TextAlign::Left);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    EXPECT_GE(x0, 31);
    EXPECT_LE(y0, 32);
    EXPECT_GE(y1, 32);

    painter.clear(Color::black());
    painter.draw_text("Hi", {32, 32}, 14, Color::white(), TextAlign::Right);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    EXPECT_LE(x1, 32);

    painter.clear(Color::black());
    painter.draw_text("Hello", {32, 32}, 14, Color::white(), TextAlign::Center, std::nullopt, 90);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    EXPECT_GT(y1 - y0, x1 - x0) << "turned text runs upwards";
    EXPECT_NEAR((y0 + y1) / 2.0, 32, 3);

    painter.clear(Color::black());
    painter.draw_text("one two three", {32, 32}, 10, Color::white());
    int one_line_height = changed(&x0, &y0, &x1, &y1) ? y1 - y0 : 0;
    painter.clear(Color::black());
    painter.draw_text("one two three", {32, 32}, 10, Color::white(), TextAlign::Center, 30.0f);
    ASSERT_GT(changed(&x0, &y0, &x1, &y1), 10);
    EXPECT_GT(y1 - y0, one_line_height * 2) << "wrapped to several lines";
    EXPECT_LE(x1 - x0, 31);

    EXPECT_EQ(painter.font().fit("a very long sprite name", 12, 40).substr(0, 1), "a");
    EXPECT_LE(painter.font().measure(painter.font().fit("a very long sprite name", 12, 40), 12), 40);
    EXPECT_EQ(painter.font().fit("short", 12, 400), "short");
}

TEST(FontTest, WithoutAFontWarnsOnceAndDrawsNothing) {
    std::vector<std::string> warnings;
    int sink = Log::add_sink([&](const LogEntry& e) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    });
    Font none({"/nonexistent/font.ttf"});
    Image image(32, 32);
    Painter painter(image, none);
    painter.draw_text("hello", {16, 16}, 12, Color::white());
    painter.draw_text("again", {16, 16}, 20, Color::white());
    draw_placeholder_sprite(painter, "labelled", quad(16, 16, 30, 30), Color::white());
    Log::remove_sink(sink);
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.fit("hello", 12, 100), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("HOSPITAL_FONT"), std::string::npos);
    Image text_only(32, 32);
    Painter(text_only, none).draw_text("hello", {16, 16}, 12, Color::white());
    EXPECT_EQ(text_only.data(), std::vector<uint8_t>(32 * 32 * 4, 0));
}

}  // namespace
}  // namespace engine::render
