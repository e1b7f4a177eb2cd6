/*
 * Checks the sound bank and the screen fade inside running dentist scenes. The sound tests call
 * the bank directly and compare how often a clip has played, then cover a second copy of the bank
 * and a missing one. The last test makes a scene load fail while the screen is covered and expects
 * the cover to go.
 */
#include <string>

#include "dentist/frame/Fade_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Image.h"

namespace {

using namespace dentist;

using dentisttest::DentistScene;

class DentistBank : public DentistScene {
  protected:
    SoundController_Dentist& bank() { return *SoundController_Dentist::_instance; }
};

struct SoundCase {
    const char* name;
    void (SoundController_Dentist::*play)();
    const char* clip;
    // True when the clip must stay silent while the SfxKeySound preference is 0.
    bool gated;
};

TEST_F(DentistBank, EffectsFollowTheEffectsKeyAndTheRestPlayAlways) {
    open("SelectionScreen_Dentist");
    const SoundCase cases[] = {
        {"done", &SoundController_Dentist::PlayDoneEffectSound, "DentistDoneEffect", true},
        {"germ kill shares the cream source", &SoundController_Dentist::PlayGermsKillingPuchukSound,
         "DentistCream", true},
        {"tweezer pick", &SoundController_Dentist::PlayTweezerPick, "DentistTweezerPick", false},
        {"medicine burst shares the drill end", &SoundController_Dentist::PlayMedicineBurst,
         "DentistTeethDrillEnd", false},
        {"monitor beep", &SoundController_Dentist::PlayHeartbeatBeep, "DentistHeartBeatBeep", false},
    };
    for (bool effects : {true, false}) {
        sim.prefs().set_int("SfxKeySound", effects ? 1 : 0);
        for (const SoundCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (effects ? ", effects on" : ", effects off"));
            // Play counts add up over the whole test, and some clips recur in the second pass, so
            // each case compares with the count taken just before its call.
            int before = plays(c.clip);
            (bank().*c.play)();
            sim.frames(1);
            EXPECT_EQ(plays(c.clip) - before, (effects || !c.gated) ? 1 : 0);
        }
    }
    // 0 and 3 lie just outside the valid range on either side; adding up both clips catches either
    // one being played by mistake.
    int before = plays("DentistVeg2") + plays("DentistScrapPick");
    bank().PlayVegetableCutting(0);
    bank().PlayVegetableCutting(3);
    sim.frames(1);
    EXPECT_EQ(plays("DentistVeg2") + plays("DentistScrapPick"), before) << "only 1 and 2 name a sound";
}

// The hub switches the kept bank off; whichever dentist scene comes next, its own copy goes and the kept
// bank is on again.
TEST_F(DentistBank, ALaterCopyGoesAndSwitchesTheKeptBankOn) {
    open("SelectionScreen_Dentist");
    SoundController_Dentist* first = SoundController_Dentist::_instance.get();
    ASSERT_NE(first, nullptr);
    // Switched off by hand to stand for the hub, so the later check for an active bank proves that
    // the scene load turned it on.
    first->game_object().set_active(false);
    ASSERT_TRUE(sim.load("GameplayCommon_Dentist"));
    sim.frames(2);
    EXPECT_EQ(SoundController_Dentist::_instance.get(), first);
    EXPECT_TRUE(first->game_object().active_self());
    EXPECT_EQ(engine::Engine::current().find_objects_of_type<SoundController_Dentist>().size(), 1u);
}

TEST_F(DentistBank, WithoutABankTheLevelPlaysOnSilently) {
    open("SelectionScreen_Dentist");
    engine::destroy(&SoundController_Dentist::_instance->game_object());
    // The frame lets the destruction take effect before live() is asked.
    sim.frames(1);
    EXPECT_EQ(SoundController_Dentist::live(), nullptr);
    tap("Canvas/Pages/Level1");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GameplayCommon_Dentist"; }, 6));
}

TEST_F(DentistBank, AFailedLoadClearsTheFade) {
    open("SelectionScreen_Dentist");
    auto& fade = component<Fade_Dentist>("Canvas/Fade_Dentist");
    EXPECT_EQ(Fade_Dentist::_instance.get(), &fade);
    fade.FadeIn();
    sim.run(1.1);
    auto& image = component<engine::Image>("Canvas/Fade_Dentist");
    // The image must be on first, or the final check would also pass for a fade that never covered
    // the screen.
    ASSERT_TRUE(image.enabled());
    engine::load_scene("NoSuchScene");
    sim.frames(2);
    EXPECT_FALSE(image.enabled()) << "the screen is given back";
}

}  // namespace
