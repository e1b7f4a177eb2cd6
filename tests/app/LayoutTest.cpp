#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "app/Autoplay.h"
#include "app/Check.h"
#include "app/Launch.h"
#include "app/Layout.h"
#include "app/Scenario.h"
#include "engine/testing/Sim.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "kit/DragTool.h"
#include "kit/Turn.h"
#include "tests/app/FixtureTypes.h"

namespace {

std::string layout_fixtures() {
    return app_test::fixture_scenes() + "/layout";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines)
        out += l + "\n";
    return out;
}

// A camera, an event system, the objects `before` and a 1280x720 canvas holding `children`.
std::string canvas_scene(const std::string& children, const std::string& before = "") {
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
)" + before +
           R"(
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10, "ui_scale_mode": 1,
                   "reference_resolution": [1280, 720]}],
   "children": [)" +
           children + "]}]}";
}

// The case's line is among the problems of the scene's first frame; with no line, there are none.
void expect_line_or_none(const std::string& scene, const char* line, const char* what) {
    engine::testing::Sim sim{game::sim_options()};
    ASSERT_TRUE(sim.load_json(scene)) << what;
    sim.frames(1);
    std::string all = joined(app::layout_problems(sim.engine()));
    if (*line)
        EXPECT_NE(all.find(line), std::string::npos) << what << "\n" << all;
    else
        EXPECT_EQ(all, "") << what;
}

class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        app::add_scene_files(sim.assets(), layout_fixtures());
        ASSERT_TRUE(sim.load("AppLayoutFixture"));
        sim.frames(1);
    }
    engine::testing::Sim sim{game::sim_options()};
};

TEST_F(Layout, FindsButtonsOverWhatTheChildNeedsCutTextsAndButtonsOffTheScreen) {
    auto problems = app::layout_problems(sim.engine());
    std::string all = joined(problems);
    struct Case {
        const char* what;
        const char* line;
    };
    const Case cases[] = {
        {"a button over a text",
         "Canvas/Settings: the button overlaps the text \"04:59\" of Canvas/Countdown"},
        {"a button off the edge", "Canvas/Quit: the button runs off the right edge by 40 px"},
        {"a word wider than its box", "Canvas/Hint: the word \"Unbelievably\" is wider than its box"},
        // 1 px too wide: the font breaks it as "+10" over "0", and the box is tall enough for both
        {"a word the font breaks", "Canvas/Coins: the word \"+100\" is wider than its box"},
        {"a placeholder's name cut", "Canvas/Valve: its name \"ZorblaxQuimbyFrobnitz\" is cut to"},
    };
    for (auto& c : cases)
        EXPECT_NE(all.find(c.line), std::string::npos) << c.what << "\n" << all;
    // Side by side is fine, a button's own label is its own, and a button nobody can reach is not the
    // child's.
    for (const char* fine : {"Canvas/Pause", "Canvas/Rate", "Canvas/Hidden", "Canvas/Tray"})
        EXPECT_EQ(all.find(fine), std::string::npos) << fine << "\n" << all;
    EXPECT_EQ(problems.size(), std::size(cases)) << all;
}

TEST_F(Layout, APopupOverItsOwnShadeHidesTheScreenBelowFromTheCheck) {
    sim.find("Canvas")->transform().find("Popup")->game_object().set_active(true);
    sim.frames(1);
    EXPECT_EQ(joined(app::layout_problems(sim.engine())), "");
}

// A strip that slides a button in from below the screen: partly off at rest, it is reported; on its way in
// it is not placed yet; a strip that bobs for ever is checked wherever it is.
TEST(LayoutCheck, AButtonOnASlidingStripCountsOnceTheStripHasStopped) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    ASSERT_TRUE(sim.load_json(canvas_scene(R"(
    {"name": "Strip", "rect_transform": {"anchored_position": [0, -360], "size": [300, 200]},
     "components": [{"type": "TweenPosition", "from": [0, -360, 0], "to": [0, -200, 0], "duration": 1,
                     "enabled": false}],
     "children": [{"name": "Go", "rect_transform": {"size": [160, 120]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Bob", "rect_transform": {"anchored_position": [-500, -360], "size": [160, 120]},
     "components": [{"type": "Image"}, {"type": "Button"},
                    {"type": "TweenPosition", "from": [-500, -360, 0], "to": [-500, -350, 0], "duration": 0.5,
                     "style": 2}]})")));
    sim.frames(1);
    auto problems = [&] { return joined(app::layout_problems(sim.engine())); };
    EXPECT_NE(problems().find("Canvas/Strip/Go: the button runs off the bottom edge"), std::string::npos);
    EXPECT_NE(problems().find("Canvas/Bob: the button runs off the bottom edge"), std::string::npos);
    sim.find("Canvas/Strip")->get_component<engine::TweenPosition>()->play_forward();
    EXPECT_EQ(problems().find("Canvas/Strip/Go"), std::string::npos) << "just set off";
    sim.run(0.5);
    EXPECT_EQ(problems().find("Canvas/Strip/Go"), std::string::npos) << "on its way";
    sim.run(0.6);
    EXPECT_EQ(problems().find("Canvas/Strip/Go"), std::string::npos) << "in, on the screen";
    sim.find("Canvas/Strip")->get_component<engine::TweenPosition>()->play_reverse();
    sim.run(1.1);
    EXPECT_NE(problems().find("Canvas/Strip/Go: the button runs off the bottom edge"), std::string::npos)
        << "out again, at rest";
    EXPECT_NE(problems().find("Canvas/Bob"), std::string::npos);
}

class LayoutTool : public kit::DragTool {
  public:
    static void register_type() {
        engine::Registry::instance().add<LayoutTool>("LayoutTest.Tool").base<kit::DragTool>();
    }
};

// A tool locked in place (the rib cage on the chest) answers the pointer through its own trigger with
// nothing: not a button. Free, it is a tool; a trigger bound to a tap is a button whatever the tool is.
TEST(LayoutCheck, ALockedToolIsNoButtonThroughItsOwnTrigger) {
    game::register_all();
    LayoutTool::register_type();
    struct Case {
        const char* what;
        const char* tag;
        const char* triggers;
        const char* line;  // "" for none
    };
    const Case cases[] = {
        {"locked, its own trigger", "NotMove", "[]", ""},
        {"locked, its own drag calls", "NotMove",
         R"([{"event_id": "BeginDrag", "callback": [{"target": {"ref": "Canvas/Ribs"}, "method": "BeginDrag"}]}])",
         ""},
        {"free", "Untagged", "[]", "Canvas/Go: the button overlaps the tool Canvas/Ribs"},
        {"locked, a tap bound", "NotMove",
         R"([{"event_id": "PointerClick", "callback": [{"target": {"ref": "Canvas/Go"}, "method": "SetActive", "bool": false}]}])",
         "Canvas/Go: the button overlaps the button Canvas/Ribs"},
    };
    for (auto& c : cases)
        expect_line_or_none(
            canvas_scene(std::string(R"(
    {"name": "Go", "rect_transform": {"anchored_position": [-60, 0], "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Ribs", "tag": ")") +
                         c.tag + R"(", "rect_transform": {"anchored_position": [60, 0], "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "EventTrigger", "triggers": )" +
                         c.triggers + R"(},
                    {"type": "LayoutTest.Tool"}]})"),
            c.line, c.what);
}

// A driver whose gesture waits for the step before it, as the blood draw's arm waits for its belt.
class LayoutGate : public engine::Behaviour, public kit::Turn {
  public:
    bool open = false;
    void Press(engine::GameObject*) {}
    bool acts_now(std::string_view method, const engine::GameObject*) const override {
        return method != "Press" || open;
    }
    static void register_type() {
        engine::Registry::instance()
            .add<LayoutGate>("LayoutTest.Gate")
            .field("open", &LayoutGate::open)
            .method("Press", &LayoutGate::Press);
    }
};

// The arm is a button the size of the patient with the belt lying on it. While the arm's press waits for its
// turn, only the belt is the child's; once both act, the child presses the arm where the belt lies.
TEST(LayoutCheck, AButtonWaitingForItsTurnIsNotTheChildsYet) {
    game::register_all();
    LayoutTool::register_type();
    LayoutGate::register_type();
    struct Case {
        const char* what;
        const char* gate;
        const char* belt_tag;
        const char* line;  // "" for none
    };
    const Case cases[] = {
        {"the arm waits", "false", "Untagged", ""},
        {"both act", "true", "Untagged", "Canvas/Arm: the button overlaps the tool Canvas/Belt"},
        {"the belt waits in place", "true", "NotMove", ""},
    };
    for (auto& c : cases)
        expect_line_or_none(
            canvas_scene(
                std::string(R"(
    {"name": "Arm", "rect_transform": {"size": [300, 600]},
     "components": [{"type": "Image"}, {"type": "EventTrigger", "triggers": [{"event_id": "PointerClick",
       "callback": [{"target": {"ref": "Driver"}, "method": "Press", "object": {"ref": "Canvas/Arm"}}]}]}]},
    {"name": "Belt", "tag": ")") +
                    c.belt_tag + R"(", "rect_transform": {"anchored_position": [0, 150], "size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "EventTrigger", "triggers": []}, {"type": "LayoutTest.Tool"}]})",
                std::string(R"(  {"name": "Driver", "components": [{"type": "LayoutTest.Gate", "open": )") +
                    c.gate + "}]},"),
            c.line, c.what);
}

// A world tool half below the screen is off it at rest; gliding by a tween it is on its way, and a piece with
// a body of its own that it lets fall below the screen is the piece's.
TEST(LayoutCheck, AWorldToolOffTheScreenCountsAtRestWithoutWhatItLetsFall) {
    game::register_all();
    LayoutTool::register_type();
    struct Case {
        const char* what;
        float tool_y;
        const char* piece_body;
        bool glide;
        bool reported;
    };
    const Case cases[] = {
        {"on the screen, its piece falling away", 0, R"(, {"type": "Rigidbody2D"})", false, false},
        {"on the screen, a part hanging below it", 0, "", false, true},
        {"half below, at rest", -5, R"(, {"type": "Rigidbody2D"})", false, true},
        {"half below, gliding", -5, R"(, {"type": "Rigidbody2D"})", true, false},
    };
    for (auto& c : cases) {
        engine::testing::Sim sim{game::sim_options()};
        std::string scene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "Tool", "transform": {"position": [0, )" +
                            std::to_string(c.tool_y) + R"(, 0]},
   "components": [{"type": "SpriteRenderer", "sprite": "Tweezer", "size": [1, 1]}, {"type": "LayoutTest.Tool"}],
   "children": [{"name": "Piece", "transform": {"position": [0, -8, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "Shard", "size": [0.5, 0.5]})" +
                            c.piece_body + R"(]}]}]})";
        ASSERT_TRUE(sim.load_json(scene)) << c.what;
        if (c.glide)
            engine::iTween::move_to(*sim.find("Tool"),
                                    {{"position", engine::Vector3{2, c.tool_y, 0}}, {"time", 1.0f}});
        sim.frames(1);
        std::string all = joined(app::layout_problems(sim.engine()));
        EXPECT_EQ(all.find("Tool: the tool runs off the bottom edge") != std::string::npos, c.reported)
            << c.what << "\n"
            << all;
    }
}

// A child who cannot read goes by a button's picture: the word must stand beside it, not over it. A small
// button the renderer draws as an icon shows no word at all, so its word counts for nothing.
TEST(LayoutCheck, AWordPrintedOverItsButtonsOwnPictureIsReported) {
    game::register_all();
    struct Case {
        const char* what;
        const char* size;
        const char* sprite;
        const char* button;  // the Button's fields
        const char* children;
        bool reported;
    };
    const char* centred = R"({"name": "Label", "rect_transform": {"size": [220, 100]},
      "components": [{"type": "Text", "text": "Home", "font_size": 40, "alignment": 4}]})";
    const char* beside =
        R"({"name": "Picture", "rect_transform": {"anchored_position": [-80, 0], "size": [70, 70]},
      "components": [{"type": "Image", "sprite": "HomeButton", "raycast_target": false}]},
     {"name": "Label", "rect_transform": {"anchored_position": [40, 0], "size": [140, 100]},
      "components": [{"type": "Text", "text": "Home", "font_size": 40, "alignment": 4}]})";
    const Case cases[] = {
        {"a wide button, its word over its picture", "[240, 110]", "HomeButton", "", centred, true},
        {"locked, it still shows both", "[240, 110]", "HomeButton", R"(, "interactable": false)", centred,
         true},
        {"the picture beside the word on a plain panel", "[240, 110]", "HomePanel", "", beside, false},
        {"an icon: its word is not drawn, however long", "[100, 100]", "HomeButton", "",
         R"({"name": "Label", "rect_transform": {"size": [90, 90]},
      "components": [{"type": "Text", "text": "Homewardbound", "font_size": 40, "alignment": 4}]})",
         false},
        {"a small button with a number keeps its word", "[100, 100]", "HomeButton", "",
         R"({"name": "Label", "rect_transform": {"size": [90, 90]},
      "components": [{"type": "Text", "text": "2", "font_size": 40, "alignment": 4}]})",
         true},
        {"a word of its own button lying on it is that button's", "[240, 240]", "HomeButton", "",
         R"({"name": "Buy", "rect_transform": {"size": [200, 60]},
      "components": [{"type": "Image", "sprite": "BuyPanel"}, {"type": "Button"}],
      "children": [{"name": "Label", "rect_transform": {"size": [190, 50]},
        "components": [{"type": "Text", "text": "Buy", "font_size": 30, "alignment": 4}]}]})",
         false},
    };
    for (auto& c : cases) {
        engine::testing::Sim sim{game::sim_options()};
        std::string scene = std::string(R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "ui_scale_mode": 1, "reference_resolution": [1280, 720]}],
   "children": [
    {"name": "Go", "rect_transform": {"size": )") +
                            c.size + R"(}, "components": [{"type": "Image", "sprite": ")" + c.sprite +
                            R"("}, {"type": "Button")" + c.button + R"(}], "children": [)" + c.children +
                            R"(]}]}]})";
        ASSERT_TRUE(sim.load_json(scene)) << c.what;
        sim.frames(1);
        std::string all = joined(app::layout_problems(sim.engine()));
        EXPECT_EQ(all.find("Canvas/Go: its word is printed over its picture") != std::string::npos,
                  c.reported)
            << c.what << "\n"
            << all;
        if (!c.reported) {
            EXPECT_EQ(all, "") << c.what;
        }
    }
}

TEST(LayoutCheck, HospitalCheckReportsTheFixturesProblemsWithItsFile) {
    game::register_all();
    std::ostringstream out;
    EXPECT_GT(app::check_all(engine::Assets::default_root(), {layout_fixtures()}, out), 0);
    EXPECT_NE(out.str().find("AppLayoutFixture.json: Canvas/Quit: the button runs off the right edge"),
              std::string::npos)
        << out.str();
}

TEST(LayoutCheck, EveryShippedSceneIsClearAtItsStart) {
    game::register_all();
    for (auto& p : app::scene_layout_problems(engine::Assets::default_root(), {}))
        ADD_FAILURE() << p;
}

// Every screen each playthrough reaches, after each of its steps.
class PlaythroughLayout : public ::testing::TestWithParam<app::Playthrough> {};

TEST_P(PlaythroughLayout, EveryStepLeavesAClearScreen) {
    game::register_all();
    // Each problem once, at the first step that shows it.
    std::vector<std::string> problems;
    std::set<std::string> seen;
    app::ScenarioOptions options;
    options.after_step = [&](engine::Engine& engine, const std::string& step) {
        for (auto& p : app::layout_problems(engine))
            if (seen.insert(p).second) problems.push_back(step + ": " + p);
    };
    auto result = app::run_scenario_file(GetParam().path, options);
    ASSERT_TRUE(result.ok) << result.message;
    for (auto& p : problems)
        ADD_FAILURE() << p;
}

std::string test_name(const ::testing::TestParamInfo<app::Playthrough>& info) {
    std::string name = info.param.level;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlaythroughLayout,
                         ::testing::ValuesIn(app::find_playthroughs(engine::Assets::default_root())),
                         test_name);

}  // namespace
