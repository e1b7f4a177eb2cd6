#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/tests/Playthrough.h"

namespace {

struct Level {
    const char* file;
    int footLevel;
    const char* scene;
    // The tool sounds its tools stop once their step is over, in order (sources of the clinic's bank).
    std::vector<std::string> stops = {};
};

std::string name_of(const testing::TestParamInfo<Level>& info) {
    return "FootLevel" + std::to_string(info.param.footLevel);
}

// The integer completion events the leg level logs beside the popup's own.
int completions_of_five(const app::ScenarioResult& r) {
    int n = 0;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression"))
        if (name == "Completed" && value.is_number_integer() && value.get<int>() == 5) ++n;
    return n;
}

// The stops of the sources that the X-ray, the screwdriver, the suction and injection, and the spray stop, in
// order; each must follow a play of its own source.
std::vector<std::string> tool_sound_stops(const app::ScenarioResult& r) {
    const std::vector<std::string> stopped = {"XRay", "ScrewDriver", "Suck", "Spray"};
    std::vector<std::string> out, playing;
    for (auto& e : r.trace) {
        std::string source = e.data.is_object() ? e.data.value("source", "") : "";
        if (e.kind != "sound" || std::find(stopped.begin(), stopped.end(), source) == stopped.end()) continue;
        std::string action = e.data.value("action", "");
        if (action == "play") playing.push_back(source);
        if (action != "stop") continue;
        auto open = std::find(playing.begin(), playing.end(), source);
        EXPECT_NE(open, playing.end()) << "a stop of " << source << " before its play";
        if (open != playing.end()) playing.erase(open);
        out.push_back(source);
    }
    EXPECT_TRUE(playing.empty()) << "played and never stopped: " << testing::PrintToString(playing);
    return out;
}

// The bone levels' X-ray, then a screwdriver stop for each of the three screws.
const std::vector<std::string> kXRayAndThreeScrews = {"XRay", "ScrewDriver", "ScrewDriver", "ScrewDriver"};

class LegPlaythrough : public testing::TestWithParam<Level> {};

// Each leg level plays from the foot selection screen through its tools by real drags on its real scene; the
// level's end marks it done under "Surgery" + the next level's number, opens the next level (none after the
// twelfth), and OK returns to the selection screen.
TEST_P(LegPlaythrough, PlaysFromTheSelectionToThePopupAndBack) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("legclinic", l.file);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> order = kittest::scenes(r);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 2], l.scene);
    EXPECT_EQ(order.back(), "SelectionScene_FootSurgery");
    EXPECT_TRUE(kittest::wrote(r, "Surgery" + std::to_string(l.footLevel + 1)));
    std::string unlock = "level_" + std::to_string(l.footLevel + 1) + "_unlock_Foot";
    EXPECT_EQ(kittest::wrote(r, unlock), l.footLevel < 12) << unlock;
    EXPECT_EQ(completions_of_five(r), 1);
    EXPECT_EQ(tool_sound_stops(r), l.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LegPlaythrough,
    testing::Values(Level{"Level5.json", 5, "1-GermsGameplay", {"Spray"}},
                    Level{"Level6.json", 6, "2-FingerBreakGameplay", kXRayAndThreeScrews},
                    Level{"Level7.json", 7, "3-PhoraGameplay", {"Suck", "Suck"}},
                    Level{"Level8.json", 8, "4-KanchGameplay"},
                    Level{"Level9.json", 9, "5-ThumbBreakGameplay", kXRayAndThreeScrews},
                    Level{"Level10.json", 10, "6-PedicureGameplay"},
                    Level{"Level11.json", 11, "7-PinGameplay", {"Suck", "Suck"}},
                    Level{"Level12.json", 12, "8-BoneBreakGameplay", kXRayAndThreeScrews}),
    name_of);

// The sounds the game started after the last load of `scene`.
std::vector<std::string> sounds_after(const app::ScenarioResult& r, const std::string& scene) {
    std::vector<std::string> out;
    for (auto& e : r.trace) {
        if (e.kind == "scene" && e.name == scene) out.clear();
        if (e.kind == "sound" && e.data.value("action", "") == "play") out.push_back(e.name);
    }
    return out;
}

// The hub switches the clinic's kept bank off; the leg level after it is heard all the same: its music and
// its first tool (the X-ray, an effect heard only while the clinic's effects switch is on).
TEST(LegPlaythroughHub, ALegLevelAfterTheHubIsHeard) {
    app::ScenarioResult r = kittest::play_through("legclinic", "HubReturn.json");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> order = kittest::scenes(r, "7-PinGameplay");
    ASSERT_EQ(order, (std::vector<std::string>{"7-PinGameplay", "SelectionScene_FootSurgery", "ModeSelection",
                                               "SelectionScene_FootSurgery", "8-BoneBreakGameplay"}));
    EXPECT_TRUE(kittest::wrote_one(r, "Surgery12"));
    std::vector<std::string> heard = sounds_after(r, "ModeSelection");
    for (const char* clip : {"LegMusic", "LegXRay"})
        EXPECT_NE(std::find(heard.begin(), heard.end(), clip), heard.end()) << clip;
    kittest::expect_no_errors(r);
}

}  // namespace
