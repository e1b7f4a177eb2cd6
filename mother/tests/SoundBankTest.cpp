/*
 * Checks the sound bank that outlives scene loads and is reached through
 * SoundControlPanel::Instance(). Stored preferences decide what it plays: "soundtoggle" for
 * switched effects and "musictoggle" for music, while other sounds ignore them. The tests set
 * those keys, call the bank and compare play counts or the state of a source. The last test covers
 * the first-launch step that gives the keys their initial value.
 */
#include <string>
#include <vector>

#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/SplashManager.h"
#include "mother/tests/MotherTestSupport.h"
#include "platform/Services.h"
#include "platform/testing/QuickServices.h"

namespace {

using Mother_Module::SoundControlPanel;

const char* kBankScene = R"({"objects": [{"prefab": "MotherSoundBank"}, {"name": "Other"}]})";

class MotherBank : public mothertest::MotherTest {
  protected:
    // Dereferences the instance on each call, so a scene with a bank must be loaded first.
    SoundControlPanel& bank() { return *SoundControlPanel::Instance(); }
};

struct SwitchCase {
    const char* name;
    int stored;  // -1: nothing stored
    bool effects;
};

TEST_F(MotherBank, SwitchedSoundsObeyTheEffectsKeyAndTheOthersPlayRegardless) {
    // The order matters: the preferences carry over from one case to the next, so "missing" has to
    // run before anything is stored. Only the value 1 turns effects on; 2 counts as off.
    const std::vector<SwitchCase> cases = {
        {"missing", -1, false}, {"off", 0, false}, {"stored as 2", 2, false}, {"on", 1, true}};
    ASSERT_TRUE(sim.load_json(kBankScene));
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored >= 0) sim.prefs().set_int("soundtoggle", c.stored);
        // Play counts add up over the loop, so each case is compared with the counts taken just
        // before it.
        int pickups = plays("MotherToolPickupSound"), cotton = plays("MotherCottonSOund");
        bank().playToolPickupSound();
        bank().playCottonSound();
        sim.frames(1);
        EXPECT_EQ(plays("MotherToolPickupSound"), pickups + (c.effects ? 1 : 0));
        EXPECT_EQ(plays("MotherCottonSOund"), cotton + 1);
    }
}

TEST_F(MotherBank, MusicObeysTheMusicKeyAndPlaysAgainAfterAStop) {
    ASSERT_TRUE(sim.load_json(kBankScene));
    bank().playBGM();
    EXPECT_FALSE(bank()._BgMusic->is_playing());
    sim.prefs().set_int("musictoggle", 1);
    bank().playBGM();
    EXPECT_TRUE(bank()._BgMusic->is_playing());
    bank().stopBGM();
    EXPECT_FALSE(bank()._BgMusic->is_playing());
    bank().playBGM();
    EXPECT_TRUE(bank()._BgMusic->is_playing());
    // Near-namesakes are different sources; a play-or-stop stops the source it played.
    bank().PlayCuttingSound(true);
    EXPECT_TRUE(bank().cuttingSound->is_playing());
    bank().PlayCuttingSound(false);
    EXPECT_FALSE(bank().cuttingSound->is_playing());
}

TEST_F(MotherBank, OneBankIsKeptAndALaterCopySwitchesItBackOn) {
    ASSERT_TRUE(sim.load_json(kBankScene, "Hub"));
    // This pointer is kept across the loads to prove that the same bank survives, while the copy
    // each new scene brings is removed and the kept one is made active again.
    SoundControlPanel* first = &bank();
    first->game_object().set_active(false);  // as the hub leaves it
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(sim.load_json(kBankScene, "Scene"));
        sim.frames(1);
        EXPECT_EQ(&bank(), first);
        EXPECT_TRUE(first->game_object().active_self());
        EXPECT_EQ(sim.engine().find_objects_of_type<SoundControlPanel>(true).size(), 1u);
        // The hub's path switches the kept bank, not its own copy that goes.
        EXPECT_EQ(SoundControlPanel::bank_object(sim.find("Other")), &first->game_object());
        first->game_object().set_active(false);
    }
}

TEST_F(MotherBank, WithoutABankOrWithAnUnsetSourceTheStepGoesOn) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Nothing"}]})"));
    sim.prefs().set_int("soundtoggle", 1);
    SoundControlPanel::Play(&SoundControlPanel::playToolPickupSound);
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, true);
    EXPECT_EQ(sim.errors(), 0);
    // This bank has no sources assigned, so playing logs a message and returns instead of
    // throwing.
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Bank", "components": [
        {"type": "Mother_Module.SoundControlPanel"}]}]})"));
    EXPECT_NO_THROW(bank().playToolPickupSound());
    EXPECT_TRUE(sim.logged("a sound source is not set"));
}

TEST_F(MotherBank, TheModulesFirstLaunchKeysAreWrittenOnceWhileUnwrittenEvenAfterTheAppsSplash) {
    platform::install(sim.engine(), settings);
    ASSERT_TRUE(sim.load("Splash"));
    sim.frames(2);
    for (const char* k : {"soundtoggle", "musictoggle", "gameplay-0", "isapplaunchedfirsttime"})
        EXPECT_EQ(key(k), 1) << k;
    // The player's choice stays on later launches.
    sim.prefs().set_int("soundtoggle", 0);
    int writes_before = writes("musictoggle");
    // Called a second time on keys that already exist: the stored 0 is not put back to 1, and
    // "musictoggle" is not written again even with the same value.
    Mother_Module::SplashManager::writeFirstLaunchKeys();
    EXPECT_EQ(key("soundtoggle"), 0);
    EXPECT_EQ(writes("musictoggle"), writes_before);
}

}  // namespace
