/*
 * Feeds the checker scenes, prefabs and playthroughs with known mistakes and verifies the number
 * of problems and the text that names each one. Types are registered before checking wherever
 * scenes with components are loaded, since an unknown component type is itself reported. The exact
 * totals matter as much as the messages: they show that no mistake is reported twice and that
 * valid content beside it raises nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Check.h"
#include "app/Launch.h"
#include "engine/Assets.h"
#include "engine/JsonText.h"
#include "game/game_registry.h"
#include "tests/app/FixtureTypes.h"
#include "tests/engine/TempAssets.h"

namespace {

TEST(Check, ReportsAnUnknownTypeAndABrokenReferenceWithTheirPaths) {
    app_test::register_fixture_types();
    auto assets = std::make_shared<engine::Assets>();
    app::add_scene_files(*assets, app_test::fixture_scenes() + "/broken");
    std::ostringstream out;
    int problems = app::check(assets, {}, out);
    std::string text = out.str();
    EXPECT_EQ(problems, 2) << text;
    std::string arm, hand;
    std::istringstream lines(text);
    // Picks out the line for each mistake, so that the checks below prove the scene, object and
    // field appear together on it. A missing line leaves its string empty, and the expectation
    // then prints the full report.
    for (std::string line; std::getline(lines, line);) {
        if (line.find("NoSuchComponent") != std::string::npos) arm = line;
        if (line.find("Patient/Leg") != std::string::npos) hand = line;
    }
    EXPECT_NE(arm.find("AppBrokenFixture"), std::string::npos) << text;
    EXPECT_NE(arm.find("Patient/Arm"), std::string::npos) << text;
    EXPECT_NE(hand.find("Patient/Hand"), std::string::npos) << text;
    EXPECT_NE(hand.find("target"), std::string::npos) << text;
}

TEST(Check, ReportsBrokenPlaythroughsAndScenesTheyNameThatDoNotExist) {
    app_test::register_fixture_types();
    auto assets = std::make_shared<engine::Assets>();
    app::add_scene_files(*assets, app_test::fixture_scenes());
    // The process id keeps test programs running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("hospital-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Bad.json") << "{\"start\": \"AppDragFixture\",\n\"steps\": [\n{\"tap\": 3}]}";
    std::ofstream(dir / "Lost.json")
        << "{\"start\": \"Nowhere\",\n\"steps\": [\n{\"wait\": 1},\n"
           "{\"until_scene\": \"AppDragFixture\"},\n{\"expect\": {\"scene\": \"Elsewhere\"}}]}";
    std::ostringstream out;
    int problems = app::check(assets, {(dir / "Bad.json").string(), (dir / "Lost.json").string()}, out);
    std::string text = out.str();
    // One problem comes from the first file and two from the second. The step waiting for
    // AppDragFixture adds none, because that scene exists among the fixtures.
    EXPECT_EQ(problems, 3) << text;
    EXPECT_NE(text.find("Bad.json: line 3: step 1: \"tap\" needs an object path"), std::string::npos) << text;
    EXPECT_NE(text.find("Lost.json: line 1: start scene \"Nowhere\" has no scene file"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Lost.json: line 5: expected scene \"Elsewhere\" has no scene file"),
              std::string::npos)
        << text;
    std::filesystem::remove_all(dir);
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches count as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A folder given to check beside the game's scenes: a copy of a shipped scene that replaces it and a scene of
// its own, each with a broken field. Each is reported once, under the file that was read.
TEST(Check, NamesTheFileItReadOnceForAReplacingSceneAndForANewOne) {
    game::register_all();
    const std::string root = engine::Assets::default_root();
    const std::string shipped = root + "/legclinic/scenes/1-GermsGameplay.json";
    std::string why;
    auto text = engine::read_text_file(shipped);
    ASSERT_TRUE(text);
    auto scene = engine::parse_json(*text, why);
    ASSERT_TRUE(scene) << why;
    // Breaks one field by putting a number where a text belongs and leaves the rest of the shipped
    // scene alone, so exactly one problem is expected from the copy.
    for (auto& object : (*scene)["objects"])
        if (object.value("name", "") == "EventSystem") object["tag"] = 5;
    testing_support::TempAssets dir;
    // The same file name as the shipped scene makes this copy replace it, while the other name
    // adds a scene.
    dir.write("1-GermsGameplay.json", scene->dump(1));
    dir.write("Fx.json", R"({"objects": [{"name": "Nurse", "layer": "front"}]})");

    std::ostringstream out;
    int problems = app::check_all(root, {dir.root()}, out);
    std::string report = out.str();
    EXPECT_EQ(problems, 2) << report;
    EXPECT_EQ(occurrences(report, dir.root() + "/1-GermsGameplay.json: EventSystem: tag: expected a text\n"),
              1)
        << report;
    EXPECT_EQ(occurrences(report, dir.root() + "/Fx.json: Nurse: layer: expected a whole number\n"), 1)
        << report;
    // The shipped file was replaced and not read, so its path must not appear in the report at
    // all.
    EXPECT_EQ(occurrences(report, shipped), 0) << report;
}

TEST(Check, ReportsSceneAndPrefabLinesOverTheLimitByFileAndLine) {
    // An object on one line of `width` characters, its name made of `letter`; the comma after the first makes
    // its line 400 long.
    auto line = [](size_t width, const std::string& letter) {
        // The frame around the name takes 12 characters, so a width of 399 means 387 letters. The
        // letter is appended as a whole string, so a two-byte one still counts as one character.
        std::string name;
        for (size_t i = 0; i < width - std::string(R"({"name": ""})").size(); ++i)
            name += letter;
        return R"({"name": ")" + name + R"("})";
    };
    auto assets = std::make_shared<engine::Assets>();
    assets->add_scene_text("Wide", "{\"objects\": [\n" + line(399, "a") + ",\n" + line(401, "b") + "\n]}");
    // Characters count, not bytes: 400 of them, nearly 800 bytes.
    assets->add_prefab_text("Accented", "{\"objects\": [\n" + line(400, "\xC3\xA9") + "\n]}");
    std::ostringstream out;
    int problems = app::check(assets, {}, out);
    std::string text = out.str();
    EXPECT_EQ(problems, 1) << text;
    EXPECT_NE(text.find("Wide: line 3: 401 characters"), std::string::npos) << text;
}

}  // namespace
