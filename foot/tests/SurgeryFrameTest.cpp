/*
 * Loads the shared foot surgery frame from scene text and checks its sound bank, tray hand-over,
 * finish popup, settings bar, exits and dragged items. A test calls load(), then either calls a
 * component's method directly or taps and drags through the simulated input, moves the simulated
 * clock with sim.run and reads back positions, active flags, prefs and trace entries. Delays are
 * checked in pairs, once just before the expected moment and once just after, so changing a delay
 * in the frame means changing both run times. Prefs and the settings bar's open state survive a
 * scene load, which several tests rely on.
 */
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/ItemsDrag.h"
#include "foot/frame/LastPopup.h"
#include "foot/frame/SceneButtons.h"
#include "foot/frame/SurgeryFrame.h"
#include "foot/tests/FootTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using FootSurgery_Module::LastPopup;
using FootSurgery_Module::SoundController_Foot;
using FootSurgery_Module::ToolControllerScript;
using foottest::FootTest;

// The surgery frame with two stand-in tools in the tray, two dragged items on the foot, the hub's own back
// button and the popup of level `level`.
std::string frameScene(int level) {
    // Only the level number is spliced into the text, so the scenes of two levels differ in
    // nothing else. Item starts at (-150, 0) but has FinalPos (-100, 50), which lets a test tell a
    // return to FinalPos from a return to the start of the drag; Item1 has no FinalPos.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"prefab": "FootSurgeryFrame", "overrides": {
    "Managers": {"components": [{"type": "FootSurgery_Module.LastPopup", "level": )" +
           std::to_string(level) + R"(}]},
    "Tray": {"children": [
      {"name": "First", "rect_transform": {"size": [100, 100]}, "components": [{"type": "Image"}]},
      {"name": "Second", "active": false, "rect_transform": {"size": [100, 100]}, "components": [{"type": "Image"}]}]},
    "Foot": {"children": [
      {"name": "Item", "rect_transform": {"anchored_position": [-150, 0], "size": [120, 120]},
       "components": [{"type": "Image"}, {"type": "FootSurgery_Module.ItemsDrag", "FinalPos": [-100, 50, 0]},
        {"type": "EventTrigger", "triggers": [
          {"event_id": "BeginDrag", "callback": [{"target": {"ref": "Canvas/Foot/Item"}, "method": "BeginDrag"}]},
          {"event_id": "Drag", "callback": [{"target": {"ref": "Canvas/Foot/Item"}, "method": "Drag"}]},
          {"event_id": "EndDrag", "callback": [{"target": {"ref": "Canvas/Foot/Item"}, "method": "EndDrag"}]}]}]},
      {"name": "Item1", "rect_transform": {"anchored_position": [150, 0], "size": [120, 120]},
       "components": [{"type": "Image"}, {"type": "FootSurgery_Module.ItemsDrag1"},
        {"type": "EventTrigger", "triggers": [
          {"event_id": "BeginDrag", "callback": [{"target": {"ref": "Canvas/Foot/Item1"}, "method": "BeginDrag"}]},
          {"event_id": "Drag", "callback": [{"target": {"ref": "Canvas/Foot/Item1"}, "method": "Drag"}]},
          {"event_id": "EndDrag", "callback": [{"target": {"ref": "Canvas/Foot/Item1"}, "method": "EndDrag"}]}]}]}]},
    "Overlay": {"children": [
      {"name": "HubBack", "rect_transform": {"anchored_position": [0, -280], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "BackButton"},
        {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Overlay/HubBack", "component": "BackButton"}, "method": "GoBack"}]}]}]}
  }}]})";
}

// Level 1's text is built once at start-up and reused by load(); the text for other levels is
// built at each call.
const std::string& kFrame = kittest::fixture("foot/SurgeryFrame/frame", frameScene(1));

// Fixture whose helpers look components up by path at each call. A reference taken from them
// belongs to the current scene, so fetch it again after another load().
class SurgeryFrame : public FootTest {
  protected:
    // Boots on the first call only, so a test can load several times and keep prefs and static
    // state between the loads. A test that calls boot() itself leaves booted_ false and should not
    // mix the two. A failed load ends only this method, not the calling test.
    void load(int level = 1) {
        if (!booted_) boot();
        booted_ = true;
        ASSERT_TRUE(sim.load_json(level == 1 ? kFrame : frameScene(level), "FrameFixture")) << lastError();
        sim.frames(1);
    }
    // Needs a live bank: the pointer is dereferenced without a check, so load a scene that
    // contains one first.
    SoundController_Foot& bank() { return *SoundController_Foot::live(); }
    ToolControllerScript& tray() { return component<ToolControllerScript>("Canvas/Managers"); }
    LastPopup& popup() { return component<LastPopup>("Canvas/Managers"); }
    // A path that finds no object gives the zero vector instead of failing the test.
    engine::Vector3 local(const std::string& path) {
        engine::GameObject* o = sim.find(path);
        return o ? o->transform().local_position() : engine::Vector3{};
    }
    // Counts over the whole trace, so callers compare a count taken before an action with one
    // taken after it. The match is case-sensitive and wants both words in the entry's name, in
    // either order.
    int interstitialsAsked() {
        int n = 0;
        for (auto& e : sim.trace().entries())
            n += e.kind == "ad" && e.name.find("interstitial") != std::string::npos &&
                 e.name.find("show") != std::string::npos;
        return n;
    }
    // Searches from the newest entry back, so a failed load reports its latest error; empty when
    // none was logged.
    std::string lastError() {
        for (auto it = sim.log().rbegin(); it != sim.log().rend(); ++it)
            if (it->level == engine::LogLevel::Error) return it->text;
        return "";
    }
    bool booted_ = false;
};

// The heart bank has to be loaded first, so that the foot bank finds something to silence when it
// starts.
TEST_F(SurgeryFrame, TheBankStartsTheMusicByItsKeyAndSilencesTheHeartBank) {
    boot();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "HeartSoundController"}]})", "Heart"));
    // The heart family's bank, kept across the loads below.
    engine::GameObject& heart = object("HeartSoundController");
    // A stored 1 means music off and 0 means on. In the second round the heart bank is already
    // switched off, so the same checks show that the foot bank's link to it holds for an inactive
    // object too.
    for (int sound : {1, 0}) {
        SCOPED_TRACE("Sound " + std::to_string(sound));
        engine::Prefs::current().set_int("Sound", sound);
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "FootSoundBank"}]})", "Foot"));
        sim.frames(1);
        ASSERT_TRUE(SoundController_Foot::live());
        EXPECT_EQ(bank().audioSourceForBgMusic->is_playing(), sound == 0);
        EXPECT_FALSE(heart.active_self());
        ASSERT_TRUE(bank().SoundController_heart);
        EXPECT_EQ(&bank().SoundController_heart->game_object(), &heart);
    }
}

TEST_F(SurgeryFrame, TheContinuousSourceHoldsTheLastSoundAndLoopsFromTheShowerToTheNextReaction) {
    load();
    // Two sounds in a row with no time between them: the second replaces the first on the one
    // source.
    bank().DrillSound();
    bank().TapOnWoundSound();
    EXPECT_EQ(continuousClip(), "FootTapOnWound");
    EXPECT_FALSE(continuousLoops());
    // The loop belongs to the source, not to the clip: the shower turns it on, and the tube that
    // follows changes the clip but keeps looping.
    bank().ShowerSound();
    bank().TubeSound();
    EXPECT_EQ(continuousClip(), "FootTube");
    EXPECT_TRUE(continuousLoops());
    bank().PauseSound();
    EXPECT_TRUE(continuousLoops());  // the pause keeps the loop
    EXPECT_EQ(continuousClip(), "");
    // Any text but the two emotion names is a happy reaction; each reaction ends the loop.
    struct Case {
        std::string emotion;
        // Only the start of the clip's name is compared, so any clip of that reaction's family
        // passes.
        const char* prefix;
    };
    for (const Case& c : {Case{"Happy", "FootHappy"}, Case{"Sad", "FootSad"}, Case{"", "FootHappy"},
                          Case{"Angry", "FootHappy"}}) {
        // Turns the loop on again for each case; otherwise the check that the reaction ended it
        // would pass on the state left by the case before.
        bank().ShowerSound();
        bank().FinishParticlesSound(c.emotion);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means "begins with the prefix".
        EXPECT_EQ(continuousClip().rfind(c.prefix, 0), 0u) << "\"" << c.emotion << "\": " << continuousClip();
        EXPECT_FALSE(continuousLoops());
    }
    // One-shots do not touch the continuous source.
    bank().StitchesSound();
    EXPECT_EQ(plays("FootStitches"), 1);
    // Still the happy clip of the last case, "Angry": the stitches played beside it.
    EXPECT_EQ(continuousClip().rfind("FootHappy", 0), 0u);
}

TEST_F(SurgeryFrame, ABankWithTooFewClipsOrNoReactionsSkipsThoseSounds) {
    load();
    // With five clips left, the good-job and stitches sounds have no entry and must be skipped
    // rather than read past the end. The injection sound is covered only by the error count below.
    bank().sounds.resize(5);
    bank()._sadSound.clear();
    bank().GoodJobSound();
    bank().InjectionInsertSound();
    bank().StitchesSound();
    EXPECT_EQ(plays("FootGoodJob") + plays("FootStitches"), 0);
    EXPECT_EQ(sim.errors(), 0);
}

// Both hand-overs share one timeline and differ only in whether the tray comes back at the end.
TEST_F(SurgeryFrame, AHandOverShowsThePreviousToolWhileTheTraySlidesOutAndTheNextWithItsReturn) {
    load();
    sim.run(0.5);
    auto& tween = component<engine::TweenPosition>("Canvas/Tray");
    EXPECT_TRUE(tween.playing_forward());
    for (bool trayBack : {true, false}) {
        SCOPED_TRACE(trayBack ? "ToolChange" : "ToolChangeWithTrayStop");
        // A fresh scene for each variant, with First shown and the tray given 0.5 s to slide in
        // again.
        load();
        sim.run(0.5);
        engine::GameObject& first = object("Canvas/Tray/First");
        // Child 1 is Second, which starts inactive; the index follows the order of the tray's
        // children in frameScene.
        engine::GameObject& second = object("Canvas/Tray").transform().get_child(1)->game_object();
        if (trayBack)
            tray().ToolChange(first, second);
        else
            tray().ToolChangeWithTrayStop(first, second);
        // At 0.35 s the tray is already moving out with First still on it, at 0.45 s neither tool
        // is shown, and at 0.55 s Second is. The gap keeps the swap out of sight.
        sim.run(0.35);
        EXPECT_TRUE(first.active_self());
        EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").playing_forward());
        sim.run(0.1);
        EXPECT_FALSE(first.active_self());
        EXPECT_FALSE(second.active_self());
        sim.run(0.1);
        EXPECT_TRUE(second.active_self());
        // Forward is the slide in, so after ToolChangeWithTrayStop the tray stays out although
        // Second is already active.
        EXPECT_EQ(component<engine::TweenPosition>("Canvas/Tray").playing_forward(), trayBack);
    }
}

TEST_F(SurgeryFrame, ThePopupOpensTheNextLevelAtOnceAndShowsItselfLater) {
    struct Case {
        int level;
        const char* key;  // written, or null
    };
    // Finishing level N opens N + 1: level 4 writes level_5_unlock_Foot. Level 12 is the last and
    // writes no key at all.
    for (const Case& c : {Case{1, "level_2_unlock_Foot"}, Case{4, "level_5_unlock_Foot"},
                          Case{11, "level_12_unlock_Foot"}, Case{12, nullptr}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        load(c.level);
        // Drops what the load recorded, so the key writes and events counted below come from the
        // popup alone.
        sim.trace().clear();
        std::string name = "Level" + std::to_string(c.level);
        popup().LastPopUpScaleUp();
        // Counted before any time passes, which proves that the unlock does not wait for the popup
        // to appear.
        int keys = static_cast<int>(sim.trace().find("key").size());
        if (c.key) {
            EXPECT_EQ(sim.prefs().get_int(c.key), 1);
            EXPECT_EQ(keys, 1);
        } else {
            EXPECT_EQ(keys, 0);
        }
        EXPECT_EQ(events("LevelProgression", "Completed"), std::vector<std::string>{name});
        // Hidden at 1.15 s and shown at 1.25 s, around a delay of 1.2 s.
        sim.run(1.15);
        EXPECT_FALSE(active("Canvas/FinishPopup"));
        sim.run(0.1);
        EXPECT_TRUE(active("Canvas/FinishPopup"));
        EXPECT_EQ(plays("FootGoodJob"), 1);
        // OK goes straight back to the selection screen.
        tap("Canvas/FinishPopup/Panel/OkButton");
        EXPECT_EQ(sim.scene(), "SelectionScene_FootSurgery");
        // The event names the level just finished, not the one opened: after level 4 it is still
        // Level4.
        EXPECT_EQ(events("LevelProgression", "Next"), std::vector<std::string>{name});
    }
}

TEST_F(SurgeryFrame, ThePopupsEventsCarryItsOwnLevel) {
    load(2);
    // The scene's own start sends this event; the test calls nothing on the popup before it.
    EXPECT_EQ(events("LevelProgression", "Started"), std::vector<std::string>{"Level2"});
    EXPECT_EQ(popup().currentLevel(), 2);
}

TEST_F(SurgeryFrame, TheMusicButtonFollowsTheKeyWhereOneMeansOff) {
    // Set ahead of the load because the button's face and the music are checked before any press.
    engine::Prefs::current().set_int("Sound", 1);
    load();
    auto& face = component<engine::Image>("Canvas/Settings/SoundButton");
    EXPECT_EQ(face.sprite.name(), "MusicOff");
    EXPECT_FALSE(bank().audioSourceForBgMusic->is_playing());
    component<FootSurgery_Module::UI>("Canvas/Managers").SoundButton();
    EXPECT_EQ(sim.prefs().get_int("Sound"), 0);
    EXPECT_EQ(face.sprite.name(), "MusicOn");
    EXPECT_TRUE(bank().audioSourceForBgMusic->is_playing());
    component<FootSurgery_Module::UI>("Canvas/Managers").SoundButton();
    EXPECT_EQ(sim.prefs().get_int("Sound"), 1);
    EXPECT_FALSE(bank().audioSourceForBgMusic->is_playing());
}

// The open flag outlives the scene while the buttons are laid out closed again, so the flag and
// the picture disagree after the second load.
TEST_F(SurgeryFrame, TheOpenSettingsBarOutlivesItsSceneSoTheNextScenesFirstPressCloses) {
    load();
    int asked = interstitialsAsked();
    tap("Canvas/Settings/SettingButton");
    sim.run(0.6);
    // Opened: the bar rests at x = -49, the sound button has slid to 141, and opening has asked
    // for an interstitial.
    EXPECT_NEAR(local("Canvas/Settings/SettingBar").x, -49, 1);
    EXPECT_NEAR(local("Canvas/Settings/SoundButton").x, 141, 1);
    EXPECT_GT(interstitialsAsked(), asked);

    load();
    asked = interstitialsAsked();
    tap("Canvas/Settings/SettingButton");
    sim.run(0.6);
    // The carried-over flag makes this press a closing one: the bar goes to -192, the home button
    // stays at 0, and no ad is asked for. The press after it opens again and moves the home button
    // to 88.
    EXPECT_NEAR(local("Canvas/Settings/SettingBar").x, -192, 1);
    EXPECT_NEAR(local("Canvas/Settings/HomeButton").x, 0, 1);
    EXPECT_EQ(interstitialsAsked(), asked);
    tap("Canvas/Settings/SettingButton");
    sim.run(0.6);
    EXPECT_NEAR(local("Canvas/Settings/HomeButton").x, 88, 1);
}

TEST_F(SurgeryFrame, BackAndHomeGoStraightToTheHub) {
    using Press = void (FootSurgery_Module::UI::*)();
    struct Case {
        const char* name;
        Press press;
    };
    for (const Case& c : {Case{"BackButton", &FootSurgery_Module::UI::BackButton},
                          Case{"HomeButton", &FootSurgery_Module::UI::HomeButton},
                          Case{"SelectionBackButton", &FootSurgery_Module::UI::SelectionBackButton}}) {
        SCOPED_TRACE(c.name);
        // Each press leaves for the hub, so every case needs the frame loaded anew; the tap count
        // runs on across cases and is compared with its value before the press.
        load();
        int taps = plays("FootTapOnWound");
        (component<FootSurgery_Module::UI>("Canvas/Managers").*c.press)();
        EXPECT_EQ(plays("FootTapOnWound"), taps + 1);
        // The scene changes on the next frame, after the tap sound has already been requested.
        sim.frames(1);
        EXPECT_EQ(sim.scene(), "ModeSelection");
    }
}

// The hub's plain back button loads the hub at once, without the foot bank's tap.
TEST_F(SurgeryFrame, TheHubsBackButtonLoadsTheHubSilently) {
    load();
    int taps = plays("FootTapOnWound");
    // A real tap, so it also covers the on_click wiring in frameScene.
    tap("Canvas/Overlay/HubBack");
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "ModeSelection");
    EXPECT_EQ(plays("FootTapOnWound"), taps);
}

// Item slides to its FinalPos in 0.1 s, and Item1 slides to where its drag began, (150, 0), in
// 0.25 s.
TEST_F(SurgeryFrame, ADraggedItemReturnsToItsSceneSpotOrToWhereItsDragBegan) {
    struct Case {
        const char* path;
        engine::Vector3 back;  // local
        float time;
    };
    for (const Case& c :
         {Case{"Canvas/Foot/Item", {-100, 50, 0}, 0.1f}, Case{"Canvas/Foot/Item1", {150, 0, 0}, 0.25f}}) {
        SCOPED_TRACE(c.path);
        load();
        std::string error;
        ASSERT_TRUE(engine::testing::drag_to_point(sim, c.path, {0, 3}, 0, 0.3f, &error)) << error;
        // Looks 0.05 s before the slide should end and again 0.05 s after: at 0.05 and 0.15 s for
        // Item, at 0.2 and 0.3 s for Item1.
        sim.run(c.time - 0.05f);
        EXPECT_GT(std::abs(local(c.path).y - c.back.y), 5) << "already back";
        sim.run(0.1);
        EXPECT_NEAR(local(c.path).x, c.back.x, 0.5);
        EXPECT_NEAR(local(c.path).y, c.back.y, 0.5);
        // Locked, it does not move.
        object(c.path).set_tag("NotMove");
        engine::Vector3 before = local(c.path);
        ASSERT_TRUE(engine::testing::drag_to_point(sim, c.path, {0, 3}, 0, 0.3f, &error)) << error;
        sim.run(0.3);
        EXPECT_NEAR(local(c.path).y, before.y, 0.01);
    }
}

}  // namespace
