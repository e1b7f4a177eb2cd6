#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/testing/Sim.h"
#include "kit/tests/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

// The window's frame is drawn again only where it changed: after every change it must be the very picture
// a whole new frame gives.
struct Field {
    Sim sim;
    engine::Camera* camera = nullptr;
    GameObject* panel = nullptr;  // an opaque card, in front of `under` and behind `over`
    GameObject* under = nullptr;
    GameObject* over = nullptr;

    Field() {
        engine::register_render_types();
        auto& e = sim.engine();
        GameObject& cam = e.create_object("Main Camera");
        cam.set_tag("MainCamera");
        camera = &cam.add_component<engine::Camera>();
        panel = &sprite("Panel", {0, 0, 0}, {600, 400}, 1);
        under = &sprite("Under", {-1, 0, 0}, {100, 100}, 0);
        over = &sprite("Over", {-4.2f, 2.7f, 0}, {120, 120}, 2);
        sim.frames(1);
    }
    GameObject& sprite(const char* name, const Vector3& at, engine::Vector2 px, int order) {
        GameObject& o = sim.engine().create_object(name);
        o.transform().set_position(at);
        auto& r = o.add_component<engine::SpriteRenderer>();
        r.sprite = engine::Sprite::placeholder(std::string("Test/") + name, px);
        r.sorting_order = order;
        return o;
    }
};

struct RedrawCase {
    std::string name;
    std::function<void(Field&, int frame)> change;
    bool draws;  // whether the frames after the first draw anything
};

class ScreenRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(ScreenRedraw, EveryFrameIsTheWholePicture) {
    Field f;
    engine::render::SceneRenderer window, whole;
    window.render_screen(f.sim.engine());
    bool drew = false;
    for (int i = 0; i < 24; ++i) {
        GetParam().change(f, i);
        f.sim.frames(1);
        const auto& shown = window.render_screen(f.sim.engine());
        drew = drew || window.screen_changed();
        ASSERT_TRUE(shown.data() == whole.capture(f.sim.engine()).data()) << "frame " << i;
    }
    EXPECT_EQ(drew, GetParam().draws);
}

void move(GameObject* o, float dx, float dy) {
    o->transform().set_position(o->transform().position() + Vector3{dx, dy, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScreenRedraw,
    ::testing::Values(
        RedrawCase{"AStillScreenDrawsNothing", [](Field&, int) {}, false},
        // Across the panel's left edge and its rounded corner, by steps that are not whole pixels.
        RedrawCase{"OverTheEdgeOfACard", [](Field& f, int) { move(f.over, 0.037f, -0.011f); }, true},
        RedrawCase{"HiddenUnderACard", [](Field& f, int) { move(f.under, 0.031f, 0.007f); }, false},
        // From just inside the card's cover out past its edge, under a pixel a frame.
        RedrawCase{"OutFromUnderACard",
                   [](Field& f, int i) {
                       if (i == 0) f.under->transform().set_position({-2.9f, 0, 0});
                       move(f.under, -0.011f, 0.0f);
                   },
                   true},
        // More scattered changes than the boxes kept apart.
        RedrawCase{"AShowerOfSparks",
                   [](Field& f, int i) {
                       if (i == 0)
                           for (int k = 0; k < 40; ++k)
                               f.sprite("Spark",
                                        {-8 + 0.4f * static_cast<float>(k),
                                         4.5f - 0.23f * static_cast<float>(k % 7), 0},
                                        {14, 14}, 3)
                                   .set_tag("Spark");
                       auto sparks = f.sim.engine().find_objects_with_tag("Spark");
                       EXPECT_EQ(sparks.size(), 40u);
                       for (GameObject* o : sparks)
                           move(o, 0.05f, -0.02f);
                   },
                   true},
        RedrawCase{"ComingAndGoing", [](Field& f, int i) { f.over->set_active(i % 3 != 0); }, true},
        RedrawCase{"ACardTurning",
                   [](Field& f, int i) {
                       f.panel->transform().set_local_euler_angles({0, 0, 2.5f * static_cast<float>(i)});
                   },
                   true},
        RedrawCase{"TheBackgroundChanging",
                   [](Field& f, int i) { f.camera->background_color.g = 0.02f * static_cast<float>(i); },
                   true}),
    [](const auto& info) { return info.param.name; });

// The hub as a child meets it: its arrow pulses and its coins sparkle behind and over the pictures.
class HubRedraw : public kittest::GameTest {};

TEST_F(HubRedraw, EveryFrameOfTheHubIsTheWholePicture) {
    boot(false);
    ASSERT_TRUE(sim.engine().load_scene_now("ModeSelection"));
    engine::render::SceneRenderer window, whole;
    for (int i = 0; i < 90; ++i) {
        sim.frames(1);
        const auto& shown = window.render_screen(sim.engine());
        ASSERT_TRUE(shown.data() == whole.capture(sim.engine()).data()) << "frame " << i;
    }
}

}  // namespace
