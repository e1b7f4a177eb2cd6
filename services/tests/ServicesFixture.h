#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "platform/Services.h"
#include "platform/testing/QuickServices.h"
#include "services/FirebaseManager.h"
#include "services/ServicesRegistry.h"
#include "services/Tavrisk.h"

namespace services_testing {

// The first scene with the facade and its managers, on the simulated services. Loads and SDK starts answer in
// the next frame; full-screen ads stay up for 1 s.
class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() {
        game::register_services();
        platform::testing::make_quick(settings);
        sim.assets().add_scene_text("MainMenu", R"({"objects": []})");
    }

    // Installs the services and loads the first scene.
    void boot(const std::string& facadeFields = "") {
        services = &platform::install(sim.engine(), settings);
        std::string scene = R"({"objects": [{"prefab": "Tavrisk", "components": [{"type": "Tavrisk",
            "SplashSceneName": "Splash", "MainMenuSceneName": "MainMenu")" +
                            facadeFields + R"(}]}]})";
        ASSERT_TRUE(sim.load_json(scene, "Splash"));
    }
    // The main menu as the game reaches it: the splash left, then the ad side initialised.
    void reachMenu() {
        ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 30));
        facade().initTavrisk(platform::AdPosition::Top, platform::BannerAnchor::TopCenter, false);
        sim.frames(2);
    }
    void bootToMenu(const std::string& facadeFields = "") {
        boot(facadeFields);
        reachMenu();
    }

    services::Tavrisk& facade() { return *services::Tavrisk::Instance(); }
    services::FirebaseManager& firebase() { return services::FirebaseManager::Instance(); }

    int count(const std::string& kind, const std::string& name) {
        return static_cast<int>(sim.trace().find(kind, name).size());
    }
    bool traced(const std::string& kind, const std::string& name) { return count(kind, name) > 0; }
    std::vector<double> times(const std::string& kind, const std::string& name) {
        std::vector<double> out;
        for (auto& e : sim.trace().find(kind, name))
            out.push_back(e.time);
        return out;
    }
    // Position of the first trace entry of that kind and name, or -1.
    int firstIndex(const std::string& kind, const std::string& name) {
        const auto& entries = sim.trace().entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].kind == kind && entries[i].name == name) return static_cast<int>(i);
        return -1;
    }

    engine::testing::Sim sim{game::sim_options()};
    platform::Settings settings;
    platform::Services* services = nullptr;
};

}  // namespace services_testing
