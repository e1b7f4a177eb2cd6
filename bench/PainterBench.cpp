#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Placeholder.h"

namespace {

using engine::Color;
using engine::render::FillMethod;
using engine::render::Image;
using engine::render::Painter;
using engine::render::Quad;

struct Sprite {
    std::string name;
    Quad quad;
    Color tint;
    FillMethod fill = FillMethod::None;
    float amount = 1;
};

// Same scene on every machine: a small LCG instead of the library's distributions.
class Lcg {
  public:
    float next(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
    }

  private:
    uint64_t state_ = 12345;
};

// Sprite names of a level: most call for a picture (tools, faces, buttons), some do not and show their name.
const char* const kPieceNames[] = {"Syringe",     "Stethoscope", "Thermometer",      "PatientChar1",
                                   "Char2_Happy", "Char3_Cry",   "OxygenMaskInHand", "BandageGhost",
                                   "Coin",        "FilledStar",  "LockBadge",        "PauseButton",
                                   "GearButton",  "HomeButton",  "MusicOff",         "BackButton",
                                   "Tray",        "Stent",       "CatheterTube",     "PumpPanel"};

// A busy level screen: a full-screen background, 39 more pieces (some turned, some fading, two partly
// filled) and 110 small ones (stitches, drops, sparkles).
std::vector<Sprite> level_scene() {
    Lcg rng;
    std::vector<Sprite> sprites;
    sprites.push_back({"Backgrounds/operating_room", {{640, 360}, {1280, 720}}, Color::white()});
    for (int i = 0; i < 39; ++i) {
        Sprite s{std::string("Tools/") + kPieceNames[i % std::size(kPieceNames)] + std::to_string(i / 20),
                 {{rng.next(0, 1280), rng.next(0, 720)}, {rng.next(60, 300), rng.next(40, 200)}},
                 Color::white()};
        if (i % 3 == 0) s.quad.rotation_deg = rng.next(-180, 180);
        if (i % 8 == 0) s.tint.a = rng.next(0.3f, 0.9f);
        if (i == 5 || i == 17) {
            s.fill = i == 5 ? FillMethod::Radial360 : FillMethod::Horizontal;
            s.amount = 0.6f;
        }
        sprites.push_back(s);
    }
    for (int i = 0; i < 110; ++i) {
        float size = rng.next(8, 24);
        Sprite s{i % 3 == 0 ? "Fx/drop_" + std::to_string(i % 12) : "Fx/spark_" + std::to_string(i % 12),
                 {{rng.next(0, 1280), rng.next(0, 720)}, {size, size * rng.next(0.5f, 1)}},
                 Color::white()};
        if (i % 2 == 0) s.quad.rotation_deg = rng.next(0, 360);
        sprites.push_back(s);
    }
    return sprites;
}

void paint(Painter& painter, const std::vector<Sprite>& sprites) {
    painter.clear(Color::black());
    for (const Sprite& s : sprites)
        engine::render::draw_placeholder_sprite(painter, s.name, s.quad, s.tint,
                                                {.fill = s.fill, .fill_amount = s.amount});
}

void BM_PaintPlaceholderFrame(benchmark::State& state) {
    Image frame(1280, 720);
    Painter painter(frame);
    std::vector<Sprite> sprites = level_scene();
    // The first frame renders the labels and pictures; a running game repeats them from the caches.
    paint(painter, sprites);
    for (auto _ : state) {
        paint(painter, sprites);
        benchmark::DoNotOptimize(frame.data().data());
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["pictures"] = engine::render::PictureFont::shared().available() ? 1 : 0;
}
BENCHMARK(BM_PaintPlaceholderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
