#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "eye/frame/EyeLevelManager.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/frame/SettingButtonsScript_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "eye/tests/EyeTestSupport.h"
#include "frame/Gameplay_Selection.h"

namespace {

using namespace eye;

using eyetest::Json;
using Play = void (SoundController_Eye::*)();

// Every effect with the clip of its source.
const std::vector<std::pair<Play, const char*>> kEffects = {
    {&SoundController_Eye::PLAY_BloodPressureSound, "EyeBloodPressure"},
    {&SoundController_Eye::PLAY_HeartbeatsSound, "EyeHeartbeat"},
    {&SoundController_Eye::PLAY_PopoutSound, "EyePopout"},
    {&SoundController_Eye::PLAY_WeldoneSound, "EyeWellDone"},
    {&SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound, "EyeGoodJobApplause"},
    {&SoundController_Eye::PLAY_PopupSound, "EyePopup"},
    {&SoundController_Eye::PLAY_DoneEffectSound, "EyeDoneEffect"},
    {&SoundController_Eye::PLAY_JoystickDetectSound, "EyeJoystickDetect"},
    {&SoundController_Eye::PLAY_TweezerSound, "EyeTweezer"},
    {&SoundController_Eye::PLAY_LaserSound, "EyeLaser"},
    {&SoundController_Eye::PLAY_ShowerSound, "EyeShower"},
    {&SoundController_Eye::PLAY_TissueWipingSound, "EyeTissueWiping"},
    {&SoundController_Eye::PLAY_LensAttachSound, "EyeLensAttach"},
    {&SoundController_Eye::PLAY_WireSnapSound, "EyeWireSnap"},
    {&SoundController_Eye::PLAY_MomFeetTicklingSound, "EyeMomFeetTickling"},
    {&SoundController_Eye::PLAY_NuhuhSound, "EyeNuhuh"},
    {&SoundController_Eye::PLAY_OuchFemaleSound, "EyeOuchFemale"},
    {&SoundController_Eye::PLAY_OuchMaleSound, "EyeOuchMale"},
};

class SoundAndSettings : public eyetest::EyeTest {
  protected:
    // The boot stores the first launch's keys; `music` is the music key the level then opens with.
    void open(bool music = true) {
        sim.assets().add_scene_text("ModeSelection", R"({"objects": []})");
        boot();
        setKey("keysound", music);
        Json scene = eyetest::eyeScene(Json::array({eyetest::levelFrame("GamePlay3Manager")}));
        ASSERT_TRUE(sim.load_json(Json{{"objects", scene}}.dump()));
        sim.run(2.1);
    }
    SoundController_Eye& bank() { return *SoundController_Eye::instance; }
    void setKey(const char* key, bool on) { engine::Prefs::current().set_int(key, on ? 1 : 0); }
    int stops(const std::string& clip) {
        int n = 0;
        for (auto& e : sim.trace().find("sound", clip))
            if (e.data.value("action", "") == "stop") ++n;
        return n;
    }
    std::string musicPicture() { return component<engine::Image>("EyeFrame/Settings/Music").sprite.name(); }
    int interstitials() { return static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()); }
};

// Each effect plays only with the effects key on, each music only with the music key on; stopping always
// stops.
TEST_F(SoundAndSettings, TheKeysGateEveryPlayAndNoStop) {
    open();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "keys on" : "keys off");
        setKey("SfxKeySound", on);
        setKey("keysound", on);
        for (auto& [play, clip] : kEffects) {
            int before = plays(clip);
            (bank().*play)();
            EXPECT_EQ(plays(clip) - before, on ? 1 : 0) << clip;
        }
        int menu = plays("EyeMenuMusic"), level = plays("EyeLevelMusic");
        bank().PLAY_SplashBackgroundMusicSound();
        bank().PLAY_GamePlayMusicSound();
        EXPECT_EQ(plays("EyeMenuMusic") - menu, on ? 1 : 0);
        EXPECT_EQ(plays("EyeLevelMusic") - level, on ? 1 : 0);
    }
    setKey("SfxKeySound", false);
    int laser = stops("EyeLaser");
    bank().STOP_LaserSound();
    EXPECT_EQ(stops("EyeLaser"), laser + 1);
    // The development keys: S switches the effects off, D on.
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.press_key(engine::Key::D);
    sim.frames(2);
    EXPECT_EQ(engine::Prefs::current().get_int("SfxKeySound"), 1);
    input.press_key(engine::Key::S);
    sim.frames(2);
    EXPECT_EQ(engine::Prefs::current().get_int("SfxKeySound"), 0);
}

// A bank made later, as a scene that holds one is loaded again, removes itself; the first stays, and is
// switched on again if the hub had switched it off on the way.
TEST_F(SoundAndSettings, ALaterBankRemovesItselfAndWakesTheKeptOne) {
    open();
    SoundController_Eye* first = SoundController_Eye::instance.get();
    first->game_object().set_active(false);
    ASSERT_TRUE(sim.load_json(Json{{"objects", eyetest::eyeScene(Json::array())}}.dump()));
    sim.frames(2);
    EXPECT_EQ(SoundController_Eye::instance.get(), first);
    EXPECT_TRUE(first->game_object().active_self());
    EXPECT_EQ(static_cast<int>(sim.engine().find_objects_of_type<SoundController_Eye>(true).size()), 1);
}

// The music button turns the music off (both musics stop) and on again with the level music, never the
// menu's.
TEST_F(SoundAndSettings, TheMusicButtonSwitchesTheLevelMusic) {
    open(false);
    EXPECT_EQ(musicPicture(), "MusicOff");
    auto& panel = component<SettingButtonsScript_Eye>("EyeFrame/Settings");
    int menu = plays("EyeMenuMusic");
    panel.MusicBtnClick();
    EXPECT_EQ(engine::Prefs::current().get_int("keysound"), 1);
    EXPECT_EQ(musicPicture(), "MusicOn");
    EXPECT_EQ(plays("EyeLevelMusic"), 1);
    EXPECT_EQ(plays("EyeMenuMusic"), menu);
    bank().PLAY_SplashBackgroundMusicSound();  // as a level opened from the selection screen still has it
    panel.MusicBtnClick();
    EXPECT_EQ(engine::Prefs::current().get_int("keysound"), 0);
    EXPECT_EQ(musicPicture(), "MusicOff");
    EXPECT_GE(stops("EyeLevelMusic"), 1);
    EXPECT_GE(stops("EyeMenuMusic"), 1);
}

// The gear slides home and music out (107 and 212 units down) with an interstitial at every opening, and back
// onto itself with none; each slide ends with the gear usable and the slides' tweens gone.
TEST_F(SoundAndSettings, TheGearOpensWithAnInterstitialAndClosesWithout) {
    open();
    engine::Vector3 home = object("EyeFrame/Settings/Home").transform().local_position();
    engine::Vector3 music = object("EyeFrame/Settings/Music").transform().local_position();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("opening " + std::to_string(round + 1));
        int ads = interstitials();
        ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/Settings/Gear"));
        sim.run(0.5);
        EXPECT_EQ(interstitials(), ads + 1);
        EXPECT_NEAR(object("EyeFrame/Settings/Home").transform().local_position().y, home.y - 107, 0.5);
        EXPECT_NEAR(object("EyeFrame/Settings/Music").transform().local_position().y, music.y - 212, 0.5);
        EXPECT_TRUE(object("EyeFrame/Settings/Music").get_components<engine::TweenPosition>().empty());
        ads = interstitials();
        ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/Settings/Gear"));
        sim.run(0.7);
        EXPECT_EQ(interstitials(), ads);
        EXPECT_NEAR(object("EyeFrame/Settings/Music").transform().local_position().y, home.y, 0.5);
        EXPECT_TRUE(component<engine::Button>("EyeFrame/Settings/Gear").interactable);
        sim.run(8);  // the interstitial's own gate
    }
}

// Home leaves for the hub at once, with a level-complete popup open too, clears the pending jump of the eye
// selection screen and leaves the level path as it is.
TEST_F(SoundAndSettings, HomeLeavesForTheHubAndClearsThePendingJump) {
    open();
    component<eye::EyeLevelManager>("EyeFrame").ShowLevelCompletePopup();
    SelectionScreen_Eye::FromNext_Eye = true;
    frame::Gameplay_Selection::_currentGamePlayNo = 16;
    component<SettingButtonsScript_Eye>("EyeFrame/Settings").HomeButtonClick("anything");
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "ModeSelection");
    EXPECT_FALSE(SelectionScreen_Eye::FromNext_Eye);
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 16);
    EXPECT_FALSE(frame::Gameplay_Selection::next);
}

}  // namespace

namespace {

struct EyeLevel {
    const char* scene;
    int level;
};

class EyeWayHome : public eyetest::EyeTest, public ::testing::WithParamInterface<EyeLevel> {};

// Every eye level's way home is its gear's home button: on the shipped scene it slides out where a finger
// reaches it, and a tap there leaves for the hub.
TEST_P(EyeWayHome, TheGearsHomeButtonIsReachedByATap) {
    sim.assets().add_scene_text("ModeSelection", R"({"objects": []})");
    bootInto(GetParam().scene, GetParam().level);
    sim.run(2.1);
    ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/Settings/Gear"));
    sim.run(0.5);
    ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/Settings/Home"));
    EXPECT_TRUE(reach("ModeSelection", 1)) << "the tap did not reach the home button";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EyeWayHome,
                         ::testing::Values(EyeLevel{"GamePlayCommon", 1}, EyeLevel{"GamePlay1", 2},
                                           EyeLevel{"GamePlay2", 3}, EyeLevel{"GamePlay2_2", 3},
                                           EyeLevel{"GamePlay3", 4}, EyeLevel{"GamePlay4", 7}),
                         [](const ::testing::TestParamInfo<EyeLevel>& info) {
                             return std::string(info.param.scene);
                         });

}  // namespace
