/*
 * Pins down when components wake, enable, start, update and are destroyed, using probes that
 * append a line to a shared event list at each step. Waking happens inside the call that loads,
 * activates or adds, while starts wait for the next frame, and destruction and scene changes wait
 * for the end of the frame. So the tests compare the list before and after stepping the Sim.
 * Messages, reparenting and cloning are checked on the same fixture.
 */
#include <gtest/gtest.h>

#include "engine/testing/Sim.h"
#include "tests/engine/Probe.h"

using engine::GameObject;
using engine::testing::Sim;
using probe::events;
using probe::Probe;

namespace {

class Lifecycle : public ::testing::Test {
  protected:
    // The event list is shared between tests, so leftovers must go. Probe must be registered
    // before a scene text can name it.
    void SetUp() override {
        Probe::register_type();
        events().clear();
    }
    Sim sim;
};

TEST_F(Lifecycle, SceneLoadRunsAwakeEnableThenStartsBeforeFirstUpdate) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "A", "components": [{"type": "Test.Probe", "label": "a"}],
         "children": [{"name": "A1", "components": [{"type": "Test.Probe", "label": "a1"}]}]},
        {"name": "B", "components": [{"type": "Test.Probe", "label": "b"}]}]})"));
    // A parent comes before its children, and each component is enabled right after it wakes, not
    // after all have woken.
    EXPECT_EQ(events(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable",
                                                  "b.Awake", "b.OnEnable"}));
    events().clear();
    sim.frames(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"a.Start", "a1.Start", "b.Start"}));
    // Two frames, two updates: the first update falls in the same frame as Start.
    EXPECT_EQ(sim.find("B")->get_component<Probe>()->updates, 2);
}

TEST_F(Lifecycle, InactiveObjectAwakesAtFirstActivationInsideTheCall) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Hidden", "active": false, "components": [{"type": "Test.Probe", "label": "h"}]}]})"));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(sim.find("Hidden"), nullptr);  // lookups see active objects only
    // A search by name can't find an inactive object, so it is taken from the scene's root list.
    GameObject* h = sim.engine().scene_roots()[0];
    h->set_active(true);
    EXPECT_EQ(events(), (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    sim.frames(1);
    h->set_active(false);
    h->set_active(true);
    sim.frames(1);
    // Re-enabling runs OnEnable again, never Start.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.OnDisable", "h.OnEnable"}));
}

TEST_F(Lifecycle, ObjectDestroyedInItsOwnAwakeNeverEnablesOrStarts) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Gone", "components": [{"type": "Test.Probe", "label": "g", "destroy_self_in_awake": true},
                                        {"type": "Test.Probe", "label": "g2"}]}]})"));
    // The lookup no longer sees the component even though no frame has ended yet.
    EXPECT_EQ(sim.engine().find_object_of_type<Probe>(), nullptr);
    sim.frames(2);
    // The second component never wakes, because its object is already marked for destruction when
    // its turn comes. Having never woken, it gets no OnDestroy either.
    EXPECT_EQ(events(), (std::vector<std::string>{"g.Awake", "g.OnDestroy"}));
    EXPECT_TRUE(sim.engine().scene_roots().empty());
}

// A base class that sets itself up before its subclass's Awake, whichever way the component comes to life.
class SetUpFirst : public Probe {
  protected:
    // Uses the label in its note, which shows that the scene's fields are filled in by the time
    // this hook runs.
    void before_awake() override { probe::note(label + ".set up"); }
};

TEST_F(Lifecycle, ABaseSetsItselfUpOnceJustBeforeAwakeOnEveryPath) {
    // Naming the base carries over what Probe registered, so the label in the scene text reaches
    // the subclass too.
    engine::Registry::instance().add<SetUpFirst>("Test.SetUpFirst").base<Probe>();
    const std::vector<std::string> woken{"s.set up", "s.Awake", "s.OnEnable"};
    struct Path {
        const char* name;
        bool active;  // in the scene file
    };
    for (Path path : {Path{"loaded active", true}, Path{"activated later", false}}) {
        SCOPED_TRACE(path.name);
        events().clear();
        Sim fresh;
        ASSERT_TRUE(fresh.load_json(std::string(R"({"objects": [{"name": "S", "active": )") +
                                    (path.active ? "true" : "false") +
                                    R"(, "components": [{"type": "Test.SetUpFirst", "label": "s"}]}]})"));
        GameObject* s = fresh.engine().scene_roots()[0];
        // Does nothing for the object that was loaded active; for the other it is the moment of
        // waking. Both paths must then show the same three events.
        s->set_active(true);
        EXPECT_EQ(events(), woken);
        s->set_active(false);
        s->set_active(true);
        EXPECT_EQ(events().size(), woken.size() + 2) << "off and on again: OnDisable, OnEnable, no set-up";
    }
    events().clear();
    // Nothing has set a label by the time this one wakes, so the events carry the probe's own
    // default, p.
    sim.engine().create_object("Made").add_component<SetUpFirst>();
    EXPECT_EQ(events(), (std::vector<std::string>{"p.set up", "p.Awake", "p.OnEnable"})) << "added from code";
}

TEST_F(Lifecycle, CreatedFromCodeAwakesInsideAddComponentAndDestroyWaitsForFrameEnd) {
    GameObject& o = sim.engine().create_object("Made");
    auto& p = o.add_component<Probe>();
    EXPECT_EQ(events(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine::Ref<Probe> ref(p);
    sim.engine().destroy(&o);
    EXPECT_TRUE(ref);  // still works until the end of the frame
    sim.frames(1);
    EXPECT_FALSE(ref);
    // A reference to a destroyed target turns false and throws when used, so it can be held and
    // tested without dangling.
    EXPECT_THROW(ref->Ping(), engine::MissingReference);
}

TEST_F(Lifecycle, DelayedDestroyAndComponentRemoval) {
    GameObject& o = sim.engine().create_object("Later");
    auto& a = o.add_component<Probe>();
    a.label = "a";
    auto& b = o.add_component<Probe>();
    b.label = "b";
    engine::Ref<Probe> rb(b);
    // Destroys one component only; its object and the sibling component live on.
    sim.engine().destroy(&b);
    sim.frames(1);
    EXPECT_FALSE(rb);
    EXPECT_EQ(o.get_components<Probe>().size(), 1u);
    engine::Ref<GameObject> ro(o);
    sim.engine().destroy(&o, 0.5f);
    // The delay is in seconds of simulated time: 0.45 is still short of 0.5, and the further 0.1
    // brings it to 0.55.
    sim.run(0.45);
    EXPECT_TRUE(ro);
    sim.run(0.1);
    EXPECT_FALSE(ro);
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoadsAndTypeLookupsSeeThem) {
    sim.assets().add_scene_text(
        "One", R"({"objects": [{"name": "Keep", "components": [{"type": "Test.Probe", "label": "k"}]},
                                                       {"name": "Drop", "components": [{"type": "Test.Probe", "label": "d"}]}]})");
    sim.assets().add_scene_text("Two", R"({"objects": [{"name": "Fresh"}]})");
    ASSERT_TRUE(sim.load("one"));  // letter case ignored
    EXPECT_EQ(sim.scene(), "One");
    // Must come before the load is carried out, since the scene's other objects are dropped with
    // it.
    sim.engine().dont_destroy_on_load(*sim.find("Keep"));
    sim.engine().load_scene("Two");
    EXPECT_EQ(sim.scene(), "One");  // takes effect at the end of the frame
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "Two");
    EXPECT_NE(sim.find("Keep"), nullptr);
    EXPECT_EQ(sim.find("Drop"), nullptr);
    // The kept object no longer belongs to the running scene, but a search by type still finds it.
    EXPECT_EQ(sim.engine().find_object_of_type<Probe>()->label, "k");
}

TEST_F(Lifecycle, LastSceneRequestOfAFrameWinsAndUnknownSceneKeepsTheRunningOne) {
    sim.assets().add_scene_text("One", R"({"objects": [{"name": "X"}]})");
    sim.assets().add_scene_text("Two", R"({"objects": [{"name": "Y"}]})");
    sim.assets().add_scene_text("Three", R"({"objects": [{"name": "Z"}]})");
    ASSERT_TRUE(sim.load("One"));
    sim.engine().load_scene("Two");
    // Requests are not queued: the later one replaces the earlier, so scene Two is never entered.
    sim.engine().load_scene("Three");
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "Three");
    sim.engine().load_scene("Nowhere");
    // The request fails only when it is carried out at the end of the frame: an error is logged
    // and the running scene stays as it was.
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "Three");
    EXPECT_TRUE(sim.logged("Nowhere", engine::LogLevel::Error));
}

TEST_F(Lifecycle, MissingReferenceIsLoggedAndTheFrameGoesOn) {
    GameObject& o = sim.engine().create_object("Broken");
    auto& p = o.add_component<Probe>();
    p.Ping();
    // The exception raised in the handler is caught and logged together with the object's name
    // instead of leaving send_message. The next message then works as usual.
    o.send_message("Touch");
    EXPECT_TRUE(sim.logged("MissingReference", engine::LogLevel::Error));
    EXPECT_TRUE(sim.logged("Broken"));
    o.send_message("Ping");
    EXPECT_EQ(events().back(), "p.Ping");
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsOfActiveObjectsOnly) {
    GameObject& o = sim.engine().create_object("M");
    auto& p = o.add_component<Probe>();
    p.set_enabled(false);
    // Drops the wake, enable and disable events, so that only messages are counted from here on.
    events().clear();
    o.send_message("Say", std::string("hi"));
    o.send_message("NoSuchMethod");
    EXPECT_EQ(events(), (std::vector<std::string>{"p.Say hi"}));
    EXPECT_EQ(sim.errors(), 0);
    // The last argument asks for an error when no component handles the message. Without it the
    // same call is silent.
    o.send_message("NoSuchMethod", {}, true);
    EXPECT_EQ(sim.errors(), 1);
    o.set_active(false);
    o.send_message("Ping");
    // The list still ends with the earlier message, so the inactive object did not get the ping.
    EXPECT_EQ(events().back(), "p.Say hi");
}

TEST_F(Lifecycle, TransformReparentingKeepsWorldPosition) {
    GameObject& a = sim.engine().create_object("A");
    a.transform().set_position({10, 0, 0});
    a.transform().set_local_scale({2, 2, 1});
    a.transform().set_local_euler_angles({0, 0, 90});
    GameObject& b = sim.engine().create_object("B");
    b.transform().set_position({10, 4, 0});
    // The local values are worked out from the world ones. The offset (0, 4) turned back by 90
    // degrees is (4, 0), and divided by the parent's scale of 2 it becomes (2, 0). The scale
    // becomes 1 / 2 = 0.5.
    b.transform().set_parent(&a.transform());
    EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-4);
    EXPECT_NEAR(b.transform().local_position().x, 2, 1e-4);
    EXPECT_NEAR(b.transform().local_scale().x, 0.5f, 1e-4);
    EXPECT_EQ(b.transform().sibling_index(), 0);
    EXPECT_EQ(sim.find("A/B"), &b);
    // A zero scale must not produce NaN.
    a.transform().set_local_scale({0, 1, 1});
    // The inverse has to divide by the parent's x scale, which is now zero.
    auto p = b.transform().inverse_transform_point({3, 3, 0});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Tool", "components": [{"type": "Test.Probe", "label": "t", "other": {"ref": "Tool/Tip"}}],
         "children": [{"name": "Tip"}]}]})"));
    GameObject* tool = sim.find("Tool");
    GameObject* copy = sim.engine().instantiate(*tool);
    auto* cp = copy->get_component<Probe>();
    EXPECT_EQ(copy->name(), "Tool(Clone)");
    EXPECT_EQ(cp->label, "t");
    // The original's reference points to a child of its own, so the clone's must point to the
    // clone's child. A plain copy of the field would still point into the original.
    EXPECT_EQ(cp->other.get(), &copy->transform().get_child(0)->game_object());
}

}  // namespace
