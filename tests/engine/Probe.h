/*
 * Supplies a component that writes its callbacks and method calls to one shared list of strings,
 * so a test can compare the order of events with an expected list. Registering the type makes its
 * fields, methods and sequences reachable by name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace probe {

// Everything the probes saw, in order.
inline std::vector<std::string>& events() {
    // A static inside an inline function, so all test files share one list. Nothing here empties
    // it, and entries from an earlier test stay until a caller clears them.
    static std::vector<std::string> e;
    return e;
}
inline void note(const std::string& s) {
    events().push_back(s);
}

// A component that writes down each callback it gets, tagged with its `label`.
class Probe : public engine::Behaviour {
  public:
    std::string label = "p";
    bool destroy_self_in_awake = false;
    engine::Ref<engine::GameObject> other;
    int count = 0;

    void Awake() override {
        note(label + ".Awake");
        // Destroys its own object while Awake is still running, after the note, so the log shows
        // what follows.
        if (destroy_self_in_awake) engine::destroy(&game_object());
    }
    void OnEnable() override { note(label + ".OnEnable"); }
    void Start() override { note(label + ".Start"); }
    // Only counted, because a note for each update would swamp the list.
    void Update() override { ++updates; }
    void OnDisable() override { note(label + ".OnDisable"); }
    void OnDestroy() override { note(label + ".OnDestroy"); }

    void Ping() { note(label + ".Ping"); }
    void Count() { ++count; }
    void Say(std::string s) { note(label + ".Say " + s); }
    void Touch() { other->set_name("touched"); }  // throws when `other` is empty

    // Its three notes are split by two waits of 0.5, so the end comes at least 1.0 after the
    // beginning.
    engine::Sequence Steps() {
        note(label + ".steps begin");
        co_await engine::Wait{0.5f};
        note(label + ".steps middle");
        co_await engine::Wait{0.5f};
        note(label + ".steps end");
    }
    engine::Sequence Waiter(float s) {
        co_await engine::Wait{s};
        // The frame number shows on which frame the wait ended.
        note(label + ".waited " + std::to_string(engine::Time::frame_count()));
    }

    int updates = 0;

    static void register_type() {
        engine::Registry::instance()
            .add<Probe>("Test.Probe")
            .field("label", &Probe::label)
            .field("destroy_self_in_awake", &Probe::destroy_self_in_awake)
            .field("other", &Probe::other)
            .method("Ping", &Probe::Ping)
            .method("Count", &Probe::Count)
            .method("Say", &Probe::Say)
            .method("Touch", &Probe::Touch)
            .sequence("Steps", &Probe::Steps)
            .sequence("Waiter", &Probe::Waiter);
    }
};

}  // namespace probe
