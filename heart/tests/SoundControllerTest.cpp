/*
 * Checks the heart sound bank by counting how often each named clip has played, by asking its
 * sources whether they are playing, and by reading back stored preferences. Most tests go through
 * load(), which stores the two sound switches and then loads a scene holding the bank, and after
 * that call the bank through the static SoundController::_sc. The level selection test instead
 * boots the game and walks through its real scenes. Play counts run on through a test, even across
 * scene loads, so an expected number includes the music the bank started by itself.
 */
#include <functional>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "heart/frame/SoundController.h"
#include "heart/tests/HeartTestSupport.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

class HeartSoundBank : public HeartTest {
  protected:
    // The switches are stored before the scene loads because the bank decides about its opening
    // music as it is enabled. The ASSERT leaves this helper alone; a calling test carries on after
    // a failed load.
    void load(int keysound, int sfx) {
        engine::Prefs::current().set_int("keysound", keysound);
        engine::Prefs::current().set_int("SfxKeySound", sfx);
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "HeartSoundController"}]})", "Bank"));
    }
    // Looks the bank up afresh at each call and dereferences it unchecked, so a scene with a bank
    // must have been loaded first.
    SoundController& bank() { return *SoundController::_sc; }
};

enum class Key { Music, Effects, None };

// One row of the table: op is just the name for the failure message, clip is the sound whose count
// should move, and key is the preference that decides whether it does.
struct Gate {
    const char* op;
    std::function<void(SoundController&)> call;
    const char* clip;
    Key key;
};

TEST_F(HeartSoundBank, EachSoundFollowsItsOwnKey) {
    const Gate gates[] = {
        {"PlayEatingCapsule", [](SoundController& b) { b.PlayEatingCapsule(); }, "HeartEatingCap",
         Key::Music},
        {"PlayClockTickTick", [](SoundController& b) { b.PlayClockTickTick(true); }, "HeartClockTick",
         Key::Music},
        {"PlayButtonTap", [](SoundController& b) { b.PlayButtonTap(); }, "HeartPlayTap", Key::Effects},
        {"PlayPopupDown", [](SoundController& b) { b.PlayPopupDown(); }, "HeartPopupDown", Key::Effects},
        {"ClickBP", [](SoundController& b) { b.ClickBP(); }, "HeartBpClick", Key::None},
    };
    // Runs the four switch combinations. With keysound 0 and SfxKeySound 1, for example, the
    // capsule and clock rows expect 0 new plays, while the tap, popup and ClickBP rows expect 1.
    for (int keysound : {0, 1}) {
        for (int sfx : {0, 1}) {
            load(keysound, sfx);
            for (const Gate& g : gates) {
                // The counts keep growing from one combination to the next, so the row is judged
                // by the difference around its own call.
                int before = plays(g.clip);
                g.call(bank());
                bool expected =
                    g.key == Key::None || (g.key == Key::Music && keysound) || (g.key == Key::Effects && sfx);
                EXPECT_EQ(plays(g.clip) - before, expected ? 1 : 0)
                    << g.op << " with keysound " << keysound << ", SfxKeySound " << sfx;
            }
        }
    }
}

TEST_F(HeartSoundBank, TheGateOfALoopCoversItsStopToo) {
    load(1, 1);
    bank().PlayClockTickTick(true);
    // The switch is read at the call itself, so a stop request made while keysound is 0 is ignored
    // and the loop plays on until a stop comes with the switch back at 1.
    engine::Prefs::current().set_int("keysound", 0);
    bank().PlayClockTickTick(false);
    EXPECT_TRUE(bank()._clockTick->is_playing());
    engine::Prefs::current().set_int("keysound", 1);
    bank().PlayClockTickTick(false);
    EXPECT_FALSE(bank()._clockTick->is_playing());
}

TEST_F(HeartSoundBank, MenuMusicIsNotRestartedButLevelMusicIs) {
    load(1, 1);
    EXPECT_EQ(plays("HeartMusic"), 1) << "the bank plays the heart music when it is enabled";
    bank().PlayMainMenuMusic();
    bank().PlayMainMenuMusic();
    // The second call finds the menu music already playing and leaves it alone, so two calls count
    // as one play.
    EXPECT_EQ(plays("HeartMenuMusic"), 1);
    EXPECT_FALSE(bank()._bgMusic->is_playing());
    bank().PlayBgMusic();
    bank().PlayBgMusic();
    // One play from enabling the bank plus two from the calls above: level music starts over even
    // while it is playing.
    EXPECT_EQ(plays("HeartMusic"), 3);
    EXPECT_FALSE(bank()._MainMenuBG->is_playing());
    bank().DisableBgMusic();
    // Disabling the music also stores the switch as 0, so sounds gated by keysound fall silent
    // with it.
    EXPECT_EQ(engine::Prefs::current().get_int("keysound"), 0);
    EXPECT_FALSE(bank()._bgMusic->is_playing());
}

TEST_F(HeartSoundBank, TheFirstBankStaysAndALaterCopyRemovesItselfQuietly) {
    load(1, 1);
    // Keeps the address to prove later that the same object outlived a scene load, not merely that
    // some bank exists.
    SoundController* first = &bank();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "HeartSoundController"}]})", "Second"));
    // Gives the surplus copy time to be removed before the banks are counted.
    sim.frames(2);
    EXPECT_EQ(SoundController::_sc.get(), first);
    EXPECT_EQ(sim.engine().find_objects_of_type<SoundController>().size(), 1u);
    EXPECT_EQ(plays("HeartMusic"), 1) << "the removed copy must not restart the music";
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(HeartSoundBank, DeactivatingTheBankHidesItFromLookupsAndReactivatingRestartsTheMusic) {
    load(1, 1);
    engine::GameObject& o = bank().game_object();
    o.set_active(false);
    EXPECT_EQ(sim.engine().find_object_of_type<SoundController>(), nullptr);
    // The lookup by type skips the inactive bank, but the static handle still reaches it, which is
    // how it can be switched on again.
    EXPECT_TRUE(SoundController::_sc);
    o.set_active(true);
    EXPECT_EQ(plays("HeartMusic"), 2);
}

// The foot module switches the kept heart bank off; the heart level selection's own copy switches it back on
// before it goes, so its buttons have their tap sound and lead on.
TEST_F(HeartSoundBank, TheLevelSelectionWorksAgainAfterAFootVisit) {
    boot();
    sim.run(2.1);  // the first scene's fade lets touches through
    ASSERT_TRUE(sim.load("GPSelectionScreen"));
    sim.frames(2);
    // This raw pointer is used across two more scene loads, which works because the bank outlives
    // them; the comparison with _sc further down confirms it is still the current one.
    SoundController* kept = SoundController::_sc.get();
    ASSERT_TRUE(sim.load("SelectionScene_FootSurgery"));
    sim.frames(2);
    ASSERT_FALSE(kept->game_object().active_self());
    ASSERT_TRUE(sim.load("GPSelectionScreen"));
    sim.run(3);
    EXPECT_EQ(SoundController::_sc.get(), kept);
    EXPECT_TRUE(kept->game_object().active_self());
    EXPECT_TRUE(kept->_bgMusic->is_playing());
    // Taken just before the tap, so earlier plays of the same clip do not count.
    int taps = plays("HeartPlayTap");
    std::string error;
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LevelScroll/LevelStrip/Level1", &error)) << error;
    EXPECT_EQ(plays("HeartPlayTap"), taps + 1);
    EXPECT_TRUE(sim.until([&] { return sim.scene() == "Angina_Char1"; }, 8));
    // Reports each logged error with its own text, which tells more than a bare error count would.
    for (auto& e : sim.log())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.text;
}

TEST_F(HeartSoundBank, QuittingMarksOwnAds) {
    load(1, 1);
    sim.engine().send_application_quit();
    EXPECT_EQ(engine::Prefs::current().get_string("ownads"), "quit");
}

}  // namespace
