#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/PatientPickers.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "eye/tests/EyeTestSupport.h"
#include "frame/Gameplay_Selection.h"

namespace {

using namespace eye;

class EyeSelection : public eyetest::EyeTest {
  protected:
    EyeSelection() {
        // The level scenes as empty stand-ins, so that a load can be seen without playing it.
        for (const char* s : {"GamePlayCommon", "GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4"})
            sim.assets().add_scene_text(s, R"({"objects": []})");
    }
    void open() {
        bootInto("_SelectionScreen", Constants_Eye::GP_NO);
        sim.frames(2);
    }
    bool locked(int level) {
        std::string b = "Canvas/Levels/Level" + std::to_string(level);
        return active(b + "/Lock") && !component<engine::Button>(b).interactable;
    }
    std::vector<std::string> loads() {
        std::vector<std::string> out;
        for (auto& e : sim.trace().entries())
            if (e.kind == "scene") out.push_back(e.name);
        return out;
    }
};

// Buttons 2 to 8 are locked until their key reads exactly 1; button 1 never is.
TEST_F(EyeSelection, LevelsAreLockedByTheirKeys) {
    engine::Prefs::current().set_int("level_1_unlock_Eye", 1);
    engine::Prefs::current().set_int("level_4_unlock_Eye", 2);
    open();
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(locked(2)) << "level 2 opens by the key with the digit 1";
    for (int level = 3; level <= 8; ++level)
        EXPECT_TRUE(locked(level)) << "level " << level;
    sim.run(2.1);  // the scene-start fade takes no taps
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Levels/Level3"));
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "_SelectionScreen") << "a locked button does not react";
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Levels/Level2"));
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "GamePlay1");
    EXPECT_EQ(Constants_Eye::GP_NO, 2);
    EXPECT_EQ(engine::Prefs::current().get_int("SelectedCharacter"), 1);
}

struct Jump {
    int level;           // GP_NO when the screen opens
    bool random;         // the next level is drawn from 1 to 4 and the jump stays pending
    std::string opened;  // the scene loaded, for a jump that is not random
};

class NextLevelJump : public EyeSelection, public ::testing::WithParamInterface<Jump> {};

// After the lens and glasses Done the screen opens the next level by itself; past level 7 it draws one of the
// first four and keeps the jump for the next opening.
TEST_P(NextLevelJump, OpensTheLevelAfterTheLastOne) {
    SelectionScreen_Eye::FromNext_Eye = true;
    Constants_Eye::GP_NO = GetParam().level;
    open();
    std::vector<std::string> l = loads();
    ASSERT_GE(l.size(), 2u);
    if (GetParam().random) {
        EXPECT_GE(Constants_Eye::GP_NO, 1);
        EXPECT_LE(Constants_Eye::GP_NO, 4);
        const char* scenes[] = {"", "GamePlayCommon", "GamePlay1", "GamePlay2", "GamePlay3"};
        EXPECT_EQ(l.back(), scenes[Constants_Eye::GP_NO]);
        EXPECT_TRUE(SelectionScreen_Eye::FromNext_Eye);
    } else {
        EXPECT_EQ(Constants_Eye::GP_NO, GetParam().level + 1);
        EXPECT_EQ(l.back(), GetParam().opened);
        EXPECT_FALSE(SelectionScreen_Eye::FromNext_Eye);
    }
}

INSTANTIATE_TEST_SUITE_P(Jumps, NextLevelJump,
                         ::testing::Values(Jump{3, false, "GamePlay3"}, Jump{6, false, "GamePlay4"},
                                           Jump{7, true, ""}, Jump{8, true, ""}),
                         [](const ::testing::TestParamInfo<Jump>& info) {
                             return "FromLevel" + std::to_string(info.param.level);
                         });

TEST_F(EyeSelection, WithoutAJumpTheScreenWaitsForAButton) {
    Constants_Eye::GP_NO = 7;
    open();
    sim.run(3);
    EXPECT_EQ(sim.scene(), "_SelectionScreen");
}

// The carousel turns round both ways, and a card stores its patient and opens the check-up, whatever level
// number is held.
TEST_F(EyeSelection, TheCarouselTurnsRoundAndACardOpensTheCheckup) {
    Constants_Eye::GP_NO = 5;
    open();
    sim.run(2.1);
    auto& carousel = component<eye::SelectionManager_Eye>("SelectionManager");
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/LeftArrow"));
    EXPECT_EQ(carousel.selectedCharacterIndex, 3);
    EXPECT_TRUE(active("Canvas/Carousel/Cards/Patient4"));
    EXPECT_FALSE(active("Canvas/Carousel/Cards/Patient1"));
    EXPECT_FALSE(active("Canvas/Carousel/Backs/Back4"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/RightArrow"));
    EXPECT_EQ(carousel.selectedCharacterIndex, 0);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/RightArrow"));
    EXPECT_EQ(carousel.selectedCharacterIndex, 1);
    sim.run(1.1);  // the card slides in from the left
    EXPECT_NEAR(object("Canvas/Carousel/Cards/Patient2").transform().local_position().x, 0, 1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/Cards/Patient2"));
    EXPECT_EQ(engine::Prefs::current().get_int("SelectedCharacter"), 2);
    sim.run(3.4);
    EXPECT_EQ(sim.scene(), "_SelectionScreen");
    EXPECT_TRUE(active("Canvas/Loading"));
    sim.run(0.2);
    EXPECT_EQ(sim.scene(), "GamePlayCommon");
    EXPECT_EQ(Constants_Eye::GP_NO, 5);
}

// The eye bank is on in the eye scenes whichever road led there: the selection screen switches on the kept
// bank that the hub switched off, and the hub's level path reaches the kept bank, not its own copy that
// removed itself.
TEST_F(EyeSelection, TheKeptBankIsOnWhicheverRoadLedToTheEyeScenes) {
    boot();
    ASSERT_TRUE(sim.load("ModeSelection"));
    sim.frames(2);
    ASSERT_TRUE(SoundController_Eye::instance);
    SoundController_Eye* kept = SoundController_Eye::instance.get();
    EXPECT_FALSE(kept->game_object().active_self()) << "the hub silences it";
    ASSERT_TRUE(sim.load("_SelectionScreen"));
    sim.frames(2);
    EXPECT_EQ(SoundController_Eye::instance.get(), kept);
    EXPECT_TRUE(kept->game_object().active_self());
    // The hub again: its own copy removes itself, and its start still runs to the end.
    sim.clear_log();
    ASSERT_TRUE(sim.load("ModeSelection"));
    sim.frames(2);
    EXPECT_EQ(sim.errors(), 0);
    EXPECT_FALSE(kept->game_object().active_self());
    component<frame::Gameplay_Selection>("GameplaySelection").EyeHospitalSelected(0);
    EXPECT_TRUE(kept->game_object().active_self());
    EXPECT_EQ(Constants_Eye::GP_NO, 1);
}

}  // namespace
