/*
 * Checks state-machine animators, legacy clips and open/close fades by loading small scenes from
 * JSON text and stepping simulated time. The types are registered before a scene loads, because
 * the JSON names them by string. A test then sets parameters or plays clips, advances the clock
 * and reads the current state. Events found by method name end up in an EventLog component, whose
 * list shows which calls arrived and in what order.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Sim.h"
#include "tests/engine/TempAssets.h"

using engine::Animation;
using engine::Animator;
using engine::testing::Sim;

namespace {

// Writes down the animation events and callbacks that reach its object.
class EventLog : public engine::Behaviour {
  public:
    // In order of arrival, with the argument written into the text, so one comparison checks
    // method, argument and order.
    std::vector<std::string> heard;
    void Step(int n) { heard.push_back("Step " + std::to_string(n)); }
    void Done() { heard.push_back("Done"); }
    // The strings given here are what an event's "method" is matched against, so renaming one
    // breaks the JSON in the tests below.
    static void register_type() {
        engine::Registry::instance()
            .add<EventLog>("Test.EventLog")
            .method("Step", &EventLog::Step)
            .method("Done", &EventLog::Done);
    }
};

// Idle loops with an event a quarter of the way in, while Smile plays once and has its event at
// its very end. Busy has no transition of its own and is left only through the "any" one. The text
// is used both inside a scene and as an asset file.
const char* kFace = R"({"name": "Face", "default": "Idle",
    "parameters": {"Play": false, "Count": 0, "Smile": "trigger"},
    "states": [
        {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.25, "method": "Step", "arg": 1}]},
        {"name": "Run", "length": 0.5, "loop": true},
        {"name": "Smile", "length": 0.5, "events": [{"time": 0.5, "method": "Done"}]},
        {"name": "Busy", "length": 1, "loop": true}],
    "transitions": [
        {"from": "any", "to": "Smile", "conditions": [{"param": "Smile"}]},
        {"from": "Smile", "to": "Idle", "exit_time": 1},
        {"from": "Idle", "to": "Run", "conditions": [{"param": "Play"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"param": "Play", "op": "ifnot"}]},
        {"from": "Idle", "to": "Busy", "conditions": [{"param": "Count", "op": ">", "value": 2}]}]})";

class Anim : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so the same types are registered repeatedly within one
    // process.
    void SetUp() override {
        engine::register_anim_types();
        engine::register_render_types();
        EventLog::register_type();
    }
    // A patient with the face controller and an event log.
    Animator& patient() {
        std::string scene = std::string(R"({"objects": [{"name": "Patient", "components": [
            {"type": "Test.EventLog"}, {"type": "Animator", "controller": )") +
                            kFace + "}]}]}";
        // Not ASSERT_TRUE, which returns without a value and so cannot be used in a function that
        // returns a reference.
        EXPECT_TRUE(sim.load_json(scene));
        return *sim.find("Patient")->get_component<Animator>();
    }
    std::vector<std::string>& heard() { return sim.find("Patient")->get_component<EventLog>()->heard; }
    // The test framework builds a new fixture for each test, so no test sees the scene, log or
    // clock of another.
    Sim sim;
};

TEST_F(Anim, TransitionsFollowBoolsIntsAndTriggers) {
    Animator& a = patient();
    EXPECT_EQ(a.current_state_name(), "Idle");
    struct Step {
        std::function<void(Animator&)> act;
        const char* state;
    };
    // The rows build on each other: each starts in the state the row before it left. Count 2 stays
    // in Idle because the condition is strictly greater than 2, and 3 moves on to Busy.
    const Step steps[] = {
        {[](Animator& x) { x.set_bool("Play", true); }, "Run"},
        {[](Animator& x) { x.set_bool("Play", false); }, "Idle"},
        {[](Animator& x) { x.set_integer("Count", 2); }, "Idle"},
        {[](Animator& x) { x.set_integer("Count", 3); }, "Busy"},
        {[](Animator& x) { x.set_trigger("Smile"); }, "Smile"},  // from any state
    };
    for (const Step& s : steps) {
        s.act(a);
        // Setting a parameter does not move the state by itself; the transition is taken when the
        // animator is next stepped.
        sim.frames(1);
        EXPECT_EQ(a.current_state_name(), s.state);
        EXPECT_TRUE(a.current_state().is_name(s.state));
    }
    EXPECT_FALSE(a.get_bool("Smile"));  // the transition used the trigger up

    // A trigger for the state it is in waits: there is no transition to itself.
    a.set_trigger("Smile");
    sim.frames(1);
    EXPECT_TRUE(a.get_bool("Smile"));
    sim.run(0.5);  // Smile ends (exit time 1), goes back to Idle, and the waiting trigger brings it back
    EXPECT_EQ(a.current_state_name(), "Smile");
    // Smile has ended once, and its second pass has only just begun.
    EXPECT_EQ(std::count(heard().begin(), heard().end(), "Done"), 1);
}

TEST_F(Anim, EventsCallMethodsByNameAtTheirTimeOncePerPass) {
    Animator& a = patient();
    sim.run(0.2);
    EXPECT_TRUE(heard().empty());
    sim.run(0.1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"Step 1"}));
    sim.run(2.0);  // passes at 1.25 and 2.25
    // 0.2 + 0.1 + 2.0 = 2.3 s in a one-second loop, so the event at 0.25 has fired in three
    // passes.
    EXPECT_EQ(heard().size(), 3u);
    // The time counts whole passes too: it reads 2.3, not 0.3.
    EXPECT_NEAR(a.current_state().normalized_time, 2.3f, 0.02f);

    a.speed = 2;
    // Playing the current state again starts it from 0, so 0.15 s at speed 2 reaches 0.3 and
    // passes the event once more.
    a.play("Idle");
    sim.run(0.15);  // 0.3 s of clip time
    EXPECT_EQ(heard().size(), 4u);

    // Game time stands still at time scale 0 unless the animator runs on unscaled time.
    engine::Time::set_time_scale(0);
    sim.run(1);
    EXPECT_EQ(heard().size(), 4u);
    a.unscaled_time = true;
    // From 0.3, half a second at speed 2 reaches 1.3, past the event at 1.25.
    sim.run(0.5);
    EXPECT_EQ(heard().size(), 5u);
}

TEST_F(Anim, PlayUnknownNamesAndReEnabling) {
    Animator& a = patient();
    // The second argument is the starting point as a fraction of the state's length.
    a.play("Busy", 0.5f);
    EXPECT_EQ(a.current_state_name(), "Busy");
    EXPECT_FLOAT_EQ(a.current_state().normalized_time, 0.5f);
    a.play("Nowhere");
    EXPECT_EQ(a.current_state_name(), "Busy");
    EXPECT_TRUE(sim.logged("Nowhere", engine::LogLevel::Warning));

    a.set_bool("Missing", true);
    // Set twice on purpose: an unknown parameter is warned about once, not at each call, as the
    // count below shows.
    a.set_bool("Missing", true);
    a.set_bool("Count", true);  // an int, not a bool
    EXPECT_FALSE(a.get_bool("Missing"));
    int warnings = 0;
    for (auto& e : sim.log())
        warnings += e.text.find("'Missing'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(sim.logged("is a int, not a bool"));

    // Switching the animator off and on starts it over.
    a.set_integer("Count", 1);
    a.set_enabled(false);
    sim.run(1);
    EXPECT_NEAR(a.current_state().normalized_time, 0.5f, 1e-4f);  // off: stands still
    a.set_enabled(true);
    EXPECT_EQ(a.current_state_name(), "Idle");
    EXPECT_EQ(a.get_integer("Count"), 0);
    a.keep_state_on_disable = true;
    // No frame is stepped from here to the check: Play is false, so a step would take Run back to
    // Idle.
    a.play("Run");
    a.game_object().set_active(false);
    a.game_object().set_active(true);
    EXPECT_EQ(a.current_state_name(), "Run");
}

TEST_F(Anim, EventWithoutAReceiverIsAnError) {
    ASSERT_TRUE(
        sim.load_json(R"({"objects": [{"name": "Lonely", "components": [{"type": "Animator", "controller":
        {"states": [{"name": "A", "length": 0.1, "events": [{"time": 0.05, "method": "Nobody"}]}]}}]}]})"));
    // The scene loads without complaint; the missing receiver is reported only when the event
    // comes due at 0.05 s.
    sim.run(0.1);
    EXPECT_TRUE(sim.logged("Nobody", engine::LogLevel::Error));
}

// Outside the fixture, because this simulation needs its own assets folder.
TEST(AnimAssets, ControllersByNameAndBadDefinitions) {
    engine::register_anim_types();
    // Declared before the simulation, so it is destroyed after it and the folder object outlives
    // its user.
    testing_support::TempAssets dir;
    // The file name is what "controller": "Face" is looked up by.
    dir.write("assets/animators/Face.json", kFace);
    Sim::Options o;
    o.assets_root = dir.root();
    Sim sim(o);
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "P", "components": [{"type": "Animator", "controller": "Face"}]}]})"));
    auto* a = sim.find("P")->get_component<Animator>();
    EXPECT_EQ(a->controller()->name, "Face");
    EXPECT_EQ(a->current_state_name(), "Idle");

    struct Bad {
        const char* controller;
        const char* says;
    };
    // The first two rows are JSON strings, so they are taken as controller names; the others are
    // controllers written out in place. The second column is a fragment of the message expected.
    const Bad cases[] = {
        {R"("Nobody")", "no animator controller"},
        {R"("../Face")", "not a plain name"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exit_time": 1}]})",
         "unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"param": "X"}]}]})",
         "unknown parameter"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "needs conditions or an exit_time"},
        {R"({"parameters": {"N": 1}, "states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"param": "N"}]}]})",
         "needs an op and a value"},
        {R"({"parameters": {"T": "trigger"}, "states": [{"name": "A"}],
             "transitions": [{"to": "A", "conditions": [{"param": "T", "op": ">", "value": 1}]}]})",
         "does not suit"},
        {R"({"states": [{"name": "A", "length": -1}]})", "length must not be negative"},
        {R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "an event needs"},
    };
    for (const Bad& c : cases) {
        // Without this, a message left by an earlier row could satisfy the check for this one.
        sim.clear_log();
        std::string scene =
            std::string(R"({"objects": [{"name": "Q", "components": [{"type": "Animator", "controller": )") +
            c.controller + "}]}]}";
        EXPECT_FALSE(sim.load_json(scene, "Bad")) << c.controller;
        EXPECT_TRUE(sim.logged(c.says)) << c.controller;
    }
}

TEST_F(Anim, LegacyClipsPlayQueueAndStop) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Gift", "components": [{"type": "Test.EventLog"},
        {"type": "Animation", "clip": "Open", "clips": [
            {"name": "Open", "length": 0.5, "events": [{"time": 0.5, "method": "Done"}]},
            {"name": "Spin", "length": 1, "loop": true},
            {"name": "GiftAnimation", "length": 0.3, "events": [{"time": 0, "method": "Step", "arg": 2}]}]}]}]})"));
    auto* anim = sim.find("Gift")->get_component<Animation>();
    // A reference, so it shows later events too. It hides the fixture's heard(), which looks for
    // an object named Patient that this scene does not have.
    auto& heard = sim.find("Gift")->get_component<EventLog>()->heard;
    EXPECT_TRUE(anim->is_playing("Open"));  // plays its default clip when enabled
    EXPECT_FLOAT_EQ(anim->clip_length("Open"), 0.5f);
    // An unknown clip has length 0.
    EXPECT_FLOAT_EQ(anim->clip_length("Nope"), 0);

    anim->play_queued("GiftAnimation");  // after Open
    sim.run(0.4);
    EXPECT_TRUE(anim->is_playing("Open"));
    // At 0.6 s Open has ended and the queued clip is 0.1 s in, so the end event of the one comes
    // before the start event of the other.
    sim.run(0.2);  // Open ends at 0.5 s and the queued clip starts, its event at 0 first
    EXPECT_EQ(heard, (std::vector<std::string>{"Done", "Step 2"}));
    EXPECT_TRUE(anim->is_playing("GiftAnimation"));
    // The queued clip began at 0.5 s and lasts 0.3 s, so by 0.9 s it is over and nothing follows
    // it.
    sim.run(0.3);
    EXPECT_FALSE(anim->is_playing());

    anim->play_queued("Open");  // nothing plays: at once
    EXPECT_TRUE(anim->is_playing("Open"));
    // play() replaces the running clip at once, whereas play_queued() waits for it to end.
    anim->play("Spin");
    anim->play_queued("GiftAnimation");
    sim.run(3);  // a looping clip never ends by itself
    EXPECT_TRUE(anim->is_playing("Spin"));
    // Stopping the loop by name leaves the queue alone, and the waiting clip starts on the next
    // step.
    anim->stop("Spin");
    sim.frames(1);
    EXPECT_TRUE(anim->is_playing("GiftAnimation"));
    anim->stop();
    EXPECT_FALSE(anim->is_playing());

    EXPECT_FALSE(anim->play("Nope"));
    EXPECT_TRUE(sim.logged("'Nope'", engine::LogLevel::Warning));
}

TEST_F(Anim, OpenCloseAnimationSwitchesItsElementAndCallsTheBoundMethods) {
    // Fade names Driver before Driver is listed, so the reference also has to resolve to an object
    // later in the scene.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Fade", "components": [{"type": "SpriteRenderer"},
            {"type": "AnimationEvents", "start_open": true, "open_duration": 0.5, "close_duration": 0.25,
             "on_close_end": [{"target": {"ref": "Driver"}, "method": "Step", "arg": 7}],
             "on_open_end": [{"target": {"ref": "Driver"}, "method": "Done"}, "Done"]}]},
        {"name": "Driver", "components": [{"type": "Test.EventLog"}]}]})"));
    engine::GameObject* fade = sim.find("Fade");
    auto* anim = fade->get_component<engine::AnimationEvents>();
    auto* image = fade->get_component<engine::SpriteRenderer>();
    auto& heard = sim.find("Driver")->get_component<EventLog>()->heard;
    EXPECT_EQ(image->color().a, 1.0f);

    // One call serves both directions: it reverses whatever the element is doing or has last done.
    anim->trigger();  // open: close it (the fade-in)
    sim.run(0.1);
    // 0.1 s of the 0.25 s closing is 40 percent, which leaves an alpha of 0.6.
    EXPECT_NEAR(image->color().a, 0.6f, 0.05f);
    sim.run(0.2);
    EXPECT_FALSE(fade->active_self());
    EXPECT_EQ(heard, (std::vector<std::string>{"Step 7"}));

    anim->trigger();  // closed: switch it on and open it (the fade-out)
    EXPECT_TRUE(fade->active_self());
    // Half of the 0.5 s opening, so alpha stands near 0.5.
    sim.run(0.25);
    anim->trigger();  // half open: closes from where it stands
    sim.run(0.1);
    // Closing removes 1 / 0.25 = 4 of alpha per second, so 0.1 s takes 0.4 off the 0.5. The speed
    // stays the same from a halfway start; the time gets shorter.
    EXPECT_NEAR(image->color().a, 0.1f, 0.05f);
    anim->trigger();
    // Opening from 0.1 at 2 per second takes 0.45 s, so 0.5 s is enough. Only this finished
    // opening calls the end methods, not the one that was turned back.
    sim.run(0.5);
    EXPECT_EQ(image->color().a, 1.0f);
    // The own object's EventLog is missing: the plain "Done" has no receiver there.
    EXPECT_EQ(heard, (std::vector<std::string>{"Step 7", "Done"}));
    EXPECT_TRUE(sim.logged("Done has no receiver on Fade", engine::LogLevel::Error));
}

}  // namespace
