/*
 * Plays one hub step from start to finish and checks the handover to the next. The test sets the
 * hub's static step and flag, lets the hub load the eye level, then treats the patient with
 * simulated drags and taps. Finishing writes the unlock keys, and Done sends control back through
 * the hub into the following level.
 */
#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "eye/tests/EyeTestSupport.h"
#include "frame/Gameplay_Selection.h"

namespace {

using namespace eye;

// The hub's level path runs eye levels as its steps 14 to 22: a level's Done brings the hub back, which opens
// the next step by itself.
class EyeLevelPath : public eyetest::EyeTest {
  protected:
    bool bankOn() {
        // The null check comes first because no bank may exist yet.
        return SoundController_Eye::instance &&
               SoundController_Eye::instance->game_object().active_in_hierarchy();
    }
};

TEST_F(EyeLevelPath, StepFourteenPlaysEyeLevelOneAndItsDoneOpensStepFifteen) {
    engine::Prefs::current().set_int("AvatarSelected", 1);
    boot();
    // Both statics must be set before the hub loads, as its start acts on them.
    frame::Gameplay_Selection::next = true;
    frame::Gameplay_Selection::_currentGamePlayNo = 14;
    ASSERT_TRUE(sim.load("ModeSelection"));
    ASSERT_TRUE(reach("GamePlayCommon", 3));
    EXPECT_EQ(Constants_Eye::GP_NO, 1);
    EXPECT_EQ(engine::Prefs::current().get_int("SelectedCharacter"), 1);
    // The flag is used up here, so the later automatic opening needs Done to raise it again.
    EXPECT_FALSE(frame::Gameplay_Selection::next);
    sim.frames(2);
    EXPECT_TRUE(bankOn()) << "the path switches the kept bank on";

    sim.run(2.2);
    const std::string patient = "Canvas/Patients/Character1/";
    ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/Thermometer", patient + "ThermometerCollider", 0.2f));
    ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/Heartbeat", patient + "HeartbeatCollider", 0.2f));
    ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/Bp", patient + "BpCollider", 0.2f));
    for (int pump = 0; pump < 3; ++pump) {
        sim.run(0.3);
        ASSERT_TRUE(engine::testing::tap(sim, patient + "Bp"));
    }
    const std::string done = "EyeFrame/LevelComplete/Panel/DoneButton";
    ASSERT_TRUE(sim.until([&] { return active(done); }, 12));
    // Two keys are written: the hub's counts path steps (14 + 1 = 15), the other eye levels.
    EXPECT_EQ(engine::Prefs::current().get_int("level15"), 1) << "the next path step is open";
    EXPECT_EQ(engine::Prefs::current().get_int("level_1_unlock_Eye"), 1);
    // Done comes once both bars are full, however long the drawn values take.
    ASSERT_TRUE(sim.until([&] { return object(done).transform().local_scale().x >= 0.99f; }, 4));
    ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/LevelComplete/Panel/DoneButton"));
    // The step advances on the tap itself, before the hub has loaded.
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 15);

    ASSERT_TRUE(reach("ModeSelection", 8));
    ASSERT_TRUE(reach("GamePlay1", 3)) << "the hub opened the next step by itself";
    EXPECT_EQ(Constants_Eye::GP_NO, 2);
    sim.frames(2);
    EXPECT_TRUE(bankOn());
}

}  // namespace
