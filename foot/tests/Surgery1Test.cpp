/*
 * Plays the first foot surgery's scene with simulated drags and taps, and checks what each tool
 * accepts, what it refuses and when it hands over to the next. Most tests jump to a tool with
 * startAt(), then read sprites, colliders, tags and counts back by object path. A finished tool is
 * typically tagged NotMove or hidden, and the next one becomes active after a delay. The waits
 * therefore matter: many are set just before or just after such a moment, and changing one can
 * move a check to the wrong side of it.
 */
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "foot/surgeries/surgery1/ExtractionTools.h"
#include "foot/surgeries/surgery1/PreparationTools.h"
#include "foot/surgeries/surgery1/StaplerBandage.h"
#include "foot/surgeries/surgery1/SuckerAndLaser.h"
#include "foot/surgeries/surgery1/SyringePlierDish.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using namespace FootSurgery_Module;

const std::string T = "Canvas/Tray/";
const std::string F = "Canvas/Foot/";

// Foot surgery 1 on its real scene, entered at any tool: the tools before it are skipped.
class Surgery1 : public foottest::FootTest {
  protected:
    void SetUp() override { bootInto("Gameplay1_FootSurgery"); }
    // The name is a path below the tray, so a nested tool such as StaplerSlot/Stapler works too.
    // Only the ice pack is hidden and the tool shown; whatever else the skipped steps would have
    // changed, the test has to set up itself, as the laser test does with its zoom screen.
    void startAt(const std::string& tool) {
        object(T + "IcePack").set_active(false);
        object("Canvas/Tray").transform().find(tool)->game_object().set_active(true);
        sim.run(1.2);
    }
    // The world position without its depth, in the form press_and_move takes as a target.
    engine::Vector2 at(const std::string& path) {
        engine::Vector3 p = object(path).transform().position();
        return {p.x, p.y};
    }
    std::string sprite(const std::string& path) { return component<engine::Image>(path).sprite.name(); }
    bool colliderOn(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
    // The patient's sad voice: the screw's turns and the plier's finish.
    int sadVoices() {
        // Adds up the plays of each clip in the list, so it doesn't matter which one was picked
        // for a given turn.
        int n = 0;
        for (auto& clip : SoundController_Foot::live()->_sadSound)
            n += plays(clip.name());
        return n;
    }
};

TEST_F(Surgery1, TheIcePackLiftedEarlyKeepsTheCoolingAndGoesOnFromThere) {
    const std::string swelling = F + "Swelling";
    sim.run(1);
    // The touch stays down until release(), so the pack goes on cooling during the wait that
    // follows.
    press_and_move(T + "IcePack", at(swelling), 0.3f);
    sim.run(0.4);
    release();
    sim.run(0.5);
    float left = alpha(swelling);
    float fill = component<engine::Image>("Canvas/Overlay/IceBar/Fill").fill_amount();
    EXPECT_LT(left, 0.9f);
    EXPECT_GT(left, 0.4f);
    // The bar fills by as much as the swelling fades: an alpha of 0.6 goes with a fill of about
    // 0.4.
    EXPECT_NEAR(fill, 1 - left, 0.02f);
    // The bar panel slid away with the pack.
    EXPECT_LT(component<engine::TweenPosition>("Canvas/Overlay/IceBar").tween_factor(), 0.01f);
    sim.run(1);
    // Exact equality after another second shows that the swelling neither fades further nor comes
    // back without the pack.
    EXPECT_FLOAT_EQ(alpha(swelling), left);
    // Back on the toe it goes on from there and finishes once: the syringe comes 1.5 s later.
    drag(T + "IcePack", swelling, 1.5f);
    EXPECT_LE(alpha(swelling), 0);
    EXPECT_TRUE(object(T + "IcePack").compare_tag("NotMove"));
    sim.run(1.6);
    EXPECT_FALSE(active(T + "IcePack"));
    EXPECT_TRUE(active(T + "Syringe"));
}

TEST_F(Surgery1, TheSyringeTakesTapsHalfASecondApartAndHandsOverOnce) {
    startAt("Syringe");
    const std::string pimple = F + "PimpleSpot/Pimple";
    const std::string syringe = F + "PimpleSpot/Syringe";
    drag(T + "Syringe", pimple);
    auto scale = [&] { return object(pimple).transform().local_scale().x; };
    // Stuck in the pimple: no drag, the tap hint up; a tap before 0.5 s is refused.
    EXPECT_TRUE(active(syringe));
    EXPECT_TRUE(active(F + "PimpleSpot/PimpleTapHint"));
    tap(syringe);
    EXPECT_FLOAT_EQ(scale(), 1);
    // Each accepted tap takes 0.5 off the scale, so two empty the pimple: 1, 0.5, 0. The refused
    // taps in between must leave the value exactly where it was.
    sim.run(0.5);
    tap(syringe);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(sprite(syringe), "SyringeHalfFull");
    tap(syringe);
    EXPECT_FLOAT_EQ(scale(), 0.5f) << "a tap within 0.5 s of the last";
    sim.run(0.5);
    tap(syringe);
    EXPECT_FLOAT_EQ(scale(), 0);
    // Back in the tray at once, turned; more taps there change nothing.
    ASSERT_TRUE(active(T + "Syringe"));
    EXPECT_NEAR(object(T + "Syringe").transform().local_euler_angles().z, 70, 0.01);
    // These taps span 0.75 s, all before the shower arrives. Had one been taken as a further
    // injection, it could have started a second hand-over.
    for (int i = 0; i < 3; ++i) {
        sim.run(0.25);
        tap(T + "Syringe");
    }
    EXPECT_EQ(component<InjectionScript>(T + "Syringe").i, 2);
    sim.run(0.8);
    EXPECT_FALSE(active(T + "Syringe"));
    EXPECT_TRUE(active(T + "Shower"));
    // The tray came back with the shower and stays: no later hand-over sends it out again.
    sim.run(0.8);
    EXPECT_FLOAT_EQ(component<engine::TweenPosition>("Canvas/Tray").tween_factor(), 1);
}

TEST_F(Surgery1, FastPlierTapsTurnOnButOnlyTheFirstToReachTheLastTurnHandsOver) {
    startAt("Plier");
    drag(T + "Plier", F + "Screw");
    const std::string plier = F + "Screw/Plier";
    PlierScript& tool = component<PlierScript>(plier);
    EXPECT_EQ(sprite(plier), "PliersScrew1");
    // From the grip on, the plier's sprite shows the screw, and the screw's own image is off.
    EXPECT_FALSE(component<engine::Image>(F + "Screw").enabled());
    tap(plier);
    EXPECT_EQ(tool.count, 0) << "a tap during the grip's turn";
    sim.run(1);
    engine::Vector3 before = object(plier).transform().local_position();
    // Four taps in quick succession each start a turn from the same count.
    for (int i = 0; i < 4; ++i) {
        // Three frames are far shorter than a turn, so the four turns overlap.
        tap(plier);
        sim.frames(3);
    }
    EXPECT_EQ(sprite(plier), "PliersScrew2");
    engine::Vector3 now = object(plier).transform().local_position();
    // The four taps move the plier 32 units left and 32 up in all, 8 each way per tap on average,
    // while the sprite has gone on by a single picture.
    EXPECT_NEAR(now.x, before.x - 32, 0.01);
    EXPECT_NEAR(now.y, before.y + 32, 0.01);
    sim.run(1.2);
    // The turn made by the grip and the four tapped ones give 5.
    EXPECT_EQ(tool.count, 5);
    // One finish: one sad voice besides the five turns, one hand-over to the tube.
    sim.run(2.1);
    // Five turns and one finish make 6; a second finish would add another voice.
    EXPECT_EQ(sadVoices(), 6);
    EXPECT_FALSE(active(T + "Plier"));
    EXPECT_TRUE(active(T + "TubeSlot/Tube"));
}

TEST_F(Surgery1, TheCottonCleansAWoundInTwelveRubsAndShowsItHasBeenUsed) {
    startAt("Cotton");
    const std::string cotton = T + "Cotton";
    // Let go away from the wounds: the fresh cotton in the tray.
    press_and_move(cotton, {0, 3}, 0.2f);
    release();
    EXPECT_EQ(sprite(cotton), "CottonFresh");
    for (int rub = 1; rub <= 12; ++rub) {
        drag(cotton, F + "Wound1", 0.05f, 0.2f);
        sim.run(0.35);
        // The cotton looks used from the first rub on, but the wound keeps its collider through
        // the eleventh and loses it with the twelfth.
        if (rub == 1) {
            EXPECT_EQ(sprite(cotton), "CottonUsed");
        }
        if (rub == 11) {
            EXPECT_TRUE(colliderOn(F + "Wound1"));
        }
    }
    EXPECT_FALSE(colliderOn(F + "Wound1"));
    EXPECT_FALSE(active(F + "Wound1/Mark"));
    // Each rub takes 0.045 off the clean layer: 12 times that is 0.54, which leaves 0.46. A
    // thirteenth would give 0.415, well outside the tolerance, so the same check below proves that
    // the extra touch isn't counted.
    EXPECT_NEAR(alpha(cotton + "/Clean"), 1 - 12 * 0.045f, 0.001f);
    // The clean wound counts no more: a held touch on it changes nothing.
    drag(cotton, F + "Wound1", 0.5f);
    EXPECT_EQ(component<CottonScript>(cotton).isWoundClean, true);
    EXPECT_NEAR(alpha(cotton + "/Clean"), 1 - 12 * 0.045f, 0.001f);
}

TEST_F(Surgery1, TheTweezerCarriesOneThingAtATimeAndTheThirdOnTheDishHandsOver) {
    startAt("Tweezer");
    drag(T + "Tweezer", F + "Pin");
    sim.run(0.4);
    ASSERT_TRUE(active(T + "Tweezer/Pin"));
    // Holding the pin it passes over a thorn and leaves it.
    drag(T + "Tweezer", F + "Thorn", 0.3f);
    sim.run(0.4);
    EXPECT_TRUE(active(F + "Thorn"));
    EXPECT_EQ(sprite(T + "Tweezer/Pin"), "PinInTweezers");
    // Each round lays down what the tweezer holds and then fetches the named thing: pin down,
    // thorn, thorn down, thorn, thorn down. The last entry only ends the loop after the third
    // drop. Both thorns are reached by the same path, the second once the first has been taken.
    for (const char* next : {"Thorn", "Thorn", ""}) {
        drag(T + "Tweezer", "Canvas/Overlay/Dish");
        sim.run(0.5);
        if (!*next) break;
        EXPECT_FALSE(component<TweezerScript>(T + "Tweezer").picked);
        EXPECT_TRUE(active(T + "Tweezer"));
        drag(T + "Tweezer", F + next);
        sim.run(0.4);
    }
    EXPECT_EQ(component<PlateCollision>("Canvas/Overlay/Dish").count, 3);
    EXPECT_TRUE(object(T + "Tweezer").compare_tag("NotMove"));
    sim.run(2);
    EXPECT_FALSE(active(T + "Tweezer"));
    EXPECT_TRUE(active(T + "Plier"));
}

TEST_F(Surgery1, TheLaserLetGoStopsAtOnceAndTheEighthInsectEndsTheZoom) {
    startAt("Laser");
    // startAt() skips the step that brings the zoom screen in, so it is put in place by hand
    // before the insects are aimed at.
    object("Canvas/Overlay/ZoomHolder/ZoomScreen").transform().set_local_position({0, 0, 0});
    sim.frames(2);
    const std::string insect = "Canvas/Overlay/ZoomHolder/ZoomScreen/Insect1";
    press_and_move(T + "Laser", at(insect), 0.3f);
    sim.run(0.3);
    release();
    float left = alpha(insect);
    // Partly faded: the laser has worked on the insect but not finished it, so the loop below
    // starts with this one already weakened.
    EXPECT_LT(left, 1);
    EXPECT_GT(left, 0.5f);
    EXPECT_EQ(continuousClip(), "") << "the laser sound stops with the release";
    sim.run(0.5);
    EXPECT_FLOAT_EQ(alpha(insect), left);
    for (int k = 1; k <= 8; ++k) {
        drag(T + "Laser", "Canvas/Overlay/ZoomHolder/ZoomScreen/Insect" + std::to_string(k), 1.0f);
        sim.run(0.4);
        EXPECT_FALSE(colliderOn("Canvas/Overlay/ZoomHolder/ZoomScreen/Insect" + std::to_string(k))) << k;
    }
    // The count runs down to 0, one for each of the eight insects.
    EXPECT_EQ(component<PimpleMachineScript>(T + "Laser").count, 0);
    sim.run(1.2);
    EXPECT_FALSE(active("Canvas/Overlay/ZoomBlack"));
    sim.run(1.5);
    EXPECT_TRUE(active(T + "StaplerSlot/Stapler"));
}

TEST_F(Surgery1, StaplesComeInOrderEachTargetAfterTheLastAndTheBandageEndsTheSurgery) {
    startAt("StaplerSlot/Stapler");
    for (int k = 1; k <= 5; ++k) {
        std::string target = F + "Staple" + std::to_string(k);
        ASSERT_TRUE(active(target)) << k;
        // The next target must still be hidden while this one waits. The last staple has no
        // successor to look for.
        if (k < 5) {
            EXPECT_FALSE(active(F + "Staple" + std::to_string(k + 1)));
        }
        drag(T + "StaplerSlot/Stapler", target);
        sim.run(1.8);
        EXPECT_EQ(sprite(F + "CutClose"), "CutStaple" + std::to_string(k));
        // The stapler is free again 1.8 s after a staple, except after the fifth, where it stays
        // locked because its work is done.
        if (k < 5) {
            EXPECT_FALSE(object(T + "StaplerSlot/Stapler").compare_tag("NotMove")) << k;
        }
    }
    EXPECT_TRUE(object(T + "StaplerSlot/Stapler").compare_tag("NotMove"));
    sim.run(2.6);
    ASSERT_TRUE(active(T + "Bandage"));
    sim.run(0.5);
    // No release follows, so the roll leaves the hand on contact while the touch is still down.
    press_and_move(T + "Bandage", at(F + "BandageArea"), 0);
    sim.frames(2);
    EXPECT_FALSE(component<engine::Image>(T + "Bandage").enabled()) << "the roll is on the foot";
    sim.run(2.6);
    // Together with the check after the next 0.2 s this places the save between about 2.6 and 2.8
    // s after contact. Finishing surgery 1 writes the keys of level 2.
    EXPECT_NE(engine::Prefs::current().get_int("Surgery2"), 1);
    sim.run(0.2);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery2"), 1);
    EXPECT_EQ(engine::Prefs::current().get_int("level_2_unlock_Foot"), 1);
    sim.run(1.3);
    EXPECT_TRUE(active("Canvas/FinishPopup"));
}

}  // namespace
