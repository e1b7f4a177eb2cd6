#pragma once

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "kit/tests/KitTestSupport.h"

namespace kittest {

using Json = nlohmann::json;

constexpr double kFrame = 1.0 / 60;

struct Stretch {
    bool on;
    double seconds;
};

// Lengths of the stretches in which `state` held one value, over `seconds` of frames (the first stretch, cut
// by the start of sampling, is dropped, and so is the last, cut by its end).
inline std::vector<Stretch> runs(engine::testing::Sim& sim, const std::function<bool()>& state,
                                 double seconds) {
    std::vector<Stretch> out;
    double dt = sim.engine().frame_time();
    bool current = state();
    double length = 0;
    bool first = true;
    for (double t = 0; t < seconds; t += dt) {
        sim.frames(1);
        bool now = state();
        if (now == current) {
            length += dt;
            continue;
        }
        if (!first) out.push_back({current, length});
        first = false;
        current = now;
        length = dt;
    }
    if (out.size() < 2) ADD_FAILURE() << "the state hardly changed in " << seconds << " s";
    return out;
}

// "Face" under the closed-eyes image "Eyes", which carries the blink component `type` with `fields`.
inline Json blink_scene(const char* type, Json fields = Json::object()) {
    fields["type"] = type;
    return {{"objects",
             {{{"name", "Face"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Eyes"}, {"components", {{{"type", "Image"}, {"enabled", false}}, fields}}}}}};
}

// The patients' faces of every hospital.
class FaceAnimations : public KitTest {
  protected:
    engine::Image& image(const char* path) { return component<engine::Image>(path); }
    std::function<bool()> shown(const char* path) {
        return [this, path] { return image(path).enabled(); };
    }

    // The common blink loop on `scene` (a blink_scene of `type`): closed for a tenth, then open for one or
    // two seconds and a tenth.
    void expect_blink_loop(const std::string& scene, const char* type) {
        ASSERT_TRUE(sim.load_json(scene));
        auto stretches = runs(sim, shown("Eyes"), 30);
        ASSERT_GT(stretches.size(), 12u) << type;
        const double pauses[] = {1.1, 2.1};
        bool saw[2] = {};
        for (const Stretch& r : stretches) {
            if (r.on) {
                EXPECT_NEAR(r.seconds, 0.1, 1.5 * kFrame) << type;
                continue;
            }
            bool matched = false;
            for (size_t i = 0; i < 2; ++i)
                if (std::abs(r.seconds - pauses[i]) < 2.5 * kFrame) matched = saw[i] = true;
            EXPECT_TRUE(matched) << type << " open for " << r.seconds;
        }
        EXPECT_TRUE(saw[0] && saw[1]) << type;
    }

    // Whether the blink runs again once its object was switched off for a while and on again.
    bool blinks_after_reenabling(const std::string& scene, const char* type) {
        EXPECT_TRUE(sim.load_json(scene));
        // The first enable precedes creation: exactly one loop runs, so no stretch is shorter than a blink.
        for (const Stretch& r : runs(sim, shown("Eyes"), 6))
            EXPECT_GT(r.seconds, 0.08) << type;
        engine::GameObject& eyes = object("Eyes");
        sim.run(0.05);
        eyes.set_active(false);
        sim.run(3);
        eyes.set_active(true);
        image("Eyes").set_enabled(false);
        int closed_frames = 0;
        for (int i = 0; i < 300; ++i) {
            sim.frames(1);
            closed_frames += image("Eyes").enabled();
        }
        return closed_frames > 0;
    }
};

}  // namespace kittest
