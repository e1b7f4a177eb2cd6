/*
 * Checks how scene and prefab JSON become objects, and how faults in it are reported. Tests
 * register texts under names in the Sim's assets, ask for a load, run a frame so that it takes
 * place, and then look at the objects, the log and the trace. The rule running through the failure
 * cases is that a broken file leaves the running scene in place and names the file, object and
 * field at fault. Component types must be registered before a scene or check uses them, which the
 * fixture does for Probe and one test does for its own type.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/testing/Sim.h"
#include "tests/engine/Probe.h"

using engine::testing::Sim;
using probe::Probe;

namespace {

// Probe's event list is reached through a free function and outlives a single test, so it is
// emptied here to keep earlier entries out.
class SceneFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        Probe::register_type();
        probe::events().clear();
    }
    Sim sim;
};

struct BadScene {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits and underscores.
    const char* label;
    const char* json;
    const char* expected;  // part of the error text
};

// `levels` objects, each the only child of the one before.
const char* nested_objects(int levels) {
    // The cases hold plain pointers to these texts, so the texts must outlive the call. The map is
    // static, and a std::map does not move its entries when others are added, so a pointer handed
    // out for 100 levels stays good after 20000 are built.
    static std::map<int, std::string> made;
    std::string& text = made[levels];
    // Each depth is built once; a later call with the same number returns the same pointer.
    if (text.empty()) {
        // For two levels this writes {"objects": [{"name": "N", "children": [{"name": "N", and the
        // closing loop adds }] twice. The last brace ends the outermost object.
        for (int i = 0; i < levels; ++i)
            text += i == 0 ? R"({"objects": [{"name": "N")" : R"(, "children": [{"name": "N")";
        for (int i = 0; i < levels; ++i)
            text += i == 0 ? "}]" : "}]";
        text += "}";
    }
    return text.c_str();
}

class BrokenScenes : public SceneFiles, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BrokenScenes, AreReportedWithFilePathAndFieldAndTheRunningSceneStays) {
    // A good scene has to be running first, or there would be nothing to show that the failed load
    // left it alone.
    sim.assets().add_scene_text("Good", R"({"objects": [{"name": "Still"}]})");
    sim.assets().add_scene_text("Bad", GetParam().json);
    ASSERT_TRUE(sim.load("Good"));
    // The load is carried out during the next frame, so the checks come after frames(1).
    sim.engine().load_scene("Bad");
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "Good");
    EXPECT_NE(sim.find("Still"), nullptr);
    EXPECT_TRUE(sim.logged(GetParam().expected, engine::LogLevel::Error)) << sim.log().front().text;
}

// Messages read from the outside in: scene, object path, component, field, problem. An object
// whose name is unusable appears as (unnamed) at the top level and as GameObject below a parent.
// Size decides who complains: 1e300 fits a double, so it parses and its field is blamed, while
// 1e999 fits none and fails as JSON with a line number. Likewise 100 nested levels get through the
// parser and meet the loader's limit, but 20000 are stopped by the parser.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BadScene{
            "unknown_type",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
            "Bad: A/B: Nope: unknown component type"},
        BadScene{"unknown_field",
                 R"({"objects": [{"name": "A", "components": [{"type": "Test.Probe", "lable": "x"}]}]})",
                 "A: Test.Probe: unknown field \"lable\""},
        BadScene{
            "bad_ref",
            R"({"objects": [{"name": "A", "components": [{"type": "Test.Probe", "other": {"ref": "A/Missing"}}]}]})",
            "A: Test.Probe.other: reference \"A/Missing\" names no object"},
        BadScene{"wrong_type",
                 R"({"objects": [{"name": "A", "components": [{"type": "Test.Probe", "label": 3}]}]})",
                 "A: Test.Probe.label: expected a text"},
        BadScene{"not_json", "{\"objects\": [\n{\"name\": }\n]}", "line 2"},
        BadScene{"transform_key", R"({"objects": [{"name": "A", "transform": {"posiiton": [1, 2]}}]})",
                 "A: transform: unknown key \"posiiton\""},
        BadScene{"rect_entry_on_plain_object",
                 R"({"objects": [{"name": "A", "components": [{"type": "RectTransform", "size": [1, 2]}]}]})",
                 "A: RectTransform: this object's transform is not a RectTransform"},
        BadScene{"no_objects", R"({"things": []})", "a list \"objects\""},
        BadScene{"name_not_text", R"({"objects": [{"name": 5}]})", "Bad: (unnamed): name: expected a text"},
        BadScene{"rect_not_true_or_false", R"({"objects": [{"name": "A", "rect": "yes"}]})",
                 "Bad: A: rect: expected true or false"},
        BadScene{"child_name_not_text", R"({"objects": [{"name": "A", "children": [{"name": [1]}]}]})",
                 "Bad: A/GameObject: name: expected a text"},
        BadScene{"child_prefab_not_text", R"({"objects": [{"name": "A", "children": [{"prefab": 3}]}]})",
                 "Bad: A/GameObject: prefab: expected a prefab name"},
        BadScene{"whole_number_field_too_large",
                 R"({"objects": [{"name": "A", "components": [{"type": "Text", "font_size": 1e300}]}]})",
                 "Bad: A: Text.font_size: expected a whole number within"},
        BadScene{"whole_number_field_not_whole",
                 R"({"objects": [{"name": "A", "components": [{"type": "Text", "font_size": 12.5}]}]})",
                 "Bad: A: Text.font_size: expected a whole number within"},
        BadScene{"number_too_large_for_a_float",
                 R"({"objects": [{"name": "A", "transform": {"position": [1e300, 0, 0]}}]})",
                 "Bad: A: transform: expected [x, y, z]"},
        BadScene{"layer_too_large", R"({"objects": [{"name": "A", "layer": 99999999999}]})",
                 "Bad: A: layer: expected a whole number"},
        BadScene{"objects_nested_past_the_limit", nested_objects(100), "objects nest too deep"},
        BadScene{"twenty_thousand_nested_objects", nested_objects(20000),
                 "Bad: line 1: not valid JSON (nested deeper"},
        BadScene{"number_too_large_for_a_double", "{\"objects\": [\n{\"name\": \"A\", \"layer\": 1e999}]}",
                 "Bad: line 2: not valid JSON"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SceneFiles, PrefabsWithOverridesAndPrefabRelativeReferences) {
    // The reference Panel/Close is written relative to the prefab's root, so it holds whatever the
    // instance is called and wherever it is placed.
    sim.assets().add_prefab_text("Popup",
                                 R"({"name": "Popup", "components": [{"type": "Test.Probe", "label": "popup",
        "other": {"ref": "Panel/Close"}}], "children": [{"name": "Panel", "children": [{"name": "Close"}]}]})");
    // Override keys are paths below the prefab's root. An override of a component changes the
    // fields it lists and keeps the others: label becomes exit, while the reference in other still
    // leads to Close.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"prefab": "Popup", "name": "ExitPopup", "active": true,
         "overrides": {"Panel/Close": {"tag": "CloseTag"}, "": {"components": [{"type": "Test.Probe", "label": "exit"}]}}}]})"));
    auto* popup = sim.find("ExitPopup");
    ASSERT_NE(popup, nullptr);
    auto* p = popup->get_component<Probe>();
    EXPECT_EQ(p->label, "exit");
    EXPECT_EQ(p->other.get(), sim.find("ExitPopup/Panel/Close"));
    EXPECT_EQ(p->other->tag(), "CloseTag");
    // A second instance at run time is its own copy.
    auto* again = sim.engine().instantiate_prefab("Popup");
    ASSERT_NE(again, nullptr);
    // The reference must lead into the new instance. ExitPopup has a Panel/Close too, and pointing
    // there would tie the two popups together.
    EXPECT_EQ(again->get_component<Probe>()->other.get(),
              &again->transform().find("Panel/Close")->game_object());
}

// Files already read are kept parsed by their text: a changed file is read afresh, and every load, in this
// game or another, builds its own objects with references to its own copies.
TEST_F(SceneFiles, AFileReadBeforeBuildsFreshObjectsAndAChangedOneIsReadAgain) {
    // Writes both files under the same names each time, so a later call replaces the texts and
    // does not add new files.
    auto give = [](Sim& s, const char* tag, const char* extra) {
        s.assets().add_prefab_text("Badge", std::string(R"({"name": "Badge", "tag": ")") + tag + "\"}");
        s.assets().add_scene_text("Ward", std::string(R"({"objects": [{"prefab": "Badge"},
            {"name": "Nurse", "components": [{"type": "Test.Probe", "other": {"ref": "Badge"}}]})") +
                                              extra + "]}");
    };
    // Looks up both objects in the given Sim. A reference left over from an earlier load or from
    // the other Sim would point to a different Badge.
    auto check = [](Sim& s, const char* tag) {
        ASSERT_NE(s.find("Nurse"), nullptr);
        EXPECT_EQ(s.find("Nurse")->get_component<Probe>()->other.get(), s.find("Badge"));
        EXPECT_EQ(s.find("Badge")->tag(), tag);
    };
    give(sim, "One", "");
    ASSERT_TRUE(sim.load("Ward"));
    check(sim, "One");
    {
        // A second game alive at the same time reads identical texts, and must still get a Nurse
        // that refers to its own Badge.
        Sim other;
        give(other, "One", "");
        ASSERT_TRUE(other.load("Ward"));
        check(other, "One");
    }
    // The same scene is loaded again with its text unchanged, so the objects must be new even
    // though the parsed file can be reused.
    ASSERT_TRUE(sim.load("Ward"));
    check(sim, "One");
    // Both texts change here: the new tag shows that the prefab was read again, and the Doctor
    // shows the same for the scene.
    give(sim, "Two", R"(, {"name": "Doctor"})");
    ASSERT_TRUE(sim.load("Ward"));
    check(sim, "Two");
    EXPECT_NE(sim.find("Doctor"), nullptr);
}

// Placement is read through the transform's registered fields, in every short form scene files use, and a
// copy stands where its original stands.
TEST_F(SceneFiles, TransformFormsAreReadAndCopied) {
    struct Case {
        const char* object;
        engine::Vector3 position, euler, scale;
    };
    // Parts left out keep their defaults: [1, 2] leaves z at 0 and {"y": 4} leaves x and z at 0. A
    // single number means a turn about z for rotation but the same factor on three axes for scale,
    // whereas scale [2, 3] keeps z at 1. The last case sets the same fields through a Transform
    // entry among the components.
    const Case cases[] = {
        {R"({"name": "A", "transform": {"position": [1, 2]}})", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}},
        {R"({"name": "A", "transform": {"position": {"y": 4}, "rotation": 30}})",
         {0, 4, 0},
         {0, 0, 30},
         {1, 1, 1}},
        {R"({"name": "A", "transform": {"rotation": [0, 0, 90], "scale": 2}})", {}, {0, 0, 90}, {2, 2, 2}},
        {R"({"name": "A", "transform": {"scale": [2, 3]}})", {}, {}, {2, 3, 1}},
        {R"({"name": "A", "components": [{"type": "Transform", "position": [5, 6, 7], "scale": 3}]})",
         {5, 6, 7},
         {},
         {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        ASSERT_TRUE(sim.load_json(std::string(R"({"objects": [)") + c.object + "]}"));
        // Refers to an object of the scene just loaded, so it must not be kept beyond this round
        // of the loop.
        const engine::Transform& t = sim.find("A")->transform();
        EXPECT_EQ(t.local_position(), c.position);
        EXPECT_EQ(t.local_euler_angles(), c.euler);
        EXPECT_EQ(t.local_scale(), c.scale);
        const engine::Transform& copy = sim.engine().instantiate(*sim.find("A"))->transform();
        EXPECT_EQ(copy.local_position(), c.position);
        // The copy's angle is compared with a small tolerance, while its position and scale must
        // match exactly.
        EXPECT_NEAR(copy.local_euler_angles().z, c.euler.z, 1e-3f);
        EXPECT_EQ(copy.local_scale(), c.scale);
    }
}

TEST_F(SceneFiles, BuildIndexAndAsynchronousLoads) {
    sim.assets().add_scene_text("First", R"({"objects": [{"name": "F"}]})");
    sim.assets().add_scene_text("Second", R"({"objects": [{"name": "S"}]})");
    // Positions in this list are the build indexes, starting at 0, so index 1 is Second.
    sim.assets().set_build_list({"First", "Second"});
    sim.engine().load_scene(1);
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "Second");
    EXPECT_EQ(sim.engine().active_scene_index(), 1);
    // The scene was added as First: names are matched without regard to case, and the scene then
    // goes by its registered name.
    auto op = sim.engine().load_scene_async("first");
    // The operation is handed back before any work is done; its done flag turns true once a frame
    // has run.
    EXPECT_FALSE(op->done);
    sim.frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_EQ(sim.scene(), "First");
    // The list has two entries, so 7 names no scene. The fault appears in the log after the frame
    // and not as a failure of this call.
    sim.engine().load_scene(7);
    sim.frames(1);
    EXPECT_TRUE(sim.logged("build index 7", engine::LogLevel::Error));
}

TEST_F(SceneFiles, EveryFailedLoadIsReportedToTheListenersStillRegistered) {
    sim.assets().add_scene_text("Good", R"({"objects": [{"name": "Still"}]})");
    sim.assets().add_scene_text("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    sim.assets().set_build_list({"Good"});
    ASSERT_TRUE(sim.load("Good"));
    std::vector<std::string> heard;
    // Declared ahead of the first listener because that one captures it by reference; the real id
    // is stored below, before any load can fail.
    int second = 0;
    // The first listener removes the second, as a hiding panel stops listening: the second must not hear it.
    int first = sim.engine().add_scene_load_failed_listener([&](const std::string& name) {
        heard.push_back(name);
        // This removes a listener while the engine is in the middle of notifying, so the engine
        // must look at who is still registered before each call. On the second and third failure
        // the id is already gone, and removing it again must do no harm.
        sim.engine().remove_scene_load_failed_listener(second);
    });
    second =
        sim.engine().add_scene_load_failed_listener([&](const std::string&) { heard.push_back("second"); });

    sim.engine().load_scene("Nowhere");
    sim.frames(1);
    // A load by number has no scene name to pass on, so listeners receive the text "build index
    // 7".
    sim.engine().load_scene(7);
    sim.frames(1);
    // The name is passed on as the caller wrote it, in lower case, and not as the scene was
    // registered.
    sim.engine().load_scene("bad");
    sim.frames(1);
    // A load that succeeds must not reach the listeners, so the list still has three entries.
    sim.engine().load_scene("Good");
    sim.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Nowhere", "build index 7", "bad"}));
    EXPECT_EQ(sim.scene(), "Good");

    sim.engine().remove_scene_load_failed_listener(first);
    sim.engine().load_scene("Nowhere");
    sim.frames(1);
    // No listener is left, so the last failure adds nothing here. The trace does record it, which
    // makes two entries for Nowhere.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(sim.trace().find("scene_load_failed", "Nowhere").size(), 2u)
        << "tests and scenarios see it too";
}

// A type whose registration says what its scene values may be.
struct Ruled : engine::Component {
    // The defaults obey the rules below, with level at its lower bound and size at its upper one,
    // so a scene that leaves a field out starts with an allowed value.
    int level = 1;
    float size = 5;
    std::string tag = "Spot";
    std::vector<int> steps{1};
    // Each rule applies to the field named right before it, so moving a range or non_empty call
    // changes which field it guards.
    static void register_type() {
        engine::Registry::instance()
            .add<Ruled>("Test.Ruled")
            .field("level", &Ruled::level)
            .range(1, 6)
            .field("size", &Ruled::size)
            .range(0.5f, 5.0f)
            .field("tag", &Ruled::tag)
            .non_empty()
            .field("steps", &Ruled::steps)
            .non_empty();
    }
};

TEST_F(SceneFiles, AFieldsRangeAndNonEmptyRuleAreReportedAsAWrongTypeIs) {
    Ruled::register_type();
    struct Case {
        const char* field;
        engine::Json value;
        const char* problem;  // "" when the file loads
    };
    // Both ends of a range are allowed, as 1, 6 and 0.5 show. The type is checked before the rule:
    // the text "3" for level and the number 3 for tag get the plain type message, with no word of
    // the range or of emptiness. A list holding just a 0 counts as not empty.
    const Case cases[] = {
        {"level", 1, ""},
        {"level", 6, ""},
        {"level", 0, "expected a whole number within 1 to 6"},
        {"level", 999999, "expected a whole number within 1 to 6"},
        {"level", -2147483648LL, "expected a whole number within 1 to 6"},
        {"level", "3", "expected a whole number"},
        {"size", 0.5, ""},
        {"size", 5.01, "expected a number within 0.5 to 5"},
        {"size", 999999, "expected a number within 0.5 to 5"},
        {"tag", "", "expected a text that is not empty"},
        {"tag", 3, "expected a text"},
        {"steps", engine::Json::array(), "expected a list that is not empty"},
        {"steps", engine::Json::array({0}), ""},
    };
    auto assets = std::make_shared<engine::Assets>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
        engine::Json component = {{"type", "Test.Ruled"}, {c.field, c.value}};
        // Gives a scene with one object A that carries one Test.Ruled component with the field
        // under test, so an error can come from that field alone.
        engine::Json scene = {{"objects", {{{"name", "A"}, {"components", {component}}}}}};
        // Checks the text without loading it into a running game and returns the faults as a list.
        // The name passed here stands at the head of each message in place of a scene name.
        auto errors = engine::SceneLoader::check_scene(scene.dump(), "Ruled.json", assets);
        // The whole list is compared, so a case with a problem must give exactly one message with
        // exactly this text, not merely contain it.
        if (*c.problem)
            EXPECT_EQ(errors, std::vector<std::string>{std::string("Ruled.json: A: Test.Ruled.") + c.field +
                                                       ": " + c.problem});
        else
            EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // The loader stops as for any broken field: the running scene stays.
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Still"}]})"));
    sim.assets().add_scene_text(
        "Bad", R"({"objects": [{"name": "A", "components": [{"type": "Test.Ruled", "level": 7}]}]})");
    // Level 7 is one above the range. The same fault now goes through a real load, where it ends
    // up in the log with the scene's name in front.
    sim.engine().load_scene("Bad");
    sim.frames(1);
    EXPECT_NE(sim.find("Still"), nullptr);
    EXPECT_TRUE(sim.logged("Bad: A: Test.Ruled.level: expected a whole number within 1 to 6",
                           engine::LogLevel::Error));
}

// A range needs a number and non_empty needs something with a length. Both rules are swapped here,
// and each must be logged as an error with the type, the rule and the field.
TEST_F(SceneFiles, ARuleThatDoesNotSuitItsFieldIsARegistrationFault) {
    struct Misruled : engine::Component {
        std::string tag;
        int count = 0;
    };
    // The chain goes on after the first unsuitable rule, so one registration reports both faults.
    engine::Registry::instance()
        .add<Misruled>("Test.Misruled")
        .field("tag", &Misruled::tag)
        .range(1, 2)
        .field("count", &Misruled::count)
        .non_empty();
    EXPECT_TRUE(sim.logged("Test.Misruled: range does not suit field tag", engine::LogLevel::Error));
    EXPECT_TRUE(sim.logged("Test.Misruled: non_empty does not suit field count", engine::LogLevel::Error));
}

}  // namespace
