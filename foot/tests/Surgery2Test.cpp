/*
 * Plays the second foot surgery's scene with simulated input: draining the infections, cracking
 * and lifting the green layer, mixing the potion and dripping it on the foot. Each test enters at
 * its own tool and sets up by hand what the skipped steps would have left behind. Progress is read
 * from sprites, scales, tags and counters, and the waits between actions decide whether a tap or
 * drag is accepted. The potion test also depends on the engine's global random state, which it
 * seeds to get a given recipe.
 */
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foot/surgeries/surgery2/Potion.h"
#include "foot/surgeries/surgery2/Surgery2Tools.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using namespace FootSurgery_Module;

const std::string T = "Canvas/Tray/";
const std::string F = "Canvas/Foot/";
const std::string P = "Canvas/Overlay/PotionPanel/";

// Foot surgery 2 on its real scene, entered at any tool: the tools before it are skipped.
class Surgery2 : public foottest::FootTest {
  protected:
    void SetUp() override { bootInto("Gameplay2_FootSurgery"); }
    // Needs nothing but a loaded scene, so a test may call it again after loading the scene anew,
    // as the potion test does for each recipe.
    void startAt(const std::string& tool) {
        object(T + "Tweezer").set_active(false);
        object("Canvas/Tray").transform().find(tool)->game_object().set_active(true);
        sim.run(1.2);
    }
    std::string sprite(const std::string& path) { return component<engine::Image>(path).sprite.name(); }
    bool colliderOn(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
    // 1 means the tray is fully in; anything less means it is out or moving.
    float trayIn() { return component<engine::TweenPosition>("Canvas/Tray").tween_factor(); }
};

TEST_F(Surgery2, TheSyringeDrainsTwoInfectionsAndIsRefilledBetweenThem) {
    startAt("Syringe");
    const std::string syringe = F + "InfectionSpot1/Syringe";
    drag(T + "Syringe", F + "InfectionSpot1/Infection");
    tap(syringe);
    EXPECT_EQ(sprite(syringe), "SyringeFull") << "a tap within the first second";
    sim.run(1);
    // After the first second no pause is needed between taps: the two that follow each other take
    // the scale from 1 to 0.5 to 0.
    tap(syringe);
    EXPECT_EQ(sprite(syringe), "SyringeHalfFull");
    EXPECT_FLOAT_EQ(object(F + "InfectionSpot1/Infection").transform().local_scale().x, 0.5f);
    tap(syringe);
    EXPECT_EQ(sprite(T + "Syringe"), "SyringeEmpty");
    EXPECT_FLOAT_EQ(object(F + "InfectionSpot1/Infection").transform().local_scale().x, 0);
    // The tray goes out a second later with it, comes back refilled a second after that, and a second
    // later still the syringe can be dragged to the second infection.
    sim.run(1.1);
    EXPECT_LT(trayIn(), 1);
    EXPECT_EQ(sprite(T + "Syringe"), "SyringeFull");
    // Counted from the last tap: at 1.1 s the tray is on its way out, at 2.6 s it is back but the
    // syringe is still locked, and at 3.1 s it can be dragged.
    sim.run(1.5);
    EXPECT_FLOAT_EQ(trayIn(), 1);
    EXPECT_TRUE(object(T + "Syringe").compare_tag("NotMove"));
    sim.run(0.5);
    EXPECT_FALSE(object(T + "Syringe").compare_tag("NotMove"));
    drag(T + "Syringe", F + "InfectionSpot2/Infection");
    sim.run(1);
    tap(F + "InfectionSpot2/Syringe");
    tap(F + "InfectionSpot2/Syringe");
    sim.run(1.6);
    EXPECT_FALSE(active(T + "Syringe"));
    EXPECT_TRUE(active(T + "CottonBud"));
}

TEST_F(Surgery2, TheUvCrackAddsUpOnlyWhileOnTheLayerAndTheRaysFollow) {
    startAt("UV");
    const std::string crack = F + "GreenLayer/Crack";
    engine::Image& rays =
        *object(T + "UV").transform().find("InHand/Rays")->game_object().get_component<engine::Image>();
    float before = 0;
    // The second pass is measured from where the first one ended, so each has to add more than 0.2
    // of its own.
    for (int pass = 0; pass < 2; ++pass) {
        drag(T + "UV", F + "GreenLayer", 1.0f);
        EXPECT_FLOAT_EQ(rays.fill_amount(), 1);
        sim.run(0.6);
        float on = alpha(crack);
        EXPECT_GT(on, before + 0.2f) << "pass " << pass;
        EXPECT_FLOAT_EQ(rays.fill_amount(), 0);
        // A second wait away from the layer, compared exactly: the crack neither grows nor heals
        // there.
        sim.run(0.6);
        EXPECT_FLOAT_EQ(alpha(crack), on) << "kept off the layer";
        before = on;
    }
    // Two passes of a second aren't enough, so the tool is still free; the longer hold that
    // follows finishes the layer.
    EXPECT_FALSE(object(T + "UV").compare_tag("NotMove"));
    drag(T + "UV", F + "GreenLayer", 2.0f);
    EXPECT_TRUE(object(T + "UV").compare_tag("NotMove"));
    EXPECT_FALSE(colliderOn(F + "GreenLayer"));
    // Four seconds on, with the pieces shown, the green-layer tweezer.
    sim.run(3.2);
    EXPECT_FLOAT_EQ(component<engine::CanvasGroup>(F + "Layers").alpha, 1);
    EXPECT_FALSE(active(T + "LayerTweezer"));
    sim.run(1);
    EXPECT_TRUE(active(T + "LayerTweezer"));
}

TEST_F(Surgery2, PiecesLandFromTheLastPlaceAndOneBroughtDuringThePauseStaysInTheTweezer) {
    startAt("LayerTweezer");
    // The UV step, skipped here, would have made the pieces visible.
    object(F + "Layers").get_component<engine::CanvasGroup>()->alpha = 1;
    G2PlateScript& plate = component<G2PlateScript>("Canvas/Overlay/Plate");
    // Six pieces in five rounds: the first round lays two and raises k itself, so the next one
    // starts at 2.
    for (int k = 0; k < 6; ++k) {
        drag(T + "LayerTweezer", F + "Layers/Piece");
        sim.run(0.4);
        ASSERT_TRUE(active(T + "LayerTweezer/InHand/Piece")) << k;
        drag(T + "LayerTweezer", "Canvas/Overlay/Plate");
        if (k == 0) {
            // Straight back with the next piece: the plate is still pausing.
            drag(T + "LayerTweezer", F + "Layers/Piece", 0, 0.1f);
            // Arrives within the pause after the first piece, so the plate refuses it: the count
            // stays at 5 instead of falling to 4, and the piece stays in hand until the drag after
            // the wait.
            drag(T + "LayerTweezer", "Canvas/Overlay/Plate", 0, 0.1f);
            EXPECT_TRUE(active(T + "LayerTweezer/InHand/Piece"));
            EXPECT_EQ(plate.count, 5);
            sim.run(1);
            drag(T + "LayerTweezer", "Canvas/Overlay/Plate");
            ++k;
        }
        sim.run(1.1);
    }
    EXPECT_EQ(plate.count, 0);
    std::vector<float> xs;
    // The plate's child 0 isn't one of the pieces. They follow from child 1 in the order they were
    // laid.
    for (int i = 0; i < 6; ++i)
        xs.push_back(object("Canvas/Overlay/Plate").transform().get_child(i + 1)->local_position().x);
    // First laid on entry 5 (x 70), the sixth on entry 0 (x -70).
    EXPECT_FLOAT_EQ(xs.front(), 70);
    EXPECT_FLOAT_EQ(xs.back(), -70);
    sim.run(1.6);
    EXPECT_TRUE(active(T + "Remover"));
}

// Either recipe: the other one's ingredients never count, and the chain takes each in its turn.
TEST_F(Surgery2, EitherRecipeMakesThePotionInItsOwnOrder) {
    struct Recipe {
        int rand;
        std::vector<std::string> chain;
        std::string other;
        const char* dropper;
    };
    const Recipe recipes[] = {{0, {"Onion", "Lavander", "Mint"}, "Coriander", "DropperPurple"},
                              {1, {"Coriander", "Lemon", "Rose"}, "Onion", "DropperPink"}};
    for (const Recipe& r : recipes) {
        SCOPED_TRACE("recipe " + std::to_string(r.rand));
        // A fresh load for each recipe, so that the second doesn't begin with the first one's
        // potion already made.
        ASSERT_TRUE(sim.load("Gameplay2_FootSurgery"));
        sim.frames(1);
        startAt("Bottle");
        // The draw is the game's: seeds are tried until it falls on this recipe.
        for (uint32_t seed = 1; seed < 50; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(0, 2) == r.rand) {
                // The trial draw has used up the first number of this seed. Seeding again rewinds
                // it, so the bottle's draw gives the same result; without this it would get the
                // second number, which may be the other recipe.
                engine::Random::seed(seed);
                break;
            }
        }
        tap(T + "Bottle");
        sim.run(1.8);
        G2PotionBottle& bottle = component<G2PotionBottle>(T + "Bottle");
        // Stops the test if the draw went otherwise, since the ingredients below would then belong
        // to the wrong recipe.
        ASSERT_EQ(bottle.rand, r.rand);
        G2PotionMakingScript& mix = component<G2PotionMakingScript>(P + "Mix");
        // Out of turn: the other recipe's first and this recipe's second do nothing.
        for (const std::string& wrong : {r.other, r.chain[1]}) {
            // The mix is still waiting for the first ingredient here, so even one that belongs to
            // this recipe is refused when it comes too early.
            drag(P + "Ingredients/" + wrong, P + "Mix");
            sim.run(0.4);
            EXPECT_EQ(mix.ingredientsLeft(), 3) << wrong;
        }
        for (size_t i = 0; i < 3; ++i) {
            drag(P + "Ingredients/" + r.chain[i], P + "Mix");
            // The count falls on contact, before any wait: 2, 1, 0.
            EXPECT_EQ(mix.ingredientsLeft(), static_cast<int>(2 - i)) << r.chain[i];
            // Lavander is given 2.7 s before the next ingredient is brought, the others 0.5 s.
            sim.run(r.chain[i] == "Lavander" ? 2.7 : 0.5);
        }
        EXPECT_TRUE(object(T + "DropperSlot/Dropper").compare_tag("NotMove"));
        sim.run(5);
        EXPECT_FALSE(object(T + "DropperSlot/Dropper").compare_tag("NotMove"));
        EXPECT_EQ(sprite(T + "DropperSlot/Dropper"), r.dropper);
        EXPECT_FALSE(active(P + "Mix"));
    }
}

TEST_F(Surgery2, TheDropperTakesATapOnlyOnceTiltedAndBetweenDropsAndEndsAfterTheThird) {
    // Done by hand instead of startAt(): the dropper's tag is cleared and its image switched on,
    // the free and visible state that the potion step ends in.
    object(T + "Tweezer").set_active(false);
    object(T + "DropperSlot/Dropper").set_tag("Untagged");
    component<engine::Image>(T + "DropperSlot/Dropper").set_enabled(true);
    sim.run(1);
    const std::string dropper = T + "DropperSlot/Dropper";
    drag(dropper, F + "FootTarget");
    sim.run(0.5);
    tap(dropper);
    EXPECT_FALSE(component<engine::Image>(dropper + "/Drop").enabled()) << "a tap before the tilt";
    // About 1.1 s after the drag the dropper is tilted and the hint invites the tap that was
    // refused at 0.5 s.
    sim.run(0.6);
    EXPECT_TRUE(active(F + "DropTapHint"));
    // A round lasts 3.1 s, with a second tap 1.5 s into it. If that one counted, the three drops
    // would be used up during the second round.
    for (int drop = 0; drop < 3; ++drop) {
        tap(dropper);
        EXPECT_TRUE(component<engine::Image>(dropper + "/Drop").enabled()) << drop;
        sim.run(1.5);
        tap(dropper);  // during the drop: nothing
        sim.run(1.6);
    }
    // The save isn't there 3.1 s after the last drop's tap but is a second later. Finishing
    // surgery 2 writes the keys of level 3.
    EXPECT_NE(engine::Prefs::current().get_int("Surgery3"), 1);
    sim.run(1);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery3"), 1);
    EXPECT_EQ(engine::Prefs::current().get_int("level_3_unlock_Foot"), 1);
    sim.run(1.3);
    EXPECT_TRUE(active("Canvas/FinishPopup"));
}

}  // namespace
