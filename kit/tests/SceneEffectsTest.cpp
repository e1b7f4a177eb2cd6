/*
 * Loads small scenes built as JSON and checks what the kit's visual components do to transforms,
 * renderers and materials after some frames. A test loads its scene into the fixture's sim, steps
 * time, sometimes sends a message or a key press, then looks objects up by path and compares
 * numbers. Those numbers rest on the shared camera and layer builders, so a change to the camera
 * size or the sprite sizes changes the expected values too. Loading only sets the scene up: the
 * components have done their work once frames have run.
 */
#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kit/ParallaxEffect.h"
#include "kit/ProgressBar.h"
#include "kit/lr_LineController.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using engine::Vector3;
using Json = nlohmann::json;

// Orthographic size 2.8125 on the 1280 x 720 screen: the screen's right edge lies 5 units right of the
// camera.
Json camera(Json extra_components = Json::array(), Vector3 at = {0, 0, -10}) {
    // `{component}` is that one component for clang and a list of it for GCC: both mean the list.
    if (extra_components.is_object()) extra_components = Json::array({std::move(extra_components)});
    // Half the height, 2.8125, times the aspect 1280 / 720 gives the half width of 5 that the
    // tiling numbers below rely on.
    Json components = {{{"type", "Camera"}, {"orthographic_size", 2.8125}}};
    for (auto& c : extra_components)
        components.push_back(c);
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components", components}};
}

// Sprites count 100 pixels to a unit, so the default 1000 pixels make a layer 10 units wide. The
// layer stands at y = 1 and not 0, so that tiles which lose their layer's height show up.
Json layer(const char* name, float z, float width_px = 1000) {
    return {{"name", name},
            {"transform", {{"position", {0, 1, z}}}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", {{"path", name}, {"size", {width_px, 100}}}}}}}};
}

// Adds a view of a tiled layer: its children in sibling order with their world x. Recycling a tile
// changes both its place in that order and its position, so the tests can check the two together.
class SceneEffects : public kittest::KitTest {
  protected:
    std::vector<std::pair<std::string, float>> tiles(const char* layer_name) {
        std::vector<std::pair<std::string, float>> out;
        for (engine::Transform* t : object(layer_name).transform().children())
            out.push_back({t->game_object().name(), t->position().x});
        return out;
    }
};

Json hillsScene() {
    Json parallax = {{"type", "ParallaxEffect"}, {"levels", {{{"ref", "Hills"}}}}, {"choke", 0.1}};
    return Json{{"objects", {camera({parallax}), layer("Hills", 0)}}};
}
const std::string& kHills = kittest::fixture("kit/scene-effects/hills", hillsScene().dump());

TEST_F(SceneEffects, ParallaxTilesEachLayerToCoverTheScreen) {
    ASSERT_TRUE(sim.load_json(kHills));
    sim.frames(2);
    // w = 10 - 0.1 = 9.9, n = ceil(10 / 9.9) = 2: three tiles at 0, 9.9 and 19.8. The screen's left edge then
    // lies past the first tile's trimmed edge (-5 < -4.9), so the first frame already moves the last tile in
    // front.
    auto t = tiles("Hills");
    // The loop below indexes three tiles, so a wrong count has to end the test here.
    ASSERT_EQ(t.size(), 3u);
    // Hills2 has moved from the end to the front. It lands 2 × (5 - 0.1) = 9.8 left of the first
    // tile, not one tile spacing of 9.9, hence -9.8 beside 0 and 9.9.
    const char* names[] = {"Hills2", "Hills0", "Hills1"};
    const float xs[] = {-9.8f, 0, 9.9f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].first, names[i]);
        EXPECT_NEAR(t[i].second, xs[i], 1e-4);
        EXPECT_NEAR(object((std::string("Hills/") + names[i]).c_str()).transform().position().y, 1, 1e-5);
    }
    EXPECT_EQ(object("Hills").get_component<engine::SpriteRenderer>(), nullptr);  // an empty parent now
    // The two roots are the camera and Hills; the tiles hang under Hills.
    EXPECT_EQ(sim.engine().scene_roots().size(), 2u);                             // the spare copy is gone
}

TEST_F(SceneEffects, ParallaxScrollsTheCameraRecyclesTilesAndMovesLayersByDepth) {
    // The three layers differ only in depth. Hills is there for the recycling, while Near and Far
    // show how the share of the camera's movement that a layer follows depends on its z.
    Json parallax = {{"type", "ParallaxEffect"},
                     {"levels", {{{"ref", "Hills"}}, {{"ref", "Near"}}, {{"ref", "Far"}}}},
                     {"choke", 0.1},
                     {"scrollSpeed", 50}};
    ASSERT_TRUE(sim.load_json(
        Json{{"objects", {camera({parallax}), layer("Hills", 0), layer("Near", -10), layer("Far", 40)}}}
            .dump()));
    engine::Transform& cam = object("Main Camera").transform();
    sim.frames(1);
    // Read after one frame, while the camera's travel is counted from its start at x = 0. The wide
    // tolerance on the last check leaves room for that difference.
    float far_start = object("Far").transform().position().x;
    // With the camera past 19.8 the screen's right edge is past 24.8, beyond the last tile's
    // trimmed edge at 19.8 + 4.9 = 24.7, so a tile is due to be recycled. The extra frame after it
    // lets that happen before the positions are read.
    ASSERT_TRUE(sim.until([&] { return cam.position().x > 19.8f; }, 10));
    sim.frames(1);
    float moved = cam.position().x;
    // The first tile went to the end, 2 × (5 - 0.1) past the last.
    auto t = tiles("Hills");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.back().first, "Hills0");
    EXPECT_NEAR(t.back().second, 19.8f + 9.8f, 1e-3);
    // A layer level with the camera stays; one four times as far follows by 1 - 10/40.
    EXPECT_NEAR(object("Near").transform().position().x, 0, 1e-4);
    // With the camera about 20 units along, Far has moved about 15. Near's factor is 1 - 10/10 =
    // 0, which is why it is still at 0.
    EXPECT_NEAR(object("Far").transform().position().x - far_start, 0.75f * moved, 0.3f);
}

// 150 pixels are 1.5 units, less than the choke of 2. The tile width would be 1.5 - 2 = -0.5, from
// which no tile count can be worked out, so the layer is expected to get no children and a log
// line instead.
TEST_F(SceneEffects, ParallaxLeavesALayerNoWiderThanItsOverlapUntiled) {
    Json parallax = {{"type", "ParallaxEffect"}, {"levels", {{{"ref", "Thin"}}}}, {"choke", 2}};
    ASSERT_TRUE(sim.load_json(Json{{"objects", {camera({parallax}), layer("Thin", 0, 150)}}}.dump()));
    sim.frames(3);
    EXPECT_TRUE(tiles("Thin").empty());
    EXPECT_TRUE(sim.logged("ParallaxEffect: layer Thin is not wider than choke; left untiled"));
}

// Back starts with an x scale of 3 to show that fitting the height leaves the width alone. Plain
// has the same component but no sprite to measure, so its scale has to stay as it was.
Json fittedScene() {
    Json fitted = {{"name", "Back"},
                   {"transform", {{"scale", {3, 1, 1}}}},
                   {"components",
                    {{{"type", "SpriteRenderer"}, {"sprite", {{"path", "Back"}, {"size", {100, 200}}}}},
                     {{"type", "ScaleHeightToScreenHeight"}}}}};
    Json plain = {{"name", "Plain"}, {"components", {{{"type", "ScaleHeightToScreenHeight"}}}}};
    return Json{{"objects", {camera(), fitted, plain}}};
}
const std::string& kFitted = kittest::fixture("kit/scene-effects/fitted", fittedScene().dump());

TEST_F(SceneEffects, ScaleHeightToScreenHeightFitsTheSpriteAndRefitsOnR) {
    ASSERT_TRUE(sim.load_json(kFitted));
    auto& input = engine::InputSystem::ensure(sim.engine());
    sim.frames(1);
    // The sprite is 200 pixels or 2 units high and the screen 2 × 2.8125 = 5.625, so y becomes
    // 5.625 / 2 = 2.8125. The fit also sets z to 0.
    EXPECT_EQ(object("Back").transform().local_scale(), (Vector3{3, 2.8125f, 0}));
    EXPECT_EQ(object("Plain").transform().local_scale(), (Vector3{1, 1, 1}));
    component<engine::Camera>("Main Camera").orthographic_size = 4;
    input.press_key(engine::Key::R);
    sim.frames(2);
    // The screen is now 2 × 4 = 8 units high, and 8 / 2 gives a y scale of 4.
    EXPECT_EQ(object("Back").transform().local_scale(), (Vector3{3, 4, 0}));
}

Json layeringLinesAndParticleSortingScene() {
    Json s = {
        {"objects",
         {{{"name", "Parent"},
           {"components", {{{"type", "SpriteRenderer"}, {"sorting_order", 1}}}},
           {"children",
            {{{"name", "On"}, {"components", {{{"type", "SpriteRenderer"}, {"sorting_order", 5}}}}},
             {{"name", "Off"}, {"active", false}, {"components", {{{"type", "SpriteRenderer"}}}}}}}},
          {{"name", "Layering"},
           {"components",
            {{{"type", "Injection_Module.ChangeLayeringOrder"},
              {"parent", {{"ref", "Parent"}}},
              {"ordersToAdd", 3}}}}},
          {{"name", "Sparks"},
           {"components",
            {{{"type", "ParticleSystem"}},
             {{"type", "ParticleSortLayerScript"}, {"particle", {{"ref", "Sparks"}}}}}}},
          {{"name", "A"}, {"transform", {{"position", {1, 2, 0}}}}},
          {{"name", "B"}, {"transform", {{"position", {3, 4, 0}}}}},
          {{"name", "Line"}, {"components", {{{"type", "LineRenderer"}}, {{"type", "lr_LineController"}}}}},
          {{"name", "Joints"},
           {"components",
            {{{"type", "LineRender_Joints"},
              {"points", {{{"ref", "A"}}, {{"ref", "B"}}}},
              {"line", {{"ref", "Line"}}}}}}}}}};
    return s;
}
const std::string& kLayeringLinesAndParticleSorting = kittest::fixture(
    "kit/SceneEffects/LayeringLinesAndParticleSorting", layeringLinesAndParticleSortingScene().dump());

TEST_F(SceneEffects, LayeringLinesAndParticleSorting) {
    ASSERT_TRUE(sim.load_json(kLayeringLinesAndParticleSorting));
    sim.frames(1);
    // The message finds the method by its name, so renaming the method breaks this call at run
    // time and not at compile time. ordersToAdd is 3 and is added to the parent and its child
    // alike: 1 becomes 4 and 5 becomes 8.
    object("Layering").send_message("ChangeLayerOrder");
    EXPECT_EQ(component<engine::SpriteRenderer>("Parent").sorting_order, 4);
    EXPECT_EQ(component<engine::SpriteRenderer>("Parent/On").sorting_order, 8);
    EXPECT_TRUE(sim.logged("Success"));
    EXPECT_EQ(component<engine::ParticleSystem>("Sparks").sorting_layer_name, "Foreground");

    auto& line = component<engine::LineRenderer>("Line");
    ASSERT_EQ(line.position_count(), 2);
    // Moved after the line was set up: the line has to read its points' transforms again as frames
    // pass, not keep the positions it first saw.
    object("B").transform().set_position({5, 6, 0});
    sim.frames(1);
    EXPECT_EQ(line.get_position(0), (Vector3{1, 2, 0}));
    EXPECT_EQ(line.get_position(1), (Vector3{5, 6, 0}));
}

Json lineSetUpWhileTheLineIsHiddenStoresNothingScene() {
    Json s = {
        {"objects",
         {{{"name", "A"}},
          {{"name", "Line"}, {"components", {{{"type", "LineRenderer"}}, {{"type", "lr_LineController"}}}}},
          {{"name", "Joints"},
           {"components",
            {{{"type", "LineRender_Joints"}, {"points", {{{"ref", "A"}}}}, {"line", {{"ref", "Line"}}}}}}}}}};
    return s;
}
const std::string& kLineSetUpWhileTheLineIsHiddenStoresNothing =
    kittest::fixture("kit/SceneEffects/LineSetUpWhileTheLineIsHiddenStoresNothing",
                     lineSetUpWhileTheLineIsHiddenStoresNothingScene().dump());

TEST_F(SceneEffects, LineSetUpWhileTheLineIsHiddenStoresNothing) {
    ASSERT_TRUE(sim.load_json(kLineSetUpWhileTheLineIsHiddenStoresNothing));
    engine::GameObject& line = object("Line");
    // The joints hand their points to the line when they start, in the frame below. Hiding the
    // line first means that the handover meets an inactive object, and showing it again must not
    // bring the points back.
    line.set_active(false);  // before the joints start
    sim.frames(1);
    line.set_active(true);
    sim.frames(1);
    EXPECT_EQ(line.get_component<engine::LineRenderer>()->position_count(), 0);
    EXPECT_TRUE(line.get_component<kit::lr_LineController>()->points.empty());
    EXPECT_EQ(sim.errors(), 0);
}

// The two bars differ in what they drive: ByScale changes the y scale of Fill, which starts at 0,
// and ByAmount changes the fill amount of Amount.
Json progressBarGlidesTowardItsValueUnclampedScene() {
    Json s = {
        {"objects",
         {{{"name", "Fill"}, {"transform", {{"scale", {1, 0, 1}}}}, {"components", {{{"type", "Image"}}}}},
          {{"name", "Amount"}, {"components", {{{"type", "Image"}}}}},
          {{"name", "ByScale"},
           {"components", {{{"type", "ProgressBar"}, {"progressBarFill", {{"ref", "Fill"}}}}}}},
          {{"name", "ByAmount"},
           {"components",
            {{{"type", "ProgressBar"}, {"progressBarFill", {{"ref", "Amount"}}}, {"useScale", false}}}}}}}};
    return s;
}
const std::string& kProgressBarGlidesTowardItsValueUnclamped =
    kittest::fixture("kit/SceneEffects/ProgressBarGlidesTowardItsValueUnclamped",
                     progressBarGlidesTowardItsValueUnclampedScene().dump());

TEST_F(SceneEffects, ProgressBarGlidesTowardItsValueUnclamped) {
    ASSERT_TRUE(sim.load_json(kProgressBarGlidesTowardItsValueUnclamped));
    // Starts this bar from empty, as the other one starts from a y scale of 0.
    component<engine::Image>("Amount").set_fill_amount(0);
    object("ByScale").send_message("UpdateBarFill", 1.5f);
    object("ByAmount").send_message("UpdateBarFill", 1.5f);
    sim.frames(1);
    float first = object("Fill").transform().local_scale().y;
    // A frame covers 10 × its length of the gap that is left. From 0 toward 1.5 in a frame of 1/60
    // second that is 1.5 × 10 / 60 = 0.25.
    EXPECT_NEAR(first, 1.5f * 10 / 60, 1e-4);
    sim.run(2);
    EXPECT_GT(object("Fill").transform().local_scale().y, 1.4f);
    EXPECT_EQ(object("Fill").transform().local_scale().x, 1);
    // Both bars were sent 1.5. The scale goes beyond 1 toward it, while the image's fill amount
    // ends at 1.
    EXPECT_FLOAT_EQ(component<engine::Image>("Amount").fill_amount(), 1);
}

Json monitorTextureScrollsWithGameTimeOnItsOwnMaterialScene() {
    Json s = {
        {"objects",
         {{{"name", "Monitor"},
           {"components",
            {{{"type", "MeshRenderer"}, {"material", "EcgLine"}}, {{"type", "QuadHeartbeatAnimation"}}}}},
          {{"name", "Still"},
           {"components",
            {{{"type", "MeshRenderer"}, {"material", "EcgStill"}},
             {{"type", "QuadHeartbeatAnimation"}, {"scrollSpeed", 0}}}}}}}};
    return s;
}
const std::string& kMonitorTextureScrollsWithGameTimeOnItsOwnMaterial =
    kittest::fixture("kit/SceneEffects/MonitorTextureScrollsWithGameTimeOnItsOwnMaterial",
                     monitorTextureScrollsWithGameTimeOnItsOwnMaterialScene().dump());

TEST_F(SceneEffects, MonitorTextureScrollsWithGameTimeOnItsOwnMaterial) {
    ASSERT_TRUE(sim.load_json(kMonitorTextureScrollsWithGameTimeOnItsOwnMaterial));
    sim.run(1);
    auto& monitor = component<engine::MeshRenderer>("Monitor");
    // The offset follows from the game time itself: after about one second it is near -0.5.
    EXPECT_NEAR(monitor.material().main_texture_offset.y, -0.5f * sim.time(), 1e-4);
    EXPECT_EQ(monitor.material().main_texture_offset.x, 0);
    // The shared material has to stay unmoved, or whatever else uses EcgLine would scroll along
    // with this monitor.
    EXPECT_EQ(engine::Material::shared("EcgLine")->main_texture_offset, engine::Vector2{});
    EXPECT_EQ(component<engine::MeshRenderer>("Still").material().main_texture_offset, engine::Vector2{});
    // Standing still while the game is paused.
    engine::Time::set_time_scale(0);
    float before = monitor.material().main_texture_offset.y;
    sim.run(0.5);
    EXPECT_EQ(monitor.material().main_texture_offset.y, before);
    // The scale is set by a static call and not on this sim, so it is put back before the test
    // ends.
    engine::Time::set_time_scale(1);
}

}  // namespace
