#include <string>
#include <vector>

#include "dentist/SoundController_Dentist.h"
#include "eye/SoundController_Eye.h"
#include "foot/SoundControllerScript.h"
#include "foot/SoundController_Foot.h"
#include "frame/InjectionSoundController.h"
#include "frame/MainMenuScript.h"
#include "frame/tests/FrameTestSupport.h"
#include "game_areas.h"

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

}  // namespace
