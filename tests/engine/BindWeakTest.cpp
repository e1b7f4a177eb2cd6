/*
 * Checks that a callable made by bind_weak reaches its target while that lives and does nothing
 * afterwards. Each test binds to a component on the object "Ear", calls, destroys the object and
 * calls again; a shared list shows which calls arrived.
 */
#include "engine/BindWeak.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/Sim.h"

namespace {

using engine::testing::Sim;

// Kept outside the listeners, so that it can be read after they are gone.
std::vector<std::string>& heard() {
    static std::vector<std::string> h;
    return h;
}

class Listener : public engine::Behaviour {
  public:
    std::string name = "ear";
    void hear(const std::string& what, int times) {
        heard().push_back(name + " " + what + " x" + std::to_string(times));
    }
};

class LoudListener : public Listener {};

class BindWeak : public ::testing::Test {
  protected:
    BindWeak() {
        // The list is static and outlives each test, so it has to be emptied before the next one.
        heard().clear();
        sim.load_json(R"({"objects": [{"name": "Ear"}]})");
    }
    template <class T>
    T& add() {
        return sim.find("Ear")->add_component<T>();
    }
    void destroyEar() {
        engine::destroy(sim.find("Ear"));
        // A frame is run so that the destruction has taken effect before the late calls.
        sim.frames(1);
    }
    Sim sim;
};

TEST_F(BindWeak, CallsTheMemberWhileTheTargetLivesAndNothingOnceItIsDestroyed) {
    std::function<void(const std::string&, int)> call = engine::bind_weak(&add<Listener>(), &Listener::hear);
    call("ping", 2);
    destroyEar();
    call("late", 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"ear ping x2"});
}

TEST_F(BindWeak, AHandlerGetsTheLiveTargetFirstAndABaseMemberWorksOnADerivedTarget) {
    LoudListener& ear = add<LoudListener>();
    std::function<void(int)> handler = engine::bind_weak(&ear, [](LoudListener& self, int times) {
        self.name = "loud";
        self.hear("handler", times);
    });
    std::function<void(const std::string&, int)> base = engine::bind_weak(&ear, &Listener::hear);
    handler(3);
    // The handler above renamed the live component, so this call says "loud" too, which shows that
    // both callables reach the same object.
    base("base", 1);
    destroyEar();
    handler(1);
    base("late", 1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"loud handler x3", "loud base x1"}));
}

}  // namespace
