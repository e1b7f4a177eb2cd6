/*
 * Runs small 2D scenes through the engine's physics and compares what comes out with results
 * worked out by hand. A test usually loads a scene from JSON text, changes something, advances one
 * fixed step and compares the callbacks told during it. Those callbacks are written by ContactLog
 * behaviours into one list shared through events(), which is emptied before a step whose callbacks
 * are to be read. Lists are compared whole, so the order of callbacks and any surplus one count as
 * much as their presence. Physics types and ContactLog must be registered before a scene names
 * them, which the fixture does ahead of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Sim.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Transform;
using engine::Vector2;
using engine::testing::Sim;

namespace {

using Events = std::vector<std::string>;

// Holds the list in a function-local static, made at the first call and alive until the program
// ends. Behaviours made from scene text have no link to the test that loaded them, so this shared
// list is how their lines reach it. Lines therefore outlast a scene and even a test unless someone
// clears them.
Events& events() {
    static Events e;
    return e;
}

// Writes down every contact callback as "label Phase Other".
class ContactLog : public engine::Behaviour {
  public:
    // Starts each line this log writes, so two logs on one object can be told apart. It is
    // registered as a field, which lets a scene's JSON set it.
    std::string label = "log";
    bool throw_on_enter = false;
    // Left empty on purpose: throw_on_enter reaches through it to make a handler fail, and the
    // test that does so counts one error in the sim.
    engine::Ref<GameObject> missing;
    // Normal of the first contact point in the latest collision callback that had any. A callback
    // with an empty contact list leaves the older value in place, so read it in the step that
    // matters.
    Vector2 last_normal{};
    Vector2 last_relative_velocity{};

    // Extra work run inside a trigger's Enter callback, after the line is written. It is a plain
    // C++ member that is not registered, so a test sets it on the loaded component. Collision
    // callbacks don't call it.
    std::function<void()> on_enter;

    void OnTriggerEnter2D(Collider2D& other) override {
        // The line goes into the list before anything else happens, so it is there even when the
        // handler then fails, loads another scene or takes a step of its own.
        note("Enter", other);
        if (throw_on_enter) missing->set_name("never");
        if (on_enter) on_enter();
    }
    void OnTriggerStay2D(Collider2D& other) override { note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { note("Exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override { hit("CollisionEnter", c); }
    void OnCollisionStay2D(Collision2D& c) override { hit("CollisionStay", c); }
    void OnCollisionExit2D(Collision2D& c) override { hit("CollisionExit", c); }

    // Called from every SetUp, so it runs once for each test in the process. The name given here
    // is the one the scenes use as "type"; label and throw_on_enter are the only members that JSON
    // can set.
    static void register_type() {
        engine::Registry::instance()
            .add<ContactLog>("Test.ContactLog")
            .field("label", &ContactLog::label)
            .field("throw_on_enter", &ContactLog::throw_on_enter);
    }

  private:
    // Uses the name of the other collider's own object, not that of the body carrying it. A
    // collider on Tip under Hand is thus written as "Tip".
    void note(const char* phase, Collider2D& other) {
        events().push_back(label + " " + phase + " " + other.name());
    }
    void hit(const char* phase, Collision2D& c) {
        events().push_back(label + " " + phase + " " + c.game_object().name());
        // The contact list may be empty, and then there is no first element to read.
        if (!c.contacts.empty()) last_normal = c.contacts[0].normal;
        // Overwritten by Enter, Stay and Exit alike, so the speed of an impact has to be read in
        // the very step that reported the Enter.
        last_relative_velocity = c.relative_velocity;
    }
};

// Uses what find() returns without checking it, so the path must name an object in the loaded
// scene. The component itself may be absent, in which case the caller gets whatever get_component
// gives for that.
template <class T>
T* component(Sim& sim, const char* path) {
    return sim.find(path)->get_component<T>();
}

// Pastes the label into JSON as it is, without escaping, so it must hold no quote or backslash.
// For "A" the result is {"type": "Test.ContactLog", "label": "A"}.
std::string log_component(const std::string& label) {
    return R"({"type": "Test.ContactLog", "label": ")" + label + R"("})";
}

// A tool carried by a kinematic body and a plain target, a unit box each, apart.
const char* kToolAndTarget = R"({"objects": [
    {"name": "Tool", "transform": {"position": [-5, 0]}, "components": [
        {"type": "Rigidbody2D", "body_type": "Kinematic"},
        {"type": "BoxCollider2D", "is_trigger": true},
        {"type": "Test.ContactLog", "label": "tool"}]},
    {"name": "Patient", "children": [
        {"name": "Target", "components": [
            {"type": "BoxCollider2D"},
            {"type": "Test.ContactLog", "label": "target"}]}]}]})";

// Fixture with a fresh sim for each test. The sim starts without the objects a test needs, so each
// test loads or creates its own, and loading again replaces the scene before it.
class Physics : public ::testing::Test {
  protected:
    // Registration comes first because a scene that names these component types can only be loaded
    // afterwards. The list is cleared since it is static and may still hold the lines of the test
    // before.
    void SetUp() override {
        engine::register_physics_types();
        ContactLog::register_type();
        events().clear();
    }

    // Turns a path that finds nothing into an exception carrying the path, so a mistyped name ends
    // the test with a readable message instead of a null dereference.
    GameObject& object(std::string_view path) {
        GameObject* o = sim.find(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    // Sets the world position and puts z to 0, whatever z the object had.
    void place(std::string_view path, float x, float y) { object(path).transform().set_position({x, y, 0}); }
    // One frame of 0.02 s: exactly one fixed step. Returns the callbacks it delivered.
    Events step() {
        // Clearing before the frame leaves just this step's callbacks in the list. The result is a
        // copy, so a list kept from one step is not touched when the next step clears the shared
        // one.
        events().clear();
        sim.frames(1);
        return events();
    }

    // The frame time equals the 0.02 s step that the expected distances are worked out with. With
    // another value a frame could hold no fixed step or several, and the expected lists would no
    // longer match.
    Sim sim{Sim::Options{.frame_time = 0.02}};
};

TEST_F(Physics, TriggerEnterStayExitFollowEachStepOfOverlap) {
    ASSERT_TRUE(sim.load_json(kToolAndTarget));
    // Rows are not independent: each one starts from the contact state the row before it left, so
    // their order matters.
    struct Step {
        float tool_x;
        Events expected;
    };
    // The target spans -0.5 to 0.5 in x and the tool is one unit wide. At 0.5 it covers 0 to 1 and
    // overlaps, at 0.9 it covers 0.4 to 1.4 and still overlaps by 0.1, at 1.2 it begins at 0.7 and
    // is clear. Repeating a place shows that Stay is told without movement and Exit only once.
    const std::vector<Step> script = {
        {-5, {}},
        {0.5f, {"tool Enter Target", "target Enter Tool"}},
        {0.5f, {"tool Stay Target", "target Stay Tool"}},
        {0.9f, {"tool Stay Target", "target Stay Tool"}},
        {1.2f, {"tool Exit Target", "target Exit Tool"}},
        {1.2f, {}},
        {-0.3f, {"tool Enter Target", "target Enter Tool"}},
    };
    for (size_t i = 0; i < script.size(); ++i) {
        place("Tool", script[i].tool_x, 0);
        EXPECT_EQ(step(), script[i].expected) << "step " << i << " with the tool at x=" << script[i].tool_x;
    }
}

TEST_F(Physics, ContactEndsWhenEitherSideLeavesThePhysics) {
    struct Case {
        const char* name;
        // Applied between two steps, while the pair is touching.
        std::function<void(Sim&)> leave;
        Events expected;  // over the next two steps
    };
    // Two things decide a row. The first is who can still hear: a deactivated or destroyed object
    // is not told, while an object that only lost a collider or a body is. The second is when:
    // switching something off counts at the next step, but a destroy waits for the end of the
    // frame, so one more Stay comes before the Exit.
    const std::vector<Case> cases = {
        {"tool collider disabled",
         [](Sim& s) { component<BoxCollider2D>(s, "Tool")->set_enabled(false); },
         {"tool Exit Target", "target Exit Tool"}},
        {"tool deactivated", [](Sim& s) { s.find("Tool")->set_active(false); }, {"target Exit Tool"}},
        {"target's parent deactivated",
         [](Sim& s) { s.find("Patient")->set_active(false); },
         {"tool Exit Target"}},
        // A destroy takes effect at the end of the frame: the pair stays until then.
        {"tool destroyed",
         [](Sim& s) { s.engine().destroy(s.find("Tool")); },
         {"tool Stay Target", "target Stay Tool", "target Exit Tool"}},
        {"tool collider removed",
         [](Sim& s) { s.engine().destroy(component<BoxCollider2D>(s, "Tool")); },
         {"tool Stay Target", "target Stay Tool", "tool Exit Target", "target Exit Tool"}},
        {"target collider removed",
         [](Sim& s) { s.engine().destroy(component<BoxCollider2D>(s, "Patient/Target")); },
         {"tool Stay Target", "target Stay Tool", "tool Exit Target", "target Exit Tool"}},
        {"tool's rigid body removed",
         [](Sim& s) { s.engine().destroy(component<Rigidbody2D>(s, "Tool")); },
         {"tool Stay Target", "target Stay Tool", "tool Exit Target", "target Exit Tool"}},
        {"tool's body no longer simulated",
         [](Sim& s) { component<Rigidbody2D>(s, "Tool")->set_simulated(false); },
         {"tool Exit Target", "target Exit Tool"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events().clear();
        ASSERT_TRUE(sim.load_json(kToolAndTarget));
        place("Tool", 0, 0);
        // This step tells the Enter, which other tests check. The one after it must be a plain
        // Stay, which proves the pair is settled before the change.
        step();
        ASSERT_EQ(step(), (Events{"tool Stay Target", "target Stay Tool"}));
        c.leave(sim);
        Events seen = step();
        Events second = step();
        // Two steps are joined into one list because a destroy shows its Exit one step later than
        // a switch does. A row can then be written the same way for both kinds.
        seen.insert(seen.end(), second.begin(), second.end());
        EXPECT_EQ(seen, c.expected);
        // A third step must be silent: the Exit has been told and may not come again.
        EXPECT_EQ(step(), Events{});
    }
}

TEST_F(Physics, AHandlerThatReplacesTheSceneEndsTheReportsOfTheOldOne) {
    // All three boxes lie on the origin, so the first step finds the pairs Tool-A and Tool-B at
    // once. Only the tool has a body, so A and B make no pair with each other.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Tool", "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
            {"type": "BoxCollider2D", "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}]},
        {"name": "A", "components": [{"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "a"}]},
        {"name": "B", "components": [{"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "b"}]}]})"));
    // Runs while the step is still telling its contacts, so the scene is replaced in the middle of
    // a delivery. The ASSERT inside the lambda can only leave the lambda, not the test; the check
    // for "After" further down shows that the load worked.
    object("Tool").get_component<ContactLog>()->on_enter = [this] {
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "After"}]})"));
    };
    // The tool goes first: the targets, still there, hear it leave. What was still to be told of the old
    // scene is dropped with it.
    EXPECT_EQ(step(), (Events{"tool Enter A", "a Exit Tool", "b Exit Tool"}));
    // The new scene has a single object without components, so any line here would have come from
    // the old one.
    EXPECT_EQ(step(), Events{});
    EXPECT_NE(sim.find("After"), nullptr);
    EXPECT_EQ(sim.errors(), 0);
}

// A handler may take a step itself: that step reports on the contacts as they are, and the delivery it
// interrupted goes on telling what it was telling, from the contacts as they were.
TEST_F(Physics, AStepTakenInsideAHandlerLeavesTheDeliveryItInterruptedAsItWas) {
    // The inner step writes into the same list as the delivery it interrupts, because it does not
    // go through step() and so clears nothing. That makes the nesting visible as one sequence.
    struct Case {
        const char* name;
        float tool_x_before_inner_step;
        Events expected, next;
    };
    // What a step tells when the tool rests on both targets, in creation order: Tool was made
    // first, so each pair starts with it.
    const Events inner_stays = {"tool Stay A", "a Stay Tool", "tool Stay B", "b Stay Tool"};
    // A's handler runs right after "a Enter Tool". In the first row the inner step then tells Stay
    // for both pairs, even though the Enter of B has not been delivered yet. In the second it
    // tells Exit for both. In each row the outer delivery then goes on with the Enter of B, and
    // the step after shows the state the inner one left.
    const std::vector<Case> cases = {
        {"the tool stays",
         0,
         {"tool Enter A", "a Enter Tool", "tool Stay A", "a Stay Tool", "tool Stay B", "b Stay Tool",
          "tool Enter B", "b Enter Tool"},
         inner_stays},
        {"the tool leaves",
         -9,
         {"tool Enter A", "a Enter Tool", "tool Exit A", "a Exit Tool", "tool Exit B", "b Exit Tool",
          "tool Enter B", "b Enter Tool"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Tool", "transform": {"position": [-9, 0]}, "components": [
                {"type": "Rigidbody2D", "body_type": "Kinematic"},
                {"type": "BoxCollider2D", "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}]},
            {"name": "A", "components": [{"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "a"}]},
            {"name": "B", "components": [{"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "b"}]}]})"));
        // The tool starts at -9, clear of both targets, so that the handler can be installed
        // before the first contact happens.
        ASSERT_EQ(step(), Events{});
        // Does not call itself again: the inner step finds pair A already known and tells Stay or
        // Exit, and on_enter answers only to Enter. The reference to c is good because the handler
        // runs within the same turn of the loop.
        object("A").get_component<ContactLog>()->on_enter = [this, &c] {
            place("Tool", c.tool_x_before_inner_step, 0);
            // Calls the physics step directly, with the same 0.02 s, since a frame of the sim is
            // already under way at this point.
            engine::PhysicsSystem::of(sim.engine()).on_fixed_step(sim.engine(), 0.02f);
        };
        place("Tool", 0, 0);
        EXPECT_EQ(step(), c.expected);
        EXPECT_EQ(step(), c.next);
        EXPECT_EQ(sim.errors(), 0);
    }
}

// Objects none of whose behaviours listen are passed by when contacts are told: one that gains a listener,
// however it gains it, hears from the next step on.
TEST_F(Physics, ABehaviourThatJoinsAnObjectHearsItsContactsFromTheNextStep) {
    struct Case {
        const char* name;
        // Adds the listener between two steps, after the tool and the target are already touching.
        std::function<void(Sim&)> add;
        Events expected;
    };
    // A listener joining a pair that exists hears Stay, not Enter, because the pair is older than
    // the listener. The copied object is different: it is a new collider, so its pair with the
    // tool begins and it hears Enter.
    const std::vector<Case> cases = {
        {"added by type",
         [](Sim& s) { s.find("Target")->add_component<ContactLog>().label = "late"; },
         {"late Stay Tool"}},
        {"added by name",
         [](Sim& s) {
             static_cast<ContactLog*>(s.find("Target")->add_component("Test.ContactLog"))->label = "late";
         },
         {"late Stay Tool"}},
        {"on the body's object",
         [](Sim& s) { s.find("Tool")->add_component<ContactLog>().label = "late"; },
         {"late Stay Target"}},
        {"a copy of a listening object",
         [](Sim& s) {
             // The copy takes over the label "late" along with the component. It is moved from x=9
             // onto the tool before the next step, so that step is the first to see it there.
             GameObject* copy = s.engine().instantiate(*s.find("Listener"));
             copy->set_name("Copy");
             copy->transform().set_position({0, 0, 0});
         },
         {"late Enter Tool"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Tool", "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
                {"type": "BoxCollider2D", "is_trigger": true}]},
            {"name": "Target", "components": [{"type": "BoxCollider2D"}]},
            {"name": "Listener", "transform": {"position": [9, 0]}, "components": [{"type": "BoxCollider2D"},
                {"type": "Test.ContactLog", "label": "late"}]}]})"));
        // Forms the pair while nobody listens. The silent step after it confirms that no log is
        // attached yet.
        step();
        ASSERT_EQ(step(), Events{});
        c.add(sim);
        EXPECT_EQ(step(), c.expected);
    }
}

TEST_F(Physics, ReenabledColliderEntersAgain) {
    ASSERT_TRUE(sim.load_json(kToolAndTarget));
    place("Tool", 0, 0);
    step();
    // The component is kept through being disabled and enabled; it stays the same object, and only
    // its part in the physics ends and begins again.
    auto* box = object("Patient/Target").get_component<BoxCollider2D>();
    box->set_enabled(false);
    EXPECT_EQ(step(), (Events{"tool Exit Target", "target Exit Tool"}));
    // The Exit is told once, not for as long as the collider stays disabled.
    EXPECT_EQ(step(), Events{});
    box->set_enabled(true);
    // The pair was dropped while the collider was off, so it begins anew with Enter instead of
    // going on with Stay.
    EXPECT_EQ(step(), (Events{"tool Enter Target", "target Enter Tool"}));
}

TEST_F(Physics, APairNeedsABodyThatMoves) {
    struct Case {
        const char* a_body;  // "" for a collider without a rigid body
        const char* b_body;
        bool pair;
    };
    // Both boxes are triggers on one spot, so the shapes always overlap and only the bodies
    // decide. A pair needs at least one simulated body that is not static: static against nothing
    // gives none, while two kinematic bodies do pair. A body without a body_type is dynamic, and
    // the type may also be given as a number.
    const std::vector<Case> cases = {
        {"", "", false},
        {R"({"type": "Rigidbody2D", "body_type": "Static"})", "", false},
        {R"({"type": "Rigidbody2D", "body_type": "Kinematic"})", "", true},
        {R"({"type": "Rigidbody2D", "gravity_scale": 0})", "", true},
        {"", R"({"type": "Rigidbody2D", "body_type": 1})", true},
        {R"({"type": "Rigidbody2D", "body_type": "Kinematic"})",
         R"({"type": "Rigidbody2D", "body_type": "Kinematic"})", true},
        {R"({"type": "Rigidbody2D", "body_type": "Kinematic"})",
         R"({"type": "Rigidbody2D", "body_type": "Static"})", true},
        {R"({"type": "Rigidbody2D", "body_type": "Kinematic", "simulated": false})", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("a: ") + c.a_body + " b: " + c.b_body);
        // Hides the fixture's object() inside this loop and builds the JSON text of one object.
        // The name serves as the log's label too, which is why the lines read "A Enter B".
        auto object = [&](const char* name, const char* body) {
            std::string comps = R"({"type": "BoxCollider2D", "is_trigger": true}, )" + log_component(name);
            // An empty body string is left out together with its comma, as a stray comma would
            // make the text invalid JSON.
            if (*body) comps = std::string(body) + ", " + comps;
            return R"({"name": ")" + std::string(name) + R"(", "components": [)" + comps + "]}";
        };
        ASSERT_TRUE(
            sim.load_json(R"({"objects": [)" + object("A", c.a_body) + ", " + object("B", c.b_body) + "]}"));
        Events expected;
        if (c.pair) expected = {"A Enter B", "B Enter A"};
        EXPECT_EQ(step(), expected);
    }
}

TEST_F(Physics, APairStartsWhenAChangeLetsItWithoutAnythingMoving) {
    // A tool resting on a target, kept apart at first by its setting; the change lets them pair at the next
    // step although nothing moves.
    struct Case {
        const char* name;
        // keep_apart may be null: the tool and target then start as a touching pair, and the
        // change is made to a pair at rest.
        std::function<void(GameObject&tool, GameObject&target)> keep_apart, change;
        Events expected;
    };
    auto body = [](GameObject& o) { return o.get_component<Rigidbody2D>(); };
    auto box = [](GameObject& o) { return o.get_component<BoxCollider2D>(); };
    // Target is created before Tool in this scene, so its line comes first, the reverse of the
    // scenes where the tool leads.
    const Events met = {"target Enter Tool", "tool Enter Target"};
    // In the first five rows the setting alone prevents the pair: a static tool body, one out of
    // the simulation, a disabled collider, two solid colliders, or a body switched off. Taking the
    // body off and putting it back between two steps must leave the pair as it was, so that row
    // expects Stay rather than Exit and Enter.
    const std::vector<Case> cases = {
        {"the tool's body turns kinematic",
         [&](GameObject& t, GameObject&) { body(t)->set_body_type(RigidbodyType2D::Static); },
         [&](GameObject& t, GameObject&) { body(t)->set_body_type(RigidbodyType2D::Kinematic); }, met},
        {"the tool's body is simulated again",
         [&](GameObject& t, GameObject&) { body(t)->set_simulated(false); },
         [&](GameObject& t, GameObject&) { body(t)->set_simulated(true); }, met},
        {"the tool's collider is enabled", [&](GameObject& t, GameObject&) { box(t)->set_enabled(false); },
         [&](GameObject& t, GameObject&) { box(t)->set_enabled(true); }, met},
        {"the target turns trigger under a solid tool",
         [&](GameObject& t, GameObject&) { box(t)->set_is_trigger(false); },
         [&](GameObject&, GameObject& g) { box(g)->set_is_trigger(true); }, met},
        {"the tool's body is added", [&](GameObject& t, GameObject&) { body(t)->set_enabled(false); },
         [&](GameObject& t, GameObject&) { body(t)->set_enabled(true); }, met},
        {"the tool's body is taken off and put back in one frame",
         nullptr,
         [&](GameObject& t, GameObject&) {
             body(t)->set_enabled(false);
             body(t)->set_enabled(true);
         },
         {"target Stay Tool", "tool Stay Target"}},
        // The second tool's broad-phase entry may take over the first one's, freed in the same frame.
        {"a second tool takes the place of one switched off",
         nullptr,
         [&](GameObject& t, GameObject&) {
             // The old pair must end and a new one begin, even if the new collider is given the
             // same place in the broad phase; mistaking one for the other would tell a Stay.
             // Second has no log, so only the target speaks of it.
             body(t)->set_simulated(false);
             GameObject& second = sim.engine().create_object("Second");
             second.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::Kinematic);
             second.add_component<BoxCollider2D>().set_is_trigger(true);
         },
         {"target Exit Tool", "tool Exit Target", "target Enter Second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Target", "components": [{"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "target"}]},
            {"name": "Tool", "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
                {"type": "BoxCollider2D", "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}]}]})"));
        GameObject& tool = object("Tool");
        GameObject& target = object("Target");
        // An empty std::function tests as false, and calling it would throw.
        if (c.keep_apart) c.keep_apart(tool, target);
        // Not compared, because rows without keep_apart tell their Enter here and the others tell
        // nothing.
        step();
        const Events resting = c.keep_apart ? Events{} : Events{"target Stay Tool", "tool Stay Target"};
        // Several quiet steps go by first, so the change has to be noticed in a scene where
        // nothing has moved for a while.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(step(), resting);
        c.change(tool, target);
        EXPECT_EQ(step(), c.expected);
    }
}

TEST_F(Physics, ATargetThatChangesKindIsSearchedAsWhatItIsNow) {
    // A resting tool on a target with a static body, and a second target beside them: what stays put is
    // kept from step to step, so a change of the target's kind, or the other target gone, must count at the
    // next step, once.
    struct Case {
        const char* name;
        std::function<void(GameObject& target, GameObject& tool)> change;
        Events expected;
    };
    // Exactly one line for each side. If the target were found both as what it was and as what it
    // is now, the lines would come twice.
    const Events stay = {"target Stay Tool", "tool Stay Target"};
    const std::vector<Case> cases = {
        {"its body no longer simulated",
         [](GameObject& g, GameObject&) { g.get_component<Rigidbody2D>()->set_simulated(false); },
         {"target Exit Tool", "tool Exit Target"}},
        {"its body turns kinematic",
         [](GameObject& g, GameObject&) {
             g.get_component<Rigidbody2D>()->set_body_type(RigidbodyType2D::Kinematic);
         },
         stay},
        {"the other target gone before the tool moves towards it",
         [&](GameObject&, GameObject& t) {
             // A destroy takes effect at the end of its frame, so one frame is run before the tool
             // moves. At x=0.7 the tool covers 0.2 to 1.2, still over the target, which ends at
             // 0.5, and short of the place where Beside stood, which began at 1.5.
             sim.engine().destroy(sim.find("Beside"));
             sim.frames(1);
             t.transform().set_position({0.7f, 0, 0});
         },
         stay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Target", "components": [{"type": "Rigidbody2D", "body_type": "Static"},
                {"type": "BoxCollider2D"}, {"type": "Test.ContactLog", "label": "target"}]},
            {"name": "Tool", "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
                {"type": "BoxCollider2D", "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}]},
            {"name": "Beside", "transform": {"position": [2, 0]}, "components": [{"type": "BoxCollider2D"}]}]})"));
        step();
        ASSERT_EQ(step(), stay);
        // The change is made to a pair that has already told a Stay, so the next step alone must
        // show its effect.
        c.change(object("Target"), object("Tool"));
        EXPECT_EQ(step(), c.expected);
    }
}

TEST_F(Physics, CallbacksReachTheObjectOfABodyOnAnAncestor) {
    // The body is on Hand and its collider on the child Tip. Tip's box reaches from 0.5 to 1.5 in
    // y and the circle around 1.5 from 1 to 2, so they overlap from the first step. Both the
    // collider's own object and the body's object are told, the collider's first, while the target
    // is told of Tip and not of Hand.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Hand", "components": [
            {"type": "Rigidbody2D", "body_type": "Kinematic"},
            {"type": "Test.ContactLog", "label": "hand", "throw_on_enter": true},
            {"type": "Test.ContactLog", "label": "hand-disabled", "enabled": false}],
         "children": [{"name": "Tip", "transform": {"position": [0, 1]}, "components": [
            {"type": "BoxCollider2D", "is_trigger": true},
            {"type": "Test.ContactLog", "label": "tip"}]}]},
        {"name": "Target", "transform": {"position": [0, 1.5]}, "components": [
            {"type": "CircleCollider2D"}, {"type": "Test.ContactLog", "label": "target"}]}]})"));
    // Disabled behaviours are told too; a handler that reaches through an empty reference does not stop the
    // rest.
    EXPECT_EQ(step(), (Events{"tip Enter Target", "hand Enter Target", "hand-disabled Enter Target",
                              "target Enter Tip"}));
    // Just the failing "hand" handler is counted. Its own line is there because it was written
    // before the failure.
    EXPECT_EQ(sim.errors(), 1);
    // A collider without a body on its own object belongs to the one found on an ancestor.
    EXPECT_EQ(object("Tip").get_component<Collider2D>()->attached_rigidbody(),
              object("Hand").get_component<Rigidbody2D>());
}

TEST_F(Physics, CallbacksFollowTheCreationOrderOfColliders) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Target", "components": [
        {"type": "BoxCollider2D", "size": [4, 4]}, {"type": "Test.ContactLog", "label": "target"}]}]})"));
    // Created in the order C, A, B, with neither the names nor the later moves in that order, so
    // sorting by name or by time of arrival would give another list. They overlap each other at
    // x=10 as well, but carry no log, so only the target is heard.
    for (const char* name : {"C", "A", "B"}) {
        GameObject& o = sim.engine().create_object(name);
        o.transform().set_position({10, 0, 0});
        o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::Kinematic);
        o.add_component<BoxCollider2D>().set_is_trigger(true);
    }
    // Lets the colliders enter the physics while clear of the target, whose box ends at x=2.
    step();
    for (const char* name : {"B", "A", "C"})
        place(name, 0, 0);
    EXPECT_EQ(step(), (Events{"target Enter C", "target Enter A", "target Enter B"}));
}

TEST_F(Physics, NothingMovesOrTouchesAtTimeScaleZero) {
    // The ball already overlaps the floor: its lowest point is at 4.5 and the floor's top at 4.6.
    // Silence at time scale zero therefore means that no step was taken, not that there was
    // nothing to tell.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Ball", "transform": {"position": [0, 5]}, "components": [
            {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "is_trigger": true},
            {"type": "Test.ContactLog", "label": "ball"}]},
        {"name": "Floor", "transform": {"position": [0, 4.5]}, "components": [{"type": "BoxCollider2D",
            "size": [10, 0.2]}]}]})"));
    // Set on Time itself rather than on this sim, and put back to 1 further down so that the same
    // scene can run on.
    engine::Time::set_time_scale(0);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(step(), Events{});
    // Compared exactly, since even the smallest fall would show that a step had been taken.
    EXPECT_EQ(object("Ball").transform().position().y, 5.0f);
    engine::Time::set_time_scale(1);
    // The first step after time runs again finds the overlap that was there all along.
    EXPECT_EQ(step(), Events{"ball Enter Floor"});
    EXPECT_LT(object("Ball").transform().position().y, 5.0f);
}

TEST_F(Physics, MovedRotatedAndScaledCollidersAreSeenAtTheNextStep) {
    // A long thin target away from a resting tool; the target is placed by its parent's transform.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Tool", "transform": {"position": [1.5, 0]}, "components": [
            {"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.5, 0.5],
            "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}]},
        {"name": "Holder", "transform": {"position": [0, 10]}, "children": [
            {"name": "Bar", "components": [{"type": "BoxCollider2D", "size": [4, 0.2]}]}]},
        {"name": "Stand", "transform": {"position": [1.5, 0]}}]})"));
    // The bar is ten units up here, so nothing touches. The tool covers 1.25 to 1.75 in x and 0.25
    // to either side of 0 in y, which are the numbers the rows below work with.
    EXPECT_EQ(step(), Events{});
    struct Change {
        const char* what;
        std::function<void()> apply;
        Events expected;
    };
    // These are held across all the rows, so a row changes what the rows before it left. Taking
    // one out or moving it changes what the later ones mean.
    Transform& holder = object("Holder").transform();
    auto* bar = object("Holder/Bar").get_component<BoxCollider2D>();
    const std::vector<Change> changes = {
        {"parent moved onto the tool",
         [&] {
             holder.set_position({0, 0, 0});
         },
         {"tool Enter Bar"}},
        {"turned upright",
         [&] {
             // The four-unit bar now stands along y and covers only 0.1 to either side of x=0,
             // well short of the tool at 1.25.
             holder.set_euler_angles({0, 0, 90});
         },
         {"tool Exit Bar"}},
        {"turned back",
         [&] {
             holder.set_euler_angles({0, 0, 0});
         },
         {"tool Enter Bar"}},
        {"squashed to zero width",
         [&] {
             // A scale of zero leaves the box no width. It must end the contact without upsetting
             // the step, and the box must come back when the scale does.
             holder.set_local_scale({0, 1, 1});
         },
         {"tool Exit Bar"}},
        {"scaled to half its length",
         [&] {
             // Half of four units reaches x=1, still short of 1.25. The row expects silence to
             // show that leaving zero width does not by itself make a contact.
             holder.set_local_scale({0.5f, 1, 1});
         },
         {}},
        {"scaled back",
         [&] {
             holder.set_local_scale({1, 1, 1});
         },
         {"tool Enter Bar"}},
        {"moved away and back within one frame",
         [&] {
             // Only the place at the time of the step counts, so the pair goes on with Stay
             // instead of ending and starting again.
             holder.set_position({0, 10, 0});
             holder.set_position({0, 0, 0});
         },
         {"tool Stay Bar"}},
        {"made shorter",
         [&] {
             // Two units wide, the bar covers -1 to 1 and ends before the tool begins.
             bar->set_size({2, 0.2f});
         },
         {"tool Exit Bar"}},
        {"its offset moves it under the tool",
         [&] {
             // The offset shifts the box to 0.5 to 2.5 without moving any transform.
             bar->set_offset({1.5f, 0});
         },
         {"tool Enter Bar"}},
        {"its offset moves it back",
         [&] {
             bar->set_offset({0, 0});
         },
         {"tool Exit Bar"}},
        {"the tool grown by the scale of its body",
         [&] {
             // Three times its width, the tool covers 0.75 to 2.25 and reaches the bar's end at 1.
             object("Tool").transform().set_local_scale({3, 1, 1});
         },
         {"tool Enter Bar"}},
        {"the tool turned upright with its body",
         [&] {
             // The long side now points along y, so in x the tool is back to 1.25 to 1.75.
             object("Tool").transform().set_euler_angles({0, 0, 90});
         },
         {"tool Exit Bar"}},
        {"its parent moved by its local position",
         [&] {
             // Shifted by half a unit, the bar covers -0.5 to 1.5 and passes the tool's edge at
             // 1.25.
             holder.set_local_position({0.5f, 0, 0});
         },
         {"tool Enter Bar"}},
        {"turned upright by its local angles",
         [&] {
             // The upright bar stands around x=0.5, clear of the tool. Its local place and turn
             // are kept in the next row, where the new parent at x=1.5 puts it over the tool.
             bar->transform().set_local_euler_angles({0, 0, 90});
         },
         {"tool Exit Bar"}},
        {"taken into a parent under the tool, keeping its local place",
         [&] { bar->transform().set_parent(&object("Stand").transform(), false); },
         {"tool Enter Bar"}},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(step(), c.expected) << c.what;
    }
}

// A piece carried by a body and taken off it stays where it was left, as a target of its own: its old body
// meets it there, and it is found where it is moved to.
TEST_F(Physics, APieceTakenOffItsBodyIsATargetWhereItWasLeft) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Tool", "components": [
            {"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.5, 0.5],
            "is_trigger": true}, {"type": "Test.ContactLog", "label": "tool"}],
         "children": [{"name": "Tip", "transform": {"position": [3, 0]},
            "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]}]}]})"));
    // Kept as a reference because the path "Tool/Tip" no longer names the piece once it has left
    // its parent.
    Transform& tip = object("Tool/Tip").transform();
    // While the tip hangs on the tool's body it belongs to that body. Several steps pass so that
    // it is established as such before it is taken off.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(step(), Events{});
    // The tip stays at x=3 in the world with no body of its own, so from now on it is something
    // the tool can meet.
    tip.set_parent(nullptr);
    ASSERT_EQ(step(), Events{});
    // The old body arrives where the piece was left. Had the piece still counted as part of it, no
    // Enter would be told.
    place("Tool", 3, 0);
    EXPECT_EQ(step(), Events{"tool Enter Tip"});
    EXPECT_EQ(step(), Events{"tool Stay Tip"});
    tip.set_position({10, 0, 0});
    EXPECT_EQ(step(), Events{"tool Exit Tip"});
    // The tool follows to the new place, which shows that the piece is found where it went and not
    // just lost from where it was.
    place("Tool", 10, 0);
    EXPECT_EQ(step(), Events{"tool Enter Tip"});
}

// Each kind of collider reshaped in place, without its transform moving: the new shape counts at the next
// step, and an unchanged shape keeps its contact.
TEST_F(Physics, ReshapedCollidersAreSeenAtTheNextStep) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Tool", "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
            {"type": "BoxCollider2D", "size": [0.5, 0.5], "is_trigger": true},
            {"type": "Test.ContactLog", "label": "tool"}]},
        {"name": "Box", "transform": {"position": [0, 3]}, "components": [{"type": "BoxCollider2D"}]},
        {"name": "Ball", "transform": {"position": [0, -3]}, "components": [{"type": "CircleCollider2D"}]},
        {"name": "Shard", "transform": {"position": [3, 0]}, "components": [{"type": "PolygonCollider2D"}]}]})"));
    EXPECT_EQ(step(), Events{});
    auto* box = object("Box").get_component<BoxCollider2D>();
    auto* ball = object("Ball").get_component<engine::CircleCollider2D>();
    auto* shard = object("Shard").get_component<engine::PolygonCollider2D>();
    struct Change {
        const char* what;
        std::function<void()> apply;
        Events expected;
    };
    // The tool reaches 0.25 from the origin on each side. A box 5.8 high around y=3 comes down to
    // 0.1, and a ball of radius 2.9 around y=-3 comes up to -0.1, so both just reach in. The
    // shard's point at -3 lies at x=0 in the world. Rows build on each other, and each shape is
    // put back before the next one is tried.
    const std::vector<Change> changes = {
        {"box grown down to the tool",
         [&] {
             box->set_size({1, 5.8f});
         },
         {"tool Enter Box"}},
        {"box set to the same size",
         [&] {
             // Setting a size that is already there must not restart the contact, hence Stay.
             box->set_size({1, 5.8f});
         },
         {"tool Stay Box"}},
        {"box shrunk",
         [&] {
             box->set_size({1, 1});
         },
         {"tool Exit Box"}},
        {"ball's offset onto the tool",
         [&] {
             ball->set_offset({0, 3});
         },
         {"tool Enter Ball"}},
        {"ball's offset back",
         [&] {
             ball->set_offset({0, 0});
         },
         {"tool Exit Ball"}},
        {"ball grown to the tool", [&] { ball->set_radius(2.9f); }, {"tool Enter Ball"}},
        {"ball shrunk", [&] { ball->set_radius(0.5f); }, {"tool Exit Ball"}},
        {"shard's points reach the tool",
         [&] {
             shard->set_points({{-3, -0.1f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
         },
         {"tool Enter Shard"}},
        {"shard's points back",
         [&] {
             shard->set_points({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
         },
         {"tool Exit Shard"}},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(step(), c.expected) << c.what;
    }
}

// A busy field played for 200 steps: targets of every shape (some carried by a sliding shelf, some triggers),
// tools moved by velocity, by their transforms and by move_position, a few too fast or spinning too fast for
// one step, and changes along the way. Returns every callback, step by step. `dynamic` adds a dynamic body
// far away: 0 none, 1 all along, 2 now and then. Without `moves` no tool is moved by move_position, so that
// steps without the world stepped take the walk for bodies with no move pending.
std::vector<Events> play_busy_field(int dynamic, bool moves = true) {
    // A sim of its own, so each play starts from the same empty scene. The shared event list is
    // used all the same.
    Sim sim{Sim::Options{.frame_time = 0.02}};
    engine::Engine& e = sim.engine();
    // The fixed seed gives every play in one run the same numbers. All draws are made before the
    // steps begin and none depends on `dynamic` or `moves`; a draw made only for some arguments
    // would shift the later ones, and the plays could no longer be compared.
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto logged = [](GameObject& o) { o.add_component<ContactLog>().label = o.name(); };

    GameObject& shelf = e.create_object("Shelf");
    std::vector<GameObject*> targets;
    for (int i = 0; i < 24; ++i) {
        // The first four targets hang on the shelf and are carried along when it slides; the
        // others stand still.
        GameObject& o = e.create_object("T" + std::to_string(i), i < 4 ? &shelf.transform() : nullptr);
        // Six targets to a row, 1.5 apart both ways. Number 8 is the third of the second row, at
        // -4.5 + 3 = -1.5 and -2.5 + 1.5 = -1.
        o.transform().set_position(
            {-4.5f + 1.5f * static_cast<float>(i % 6), -2.5f + 1.5f * static_cast<float>(i / 6), 0});
        Collider2D* c = nullptr;
        switch (i % 4) {
            case 0:
                c = &o.add_component<BoxCollider2D>();
                break;
            case 1:
                c = &o.add_component<engine::CircleCollider2D>();
                break;
            case 2: {
                auto& p = o.add_component<engine::PolygonCollider2D>();
                p.set_points({{-0.5f, -0.4f}, {0.6f, -0.3f}, {0, 0.5f}});
                c = &p;
                break;
            }
            default:
                o.transform().set_euler_angles({0, 0, 30});
                c = &o.add_component<BoxCollider2D>();
                static_cast<BoxCollider2D*>(c)->set_size({1.2f, 0.6f});
        }
        // Every fifth target is a trigger. All tools but one are triggers and meet both kinds, so
        // these matter most to the solid one.
        c->set_is_trigger(i % 5 == 0);
        logged(o);
        targets.push_back(&o);
    }
    // A strip far wider than the rest, along the top of the field.
    GameObject& strip = e.create_object("Strip");
    strip.transform().set_position({0, 3.6f, 0});
    strip.add_component<BoxCollider2D>().set_size({400, 0.4f});
    logged(strip);

    std::vector<engine::Ref<Rigidbody2D>> tools;  // a tool is destroyed on the way
    // Creates a kinematic trigger box with a log and remembers its body. It is also used in the
    // middle of the play, where the new tool gets the next index after the first ten.
    auto add_tool = [&](const std::string& name, Vector2 at) -> Rigidbody2D& {
        GameObject& o = e.create_object(name);
        o.transform().set_position({at.x, at.y, 0});
        auto& rb = o.add_component<Rigidbody2D>();
        rb.set_body_type(RigidbodyType2D::Kinematic);
        auto& box = o.add_component<BoxCollider2D>();
        box.set_size({0.8f, 0.5f});
        box.set_is_trigger(true);
        logged(o);
        tools.emplace_back(&rb);
        return rb;
    };
    for (int i = 0; i < 10; ++i)
        add_tool("K" + std::to_string(i), {uniform(-4, 4), uniform(-3, 3)});
    // Random headings at a speed of 2 to 4, which is 0.04 to 0.08 units a step, so contacts last
    // over many steps.
    for (int i : {0, 1, 2, 8}) {
        float a = uniform(0, 6.28f);
        tools[i]->set_velocity(Vector2{std::cos(a), std::sin(a)} * uniform(2, 4));
    }
    tools[0]->set_angular_velocity(90);
    // Asks for 3 units in x and 0.8 in y in one step of 0.02 s.
    tools[6]->set_velocity({150, 40});     // further in one step than Box2D lets a body go
    tools[7]->set_angular_velocity(6000);  // faster than Box2D lets a body turn
    // K8 carries its piece on a child; K9 is solid and meets only trigger targets.
    GameObject& k8 = tools[8]->game_object();
    // Switches off the box that add_tool made, so that the child's circle is the only shape this
    // body carries.
    k8.get_component<BoxCollider2D>()->set_enabled(false);
    GameObject& tip = e.create_object("K8Tip", &k8.transform());
    tip.transform().set_local_position({0.6f, 0, 0});
    tip.add_component<engine::CircleCollider2D>().set_is_trigger(true);
    logged(tip);
    tools[9]->game_object().get_component<BoxCollider2D>()->set_is_trigger(false);

    Rigidbody2D* far = nullptr;
    if (dynamic) {
        GameObject& o = e.create_object("Far");
        // Has neither a collider nor a log and is not pulled by gravity, so it can't add a line
        // itself. Its one effect is that a dynamic body exists.
        o.transform().set_position({100, 100, 0});
        far = &o.add_component<Rigidbody2D>();
        far->set_gravity_scale(0);
    }

    std::vector<Events> all;
    for (int step = 0; step < 200; ++step) {
        float t = 0.02f * static_cast<float>(step);
        // Slides the shelf two units to either side by its transform, which moves four targets
        // without any of them being touched directly.
        shelf.transform().set_position({std::sin(t) * 2, 0, 0});
        // Tool 4 is destroyed during the play, and its reference then tests as empty, so it is
        // checked at each step.
        for (int i : {3, 4})
            if (tools[i])
                tools[i]->transform().set_position({3 * std::cos(t * 1.5f + static_cast<float>(i)),
                                                    2 * std::sin(t * 2 + static_cast<float>(i)), 0});
        if (moves) tools[5]->move_position({4 * std::sin(t * 3), std::cos(t)});
        for (auto& rb : tools) {
            if (!rb) continue;
            Vector2 p = rb->position(), v = rb->velocity();
            // Turns a tool around at the edge of the field, but only while it is heading outwards.
            // Without the check of the velocity, a tool still outside after a step would be turned
            // back and forth and stay there.
            if ((p.x < -5 && v.x < 0) || (p.x > 5 && v.x > 0)) v.x = -v.x;
            if ((p.y < -4 && v.y < 0) || (p.y > 4 && v.y > 0)) v.y = -v.y;
            rb->set_velocity(v);
        }
        // Changes come in pairs where they can be undone, such as tool 1's collider off at 40 and
        // on at 60, so that contacts both end and begin again during the play. Target 6 starts
        // solid, is a trigger from 50 to 90 and then solid again.
        switch (step) {
            case 30:  // too fast again, now that steps may be taken without the world
                tools[6]->set_velocity({150, 40});
                tools[7]->set_angular_velocity(6000);
                break;
            case 40:
                tools[1]->game_object().get_component<BoxCollider2D>()->set_enabled(false);
                break;
            case 60:
                tools[1]->game_object().get_component<BoxCollider2D>()->set_enabled(true);
                break;
            case 50:
                targets[6]->get_component<Collider2D>()->set_is_trigger(true);
                break;
            case 90:
                targets[6]->get_component<Collider2D>()->set_is_trigger(false);
                break;
            case 70:
                tools[2]->set_simulated(false);
                break;
            case 100:
                tools[2]->set_simulated(true);
                break;
            case 80:
                tools[3]->set_body_type(RigidbodyType2D::Static);
                break;
            case 120:
                tools[3]->set_body_type(RigidbodyType2D::Kinematic);
                break;
            case 110:
                targets[9]->get_component<engine::CircleCollider2D>()->set_radius(1.2f);
                break;
            case 130:
                e.destroy(&tools[4]->game_object());
                break;
            case 140:
                add_tool("Late", {0, 0}).set_velocity({-1, 2});
                break;
        }
        // Switches the far body in and out every 13 steps, starting with out at step 0, so the two
        // ways of stepping take turns within one play. Disabling it from 150 to 170 tries the
        // other way a body can leave.
        if (far && dynamic == 2) {
            if (step % 13 == 0) far->set_simulated(!far->simulated());
            if (step == 150) far->set_enabled(false);
            if (step == 170) far->set_enabled(true);
        }
        // Cleared after the changes above and right before the frame, so that each entry holds the
        // lines of one step. A quiet step adds an empty entry, which keeps the index equal to the
        // step number.
        events().clear();
        sim.frames(1);
        all.push_back(events());
    }
    return all;
}

// Without a dynamic body the world is not stepped: kinematic bodies are moved directly and overlaps come from
// the colliders' own boxes. The reports must be those of the full step, to the step and in the same order.
TEST_F(Physics, ReportsAreTheSameWhetherOrNotADynamicBodyExists) {
    for (bool moves : {true, false}) {
        SCOPED_TRACE(moves ? "a tool moved by move_position" : "no move asked");
        // The play without a dynamic body is the one the others are held against.
        const std::vector<Events> alone = play_busy_field(0, moves);
        size_t enters = 0, stays = 0, exits = 0, strip = 0;
        for (const Events& step : alone)
            for (const std::string& e : step) {
                // Counts the lines written by the strip's own log; the space keeps the prefix to
                // the whole name.
                strip += e.starts_with("Strip ");
                enters += e.find(" Enter ") != std::string::npos;
                stays += e.find(" Stay ") != std::string::npos;
                exits += e.find(" Exit ") != std::string::npos;
            }
        // Guards against an idle field: two empty reports would be equal as well and prove
        // nothing.
        EXPECT_GT(enters, 100u);
        EXPECT_GT(stays, 1000u);
        EXPECT_GT(exits, 100u);
        EXPECT_GT(strip, 10u);
        for (int dynamic : {1, 2}) {
            const std::vector<Events> with = play_busy_field(dynamic, moves);
            // Stops the test on a difference in length, so that indexing both lists below stays in
            // range. The comparison of steps is fatal too, because after the first difference the
            // later steps would only repeat it.
            ASSERT_EQ(with.size(), alone.size());
            for (size_t i = 0; i < alone.size(); ++i)
                ASSERT_EQ(with[i], alone[i])
                    << "step " << i
                    << (dynamic == 1 ? ", dynamic body all along" : ", dynamic body now and then");
        }
    }
}

TEST_F(Physics, RaycastHonoursTheLayerMaskAndReportsTheHit) {
    // Three colliders hang below the origin. Ignored has its top at -0.5, Near at -1.5, and Far, a
    // circle of radius 0.5 scaled by 2 around -5, at -4. Rays straight down meet them in that
    // order unless the mask leaves some out.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Ignored", "layer": 2, "transform": {"position": [0, -1]}, "components": [
            {"type": "BoxCollider2D"}]},
        {"name": "Near", "transform": {"position": [0, -2]}, "components": [
            {"type": "BoxCollider2D", "size": [2, 1], "is_trigger": true}]},
        {"name": "Far", "layer": 8, "transform": {"position": [0, -5], "scale": [2, 2]}, "components": [
            {"type": "Rigidbody2D", "body_type": "Static"}, {"type": "CircleCollider2D"}]}]})"));
    struct Case {
        Vector2 origin, direction;
        float distance;
        int mask;
        const char* hit;  // "" for none
        Vector2 point;
        float hit_distance;
    };
    const float inf = Physics2D::infinity;
    // The default mask passes over layer 2, so the first row goes through Ignored and hits Near. A
    // direction of length 3 still gives a distance of 0.5, so distances are in world units and not
    // multiples of the direction. A reach of 1.4 ends just above Near's top at 1.5, and a ray
    // starting inside a collider hits at once, at distance 0.
    const std::vector<Case> cases = {
        {{0, 0}, {0, -1}, inf, Physics2D::default_raycast_layers, "Near", {0, -1.5f}, 1.5f},
        {{0, 0}, {0, -3}, inf, Physics2D::all_layers, "Ignored", {0, -0.5f}, 0.5f},
        {{0, 0}, {0, -1}, inf, 1 << 8, "Far", {0, -4}, 4},
        {{0, 0}, {0, -1}, 1.4f, Physics2D::default_raycast_layers, "", {}, 0},
        {{0, 0}, {0, 1}, inf, Physics2D::all_layers, "", {}, 0},
        {{0.5f, -2}, {0, -1}, 10, Physics2D::default_raycast_layers, "Near", {0.5f, -2}, 0},  // starts inside
        {{-5, -5}, {1, 0}, 10, Physics2D::all_layers, "Far", {-1, -5}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("expecting ") + (*c.hit ? c.hit : "no hit") + " from " +
                     to_string(c.origin));
        engine::RaycastHit2D hit = Physics2D::raycast(c.origin, c.direction, c.distance, c.mask);
        // An empty name in the row means that no hit is wanted. The row ends there, since a result
        // without a hit has no collider to ask.
        ASSERT_EQ(static_cast<bool>(hit), *c.hit != 0);
        if (!hit) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.distance, c.hit_distance, 1e-4f);
    }
    // Leaves out distance and mask to try their defaults, which find Near. The normal points up,
    // against the ray. Near has no rigid body and Far has a static one, which is what the two
    // checks on the body tell apart.
    engine::RaycastHit2D near = Physics2D::raycast({0, 0}, {0, -1});
    EXPECT_NEAR(near.normal.x, 0, 1e-5f);
    EXPECT_NEAR(near.normal.y, 1, 1e-5f);
    EXPECT_FALSE(near.rigidbody);
    EXPECT_TRUE(Physics2D::raycast({0, 0}, {0, -1}, inf, 1 << 8).rigidbody);

    std::vector<std::string> names;
    for (auto& h : Physics2D::raycast_all({0, 0}, {0, -1}, inf, Physics2D::all_layers))
        names.push_back(h.collider->name());
    // Nearest first, with triggers and solid colliders alike.
    EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Near", "Far"}));
}

TEST_F(Physics, TriggersTouchByTheirShapesAHairInsideAndNotAHairApart) {
    // A unit target at the origin and a kinematic trigger tool placed off it; each case's place is the
    // touching one, with the tool 0.01 nearer or further along the way it came.
    const std::string box = R"({"type": "BoxCollider2D"})", circle = R"({"type": "CircleCollider2D"})";
    const std::string box_tool = R"({"type": "BoxCollider2D", "size": [0.8, 0.8], "is_trigger": true})";
    const std::string circle_tool = R"({"type": "CircleCollider2D", "radius": 0.4, "is_trigger": true})";
    struct Case {
        const char* name;
        std::string target, tool;
        float rotation;  // of the target
        // `touching` is where the shapes just meet, and `along` is a direction of length one
        // pointing away from the target.
        Vector2 touching, along;
    };
    // About 0.7071: the x and y of a unit vector at 45 degrees, and half the diagonal of a unit
    // square.
    const float r2 = std::sqrt(0.5f);
    // Half a unit target and half a tool make 0.9 side by side. For the circle and the box corner,
    // the circle's edge on the diagonal is at 0.354 in x and y, and the tool's half size of 0.4 is
    // added to each, giving 0.754. A target turned by 45 degrees has a corner at 0.707, so the
    // tool meets it at 1.107. Several of these overlap by their bounding boxes even when apart.
    const std::vector<Case> cases = {
        {"box and box side by side", box, box_tool, 0, {0.9f, 0}, {1, 0}},
        {"box and box corner to corner", box, box_tool, 0, {0.9f, 0.9f}, {r2, r2}},
        {"circle and box side", circle, box_tool, 0, {0.9f, 0}, {1, 0}},
        {"circle and box corner", circle, box_tool, 0, {0.4f + 0.5f * r2, 0.4f + 0.5f * r2}, {r2, r2}},
        {"box and circle side", box, circle_tool, 0, {0, -0.9f}, {0, -1}},
        {"box corner and circle", box, circle_tool, 0, {0.5f + 0.4f * r2, 0.5f + 0.4f * r2}, {r2, r2}},
        {"circle and circle", circle, circle_tool, 0, {-0.9f * r2, 0.9f * r2}, {-r2, r2}},
        {"turned box corner and box", box, box_tool, 45, {r2 + 0.4f, 0}, {1, 0}},
        {"turned box side and box corner", box, box_tool, 45, {0.5f * r2 + 0.4f, 0.5f * r2 + 0.4f}, {r2, r2}},
        {"turned box side and circle", box, circle_tool, 45, {0.9f * r2, 0.9f * r2}, {r2, r2}},
    };
    for (const Case& c : cases)
        for (float off : {-0.01f, 0.01f}) {
            SCOPED_TRACE(std::string(c.name) + (off < 0 ? ", a hair inside" : ", a hair apart"));
            // Side by side this gives 0.89 or 0.91 in x. On the diagonal the 0.01 is shared
            // between both axes, about 0.007 each.
            Vector2 at = c.touching + c.along * off;
            // to_string writes six decimals, so the place is off by a millionth at most, far less
            // than the 0.01 that decides the case. Only the target has a log, which is why a
            // single line is expected.
            ASSERT_TRUE(sim.load_json(R"({"objects": [
                {"name": "Target", "transform": {"rotation": )" +
                                      std::to_string(c.rotation) + R"(},
                 "components": [)" + c.target +
                                      "," + log_component("target") + R"(]},
                {"name": "Tool", "transform": {"position": [)" +
                                      std::to_string(at.x) + "," + std::to_string(at.y) +
                                      R"(]}, "components": [
                    {"type": "Rigidbody2D", "body_type": "Kinematic"}, )" +
                                      c.tool + "]}]}"));
            EXPECT_EQ(step(), off < 0 ? Events{"target Enter Tool"} : Events{});
        }
}

TEST_F(Physics, MovingTriggersMeetFarOutAsNearTheOrigin) {
    // Far out, the sum of a tool's bounds is beyond a float, which sends it the way of boxes beyond numbers:
    // tried against every other tool rather than swept. Two tools on one spot meet; a third off them does
    // not.
    for (float x : {0.0f, 2e38f}) {
        SCOPED_TRACE(x == 0 ? "near the origin" : "far out");
        ASSERT_TRUE(sim.load_json(R"({"objects": []})"));
        // The offset is added in float, which is where B's half unit is lost far out. All three
        // are moving triggers, so every pair of them is a candidate.
        for (auto [name, dx] : {std::pair{"A", 0.0f}, {"B", 0.5f}, {"C", 1e33f}}) {
            GameObject& o = sim.engine().create_object(name);
            o.transform().set_position({x + dx, 0, 0});
            o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::Kinematic);
            auto& box = o.add_component<BoxCollider2D>();
            box.set_size({0.8f, 0.8f});
            box.set_is_trigger(true);
            o.add_component<ContactLog>().label = name;
        }
        EXPECT_EQ(step(), (Events{"A Enter B", "B Enter A"}));
        // A second step shows that the pair is recognised again and goes on, rather than being
        // told as new each time.
        EXPECT_EQ(step(), (Events{"A Stay B", "B Stay A"}));
    }
}

TEST_F(Physics, OverlapQueriesFollowTheShapes) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Diamond", "transform": {"rotation": 45}, "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
        {"name": "Ell", "transform": {"position": [10, 0]}, "components": [{"type": "PolygonCollider2D",
            "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}]},
        {"name": "Wide", "transform": {"position": [20, 0], "scale": [3, 1]}, "components": [
            {"type": "CircleCollider2D", "offset": [0.1, 0]}]},
        {"name": "Back", "transform": {"position": [30, 0, 1]}, "components": [{"type": "BoxCollider2D"}]},
        {"name": "Front", "transform": {"position": [30, 0, -1]}, "components": [{"type": "BoxCollider2D"}]},
        {"name": "Hidden", "layer": 2, "transform": {"position": [30, 0]}, "components": [
            {"type": "BoxCollider2D"}]}]})"));
    using Names = std::vector<std::string>;
    struct Case {
        Vector2 point;
        int mask;
        Names expected;
    };
    // The diamond reaches 1.414 along the axes but only as far as |x| + |y| = 1.414 elsewhere, so
    // 0.9, 0.9 is outside. Wide's offset of 0.1 becomes 0.3 and its radius 1.5, so it covers 18.8
    // to 21.8. At x=30 three boxes share a place and come in order of z, the lowest first; Hidden
    // is in layer 2 and appears only when the mask asks for it.
    const std::vector<Case> cases = {
        {{0.9f, 0.9f}, Physics2D::default_raycast_layers, {}},  // inside the unturned square only
        {{1.3f, 0}, Physics2D::default_raycast_layers, {"Diamond"}},
        {{11.5f, 1.5f}, Physics2D::default_raycast_layers, {}},  // the notch of the L
        {{10.5f, 1.5f}, Physics2D::default_raycast_layers, {"Ell"}},
        {{11.5f, 0.5f}, Physics2D::default_raycast_layers, {"Ell"}},
        {{21.6f, 0}, Physics2D::default_raycast_layers, {"Wide"}},     // offset and radius scaled by 3
        {{20.3f, 1.4f}, Physics2D::default_raycast_layers, {"Wide"}},  // the larger axis scales the radius
        {{30, 0}, Physics2D::default_raycast_layers, {"Front", "Back"}},
        {{30, 0}, Physics2D::all_layers, {"Front", "Hidden", "Back"}},
        {{30, 0}, 1 << 2, {"Hidden"}},
    };
    for (const Case& c : cases) {
        Names found;
        for (Collider2D* col : Physics2D::overlap_point_all(c.point, c.mask))
            found.push_back(col->name());
        EXPECT_EQ(found, c.expected) << "at " << to_string(c.point);
    }
    // With several colliders at a point the one in front is returned, the first of the full list.
    // A point with nothing there gives null.
    EXPECT_EQ(Physics2D::overlap_point({30, 0})->name(), "Front");
    EXPECT_EQ(Physics2D::overlap_point({5, 5}), nullptr);

    Collider2D* diamond = object("Diamond").get_component<Collider2D>();
    // Asks the collider itself rather than the world. The point 0, 1.4 is just inside the top
    // corner at 1.414, while 1, 1 is a corner of the square before it was turned.
    EXPECT_TRUE(diamond->overlap_point({0, 1.4f}));
    EXPECT_FALSE(diamond->overlap_point({1, 1}));
    // The bounds are the upright box around the turned square: 1.414 from the centre on each side,
    // so 2.828 wide and high.
    engine::Rect b = diamond->bounds();
    EXPECT_NEAR(b.x, -std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.y, -std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.width, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.height, 2 * std::sqrt(2.0f), 1e-4f);

    // The diamond's top corner is 1.414 high: a circle at height 2 reaches it with a radius over 0.586.
    EXPECT_EQ(Physics2D::overlap_circle({0, 2}, 0.6f), diamond);
    EXPECT_EQ(Physics2D::overlap_circle({0, 2}, 0.55f), nullptr);
}

TEST_F(Physics, DynamicBodiesFallUnderScaledGravity) {
    struct Case {
        float gravity_scale;
        Vector2 gravity;
    };
    // Normal, doubled and switched-off gravity, then gravity pointing sideways, which shows that
    // both axes are used.
    const std::vector<Case> cases = {{1, {0, -9.81f}}, {2, {0, -9.81f}}, {0, {0, -9.81f}}, {1, {3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gravity scale " + std::to_string(c.gravity_scale) + ", gravity " +
                     to_string(c.gravity));
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Ball", "components": [
            {"type": "Rigidbody2D", "gravity_scale": )" +
                                  std::to_string(c.gravity_scale) +
                                  R"(}, {"type": "CircleCollider2D"}]}]})"));
        // Gravity belongs to Physics2D and not to the scene text, so each row sets its own after
        // loading and before the first step.
        Physics2D::set_gravity(c.gravity);
        for (int i = 0; i < 50; ++i)
            step();
        // Semi-implicit Euler: after n steps of h the body has fallen g h^2 n (n + 1) / 2.
        Vector2 g = c.gravity * c.gravity_scale;
        // 0.0004 * 50 * 51 / 2 is 0.51, so under plain gravity the ball falls about 5.003 units.
        // The exact formula for one second would give 4.905, which is outside the tolerance.
        Vector2 expected = g * (0.02f * 0.02f * 50 * 51 / 2);
        engine::Vector3 p = object("Ball").transform().position();
        EXPECT_NEAR(p.x, expected.x, 2e-3f);
        EXPECT_NEAR(p.y, expected.y, 2e-3f);
        Vector2 v = object("Ball").get_component<Rigidbody2D>()->velocity();
        // Fifty steps of 0.02 s make one second, so the speed equals the acceleration.
        EXPECT_NEAR(v.x, g.x * 1.0f, 1e-3f);
        EXPECT_NEAR(v.y, g.y * 1.0f, 1e-3f);
    }
    EXPECT_EQ(Physics2D::gravity(), Vector2(3, 0));
}

TEST_F(Physics, ForcesAndImpulsesPushDynamicBodies) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Turned", "transform": {"rotation": 90}, "components": [
            {"type": "Rigidbody2D", "gravity_scale": 0, "mass": 2}, {"type": "BoxCollider2D"}]},
        {"name": "Spinner", "transform": {"position": [10, 0]}, "components": [
            {"type": "Rigidbody2D", "gravity_scale": 0, "angular_drag": 0}, {"type": "BoxCollider2D"}]},
        {"name": "Locked", "transform": {"position": [20, 0]}, "components": [
            {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["FreezeRotation"]},
            {"type": "BoxCollider2D"}]}]})"));
    // Turned by 90 degrees with mass 2, so a mix-up of local and world axes, or a forgotten mass,
    // shows in the numbers.
    auto* turned = object("Turned").get_component<Rigidbody2D>();
    turned->add_force({2, 0}, engine::ForceMode2D::Impulse);
    EXPECT_EQ(turned->velocity(), Vector2(1, 0));  // an impulse acts at once: 2 / mass 2
    turned->add_relative_force({10, 0});           // along the body's x axis, which points up
    step();
    EXPECT_NEAR(turned->velocity().x, 1, 1e-5f);
    // 10 / 2 * 0.02 = 0.1. The x speed from the impulse is untouched and has carried the body 0.02
    // to the right.
    EXPECT_NEAR(turned->velocity().y, 10.0f / 2 * 0.02f, 1e-5f);
    EXPECT_NEAR(object("Turned").transform().position().x, 0.02f, 1e-5f);
    step();
    EXPECT_NEAR(turned->velocity().y, 0.1f, 1e-5f);  // a force acts during one step only

    // Both bodies get the same turning impulse, and only the frozen rotation tells them apart. The
    // spinner's angular drag is set to 0 in the scene, so nothing slows it.
    auto* spinner = object("Spinner").get_component<Rigidbody2D>();
    auto* locked = object("Locked").get_component<Rigidbody2D>();
    EXPECT_TRUE(locked->freeze_rotation());
    spinner->add_torque(1, engine::ForceMode2D::Impulse);
    locked->add_torque(1, engine::ForceMode2D::Impulse);
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_GT(spinner->angular_velocity(), 1.0f);
    EXPECT_GT(spinner->rotation(), 1.0f);
    // The transform follows the body's rotation, in the same degrees.
    EXPECT_NEAR(object("Spinner").transform().euler_angles().z, spinner->rotation(), 1e-3f);
    EXPECT_EQ(locked->angular_velocity(), 0.0f);
    EXPECT_EQ(object("Locked").transform().euler_angles().z, 0.0f);
}

TEST_F(Physics, SolidBodiesCollideAndComeToRest) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Ball", "transform": {"position": [0, 2]}, "components": [
            {"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}, {"type": "Test.ContactLog", "label": "ball"}]},
        {"name": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [10, 1]}, {"type": "Test.ContactLog", "label": "ground"}]}]})"));
    Events all;
    auto* ball = object("Ball").get_component<ContactLog>();
    // The ball's lowest point is one unit above the ground's top, a fall of about 0.45 s. A
    // hundred steps are two seconds, which leaves time to settle.
    for (int i = 0; i < 100; ++i) {
        Events e = step();
        // The normal and the speed are looked at within the step of the Enter, since the Stay
        // callbacks that follow overwrite both. At the impact the ball falls at more than 4 units
        // a second, and the speed is the ground's relative to the ball, hence positive.
        if (std::find(e.begin(), e.end(), "ball CollisionEnter Ground") != e.end()) {
            EXPECT_NEAR(ball->last_normal.y, 1, 1e-4f);       // away from the ground, towards the ball
            EXPECT_GT(ball->last_relative_velocity.y, 1.0f);  // the ground rises to meet the falling ball
            EXPECT_NEAR(object("Ground").get_component<ContactLog>()->last_normal.y, -1, 1e-4f);
        }
        all.insert(all.end(), e.begin(), e.end());
    }
    // One Enter and no Exit over the whole run: the ball does not bounce off, and the contact is
    // not lost and found again while it rests.
    EXPECT_EQ(std::count(all.begin(), all.end(), "ball CollisionEnter Ground"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "ground CollisionEnter Ball"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "ball CollisionExit Ground"), 0);
    // A resting contact is still told at every step.
    EXPECT_EQ(step(), (Events{"ball CollisionStay Ground", "ground CollisionStay Ball"}));
    // Half a unit of ground and the ball's radius of 0.5 put the centre at 1. The tolerance allows
    // for the small overlap the solver leaves between resting shapes.
    EXPECT_NEAR(object("Ball").transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(object("Ground").transform().position().y, 0.0f);
}

TEST_F(Physics, MovePositionArrivesInOneStepAndMeetsTriggersThere) {
    ASSERT_TRUE(sim.load_json(kToolAndTarget));
    auto* rb = object("Tool").get_component<Rigidbody2D>();
    // From x=-5 this is more than five units in a single step, and the trigger is met at the end
    // of the move.
    rb->move_position({0.25f, 0.5f});
    EXPECT_EQ(step(), (Events{"tool Enter Target", "target Enter Tool"}));
    EXPECT_EQ(rb->position(), Vector2(0.25f, 0.5f));
    // The move leaves no velocity behind, so the body does not drift on at the next step.
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    rb->move_rotation(30);
    step();
    EXPECT_NEAR(object("Tool").transform().euler_angles().z, 30, 1e-3f);
}

// Without a dynamic body, a step moves bodies without telling Box2D at once: whatever asks the world
// afterwards must still find each body where it now stands.
TEST_F(Physics, QueriesFindBodiesWhereAStepWithoutDynamicBodiesLeftThem) {
    struct Case {
        const char* how;
        std::function<void(Rigidbody2D&)> move;
        Vector2 to;
    };
    // At 50 units a second a step covers one unit, so the first row goes from -5 to -4. The places
    // lie away from the target at the origin, so the tool is the only collider that the queries
    // can find there.
    const std::vector<Case> cases = {
        {"by velocity",
         [](Rigidbody2D& rb) {
             rb.set_velocity({50, 0});
         },
         {-4, 0}},
        {"by move_position",
         [](Rigidbody2D& rb) {
             rb.move_position({-2, 3});
         },
         {-2, 3}},
        {"by its transform",
         [](Rigidbody2D& rb) {
             rb.transform().set_position({2, -3, 0});
         },
         {2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(sim.load_json(kToolAndTarget));
        auto* rb = object("Tool").get_component<Rigidbody2D>();
        c.move(*rb);
        step();
        // Stops the body of the first row, so that it is still in the same place after the last
        // step of the test.
        rb->set_velocity({});
        ASSERT_EQ(object("Tool").transform().position().x, c.to.x);
        Collider2D* tool = object("Tool").get_component<Collider2D>();
        EXPECT_EQ(Physics2D::overlap_point(c.to), tool);
        // The tool's old place must be empty as well, or the world would know it twice or still
        // know it there.
        EXPECT_EQ(Physics2D::overlap_point({-5, 0}), nullptr);
        EXPECT_TRUE(tool->overlap_point(c.to));
        EXPECT_EQ(Physics2D::raycast({c.to.x, 10}, {0, -1}).collider.get(), tool);
        // Made dynamic, it starts from there too.
        rb->set_body_type(RigidbodyType2D::Dynamic);
        // Without gravity the body has no reason to move once dynamic, so its place after the step
        // shows where the world believed it to be.
        rb->set_gravity_scale(0);
        step();
        EXPECT_EQ(rb->position(), c.to);
    }
}

TEST_F(Physics, SceneFieldsAreCheckedWhenLoading) {
    // An unknown name, whether for an enumeration or inside a list of flags, makes the whole load
    // fail, and the log names the field at fault.
    EXPECT_FALSE(sim.load_json(R"({"objects": [{"name": "Odd", "components": [
        {"type": "Rigidbody2D", "body_type": "Floaty"}]}]})"));
    EXPECT_TRUE(sim.logged("body_type"));
    EXPECT_FALSE(sim.load_json(R"({"objects": [{"name": "Odd", "components": [
        {"type": "Rigidbody2D", "constraints": ["FreezeRotation", "Sideways"]}]}]})"));
    EXPECT_TRUE(sim.logged("constraints"));
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Fine", "components": [
        {"type": "Rigidbody2D", "body_type": 2, "constraints": ["FreezePositionX", "FreezeRotation"]}]}]})"));
    auto* rb = object("Fine").get_component<Rigidbody2D>();
    // The number 2 stands for the same type as the name "Static".
    EXPECT_EQ(rb->body_type(), RigidbodyType2D::Static);
    // The names in the list are joined into one set of flags.
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints2D::FreezePositionX |
                                     engine::RigidbodyConstraints2D::FreezeRotation);
}

// A step uses the mass and constraints a body has now, whatever changed them: its own fields, or a collider
// joining or leaving its body (Box2D works the mass out of the fixtures again then). A force and a torque
// show what the step used.
TEST_F(Physics, AStepUsesTheMassAndConstraintsABodyHasNow) {
    struct Case {
        const char* what;
        std::function<void(GameObject& body, GameObject& tip)> change;
        // The mass that the step is expected to use, and whether the torque is expected to turn
        // the body.
        float mass;
        bool turns;
    };
    // The mass set on the body must hold whatever happens to its colliders, so both collider rows
    // expect 2, as loaded. Only the first row asks for another.
    const std::vector<Case> cases = {
        {"its mass set", [](GameObject& b, GameObject&) { b.get_component<Rigidbody2D>()->set_mass(4); }, 4,
         true},
        {"its rotation frozen",
         [](GameObject& b, GameObject&) { b.get_component<Rigidbody2D>()->set_freeze_rotation(true); }, 2,
         false},
        {"a collider leaving",
         [](GameObject&, GameObject& tip) { tip.get_component<BoxCollider2D>()->set_enabled(false); }, 2,
         true},
        {"a collider joining", [](GameObject&, GameObject& tip) { tip.add_component<BoxCollider2D>(); }, 2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Body", "components": [
            {"type": "Rigidbody2D", "gravity_scale": 0, "mass": 2}, {"type": "BoxCollider2D"}], "children": [
            {"name": "Tip", "transform": {"position": [1, 0]}, "components": [{"type": "BoxCollider2D"}]}]}]})"));
        auto* rb = object("Body").get_component<Rigidbody2D>();
        // Takes a step with the original mass and constraints first, so that the change has older
        // values to replace.
        step();
        c.change(object("Body"), object("Body/Tip"));
        // Asked after the change and without a step in between, so the coming step must already
        // use the new values. Gravity is off in the scene, so all movement comes from this force.
        rb->add_force({8, 0});
        rb->add_torque(1);
        step();
        // A mass of 4 gives 8 / 4 * 0.02 = 0.04, and a mass of 2 gives 0.08.
        EXPECT_NEAR(rb->velocity().x, 8 / c.mass * 0.02f, 1e-6f);
        EXPECT_EQ(rb->angular_velocity() != 0, c.turns);
    }
}

// A body whose type changes between steps moves as what it is now: made dynamic it falls, made kinematic
// again it keeps the velocity it is given.
TEST_F(Physics, ABodyMovesAsTheTypeItHasNow) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Body", "components": [
        {"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "BoxCollider2D"}]}]})"));
    auto* rb = object("Body").get_component<Rigidbody2D>();
    step();
    rb->set_body_type(RigidbodyType2D::Dynamic);
    step();
    // One step of gravity from rest: 9.81 * 0.02, about 0.196 downwards.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);
    rb->set_is_kinematic(true);
    // Clears the speed gained while falling, which the body could otherwise carry on with as a
    // kinematic one.
    rb->set_velocity({0, 0});
    float y = rb->position().y;
    step();
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    // Compared exactly: a kinematic body at rest is not touched by gravity at all.
    EXPECT_EQ(rb->position().y, y);
}

// A static body's move is made where the bodies above it stood before the step, as the other bodies move
// after it: whether asked now or while the body was out of the physics.
TEST_F(Physics, AStaticBodysMoveIsMadeBeforeTheBodiesAboveItMove) {
    for (bool asked_while_out : {false, true}) {
        SCOPED_TRACE(asked_while_out ? "asked while out of the physics" : "asked now");
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Shelf", "components": [
            {"type": "Rigidbody2D", "body_type": "Kinematic"}], "children": [
            {"name": "Cup", "transform": {"position": [1, 0]}, "components": [
                {"type": "Rigidbody2D", "body_type": "Static"}]}]}]})"));
        auto* shelf = object("Shelf").get_component<Rigidbody2D>();
        auto* cup = object("Shelf/Cup").get_component<Rigidbody2D>();
        // Moves the shelf 0.1 to the right at each step and carries the cup, its child, along.
        shelf->set_velocity({5, 0});
        step();
        // The request is made while the body is disabled, and a whole step passes before it
        // returns. The move has to be kept until then and made at the first step after.
        if (asked_while_out) {
            cup->set_enabled(false);
            cup->move_position({3, 2});
            step();
            cup->set_enabled(true);
        } else {
            cup->move_position({3, 2});
        }
        // Read right before the step, as the two branches have taken a different number of steps
        // and the shelf stands elsewhere in each.
        float shelf_was = shelf->position().x;
        step();
        // The cup is put at x=3 first and then carried by the shelf's 0.1, so it ends at 3.1. Had
        // the move been made after the shelf's, it would stand at exactly 3.
        EXPECT_FLOAT_EQ(cup->position().x, 3 + (shelf->position().x - shelf_was));
        EXPECT_FLOAT_EQ(cup->position().y, 2);
    }
}

}  // namespace
