#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/tests/Playthrough.h"

namespace {

struct Patient {
    const char* file;
    const char* name;
    std::vector<int> levels;  // the levels the run plays, in order (a run "after" another plays both)
    std::vector<std::string> unlocks;
    std::vector<std::string>
        labs;               // the vein and lab scenes and the blood-draw scenes the run passes, in order
    const char* lastScene;  // where the run ends: the next patient's card, or the selection
};

std::vector<std::string> values(const app::ScenarioResult& r, const std::string& event,
                                const std::string& name) {
    std::vector<std::string> found;
    for (auto& [param, value] : kittest::event_params(r, event))
        if (param == name) found.push_back(value.get<std::string>());
    return found;
}

class InjectionPlaythrough : public ::testing::TestWithParam<Patient> {};

// Each patient is played through real drags, taps and waits on the real scene files, from the hub's road into
// the selection (or the Done of the patient before) through its whole chain to the popup's Done; the arm and
// the wrist variants take turns level by level.
TEST_P(InjectionPlaythrough, PlaysItsChainToTheEnd) {
    const Patient& p = GetParam();
    app::ScenarioResult r = kittest::play_through("injection", p.file);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> levels, characters;
    for (int n : p.levels) {
        levels.push_back("Level" + std::to_string(n));
        characters.push_back("LevelsCharacter" + std::to_string(n));
    }
    EXPECT_EQ(values(r, "LevelProgression_InjectionHospital", "Completed"), levels);
    std::vector<std::string> started = values(r, "LevelProgression_InjectionHospital", "Started");
    ASSERT_GE(started.size(), levels.size());
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + levels.size()), levels);
    std::vector<std::string> chars = values(r, "LevelProgression", "Started");
    ASSERT_GE(chars.size(), characters.size());
    EXPECT_EQ(std::vector<std::string>(chars.begin(), chars.begin() + characters.size()), characters);
    EXPECT_EQ(kittest::keys_written(r, "Injectionlevel_"), p.unlocks);
    EXPECT_EQ(kittest::keys_written(r, "TotalCoins").size(), p.levels.size()) << "one payment of 100 a level";
    std::vector<std::string> labs;
    for (auto& s : kittest::scenes(r))
        if (s == "GamePlay2_Injection" || s == "WristGamePlay2" || s == "GamePlay3_Injection" ||
            s == "BloodTest3_Injection" || s.find("_BD_") != std::string::npos)
            labs.push_back(s);
    EXPECT_EQ(labs, p.labs);
    EXPECT_EQ(kittest::last_scene(r), p.lastScene);
    kittest::expect_no_errors(r);
}

const std::vector<std::string> kArm = {"GamePlay2_Injection", "GamePlay3_Injection"};
const std::vector<std::string> kArmThenWrist = {"GamePlay2_Injection", "GamePlay3_Injection",
                                                "WristGamePlay2", "BloodTest3_Injection"};

const std::vector<std::string> kBloodDraw = {"GamePlay1_BD_Injection", "GamePlay2_BD_Injection",
                                             "GamePlay3_BD_Injection", "GamePlay4_BD_Injection",
                                             "FinalScreen_BD_Injection"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Patients, InjectionPlaythrough,
    ::testing::Values(
        Patient{
            "Patient1.json", "Patient1", {1}, {"Injectionlevel_2_unlock"}, {}, "CharacterDetail_Injection"},
        Patient{
            "Patient2.json", "Patient2", {2}, {"Injectionlevel_3_unlock"}, kArm, "CharacterDetail_Injection"},
        Patient{"Patient3.json",
                "Patient3AfterPatient2",
                {2, 3},
                {"Injectionlevel_3_unlock", "Injectionlevel_4_unlock"},
                kArmThenWrist,
                "CharacterDetail_Injection"},
        Patient{
            "Patient4.json", "Patient4", {4}, {"Injectionlevel_5_unlock"}, kArm, "CharacterDetail_Injection"},
        Patient{"Patient5.json",
                "Patient5AfterPatient4",
                {4, 5},
                {"Injectionlevel_5_unlock", "Injectionlevel_6_unlock"},
                kArmThenWrist,
                "SelectionScene_Injection"},
        // The blood-draw patients: Done of the one before starts each, and the next one's chain begins.
        Patient{"Patient6.json",
                "Patient6AfterPatient5",
                {4, 5, 6},
                {"Injectionlevel_5_unlock", "Injectionlevel_6_unlock", "Injectionlevel_7_unlock"},
                join(join(kArmThenWrist, kBloodDraw), {"GamePlay1_BD_Injection"}),
                "GamePlay1_BD_Injection"},
        Patient{"Patient7.json",
                "Patient7",
                {7},
                {"Injectionlevel_8_unlock"},
                join(kBloodDraw, {"GamePlay1_BD_Injection"}),
                "GamePlay1_BD_Injection"},
        // After the last patient the selection starts one by the run's random numbers: a classic one here.
        Patient{"Patient8.json",
                "Patient8AfterPatient7",
                {7, 8},
                {"Injectionlevel_8_unlock"},
                join(kBloodDraw, kBloodDraw),
                "CharacterDetail_Injection"}),
    [](const ::testing::TestParamInfo<Patient>& info) { return std::string(info.param.name); });

}  // namespace
