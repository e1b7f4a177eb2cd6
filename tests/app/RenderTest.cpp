/*
 * Draws scenes into an image in memory and compares single pixels with positions worked out by
 * hand. The fixture loads a scene file, steps one frame and captures it before each test body, so
 * a test that changes the scene must capture again. The draw order test builds its own scene from
 * inline JSON. Screen y grows downward, and probes keep a few pixels away from edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Launch.h"
#include "engine/render/Font.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "game/game_areas.h"
#include "tests/app/FixtureTypes.h"

namespace {

using engine::render::Rgba8;

bool near(Rgba8 px, engine::Color want, int tolerance = 6) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return std::abs(px.r - ch(want.r)) <= tolerance && std::abs(px.g - ch(want.g)) <= tolerance &&
           std::abs(px.b - ch(want.b)) <= tolerance;
}

std::string show(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class RenderTest : public ::testing::Test {
  protected:
    // The types are registered before the load because a scene names its components by type. If
    // the load fails, the assertion ends the set-up and the test body does not run.
    void SetUp() override {
        app_test::register_fixture_types();
        app::add_scene_files(sim.assets(), app_test::fixture_scenes());
        ASSERT_TRUE(sim.load("AppRenderFixture"));
        bar = sim.find("Canvas/ProgressBar")->get_component<engine::Image>();
        sim.frames(1);
        image = renderer.capture(sim.engine());
    }
    engine::testing::Sim sim{game::sim_options()};
    engine::render::SceneRenderer renderer;
    engine::render::Image image;
    engine::Image* bar = nullptr;
};

// 1280 x 720 with an orthographic size of 5: 72 pixels a world unit, the origin at (640, 360).
TEST_F(RenderTest, PlaceholderColoursStandWhereTheSpritesAre) {
    ASSERT_EQ(image.width(), 1280);
    ASSERT_EQ(image.height(), 720);
    const engine::Color black{0, 0, 0, 1};
    // 352 is 640 - 4 * 72, four units left of the origin, and 216 is 360 - 2 * 72, two units above
    // it. Offsets of 45 and 50 pixels stay inside a shape; 90 leaves it.
    struct Probe {
        int x, y;
        engine::Color colour;
    } probes[] = {
        // Inside each shape, clear of its label and rim.
        {352, 360 - 50, engine::render::placeholder_color("Cotton")},
        {352 - 50, 360 + 45, engine::render::placeholder_color("Cotton")},
        {928, 216 - 50, engine::render::placeholder_color("Syringe")},
        // Around them, the camera's background.
        {352, 360 - 90, black},
        {640, 360, black},
        {928 + 90, 216, black},
    };
    for (auto& p : probes)
        EXPECT_TRUE(near(image.get(p.x, p.y), p.colour))
            << p.x << ", " << p.y << ": " << show(image.get(p.x, p.y));
    // Without this, a placeholder colour that was the same for both names would pass the probes
    // above.
    EXPECT_FALSE(near(image.get(352, 310), engine::render::placeholder_color("Syringe")));
}

// The bar is 400 x 40 at (640, 660) on screen: x 440..840; filled a quarter from the left.
TEST_F(RenderTest, TheFillBarShowsItsFillAndFollowsIt) {
    const engine::Color green{0, 1, 0, 1}, black{0, 0, 0, 1};
    // The fill ends at 440 + 400 / 4 = 540, so 535 and 545 lie on either side of it.
    EXPECT_TRUE(near(image.get(445, 660), green)) << show(image.get(445, 660));
    EXPECT_TRUE(near(image.get(535, 660), green)) << show(image.get(535, 660));
    EXPECT_TRUE(near(image.get(545, 660), black)) << show(image.get(545, 660));
    EXPECT_TRUE(near(image.get(835, 660), black)) << show(image.get(835, 660));
    EXPECT_TRUE(near(image.get(445, 690), black)) << show(image.get(445, 690));

    // The fill now ends at 440 + 0.75 * 400 = 740. No frame is stepped before the capture, so
    // drawing has to pick up the new amount by itself.
    bar->set_fill_amount(0.75f);
    image = renderer.capture(sim.engine());
    EXPECT_TRUE(near(image.get(735, 660), green)) << show(image.get(735, 660));
    EXPECT_TRUE(near(image.get(745, 660), black)) << show(image.get(745, 660));
}

// The title's box is 600 x 80 around (640, 60); its white letters sit in the middle of it.
TEST_F(RenderTest, TextsDrawInsideTheirRectangle) {
    if (!engine::render::Font::shared().available()) GTEST_SKIP() << "no font on this machine";
    auto white_in = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += near(image.get(x, y), {1, 1, 1, 1}, 40);
        return n;
    };
    // This count proves that a title was drawn at all; otherwise the empty areas below would prove
    // nothing. The strips of 100 pixels at both ends lie inside the box, so letters that are not
    // centred show up there.
    EXPECT_GT(white_in(440, 840, 30, 90), 300);
    EXPECT_EQ(white_in(340, 440, 0, 120), 0);
    EXPECT_EQ(white_in(840, 940, 0, 120), 0);
    EXPECT_EQ(white_in(440, 840, 100, 140), 0);
}

TEST_F(RenderTest, ATargetOfAnotherSizeShowsTheSameScreenScaled) {
    // Each coordinate is halved: (176, 155) is (352, 310) at full size, and (230, 330) is (460,
    // 660), inside the quarter fill.
    engine::render::Image half(640, 360);
    renderer.render(sim.engine(), half);
    EXPECT_TRUE(near(half.get(176, 155), engine::render::placeholder_color("Cotton")))
        << show(half.get(176, 155));
    EXPECT_TRUE(near(half.get(230, 330), {0, 1, 0, 1})) << show(half.get(230, 330));
}

// Draw order: sorting order over file order in the world, later siblings over earlier ones on a canvas, and a
// canvas group's alpha over everything below it.
TEST(RenderOrder, SortingOrderSiblingOrderAndCanvasGroups) {
    app_test::register_fixture_types();
    engine::testing::Sim sim;
    ASSERT_TRUE(sim.load_json(R"({ "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
          "components": [ { "type": "Camera", "background_color": "#000000" } ] },
        { "name": "Front", "transform": { "position": [-4, 0, 0] },
          "components": [ { "type": "SpriteRenderer", "sprite": "Front", "size": [2, 2], "sorting_order": 1 } ] },
        { "name": "Back", "transform": { "position": [-4, 0, 0] },
          "components": [ { "type": "SpriteRenderer", "sprite": "Back", "size": [3, 3] } ] },
        { "name": "Canvas", "rect_transform": {},
          "components": [ { "type": "Canvas", "ui_scale_mode": 1, "reference_resolution": [1280, 720] } ],
          "children": [
            { "name": "Red", "rect_transform": { "anchored_position": [200, 0], "size": [200, 200] },
              "components": [ { "type": "Image", "color": "#ff0000" } ] },
            { "name": "Blue", "rect_transform": { "anchored_position": [250, 0], "size": [200, 200] },
              "components": [ { "type": "Image", "color": "#0000ff" } ] },
            { "name": "Hidden", "rect_transform": { "anchored_position": [-100, 200], "size": [100, 100] },
              "components": [ { "type": "CanvasGroup", "alpha": 0 } ],
              "children": [ { "name": "Green", "rect_transform": { "size": [100, 100] },
                              "components": [ { "type": "Image", "color": "#00ff00" } ] } ] } ] }
    ] })"));
    sim.frames(1);
    engine::render::SceneRenderer renderer;
    auto image = renderer.capture(sim.engine());
    // Front covers y 288 to 432 and Back 252 to 468. They overlap at 320, where sorting order 1
    // wins although Front comes first in the file; at 265 there is only Back.
    EXPECT_TRUE(near(image.get(352, 320), engine::render::placeholder_color("Front")))
        << show(image.get(352, 320));
    EXPECT_TRUE(near(image.get(352, 265), engine::render::placeholder_color("Back")))
        << show(image.get(352, 265));
    // Red spans x 740 to 940 and Blue 790 to 990, so 860 lies in both and 760 in Red alone.
    EXPECT_TRUE(near(image.get(860, 360), {0, 0, 1, 1})) << show(image.get(860, 360));
    EXPECT_TRUE(near(image.get(760, 360), {1, 0, 0, 1})) << show(image.get(760, 360));
    // Green itself is opaque; only its parent's alpha of 0 keeps this pixel black.
    EXPECT_TRUE(near(image.get(540, 160), {0, 0, 0, 1})) << show(image.get(540, 160));
}

}  // namespace
