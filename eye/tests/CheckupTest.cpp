#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "eye/checkup/CheckupLevel.h"
#include "eye/checkup/CheckupTools.h"
#include "eye/tests/EyeTestSupport.h"

namespace {

using eyetest::Json;

constexpr double kFrame = 1.0 / 60.0;

// The frames a face shows, each with how long it stayed, from the first frame on.
std::vector<std::pair<std::string, double>> frameRuns(engine::testing::Sim& sim, engine::Image& face,
                                                      double seconds) {
    std::vector<std::pair<std::string, double>> runs;
    for (double t = 0; t < seconds; t += kFrame) {
        sim.frames(1);
        std::string name = face.sprite.name();
        if (runs.empty() || runs.back().first != name)
            runs.push_back({name, kFrame});
        else
            runs.back().second += kFrame;
    }
    return runs;
}

struct Face {
    const char* type;
    // Frame and seconds shown, from the showing on.
    std::vector<std::pair<std::string, double>> loop;
};

class FaceFrames : public eyetest::EyeTest, public ::testing::WithParamInterface<Face> {};

// A face counts up and down its frames, holding the turning frame; shown again, it starts from its first
// frame.
TEST_P(FaceFrames, StepThroughTheirFramesAndStartAgainWhenShownAgain) {
    bootIntoFixture(Json::array(
        {{{"name", "Face"},
          {"components", {{{"type", "Image"}}, {{"type", GetParam().type}, {"imagesLocation", "Face"}}}}}}));
    engine::GameObject& faceObject = object("Face");
    auto& face = component<engine::Image>("Face");
    const auto& want = GetParam().loop;
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing ? "shown again" : "first showing");
        auto runs = frameRuns(sim, face, 6);
        ASSERT_GE(runs.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(runs[i].first, want[i].first) << "frame " << i;
            // The first frame of the first showing loses the frame the scene took to start.
            double slack = i == 0 ? 2 * kFrame : kFrame + 1e-6;
            EXPECT_NEAR(runs[i].second, want[i].second, slack)
                << "frame " << i << " (" << want[i].first << ")";
        }
        faceObject.set_active(false);
        sim.frames(3);
        faceObject.set_active(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceFrames,
                         ::testing::Values(Face{"CharacterHappy",
                                                {{"Face1", 0.1},
                                                 {"Face2", 0.1},
                                                 {"Face3", 0.1},
                                                 {"Face4", 0.1},
                                                 {"Face5", 0.1},
                                                 {"Face6", 2.2},
                                                 {"Face5", 0.1},
                                                 {"Face4", 0.1},
                                                 {"Face3", 0.1},
                                                 {"Face2", 0.1},
                                                 {"Face1", 0.2},
                                                 {"Face2", 0.1}}},
                                           Face{"CharacterNormal",
                                                {{"Face3", 0.08},
                                                 {"Face2", 0.08},
                                                 {"Face1", 2.16},
                                                 {"Face2", 0.08},
                                                 {"Face3", 0.16},
                                                 {"Face2", 0.08},
                                                 {"Face1", 2.16}}}),
                         [](const ::testing::TestParamInfo<Face>& info) {
                             return std::string(info.param.type);
                         });

class EyeCheckup : public eyetest::EyeTest {
  protected:
    void open(int patient = 1) {
        engine::Prefs::current().set_int("SelectedCharacter", patient);
        engine::Prefs::current().set_int("SfxKeySound", 0);
        bootInto("GamePlayCommon", 1);
        sim.run(2.1);
    }
    eye::GamePlayCommonManager& manager() { return component<eye::GamePlayCommonManager>("EyeFrame"); }
    std::string figure(int patient) { return "Canvas/Patients/Character" + std::to_string(patient); }
    void place(const std::string& tool, const std::string& target, int patient = 1, float hold = 0.2f,
               float duration = 0.4f) {
        ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/" + tool, figure(patient) + "/" + target, hold,
                                          duration));
    }
};

TEST_F(EyeCheckup, OpeningTheCheckupMarksTheEyeInfectedAndTurnsTheEffectsOn) {
    open();
    EXPECT_EQ(engine::Prefs::current().get_int("SfxKeySound"), 1);
    EXPECT_EQ(engine::Prefs::current().get_int("EyeInfected"), 1);
}

// A placed tool that touches its target again while it works is not placed again: one return, one count.
TEST_F(EyeCheckup, APlacedToolCountsOnce) {
    open();
    place("Thermometer", "ThermometerCollider");
    auto& thermometer = component<eye::ThermometerTool>(figure(1) + "/Thermometer");
    ASSERT_TRUE(thermometer.placed());
    auto* target = object(figure(1) + "/ThermometerCollider").get_component<engine::Collider2D>();
    thermometer.OnTriggerEnter2D(*target);
    sim.run(2);
    thermometer.OnTriggerEnter2D(*target);
    sim.run(6.5);
    EXPECT_EQ(manager().processedToolCount, 1);
    sim.run(10);
    EXPECT_EQ(manager().processedToolCount, 1) << "a second return was scheduled";
    EXPECT_FALSE(active("EyeFrame/LevelComplete"));
}

// The temperature counts a tenth of a second a step from 50 and stops one below a number drawn from 98 to
// 102.
TEST_F(EyeCheckup, TheTemperatureCountsFromFiftyToOneBelowTheDrawnEnd) {
    open();
    // A quick drop, so that the count's first number comes after it.
    place("Thermometer", "ThermometerCollider", 1, 0, 0.05f);
    auto& reading = component<engine::Text>("Canvas/TemperatureDisplay/Value");
    std::vector<int> shown;
    for (int i = 0; i < 6 * 60; ++i) {
        sim.frames(1);
        int n = std::stoi(reading.text);
        if (n != 0 && (shown.empty() || shown.back() != n)) shown.push_back(n);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 50);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[i - 1] + 1);
    auto& value = component<eye::TempratureValue>("Canvas/TemperatureDisplay/Value");
    EXPECT_EQ(shown.back(), value.random - 1);
    EXPECT_GE(shown.back(), 97);
    EXPECT_LE(shown.back(), 101);
}

// The three tools may go in any order, so none is singled out: the tray waits still, with no hint, however
// long the child looks. A held tool shows its own hint on the patient, and loses it when let go elsewhere.
TEST_F(EyeCheckup, TheTrayWaitsStillAndAHeldToolShowsOnlyItsOwnHint) {
    open();
    const char* tools[] = {"Thermometer", "Heartbeat", "Bp"};
    const std::string hints = figure(1) + "/Hints/";
    auto shown_hints = [&] {
        std::string on;
        for (const char* hint : {"ThermometerHint", "HeartbeatHint", "BpHint"})
            if (active(hints + hint)) on += std::string(on.empty() ? "" : " ") + hint;
        return on;
    };
    for (double t = 0; t < 8; t += kFrame) {
        sim.frames(1);
        for (const char* tool : tools)
            ASSERT_EQ(object(std::string("Canvas/Tray/") + tool).transform().local_scale(),
                      engine::Vector3(1, 1, 1))
                << tool << " pulses " << t << " s in";
        ASSERT_EQ(shown_hints(), "") << t << " s in";
    }
    auto& input = engine::InputSystem::ensure(sim.engine());
    const engine::Vector2 away{760, 360};  // between the patient and the tray
    for (const char* tool : tools) {
        SCOPED_TRACE(tool);
        auto from = engine::testing::screen_point_of(object(std::string("Canvas/Tray/") + tool));
        ASSERT_TRUE(from);
        input.script_pointer_down(*from);
        input.script_pointer_move(*from + engine::Vector2(-30, 0));
        input.script_pointer_move(away);
        sim.frames(4);
        EXPECT_EQ(shown_hints(), std::string(tool) + "Hint");
        input.script_pointer_up();
        sim.run(1.2);
        EXPECT_EQ(shown_hints(), "");
        EXPECT_TRUE(active(std::string("Canvas/Tray/") + tool)) << "not back in the tray";
    }
}

// On the arm the cuff counts presses and drags on it as pumps; the release that finds three shows the result
// and the cuff goes back 3 s later.
TEST_F(EyeCheckup, TheCuffTakesThreePumpsOfEitherKind) {
    open();
    place("Bp", "BpCollider");
    std::string cuff = figure(1) + "/Bp";
    auto& bp = component<eye::BpTool>(cuff);
    ASSERT_TRUE(bp.canPressed);
    ASSERT_TRUE(engine::testing::tap(sim, cuff));
    EXPECT_EQ(bp.pressedCount, 1);
    EXPECT_FALSE(active(figure(1) + "/Machines/BpMachine/Result"));
    // A drag on the placed cuff is two pumps, its press and its drag; the release finds three.
    ASSERT_TRUE(engine::testing::drag_to_point(sim, cuff, {-2.5f, -2}, 0));
    EXPECT_EQ(bp.pressedCount, 3);
    EXPECT_TRUE(active(figure(1) + "/Machines/BpMachine/Result"));
    EXPECT_EQ(plays("EyeBloodPressure"), 2) << "the drag itself pumps without a sound";
    sim.run(2.9);
    EXPECT_EQ(manager().processedToolCount, 0);
    sim.run(0.2);
    EXPECT_EQ(manager().processedToolCount, 1);
}

struct Patient {
    int number;
    bool tall;  // hints in child 8 and monitors in child 7, else 7 and 6
};

class Patients : public EyeCheckup, public ::testing::WithParamInterface<Patient> {};

// The stored patient's figure shows and the tools are bound to it: they move in it, and their hints and
// monitors are its own; the cuff's needle is patient 1's only for patient 1.
TEST_P(Patients, TheStoredPatientsFigureTakesTheTools) {
    int n = GetParam().number;
    open(n);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(active(figure(p)), p == n) << "figure " << p;
    auto& thermometer = component<eye::ThermometerTool>("Canvas/Tray/Thermometer");
    auto& heartbeat = component<eye::HeartbeatTool>("Canvas/Tray/Heartbeat");
    auto& bp = component<eye::BpTool>("Canvas/Tray/Bp");
    engine::GameObject* fig = sim.find(figure(n));
    ASSERT_NE(fig, nullptr);
    for (eye::CheckupTool* tool : std::vector<eye::CheckupTool*>{&thermometer, &heartbeat, &bp})
        EXPECT_EQ(tool->moveableParent.get(), fig);
    engine::Transform& hints = *fig->transform().get_child(GetParam().tall ? 8 : 7);
    engine::Transform& machines = *fig->transform().get_child(GetParam().tall ? 7 : 6);
    EXPECT_EQ(heartbeat.hintGO.get(), &hints.get_child(0)->game_object());
    EXPECT_EQ(bp.hintGO.get(), &hints.get_child(1)->game_object());
    EXPECT_EQ(thermometer.hintGO.get(), &hints.get_child(2)->game_object());
    EXPECT_EQ(heartbeat.heartbeatMachine.get(), &machines.get_child(0)->game_object());
    EXPECT_EQ(bp.bpMachine.get(), &machines.get_child(1)->game_object());
    EXPECT_EQ(bp.niddleGO.get(), n == 1 ? bp.ch1_needle.get() : bp.ch2_needle.get());
}

INSTANTIATE_TEST_SUITE_P(Figures, Patients,
                         ::testing::Values(Patient{1, true}, Patient{2, true}, Patient{3, false},
                                           Patient{4, false}),
                         [](const ::testing::TestParamInfo<Patient>& info) {
                             return "Patient" + std::to_string(info.param.number);
                         });

TEST_F(EyeCheckup, AnUnknownPatientShowsNoFigureAndBindsNothing) {
    open(0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(active(figure(p)));
    EXPECT_FALSE(component<eye::ThermometerTool>("Canvas/Tray/Thermometer").moveableParent);
}

}  // namespace
