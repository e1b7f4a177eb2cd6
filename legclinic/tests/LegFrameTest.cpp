#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"
#include "kit/tests/Fixtures.h"
#include "legclinic/frame/Fade.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tests/LegTestSupport.h"
#include "legclinic/tools/MoveToolController.h"
#include "legclinic/tools/Targets.h"

namespace {

using namespace FootSurgery_Module;
using legtest::target;
using legtest::tool;

const std::string kCotton = R"({"type": "FootSurgery_Module.CottonToolScript", "tagtoCheck": "Mud",
    "numberOfDirtsToRemove": 1, "GO_gameplayManager": {"ref": "Canvas/Managers"}})";
const std::string kSpray = R"({"type": "FootSurgery_Module.SprayToolScript", "tagtoCheck": "SpraySpot"})";

class LegController : public legtest::LegTest {
  protected:
    void SetUp() override {
        boot(false);
        loadLevel("[" + target("Mud", "Mud", -40, 200, 0.5f) + "]",
                  "[" + tool("Cotton", kCotton, false, "Canvas/Tray/SpraySlot/Spray") + ", " +
                      tool("Spray", kSpray, false) + "]");
    }
    MoveTool_Controller& cotton() { return component<MoveTool_Controller>("Canvas/Tray/CottonSlot/Cotton"); }
};

// A tool is locked by its controller's flags: a drag of a locked tool moves nothing and counts nothing;
// freed, the same drag counts one contact, and a drop away from every target glides it home in half a second
// with its pulse back on and the patient calmed.
TEST_F(LegController, LockedUntilFreedThenCountsAndGlidesHome) {
    any("Canvas/Tray/CottonSlot/Cotton").set_active(true);
    sim.frames(1);
    drag("Canvas/Tray/CottonSlot/Cotton", "Canvas/Leg/Mud");
    EXPECT_FLOAT_EQ(alpha("Canvas/Leg/Mud/Dirt"), 0.5f);
    EXPECT_FALSE(cotton().isBegin);

    cotton().CanInteract();
    EXPECT_TRUE(component<engine::TweenScale>("Canvas/Tray/CottonSlot/Cotton").enabled());
    drag("Canvas/Tray/CottonSlot/Cotton", "Canvas/Leg/Mud");
    EXPECT_NEAR(alpha("Canvas/Leg/Mud/Dirt"), 0.4f, 1e-4);

    sim.run(0.6);
    component<GamePlayManager>("Canvas/Managers").CharacterIsInPain();
    drag("Canvas/Tray/CottonSlot/Cotton", "Canvas/Background", 0.1f);
    EXPECT_TRUE(active("Canvas/Patient/Patient0/Normal")) << "a drop calms the patient";
    EXPECT_TRUE(cotton().movingBack());
    sim.run(0.55);
    EXPECT_FALSE(cotton().movingBack());
    engine::Vector3 p = object("Canvas/Tray/CottonSlot/Cotton").transform().local_position();
    EXPECT_NEAR(p.x, 0, 0.5);
    EXPECT_NEAR(p.y, 0, 0.5);
    EXPECT_TRUE(cotton().canMove);
    EXPECT_TRUE(component<engine::TweenScale>("Canvas/Tray/CottonSlot/Cotton").enabled());
}

// A tool whose scene gives it no pulse still finishes: its last target locks it, sends it out and hands over
// to the next tool, which comes free and pulsing.
TEST_F(LegController, AToolWithoutAPulseStillHandsOver) {
    any("Canvas/Tray/CottonSlot/Cotton").set_active(true);
    cotton().pulse.reset();
    cotton().CanInteract();
    for (int i = 0; i < 6; ++i) {
        drag("Canvas/Tray/CottonSlot/Cotton", "Canvas/Leg/Mud", 0.05f);
        sim.run(0.6);
    }
    EXPECT_LE(alpha("Canvas/Leg/Mud/Dirt"), 0);
    EXPECT_EQ(sim.errors(), 0);
    sim.run(1.5);
    EXPECT_FALSE(active("Canvas/Tray/CottonSlot/Cotton"));
    ASSERT_TRUE(active("Canvas/Tray/SpraySlot/Spray"));
    auto& spray = component<MoveTool_Controller>("Canvas/Tray/SpraySlot/Spray");
    EXPECT_TRUE(spray.canMove);
    EXPECT_TRUE(component<engine::TweenScale>("Canvas/Tray/SpraySlot/Spray").enabled());
    // The last tool names none: its hand-over changes nothing.
    component<NextToolScript>("Canvas/Tray/SpraySlot/Spray").EnableNextTool();
    EXPECT_TRUE(active("Canvas/Tray/SpraySlot/Spray"));
}

// Move out goes to (-500, 35) in the coordinates of the tool's parent, wherever the tool lies.
TEST_F(LegController, MoveOutLeavesRelativeToTheParent) {
    any("Canvas/Tray/CottonSlot/Cotton").set_active(true);
    cotton().MoveOut();
    sim.run(0.6);
    engine::Vector3 p = object("Canvas/Tray/CottonSlot/Cotton").transform().local_position();
    EXPECT_NEAR(p.x, -500, 0.5);
    EXPECT_NEAR(p.y, 35, 0.5);
}

// A tool of one of the older controllers in its own slot: its picture, a hand picture as first child and a
// trigger collider, with the begin-drag, drag, end-drag and pointer-up events bound to `methods`.
std::string olderTool(const std::string& type, const std::string& fields, const char* const (&methods)[4]) {
    const char* events[4] = {"BeginDrag", "Drag", "EndDrag", "PointerUp"};
    std::string triggers;
    for (int i = 0; i < 4; ++i) {
        if (!*methods[i]) continue;
        triggers +=
            std::string(triggers.empty() ? "" : ", ") + R"({"event_id": ")" + events[i] +
            R"(", "callback": [{"target": {"ref": "Canvas/Tray/Slot/Tool", "component": "FootSurgery_Module.)" +
            type + R"("}, "method": ")" + methods[i] + R"("}]})";
    }
    return R"({"name": "Slot", "rect_transform": {"anchored_position": [0, 0], "size": [160, 160]}, "children": [
        {"name": "Tool", "rect_transform": {"anchored_position": [0, 0], "size": [150, 150]},
         "components": [{"type": "Image", "sprite": "Tool"}, {"type": "BoxCollider2D", "size": [60, 60], "is_trigger": true, "enabled": false},
                        {"type": "TweenScale", "to": [1.1, 1.1, 1], "style": "PingPong", "enabled": false},
                        {"type": "FootSurgery_Module.)" +
           type + R"(", )" + fields + R"(}, {"type": "EventTrigger", "triggers": [)" + triggers + R"(]}],
         "children": [{"name": "InHand", "active": false, "rect_transform": {"anchored_position": [0, 0], "size": [150, 150]},
                       "components": [{"type": "Image", "sprite": "ToolInHand", "raycast_target": false}]}]}]})";
}

const char* const kEventControllerMethods[4] = {"ObjectBeginDrag", "ObjectDrag", "ObjectEndDrag",
                                                "ObjectPointerup"};
const char* const kOldestMethods[4] = {"BeingDrag", "Drag", "EndDrag", ""};
const char* const kControllerMethods[4] = {"ObjectBeginDrag", "ObjectDrag", "ObjectEndDrag", ""};

// One older tool in the tray and a spot on the leg to carry it to.
std::string olderLevel(const std::string& type, const std::string& fields, const char* const (&methods)[4]) {
    return legtest::level("[" + legtest::target("Spot", "None", -300, 0) + "]",
                          "[" + olderTool(type, fields, methods) + "]");
}

const std::string& kEventController = kittest::fixture(
    "legclinic/LegFrame/event-controller",
    olderLevel("ToolsEventController",
               R"("toolCollider": {"ref": "Canvas/Tray/Slot/Tool", "component": "BoxCollider2D"},
                  "thisTweenScale": {"ref": "Canvas/Tray/Slot/Tool", "component": "TweenScale"})",
               kEventControllerMethods));
const std::string& kOldest = kittest::fixture(
    "legclinic/LegFrame/oldest", olderLevel("MoveTool", R"("returnPosition": [0, 0, 0])", kOldestMethods));
const std::string& kFieldSet = kittest::fixture(
    "legclinic/LegFrame/field-set",
    olderLevel("Move_Tool",
               R"("thisGameobjectTweenScale": {"ref": "Canvas/Tray/Slot/Tool", "component": "TweenScale"})",
               kControllerMethods));

class LegOlderControllers : public legtest::LegTest {
  protected:
    void SetUp() override { boot(false); }
    const std::string tool = "Canvas/Tray/Slot/Tool";
    float x() { return object(tool).transform().local_position().x; }
};

// The older controller's collider goes on at any touch, also while it is locked; unlocked, the finger's lift
// sends it home in 0.9 s however far it was carried.
TEST_F(LegOlderControllers, TheEventControllerReturnsOnTheLift) {
    loadLevel(kEventController);
    drag(tool, "Canvas/Leg/Spot", 0.1f);
    EXPECT_TRUE(component<engine::BoxCollider2D>(tool).enabled()) << "a locked touch still switches it on";
    EXPECT_NEAR(x(), 0, 0.5) << "locked, it stays";

    component<ToolsEventController>(tool).EnableTool();
    EXPECT_TRUE(component<engine::TweenScale>(tool).enabled());
    drag(tool, "Canvas/Leg/Spot", 0.1f);
    EXPECT_LT(x(), -500) << "carried to the leg";
    sim.run(0.45);
    EXPECT_LT(x(), -200) << "still on its way";
    sim.run(0.55);
    EXPECT_NEAR(x(), 0, 0.5);
    EXPECT_FALSE(component<engine::BoxCollider2D>(tool).enabled());
    EXPECT_FALSE(component<ToolsEventController>(tool).isBegin);
}

// The oldest drag has no lock: any drag carries it, its hand picture shows, and the release glides it back
// with its tray picture again half a second later. The field-set one only unlocks: it is never dragged.
TEST_F(LegOlderControllers, TheOldestDragsUnlockedTheFieldSetOneNever) {
    loadLevel(kOldest);
    EXPECT_TRUE(engine::testing::drag(sim, tool, "Canvas/Leg/Spot", 0.3f, 0.4f));
    sim.run(0.3);
    EXPECT_TRUE(active(tool + "/InHand"));
    EXPECT_FALSE(component<engine::Image>(tool).enabled());
    EXPECT_LT(x(), -100) << "on its way back";
    sim.run(0.9);
    EXPECT_NEAR(x(), 0, 0.5);
    EXPECT_FALSE(active(tool + "/InHand"));
    EXPECT_TRUE(component<engine::Image>(tool).enabled());

    loadLevel(kFieldSet);
    auto& fieldSet = component<Move_Tool>(tool);
    fieldSet.CanInteract();
    EXPECT_TRUE(fieldSet.canMove);
    EXPECT_TRUE(component<engine::TweenScale>(tool).enabled());
    drag(tool, "Canvas/Leg/Spot", 0.1f);
    EXPECT_NEAR(x(), 0, 0.5);
}

class LegLevelFlow : public legtest::LegTest {
  protected:
    void loadTwoLegs(bool random) {
        loadLevel("[]", "[]",
                  R"(, {"name": "RightLeg", "active": false, "transform": {"position": [-518, 0, 0]}},
                       {"name": "RightTools", "active": false})");
        auto& m = component<ManagerLegsSwipe>("Canvas/Managers");
        m.rightLeg = &any("RightLeg");
        m.rightLegTools = &any("RightTools");
        m.isRandom = random;
    }
};

// A level end asked for while the legs swap is not lost: it runs once the swap is over.
TEST_F(LegLevelFlow, LevelEndDuringASwapRunsWhenTheSwapEnds) {
    boot(false);
    loadTwoLegs(false);
    auto& m = component<ManagerLegsSwipe>("Canvas/Managers");
    m.Move();
    ASSERT_TRUE(m.moving());
    m.LevelComplete(true);
    EXPECT_EQ(key("Surgery6"), 0);
    sim.run(0.6);
    EXPECT_FALSE(m.moving());
    EXPECT_EQ(m.orientation(), ManagerLegsSwipe::Orientation::Right);
    EXPECT_TRUE(active("RightTools"));
    EXPECT_FALSE(active("Canvas/Tray"));
    EXPECT_EQ(key("Surgery6"), 1);
    EXPECT_EQ(key("level_6_unlock_Foot"), 1);
}

// A random start begins on either leg; on the right one the right tools are on, the left ones off, at once.
TEST_F(LegLevelFlow, RandomStartTakesEitherLeg) {
    boot(false);
    int right = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::seed(seed);
        loadTwoLegs(true);
        auto& m = component<ManagerLegsSwipe>("Canvas/Managers");
        m.Start();
        sim.frames(3);
        if (m.orientation() == ManagerLegsSwipe::Orientation::Right) {
            ++right;
            EXPECT_TRUE(active("RightTools"));
            EXPECT_FALSE(active("Canvas/Tray"));
        } else {
            EXPECT_TRUE(active("Canvas/Tray"));
        }
    }
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 12);
}

class LegSettings : public legtest::LegTest, public testing::WithParamInterface<const char*> {};

// Every shipped level shows the settings gear in its corner: a tap fans out music, which switches the
// clinic's music off, and home, which goes to the hub; a second tap folds them back under the gear.
TEST_P(LegSettings, TheGearFansOutMusicAndAWayHome) {
    boot(false);
    ASSERT_TRUE(sim.load(GetParam()));
    sim.run(0.5);
    tap("Canvas/Settings/Gear");
    sim.run(0.3);
    tap("Canvas/Settings/Music");
    EXPECT_EQ(component<engine::Image>("Canvas/Settings/Music").sprite.name(), "MusicOff");
    EXPECT_EQ(key("BGSound_Key"), 0);
    tap("Canvas/Settings/Gear");
    sim.run(0.3);
    EXPECT_NEAR(object("Canvas/Settings/Rate").transform().local_position().x, 0, 0.5) << "folded in";
    tap("Canvas/Settings/Gear");
    sim.run(0.3);
    tap("Canvas/Settings/Home");
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "ModeSelection");
    engine::AudioListener::set_volume(1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LegSettings,
                         testing::Values("1-GermsGameplay", "2-FingerBreakGameplay", "3-PhoraGameplay",
                                         "4-KanchGameplay", "5-ThumbBreakGameplay", "6-PedicureGameplay",
                                         "7-PinGameplay", "8-BoneBreakGameplay"),
                         [](const auto& info) { return std::to_string(info.index + 1); });

class LegBank : public legtest::LegTest {};

// The hub switches the kept bank off; the next leg scene's copy switches it back on before it goes, so the
// clinic is heard again, its music too while the music switch is on.
TEST_F(LegBank, ALegSceneAfterTheHubHearsTheKeptBank) {
    boot(false);
    ASSERT_TRUE(sim.load("1-GermsGameplay"));
    sim.run(0.2);
    SoundControllerScript* kept = SoundControllerScript::live();
    ASSERT_NE(kept, nullptr);
    int music = plays("LegMusic");
    ASSERT_TRUE(sim.load("ModeSelection"));
    sim.run(0.2);
    EXPECT_EQ(SoundControllerScript::live(), nullptr) << "the hub silences the clinic";
    ASSERT_TRUE(sim.load("3-PhoraGameplay"));
    sim.run(0.2);
    EXPECT_EQ(SoundControllerScript::live(), kept);
    EXPECT_GT(plays("LegMusic"), music);
    EXPECT_EQ(key("BGSound_Key"), 1);
    EXPECT_EQ(key("SFXSound_Key"), 1);
}

struct Gate {
    const char* name;
    LegSound sound;
    const char* clip;
    bool withEffectsOff;
};

class LegBankGates : public LegBank, public testing::WithParamInterface<Gate> {};

// Effects follow the clinic's effects switch; the buzzer, the soap and the voice lines play whatever it says.
TEST_P(LegBankGates, EffectsFollowTheSwitchVoicesDoNot) {
    const Gate& g = GetParam();
    boot(false);
    loadLevel("[]", "[]");
    engine::Prefs::current().set_int("SFXSound_Key", 0);
    int before = plays(g.clip);
    leg_sound(g.sound);
    EXPECT_EQ(plays(g.clip) > before, g.withEffectsOff);
    engine::Prefs::current().set_int("SFXSound_Key", 1);
    leg_sound(g.sound);
    EXPECT_GT(plays(g.clip), before);
}

INSTANTIATE_TEST_SUITE_P(Sounds, LegBankGates,
                         testing::Values(Gate{"Laser", LegSound::Laser, "LegLaser", false},
                                         Gate{"GoodJob", LegSound::GoodJob, "LegGoodJob", false},
                                         Gate{"Buzzer", LegSound::Buzzer, "LegBuzzer", true},
                                         Gate{"Soap", LegSound::Soap, "LegSoapRub", true},
                                         Gate{"Voice", LegSound::LvlCompVocal, "LegLvlCompVocal", true}),
                         [](const testing::TestParamInfo<Gate>& i) { return std::string(i.param.name); });

// The music starts only by the music operation and only while its switch is on; an empty or unknown reaction
// text is a happy one.
TEST_F(LegBank, MusicAndReactions) {
    boot(false);
    loadLevel("[]", "[]");
    SoundControllerScript& bank = *SoundControllerScript::live();
    bank.Disable_BG();
    int music = plays("LegMusic");
    bank.Enable_BG();
    EXPECT_EQ(plays("LegMusic"), music);
    bank.Play_Laser_Tool();
    EXPECT_EQ(plays("LegMusic"), music + 1);
    engine::Prefs::current().set_int("BGSound_Key", 2);
    bank.Play_Laser_Tool();
    EXPECT_EQ(plays("LegMusic"), music + 1) << "a stored 2 is not on";

    bank.Play_FinishParticle("");
    std::string clip = bank.audioSourceForContinousSounds->clip().name();
    EXPECT_EQ(clip.rfind("LegHappy", 0), 0u) << clip;
    bank.Play_FinishParticle(bank._sadString);
    clip = bank.audioSourceForContinousSounds->clip().name();
    EXPECT_EQ(clip.rfind("LegSad", 0), 0u) << clip;
}

// The fade's alpha changes run on real time, its waits on game time: stopped time leaves a cleared cover on
// until the game runs again.
TEST_F(LegBank, FadeCrossFadesOnRealTimeAndWaitsOnGameTime) {
    boot(false);
    loadLevel("[]", "[]");
    sim.run(2.2);
    Fade& fade = *Fade::_instance;
    auto& cover = component<engine::Image>("Canvas/Cover");
    fade.FadeInFast();
    engine::Time::set_time_scale(0);
    sim.run(0.6);
    EXPECT_NEAR(cover.drawn_color().a, 1, 0.02);
    fade.FadeOutFast();
    sim.run(0.6);
    EXPECT_NEAR(cover.drawn_color().a, 0, 0.02);
    EXPECT_TRUE(cover.enabled()) << "the wait that switches it off is game time";
    engine::Time::set_time_scale(1);
    sim.run(0.6);
    EXPECT_FALSE(cover.enabled());
}

}  // namespace
