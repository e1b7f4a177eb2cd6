// No button of a shipped scene leaves the child behind a panel: with every other scene failing to load, each
// button the child can press is pressed, and once its load has failed the screen must take taps again.
#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Time.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "frame/Exit_HeartInjection.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "platform/Services.h"
#include "platform/testing/QuickServices.h"
#include "tests/CaseName.h"

namespace {

using engine::GameObject;
using engine::testing::Sim;

// A scene walked from a first launch, and again with coins enough to open every locked mode.
struct Walk {
    std::string scene;
    bool rich = false;
    std::string name() const { return scene + (rich ? "_WithCoins" : "_FirstLaunch"); }
};

void PrintTo(const Walk& walk, std::ostream* os) {
    *os << walk.name();
}

std::vector<Walk> shippedScenes() {
    auto text = engine::read_text_file(engine::Assets::default_root() + "/assets/build.json");
    if (!text) return {};
    std::vector<Walk> out;
    for (const std::string& scene :
         nlohmann::json::parse(*text, nullptr, true, true).value("scenes", std::vector<std::string>{}))
        for (bool rich : {false, true})
            out.push_back({scene, rich});
    return out;
}

// What a press at `point` reaches, as the pointer finds it: the first thing under it, then its nearest
// ancestor that takes clicks.
GameObject* clickTarget(const engine::Vector2& point) {
    auto hits = engine::EventSystem::raycast_all(point);
    if (hits.empty() || !hits.front().game_object) return nullptr;
    for (engine::Transform* t = &hits.front().game_object->transform(); t; t = t->parent())
        for (auto& c : t->game_object().components())
            if (c->alive() && dynamic_cast<engine::IPointerClickHandler*>(c.get())) return &t->game_object();
    return nullptr;
}

// A button a finger can press now: active, interactable, on the screen and first under its own centre.
bool pressable(GameObject& o) {
    auto* button = o.get_component<engine::Button>();
    if (!button || !button->is_active_and_enabled() || !button->is_interactable()) return false;
    auto point = engine::testing::screen_point_of(o);
    return point && clickTarget(*point) == &o;
}

std::vector<std::string> pressableButtons(Sim& sim) {
    std::vector<std::string> out;
    sim.engine().for_each_object(
        [&](GameObject& o) {
            if (pressable(o)) out.push_back(o.transform().path());
        },
        false);
    return out;
}

// The taps that lead to a button, then the button.
struct Probe {
    std::vector<std::string> path;
    std::string button;
};

// Long enough for every scene's way out (fade, panel, ad, waits) to have asked for its scene.
constexpr double kLoadWindow = 6;
// Then the screen settles: fades clear, ads close.
constexpr double kSettle = 3;

class EveryButton : public ::testing::TestWithParam<Walk> {
  protected:
    EveryButton() { game::register_all(); }

    // The real first scene and main menu (the facade is ready), then every scene but `scene` breaks, then
    // `scene` loads.
    bool boot(Sim& sim, const std::string& scene) {
        // The hub's coins: every mode can be bought.
        if (GetParam().rich) sim.prefs().set_int("TotalCoins", 100000);
        platform::Settings settings;
        platform::testing::make_quick(settings);
        platform::install(sim.engine(), settings);
        if (!sim.load("Splash") || !sim.until([&] { return sim.scene() == "MainMenu"; }, 6)) return false;
        sim.run(2);  // the first scene's fade clears
        for (const std::string& other : sim.assets().scene_names())
            if (other != scene) sim.assets().add_scene_text(other, R"({"cannot": "load"})");
        if (!sim.load(scene)) return false;
        sim.run(1);
        return true;
    }

    // Plays the taps that lead to the button; false when one of them is not there (the road changed).
    bool replay(Sim& sim, const std::vector<std::string>& path) {
        for (const std::string& tap : path) {
            if (!sim.find(tap) || !engine::testing::tap(sim, tap)) return false;
            sim.run(kLoadWindow);
        }
        return true;
    }
};

TEST_P(EveryButton, GivesTheScreenBackWhenItsSceneFailsToLoad) {
    const std::string scene = GetParam().scene;
    std::deque<Probe> queue;
    std::set<std::string> seen;
    {
        Sim sim{game::sim_options()};
        ASSERT_TRUE(boot(sim, scene));
        for (const std::string& b : pressableButtons(sim))
            if (seen.insert(b).second) queue.push_back({{}, b});
    }
    int failedLoads = 0;
    constexpr size_t kMaxProbes = 250;
    constexpr size_t kMaxDepth = 6;
    for (size_t probes = 0; !queue.empty() && probes < kMaxProbes; ++probes) {
        Probe probe = queue.front();
        queue.pop_front();
        Sim sim{game::sim_options()};
        ASSERT_TRUE(boot(sim, scene));
        if (!replay(sim, probe.path)) continue;
        size_t before = sim.trace().find("scene_load_failed").size();
        if (!engine::testing::tap(sim, probe.button)) continue;
        bool failed =
            sim.until([&] { return sim.trace().find("scene_load_failed").size() > before; }, kLoadWindow);
        if (sim.scene() != scene) continue;  // it reloaded its own scene: nothing failed
        if (!failed) {
            // Nothing was loaded: what this button opened is walked too.
            if (probe.path.size() + 1 >= kMaxDepth) continue;
            std::vector<std::string> next = probe.path;
            next.push_back(probe.button);
            for (const std::string& b : pressableButtons(sim))
                if (seen.insert(b).second) queue.push_back({next, b});
            continue;
        }
        ++failedLoads;
        sim.run(kSettle);
        std::string where = scene + ": after \"" + probe.button + "\" (reached through " +
                            std::to_string(probe.path.size()) + " taps) failed to load \"" +
                            sim.trace().find("scene_load_failed").back().name + "\"";
        GameObject* button = sim.find(probe.button);
        if (button && button->get_component<engine::Button>()->is_interactable()) {
            EXPECT_TRUE(pressable(*button)) << where << ", the button is covered";
        }
        EXPECT_FALSE(pressableButtons(sim).empty()) << where << ", no button can be pressed";
        EXPECT_GT(engine::Time::time_scale(), 0) << where << ", the game stays frozen";
        if (frame::Exit_HeartInjection::exit) {
            EXPECT_FALSE(frame::Exit_HeartInjection::stopAtLoading)
                << where << ", the back key stays ignored";
        }
    }
    EXPECT_TRUE(queue.empty()) << scene << ": more buttons than the walk covers";
    RecordProperty("failed_loads", failedLoads);
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, EveryButton, ::testing::ValuesIn(shippedScenes()),
                         [](const auto& info) { return case_name::clean(info.param.name()); });

}  // namespace
