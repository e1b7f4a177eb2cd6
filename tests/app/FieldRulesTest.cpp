// Numbers and lists a level cannot go on with, put into copies of shipped scenes: check names the copy, the
// object and the field, and the level does not open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Check.h"
#include "app/Scenario.h"
#include "engine/Assets.h"
#include "engine/JsonText.h"
#include "game/game_registry.h"
#include "kit/tests/Playthrough.h"
#include "tests/engine/TempAssets.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// One bad value and the report it must cause. The first four members say what to write and where;
// `where` and `problem` are the expected text. Rows are filled by position, so the order of the
// members matters.
struct Break {
    const char* scene;  // under the assets root
    const char* type;
    const char* field;
    Json value;
    const char* where;  // the object path check names
    const char* problem;
    // A component of a prefab is broken through the scene's override of the prefab's object.
    const char* prefab = nullptr;
    // Path of the object inside the prefab, used as the key in the instance's overrides. It is
    // read only when `prefab` is set.
    const char* object = nullptr;
};

const char* kThumb = "legclinic/scenes/5-ThumbBreakGameplay.json";
const char* kBones = "legclinic/scenes/8-BoneBreakGameplay.json";
const char* kGerms = "legclinic/scenes/1-GermsGameplay.json";
const char* kVein = "injection/scenes/GamePlay2_Injection.json";
const char* kInjectionGame = "levelgames/scenes/Injection.json";

// Rows of one scene all go into the same copy, so each must break a different field. The first row
// is also used by index in the second test and has to stay the 999999 level.
const Break kBreaks[] = {
    {kThumb, "FootSurgery_Module.ManagerLegsSwipe", "level", 999999, "LegLevel/Managers",
     "expected a whole number within 2 to 13"},
    {kThumb, "FootSurgery_Module.LastPopup", "level", 0, "LegLevel/DonePopUp",
     "expected a whole number within 1 to 12"},
    {kThumb, "FootSurgery_Module.GamePlayManager", "ch_no", 4, "LegLevel/Managers",
     "expected a whole number within 0 to 3", "LegLevel", "Managers"},
    {kThumb, "FootSurgery_Module.BoneTweezerToolScript", "numberOfDirtsToAttach", 999999,
     "LegLevel/Panel/LegBreakPanel/PanelTray/BoneTweezerSlot/BoneTweezers",
     "expected a whole number within 0 to 10", "LegBreakPanel", "PanelTray/BoneTweezerSlot/BoneTweezers"},
    {kThumb, "FootSurgery_Module.BoneTweezerToolScript", "dirtTag", "",
     "LegLevel/Panel/LegBreakPanel/PanelTray/BoneTweezerSlot/BoneTweezers",
     "expected a text that is not empty", "LegBreakPanel", "PanelTray/BoneTweezerSlot/BoneTweezers"},
    {kBones, "FootSurgery_Module.HandPlateScript", "totalDirtsToCollect", -1,
     "LegLevel/Panel/LegBreakPanel/BoneTray", "expected a whole number within 0 to 10", "LegBreakPanel",
     "BoneTray"},
    {kBones, "FootSurgery_Module.BrokenBoneScript", "tagtoCheck", "",
     "LegLevel/Panel/LegBreakPanel/Bone/BrokenPiece (1)", "expected a text that is not empty",
     "LegBreakPanel", "Bone/BrokenPiece (1)"},
    {kGerms, "FootSurgery_Module.LaserToolScript", "numberOfDirtsToRemove", 999999,
     "LegLevel/Tray/LaserSlot/Laser", "expected a whole number within 0 to 10"},
    {kGerms, "FootSurgery_Module.CottonToolScript", "tagtoCheck", "", "LegLevel/Tray/CottonSlot/Cotton",
     "expected a text that is not empty"},
    {kVein, "Injection_Module.TapOnHandScript", "gamplayNum", -2147483648LL, "Canvas/HandTap",
     "expected a whole number within 2 to 4"},
    {kVein, "Injection_Module.CottonRubTool", "gamplayNum", 5, "Canvas/CottonArea/Cotton",
     "expected a whole number within 2 to 4"},
    {kInjectionGame, "Injection.CamFocus2D", "camOrthoSize", 999999, "CameraFocus",
     "expected a number within 1 to 5"},
    {kInjectionGame, "Injection.Tool", "MyFocusSize", 0, "Tools/Stethoscope",
     "expected a number within 1 to 5"},
    {"foot/scenes/Gameplay3 (1)_FootSurgery.json", "FootSurgery_Module.G3StaplerScript", "stitches",
     Json::array(), "FootSurgeryFrame/Tray/Stapler", "expected a list that is not empty"},
    {"foot/scenes/Gameplay1_FootSurgery.json", "FootSurgery_Module.StaplerScript", "stitches", Json::array(),
     "FootSurgeryFrame/Tray/StaplerSlot/Stapler", "expected a list that is not empty"},
};

// The first node holding `key` with `value`, in the parser's order.
Json* first_with(Json& node, const char* key, const std::string& value) {
    // Depth first, and an object is tested before its children, so an outer match wins over one
    // nested in it. A value that is not a string simply compares unequal.
    if (node.is_object()) {
        if (auto it = node.find(key); it != node.end() && *it == value) return &node;
        for (auto& [k, v] : node.items())
            if (Json* found = first_with(v, key, value)) return found;
    } else if (node.is_array()) {
        for (auto& v : node)
            if (Json* found = first_with(v, key, value)) return found;
    }
    return nullptr;
}

// Writes the bad value into the scene in memory. False means the scene has no such component or
// prefab instance, and the scene is then unchanged.
bool apply(Json& scene, const Break& b) {
    if (b.prefab) {
        // Only the first instance of the prefab is changed. Indexing creates the overrides, the
        // object and its component list where they are missing, and the new entry goes after those
        // already there. For the bone tray it holds just the type and "totalDirtsToCollect": -1.
        Json* instance = first_with(scene, "prefab", b.prefab);
        if (!instance) return false;
        (*instance)["overrides"][b.object]["components"].push_back({{"type", b.type}, {b.field, b.value}});
        return true;
    }
    // Without a prefab the component stands in the scene itself. The first one of that type gets
    // the value, whether or not it had the field before.
    Json* component = first_with(scene, "type", b.type);
    if (!component) return false;
    (*component)[b.field] = b.value;
    return true;
}

// A file that cannot be read or parsed gives a null document. first_with finds nothing in it, so
// apply returns false and the test stops at its own assertion.
Json shipped(const std::string& scene) {
    std::string why;
    auto text = engine::read_text_file(engine::Assets::default_root() + "/" + scene);
    if (!text) return nullptr;
    auto parsed = engine::parse_json(*text, why);
    return parsed ? *parsed : Json();
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(FieldRules, CheckNamesTheCopyTheObjectAndTheFieldOfEveryBrokenRule) {
    game::register_all();
    // One document per scene collects all its breaks before anything is written: the thumb scene
    // takes five rows in a single copy.
    std::map<std::string, Json> copies;
    for (const Break& b : kBreaks) {
        auto it = copies.find(b.scene);
        if (it == copies.end()) it = copies.emplace(b.scene, shipped(b.scene)).first;
        ASSERT_TRUE(apply(it->second, b)) << b.scene << ": no " << b.type;
    }
    // The copies are written under their bare file names, so two scenes of the table must not
    // share one, or the later would replace the earlier.
    testing_support::TempAssets dir;
    for (auto& [scene, doc] : copies)
        dir.write(fs::path(scene).filename().string(), doc.dump(1));

    std::ostringstream out;
    // The shipped assets are checked together with the copies, so a problem in a shipped scene
    // adds to this count too.
    int problems = app::check_all(engine::Assets::default_root(), {dir.root()}, out);
    std::string report = out.str();
    for (const Break& b : kBreaks) {
        // The closing newline makes the match reach the end of the line, so a report with more
        // text after the problem would not count.
        std::string line = dir.root() + "/" + fs::path(b.scene).filename().string() + ": " + b.where + ": " +
                           b.type + "." + b.field + ": " + b.problem + "\n";
        // Exactly one: zero means the rule was missed, two that the same field was reported twice.
        EXPECT_EQ(occurrences(report, line), 1) << line << report;
    }
    // The total catches what the loop cannot, namely problems that no row asked for.
    EXPECT_EQ(problems, static_cast<int>(std::size(kBreaks))) << report;
}

// The leg level whose done key would be "Surgery999999": the child's tap does not open it, the log says why,
// and nothing is saved under that number.
TEST(FieldRules, ALegLevelWithANumberItCannotSaveDoesNotOpenAndSaysWhy) {
    game::register_all();
    Json scene = shipped(kThumb);
    ASSERT_TRUE(apply(scene, kBreaks[0]));
    testing_support::TempAssets dir;
    // The copy keeps the shipped file's name because the playthrough asks for the scene by that
    // name. The log line expected below carries the copy's path, which shows that the copy was the
    // one tried.
    dir.write("5-ThumbBreakGameplay.json", scene.dump(1));
    app::ScenarioOptions options;
    options.scene_dirs = {dir.root()};
    app::ScenarioResult r = app::run_scenario_file(
        engine::Assets::default_root() + "/legclinic/playthroughs/Level9.json", options);
    // The playthrough cannot succeed when its level stays shut; the selection scene has to be the
    // last one entered.
    EXPECT_FALSE(r.ok);
    std::vector<std::string> order = kittest::scenes(r);
    EXPECT_EQ(std::count(order.begin(), order.end(), "5-ThumbBreakGameplay"), 0);
    EXPECT_EQ(order.back(), "SelectionScene_FootSurgery");
    EXPECT_FALSE(kittest::wrote(r, "Surgery999999"));
    std::string why =
        dir.root() +
        "/5-ThumbBreakGameplay.json: LegLevel/Managers: FootSurgery_Module.ManagerLegsSwipe.level: "
        "expected a whole number within 2 to 13";
    bool logged = false;
    // The whole message must match, so an error that names another object or field does not count.
    for (auto& e : r.trace)
        logged = logged || (e.kind == "log" && e.name == "error" && e.data == why);
    EXPECT_TRUE(logged) << why;
}

}  // namespace
