// The frame's shortcuts: per-pass lists of the behaviours whose types override a callback, the kept answer of
// active_in_hierarchy(), casts answered once per concrete type, each owner's own sequences, and roots listed
// once. Each must give what the plain walk gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Sim.h"

using engine::GameObject;
using engine::testing::Sim;

namespace {

// Static, so that components can write to it without knowing the test; the fixture empties it
// before each test.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Notes the object's name with the pass, as in "A.update", so that one list shows both what ran
// and in which order.
class PublicPasses : public engine::Behaviour {
  public:
    void FixedUpdate() override { calls().push_back(name() + ".fixed"); }
    void Update() override { calls().push_back(name() + ".update"); }
    void LateUpdate() override { calls().push_back(name() + ".late"); }
};

// Overrides that cannot be named from outside the class still run.
class HiddenPasses : public engine::Behaviour {
  private:
    void FixedUpdate() override { calls().push_back(name() + ".fixed"); }
    void Update() override { calls().push_back(name() + ".update"); }
    void LateUpdate() override { calls().push_back(name() + ".late"); }
};

// Overrides that come from a base class run too.
class InheritedPasses : public PublicPasses {};

// Its object must be missing from the fixed and late passes.
class UpdateOnly : public engine::Behaviour {
  public:
    void Update() override { calls().push_back(name() + ".update"); }
};

// Sits beside other components to show that a type without overrides neither adds an entry nor
// disturbs its neighbours.
class NoPasses : public engine::Behaviour {};

// The names are what scene files and add_component by name use, so they must match those in kScene
// and kWays.
void register_types() {
    auto& r = engine::Registry::instance();
    r.add<PublicPasses>("Passes.Public");
    r.add<HiddenPasses>("Passes.Hidden");
    r.add<InheritedPasses>("Passes.Inherited");
    r.add<UpdateOnly>("Passes.UpdateOnly");
    r.add<NoPasses>("Passes.None");
}

// Empties the list first, so the answer holds this frame's calls and nothing from starting up.
std::vector<std::string> one_frame(Sim& sim) {
    calls().clear();
    sim.frames(1);
    return calls();
}

class FramePasses : public ::testing::Test {
  protected:
    void SetUp() override {
        register_types();
        calls().clear();
    }
    Sim sim{Sim::Options{.frame_time = 0.02}};  // one fixed step a frame
};

struct MadeBy {
    const char* name;
    std::function<void(Sim&)> make;  // makes A, B, C and D in that order
};

// The order of the objects here is the order expected within each pass. The first '[' must open
// the list of objects, as templates_scene cuts the text from there.
const std::string kScene = R"({"objects": [
    {"name": "A", "components": [{"type": "Passes.Public"}]},
    {"name": "B", "components": [{"type": "Passes.Hidden"}, {"type": "Passes.None"}]},
    {"name": "C", "components": [{"type": "Passes.Inherited"}]},
    {"name": "D", "components": [{"type": "Passes.UpdateOnly"}]}]})";

// The same four objects under an inactive root, to be copied.
std::string templates_scene() {
    // Runs from the list's opening bracket to the end of the text, which leaves the outer object's
    // closing brace to be dropped.
    std::string objects = kScene.substr(kScene.find('['));
    objects.pop_back();  // the closing brace
    return "{\"objects\": [{\"name\": \"Templates\", \"active\": false, \"children\": " + objects + "}]}";
}

class FramePassesMadeBy : public FramePasses, public ::testing::WithParamInterface<MadeBy> {};

// Runs once for each way of making the four objects, and the same order is expected of all: every
// fixed update comes before the first update, and every update before the first late update.
TEST_P(FramePassesMadeBy, EveryOverrideRunsInItsPassInOrderOfAddition) {
    GetParam().make(sim);
    sim.frames(1);  // starts
    EXPECT_EQ(one_frame(sim),
              (std::vector<std::string>{"A.fixed", "B.fixed", "C.fixed", "A.update", "B.update", "C.update",
                                        "D.update", "A.late", "B.late", "C.late"}));
}

const MadeBy kWays[] = {
    MadeBy{"AddComponent",
           [](Sim& s) {
               // B gets its second component before C exists, so additions to one object fall
               // between those of others just as in the scene file.
               auto& e = s.engine();
               e.create_object("A").add_component<PublicPasses>();
               auto& b = e.create_object("B");
               b.add_component<HiddenPasses>();
               b.add_component<NoPasses>();
               e.create_object("C").add_component<InheritedPasses>();
               e.create_object("D").add_component<UpdateOnly>();
           }},
    MadeBy{"ByTypeName",
           [](Sim& s) {
               auto& e = s.engine();
               e.create_object("A").add_component("Passes.Public");
               auto& b = e.create_object("B");
               b.add_component("Passes.Hidden");
               b.add_component("Passes.None");
               e.create_object("C").add_component("Passes.Inherited");
               e.create_object("D").add_component("Passes.UpdateOnly");
           }},
    MadeBy{"SceneFile", [](Sim& s) { ASSERT_TRUE(s.load_json(kScene)); }},
    MadeBy{"Instantiate", [](Sim& s) {
               // The templates stay in the scene under their inactive root, so only the copies
               // run. A failed assertion leaves just this lambda, and the test's comparison then
               // fails as well.
               ASSERT_TRUE(s.load_json(templates_scene()));
               // Copies are made from A to D, since that order is compared, and renamed because
               // the list goes by name.
               for (const char* n : {"A", "B", "C", "D"})
                   s.engine()
                       .instantiate(s.engine().scene_roots()[0]->transform().find(n)->game_object())
                       ->set_name(n);
           }}};

INSTANTIATE_TEST_SUITE_P(Ways, FramePassesMadeBy, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePasses, DisabledAndDestroyedBehavioursLeaveEveryPass) {
    ASSERT_TRUE(sim.load_json(kScene));
    sim.frames(1);
    sim.find("A")->get_component<PublicPasses>()->set_enabled(false);
    // Only the component is destroyed, not its object. The frame that follows lets the removal
    // take effect before the measured one.
    sim.engine().destroy(sim.find("C")->get_component<InheritedPasses>());
    sim.frames(1);
    EXPECT_EQ(one_frame(sim), (std::vector<std::string>{"B.fixed", "B.update", "D.update", "B.late"}));
}

// Contact callbacks that cannot be named from outside, and one inherited, are heard too.
class HiddenTrigger : public engine::Behaviour {
  private:
    // Only entering and leaving are overridden, so staying must leave no entry for the target.
    void OnTriggerEnter2D(engine::Collider2D&) override { calls().push_back(name() + ".enter"); }
    void OnTriggerExit2D(engine::Collider2D&) override { calls().push_back(name() + ".exit"); }
};
class StayTrigger : public engine::Behaviour {
  public:
    void OnTriggerStay2D(engine::Collider2D&) override { calls().push_back(name() + ".stay"); }
};
class InheritedStay : public StayTrigger {};

// The tool starts 5 units away, is moved onto the target for two steps and then away again. The
// first step together gives the enter, the second the stay, and the step apart the exit. The tool
// hears nothing of entering or leaving, because its type overrides only the stay.
TEST_F(FramePasses, ContactCallbacksReachTheTypesThatOverrideThem) {
    auto& e = sim.engine();
    GameObject& target = e.create_object("Target");
    target.add_component<engine::BoxCollider2D>();
    target.add_component<HiddenTrigger>();
    target.add_component<NoPasses>();
    GameObject& tool = e.create_object("Tool");
    tool.transform().set_position({5, 0, 0});
    tool.add_component<engine::Rigidbody2D>().set_body_type(engine::RigidbodyType2D::Kinematic);
    tool.add_component<engine::BoxCollider2D>().set_is_trigger(true);
    tool.add_component<InheritedStay>();
    sim.frames(1);
    tool.transform().set_position({0, 0, 0});
    sim.frames(2);
    tool.transform().set_position({5, 0, 0});
    sim.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Target.enter", "Tool.stay", "Target.exit"}));
}

// The truth active_in_hierarchy() must keep matching: every object and its parents active.
bool walked(const GameObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (!t->game_object().active_self()) return false;
    return true;
}

TEST_F(FramePasses, ActiveInHierarchyFollowsEveryActivationAndReparenting) {
    // The tests below take Root and Off by position, so their order here matters.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Root", "children": [{"name": "Mid", "children": [{"name": "Leaf"}]}]},
        {"name": "Off", "active": false, "children": [{"name": "Under"}]}]})"));
    auto& e = sim.engine();
    GameObject& root = *e.scene_roots()[0];
    GameObject& off = *e.scene_roots()[1];
    GameObject& mid = root.transform().find("Mid")->game_object();
    GameObject& leaf = mid.transform().find("Leaf")->game_object();
    GameObject& under = off.transform().find("Under")->game_object();
    std::vector<GameObject*> all{&root, &mid, &leaf, &off, &under};
    // Compares every listed object after each change, not just the one changed, since a change
    // above an object must reach everything below it.
    auto check = [&](const char* after) {
        for (GameObject* o : all)
            EXPECT_EQ(o->active_in_hierarchy(), walked(*o)) << o->name() << " after " << after;
    };
    check("load");
    root.set_active(false);
    check("deactivating the root");
    root.set_active(true);
    mid.set_active(false);
    check("deactivating the middle");
    // The leaf leaves one inactive parent for a place under another, so its answer stays false but
    // now depends on Off.
    leaf.transform().set_parent(&under.transform());
    check("moving under an inactive parent");
    off.set_active(true);
    check("activating that parent");
    // The leaf is still below this object and has to follow it: both turn inactive here, and both
    // active again when it becomes a root.
    under.transform().set_parent(&mid.transform());
    check("moving under an inactive middle");
    under.transform().set_parent(nullptr);
    check("becoming a root");
    leaf.transform().set_parent(&mid.transform());
    check("moving back under the inactive middle");
    GameObject* copy = e.instantiate(mid, &root.transform());
    // The copies join the list, so later checks cover them as well. Activating the original must
    // not change them, as the copy has its own active flag.
    all.push_back(copy);
    all.push_back(&copy->transform().get_child(0)->game_object());
    check("copying an inactive object");
    mid.set_active(true);
    check("activating the original");
}

// An interface that sits at an offset inside the component, as a second base does.
class Counter {
  public:
    virtual ~Counter() = default;
    int hits = 0;
    virtual void hit() { ++hits; }
};

// Counter is the second base, so a pointer to it differs from a pointer to the component, and a
// lookup must return the adjusted one.
class Target : public engine::Behaviour, public Counter {
  public:
    // Keeps its 7 unless a call through a wrongly adjusted pointer writes over it.
    int own = 7;
};

class OtherTarget : public engine::Behaviour {};

TEST_F(FramePasses, LookupsByTypeFindTheSameComponentsAsCasts) {
    auto& e = sim.engine();
    for (int i = 0; i < 3; ++i) {
        GameObject& o = e.create_object("O" + std::to_string(i));
        // Added first, so that a lookup of Counter has to pass over a component that is none.
        o.add_component<OtherTarget>();
        auto& t = o.add_component<Target>();
        // Asked again and again per object: the first answer for the type must hold for every copy of it.
        for (int round = 0; round < 2; ++round) {
            Counter* c = o.get_component<Counter>();
            ASSERT_EQ(c, dynamic_cast<Counter*>(&t));
            c->hit();
            EXPECT_EQ(o.get_component<Target>(), &t);
            EXPECT_EQ(o.get_components<engine::Behaviour>().size(), 2u);
            // An object without components is asked in between, so an answer kept for the type
            // must not leak to an object that lacks it.
            EXPECT_EQ(e.create_object("Empty").get_component<Counter>(), nullptr);
        }
        // One hit in each of the two rounds shows that both lookups reached this very component.
        EXPECT_EQ(t.hits, 2);
        EXPECT_EQ(t.own, 7);
    }
    EXPECT_EQ(e.find_objects_of_type<Counter>().size(), 3u);
}

class Sleeper : public engine::Behaviour {
  public:
    // Waits far longer than the tests run, so the count of running sequences falls only through
    // stopping or destroying.
    engine::Sequence Sleep() { co_await engine::Wait{100}; }
};

TEST_F(FramePasses, StoppingAnOwnersSequencesLeavesEveryoneElsesRunning) {
    auto& e = sim.engine();
    std::vector<Sleeper*> sleepers;
    for (int i = 0; i < 4; ++i) {
        auto& s = e.create_object("S" + std::to_string(i)).add_component<Sleeper>();
        s.start_sequence(s.Sleep());
        s.start_sequence(s.Sleep());
        sleepers.push_back(&s);
    }
    sim.frames(1);
    // Four owners with two sequences each make 8. Stopping takes effect at once and leaves 6,
    // while destroying an owner is counted after a frame and leaves 4.
    sleepers[1]->stop_all_sequences();
    EXPECT_EQ(e.running_sequence_count(), 6);
    e.destroy(&sleepers[2]->game_object());
    sim.frames(1);
    EXPECT_EQ(e.running_sequence_count(), 4);
    // An owner whose sequences all ended and were forgotten starts and stops again.
    sleepers[1]->start_sequence(sleepers[1]->Sleep());
    EXPECT_EQ(e.running_sequence_count(), 5);
    sleepers[1]->stop_all_sequences();
    sleepers[0]->stop_all_sequences();
    // One more start made 5. Stopping that one and the first owner's two leaves the two of the
    // last owner, which nothing has touched.
    EXPECT_EQ(e.running_sequence_count(), 2);
}

// Puts any kind of wait behind the same kind of sequence, so that the tests differ only in what is
// waited for. Both arguments are taken by value because the sequence outlives the call that makes
// it.
engine::Sequence wait_then_note(engine::Sequence wait, std::string label) {
    co_await std::move(wait);
    calls().push_back(label);
}
engine::Sequence seconds(float s) {
    co_await engine::Wait{s};
}
engine::Sequence realtime(float s) {
    co_await engine::WaitRealtime{s};
}
// The flag is read through the pointer each time the condition is asked, so it must live as long
// as the sequence waits.
engine::Sequence until(const bool* flag) {
    engine::Until set{[flag] { return *flag; }};
    co_await set;
}
// Asks its condition each frame and notes that it was asked; `after` seconds first.
engine::Sequence asking(std::string label, float after) {
    // Without a delay no wait is made at all, and the condition is the first thing waited for.
    if (after > 0) co_await engine::Wait{after};
    engine::Until never{[label] {
        calls().push_back(label);
        return false;
    }};
    co_await never;
}

TEST_F(FramePasses, WaitsOfEveryKindResumeInTheOrderTheyBeganWaiting) {
    Sim sim60;  // 60 frames a second: 0.1 s is six frames
    auto& s = sim60.engine().create_object("S").add_component<Sleeper>();
    bool flag = false;
    s.start_sequence(wait_then_note(seconds(0.1f), "seconds"));
    s.start_sequence(wait_then_note(until(&flag), "condition"));
    // A comparison with a NaN is false, so this wait never comes due; it is the one still running
    // at the end.
    s.start_sequence(wait_then_note(seconds(std::nanf("")), "never: no number"));
    auto stopped = s.start_sequence(wait_then_note(seconds(0.1f), "never: stopped"));
    s.start_sequence(wait_then_note(realtime(0.1f), "realtime"));
    s.start_sequence(wait_then_note(seconds(0.1f), "seconds again"));
    s.stop_sequence(stopped);
    // Five frames are about 0.083 s, so none of the waits is due yet.
    sim60.frames(5);
    EXPECT_TRUE(calls().empty());
    // Set before the sixth frame, so the condition comes true in the frame in which the 0.1 s
    // waits are due. The order below then shows when each began, not its kind.
    flag = true;
    sim60.frames(3);
    EXPECT_EQ(calls(), (std::vector<std::string>{"seconds", "condition", "realtime", "seconds again"}));
    EXPECT_EQ(sim60.engine().running_sequence_count(), 1);  // the wait of no number
}

TEST_F(FramePasses, ConditionsAreAskedInTheOrderTheirSequencesStarted) {
    auto& s = sim.engine().create_object("S").add_component<Sleeper>();
    // 0.05 s is more than two frames of 0.02 s, so the second sequence has been asked for some
    // frames before this one joins in.
    s.start_sequence(asking("first", 0.05f));  // begins to wait for its condition later than the second
    s.start_sequence(asking("second", 0));
    sim.frames(6);
    // Drops the frames in which only the second was asked; the next one shows both.
    calls().clear();
    sim.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"first", "second"}));
}

// Notes how many scene roots remain when it goes.
class RootCounter : public engine::Behaviour {
  public:
    void OnDestroy() override {
        calls().push_back(std::to_string(engine::Engine::current().scene_roots().size()));
    }
};

TEST_F(FramePasses, LeavingASceneShowsEachGoingRootTheRootsStillThere) {
    auto& e = sim.engine();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})"));
    for (GameObject* r : e.scene_roots())
        r->add_component<RootCounter>();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Next"}]})"));
    // A root still counts itself while its OnDestroy runs and is gone before the next one's. The
    // new scene's root is not among them yet, or the last number would not be 1.
    EXPECT_EQ(calls(), (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_EQ(e.scene_roots().size(), 1u);
    // A root that becomes a child and a root again is listed once.
    GameObject& child = e.create_object("Child");
    child.transform().set_parent(&e.scene_roots()[0]->transform());
    child.transform().set_parent(nullptr);
    e.create_object("Other");
    // Next, Child and Other; a second entry for Child would make it 4.
    EXPECT_EQ(e.scene_roots().size(), 3u);
    // Moves the object from the scene's roots to the persistent ones, so it must not be listed in
    // both.
    e.dont_destroy_on_load(child);
    EXPECT_EQ(e.scene_roots().size(), 2u);
    EXPECT_EQ(e.persistent_roots().size(), 1u);
}

}  // namespace
