/*
 * Times the drawing of one frame of a crowded scene into memory. The scene is assembled as JSON
 * text, loaded into a Sim, run for one second, and then drawn again and again into one Image.
 * Inside the timed loop the simulation stands still, so the figure holds drawing alone, without
 * loading or game updates.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Sim.h"

namespace {

using nlohmann::json;

// A busy level screen as scene data: a full-screen background, a patient, a tray of twelve tools, forty
// small pieces (stitches, drops), sparks, and a canvas with a title, a fill bar, buttons and coins.
std::string level_scene() {
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"transform", {{"position", {0, 0, -10}}}},
                       {"components", {{{"type", "Camera"}, {"orthographic_size", 5}}}}});
    // The name doubles as the sprite reference, so pieces given one name share one sprite; a turn
    // left out means rotation 0.
    auto sprite = [](std::string name, float x, float y, float w, float h, int order, float turn = 0) {
        return json{
            {"name", name},
            {"transform", {{"position", {x, y, 0}}, {"rotation", turn}}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", name}, {"size", {w, h}}, {"sorting_order", order}}}}};
    };
    objects.push_back(sprite("HospitalRoom", 0, 0, 17.8f, 10, -10));
    objects.push_back(sprite("PatientFace", 1, 0.5f, 7, 7, 0));
    // Two columns of six rows: i % 2 picks the column and the whole-number division i / 2 the row.
    // Tool11 lands at x = -7.5 + 1.8 = -5.7 and y = 3.8 - 5 * 1.5 = -3.7, with rotation 77.
    for (int i = 0; i < 12; ++i)
        objects.push_back(sprite("Tool" + std::to_string(i), -7.5f + static_cast<float>(i % 2) * 1.8f,
                                 3.8f - static_cast<float>(i / 2) * 1.5f, 1.4f, 1.4f, 1,
                                 static_cast<float>(i * 7)));
    // Eight to a row, five rows. The last piece, i = 39, has column 7 and row 4, so x = -1.5 + 4.2
    // = 2.7 and y = -1.5 + 2.4 = 0.9.
    for (int i = 0; i < 40; ++i)
        objects.push_back(sprite("Stitch", -1.5f + static_cast<float>(i % 8) * 0.6f,
                                 -1.5f + static_cast<float>(i / 8) * 0.6f, 0.3f, 0.3f, 2));
    objects.push_back(
        {{"name", "Sparks"},
         {"transform", {{"position", {1, 1, 0}}}},
         {"components", {{{"type", "ParticleSystem"}, {"emission_rate", 60}, {"max_particles", 120}}}}});
    json ui = json::array();
    auto image = [](std::string name, float x, float y, float w, float h) {
        return json{{"name", name},
                    {"rect_transform", {{"anchored_position", {x, y}}, {"size", {w, h}}}},
                    {"components", {{{"type", "Image"}, {"sprite", name}}}}};
    };
    ui.push_back(image("ProgressBarBack", 0, 320, 500, 40));
    ui.push_back({{"name", "ProgressBar"},
                  {"rect_transform", {{"anchored_position", {0, 320}}, {"size", {480, 28}}}},
                  {"components",
                   {{{"type", "Image"},
                     {"color", "#40d060"},
                     {"image_type", 3},
                     {"fill_method", 0},
                     {"fill_amount", 0.6}}}}});
    for (int i = 0; i < 4; ++i)
        ui.push_back(image("Button" + std::to_string(i), 560, 200 - i * 120.0f, 120, 100));
    // A step of 40 with coins 36 wide leaves gaps of 4.
    for (int i = 0; i < 6; ++i)
        ui.push_back(image("Coin", -600 + i * 40.0f, 320, 36, 36));
    ui.push_back({{"name", "Title"},
                  {"rect_transform", {{"anchored_position", {0, 250}}, {"size", {600, 60}}}},
                  {"components",
                   {{{"type", "Text"}, {"text", "Clean the wound"}, {"font_size", 40}, {"alignment", 4}}}}});
    ui.push_back({{"name", "Coins"},
                  {"rect_transform", {{"anchored_position", {-420, 320}}, {"size", {200, 40}}}},
                  {"components", {{{"type", "Text"}, {"text", "500"}, {"font_size", 28}}}}});
    // The canvas takes the ui array as it stands here, so its pieces must be pushed before this
    // point. Its reference resolution equals the size of the Image drawn into.
    objects.push_back(
        {{"name", "Canvas"},
         {"rect_transform", json::object()},
         {"components", {{{"type", "Canvas"}, {"ui_scale_mode", 1}, {"reference_resolution", {1280, 720}}}}},
         {"children", ui}});
    return json{{"objects", objects}}.dump();
}

// Offscreen drawing of a 1280 x 720 frame of a busy level (budget: 4 ms).
void BM_OffscreenFrame(benchmark::State& state) {
    engine::register_render_types();
    engine::testing::Sim sim;
    if (!sim.load_json(level_scene(), "Bench")) {
        state.SkipWithError("the bench scene does not load");
        return;
    }
    sim.run(1.0);  // sparks in the air
    // Made once outside the loop, so that constructing the renderer and allocating the pixels are
    // not timed.
    engine::render::SceneRenderer renderer;
    engine::render::Image frame(1280, 720);
    for (auto _ : state) {
        renderer.render(sim.engine(), frame);
        // Makes the pixels count as used, so the compiler cannot drop the drawing.
        benchmark::DoNotOptimize(frame.data().data());
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
