#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "frame/Gameplay_Selection.h"
#include "frame/InjectionSoundController.h"
#include "frame/MainMenuScript.h"
#include "frame/tests/FrameTestSupport.h"
#include "game/game_areas.h"
#include "kit/HospitalEntry.h"
#include "kit/SoundBank.h"

namespace {

using frametest::FrameTest;

class Hub : public FrameTest {};

TEST_F(Hub, AppMusicTakesTheNewestCopyAndTheHubSilencesTheOtherBanks) {
    bootToMenu();
    Injection_Module::SoundController* first = Injection_Module::SoundController::_instance.get();
    ASSERT_NE(first, nullptr);
    // Banks of hospitals visited before, and a second app music object from another scene.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Dentist", "components": [{"type": "SoundController_Dentist"}]},
        {"name": "Eye", "components": [{"type": "SoundController_Eye"}]},
        {"name": "Foot", "components": [{"type": "FootSurgery_Module.SoundController_Foot"}]},
        {"name": "Leg", "components": [{"type": "FootSurgery_Module.SoundControllerScript"}]},
        {"name": "Leg2", "components": [{"type": "FootSurgery_Module.SoundControllerScript"}]},
        {"name": "Music2", "components": [{"type": "Injection_Module.SoundController",
            "_bgMusic": {"ref": "Music2/Bg"}}],
         "children": [{"name": "Bg", "components": [{"type": "AudioSource", "clip": "Music2"}]}]}]})",
                              "Hospitals"));
    sim.frames(2);
    EXPECT_NE(Injection_Module::SoundController::_instance.get(), first);
    EXPECT_EQ(Injection_Module::SoundController::_instance->name(), "Music2");
    EXPECT_FALSE(sim.find("Leg2"));  // the leg clinic's first bank wins
    EXPECT_EQ(prefs("BGSound_Key"), 1);

    Injection_Module::SoundController::_instance->game_object().set_active(false);
    int plays = traced("sound", "Music2");
    enterHub();
    EXPECT_TRUE(Injection_Module::SoundController::_instance->game_object().active_self());
    EXPECT_EQ(traced("sound", "Music2"), plays + 1);
    for (const char* bank : {"Dentist", "Eye", "Foot", "Leg"})
        EXPECT_FALSE(sim.find(bank)) << bank;
    // The level path switches off the hub's own mother, eye and general bank objects.
    for (const char* bank : {"MotherSoundBank", "EyeSoundBank", "GeneralSoundBank"})
        EXPECT_FALSE(sim.find(bank));
}

// The level path as a child sees it: the buttons the saved marks open in their own colours, the rest greyed
// at half alpha over the hub's background, as a locked button looks.
TEST_F(Hub, LockedPathButtonsLookLockedAndOpenOnesDoNot) {
    bootToMenu();
    sim.prefs().set_int("AvatarSelected", 1);
    sim.prefs().set_int("level3", 1);  // the fourth button
    enterHub();
    object("Canvas/FirstTimePopUp").set_active(false);
    sim.frames(1);
    engine::render::SceneRenderer renderer;
    auto image = renderer.capture(sim.engine());
    const engine::Color back = object("Canvas/Background").get_component<engine::Image>()->color();
    for (int n = 1; n <= 10; ++n) {
        std::string path = "Canvas/LevelPath/Level" + std::to_string(n);
        engine::Color own = object(path).get_component<engine::Image>()->color();
        bool open = n <= 4;  // the furthest mark opens every button before it
        engine::Color want =
            open ? own
                 : engine::Color{back.r * 0.5f + own.r * 0.78f * 0.5f, back.g * 0.5f + own.g * 0.78f * 0.5f,
                                 back.b * 0.5f + own.b * 0.78f * 0.5f, 1};
        // The lower left of the button, clear of its number and its avatar mark.
        auto px = image.get(640 + (-540 + 108 * (n - 1)) - 35, 360 + 185 + 35);
        EXPECT_NEAR(px.r / 255.0f, want.r, 0.02f) << path << (open ? " open" : " locked");
        EXPECT_NEAR(px.g / 255.0f, want.g, 0.02f) << path << (open ? " open" : " locked");
        EXPECT_NEAR(px.b / 255.0f, want.b, 0.02f) << path << (open ? " open" : " locked");
    }
}

struct OpenAdCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> remote;
    int sessions;  // launches before this one
    bool requested;
};

TEST_F(Hub, MainMenuOpenAdHonoursTheRemoteSwitchAndTheLaunchThreshold) {
    const std::vector<OpenAdCase> cases = {
        {"default", {}, 0, true},
        {"switched off", {{"SDKEnableOpenAds", "false"}}, 0, false},
        {"below the threshold", {{"SDKSessionNumberToShowOpenAdFrom", "4"}}, 1, false},
        {"at the threshold", {{"SDKSessionNumberToShowOpenAdFrom", "4"}}, 3, true},
    };
    for (const OpenAdCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Sim own{game::sim_options()};
        own.prefs().set_int("SDKsessionNumber", c.sessions);
        platform::Settings s;
        for (auto& [k, v] : c.remote)
            s.remote_config.values[k] = v;
        platform::install(own.engine(), s);
        ASSERT_TRUE(own.load("Splash"));
        ASSERT_TRUE(own.until([&] { return own.scene() == "MainMenu"; }, 12));
        own.clear_log();
        own.run(5.5);
        EXPECT_EQ(own.logged("Dorwick Max Load Open Ads!!"), c.requested);
        EXPECT_EQ(own.logged("Dorwick Max Show Open Ads!!"), c.requested);
        EXPECT_TRUE(Injection_Module::MainMenuScript::isOpenAdWatched);
    }
}

// A hospital of no real area, all in this file: its type, its bank's places and its entry, as its registry
// would give them, and one row in the hub's path table.
class WardBank : public kit::SoundBank {
  public:
    inline static engine::Ref<WardBank> kept;
    void Awake() override { kit::keep_bank(kept, *this); }
};

std::vector<kit::PathLevel> wardOpened;

void register_ward() {
    engine::Registry::instance().add<WardBank>("HubTest.WardBank");
    kit::SoundBank::add_variant(
        {"HubTest.WardBank", [] { return WardBank::kept.get(); }, {"ModeSelection"}, {}});
    kit::add_hospital(
        {.area = "ward", .openLevel = [](const kit::PathLevel& level) { wardOpened.push_back(level); }});
}

// The hub's scene with the ward's row in its path table, before the last: path numbers 28 to 32 open its
// levels.
std::string hubWithWard() {
    auto text = game::load_assets(engine::Assets::default_root())->scene_text("ModeSelection");
    if (!text) return "";
    nlohmann::json scene = nlohmann::json::parse(*text, nullptr, true, true);
    const nlohmann::json row = {{"area", "ward"}, {"from", 28}, {"to", 32}, {"scene", "MainMenu"}};
    for (auto& object : scene["objects"]) {
        if (!object.contains("components")) continue;
        for (auto& component : object["components"])
            if (component.value("type", "") == "Gameplay_Selection")
                component["path"].insert(component["path"].end() - 1, row);
    }
    return scene.dump();
}

TEST_F(Hub, AHospitalOfItsOwnIsSilencedByTheHubAndOpenedByThePathThroughItsEntry) {
    register_ward();
    wardOpened.clear();
    bootToMenu();
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "WardBank", "components": [{"type": "HubTest.WardBank"}]}]})", "Ward"));
    sim.frames(2);
    ASSERT_TRUE(active("WardBank"));
    std::string hub = hubWithWard();
    ASSERT_FALSE(hub.empty());
    frame::Gameplay_Selection::next = true;
    frame::Gameplay_Selection::_currentGamePlayNo = 30;
    ASSERT_TRUE(sim.load_json(hub, "ModeSelection")) << (sim.log().empty() ? "" : sim.log().back().text);
    sim.frames(2);
    EXPECT_FALSE(active("WardBank"));
    ASSERT_EQ(wardOpened.size(), 1u);
    EXPECT_EQ(wardOpened[0].level, 2);
    EXPECT_EQ(wardOpened[0].scene, "MainMenu");
    EXPECT_FALSE(wardOpened[0].picked);
    EXPECT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 3));
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
