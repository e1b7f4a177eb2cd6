/*
 * Runs the engine with none of its types registered and checks that it names what is missing
 * instead of crashing. The checks run in a child process, which gathers failures as text, prints
 * them and reports the result through its exit code; the test itself looks only at that code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace {

using engine::Engine;
using engine::GameObject;

// A program that never registered the engine's types. The "threadsafe" style runs the statement in a fresh
// run of this test program, where nothing has registered anything; other tests here register through Sim.
void run_bare_engine() {
    std::vector<std::string> errors;
    std::string failures;
    // The sink holds references to this function's locals. That works because the function ends in
    // exit and never returns, so they stay in place to the end.
    engine::Log::add_sink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    });
    auto logged = [&](const std::string& text) {
        for (auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    // A failed check is noted and the run goes on, so one run reports every failure.
    auto check = [&](bool ok, const char* what) {
        if (!ok) failures += std::string("not so: ") + what + "\n";
    };

    Engine engine;
    check(!engine::Registry::instance().find(std::type_index(typeid(engine::Transform))),
          "making an engine registers no types");

    GameObject& panel = engine.create_object("Panel", nullptr, true);
    check(logged("RectTransform is not registered (engine::register_core_types): Panel"),
          "a UI object without its transform type names the type");
    panel.transform().set_local_position({3, 4, 0});

    check(!engine.load_scene_json(R"({"objects": [{"name": "A", "transform": {"position": [1, 2]}}]})",
                                  "Placed"),
          "a scene that places objects is refused");
    check(
        logged("Placed: A: transform: the transform types are not registered (engine::register_core_types)"),
        "the refusal names what to register");

    GameObject* copy = engine.instantiate(panel);
    check(copy != nullptr && logged("Instantiate: Transform is not registered"),
          "a copy is made and says it cannot be placed");

    // Unlike the refused scene above, this one gives no object a transform, so nothing in it needs
    // the missing types.
    check(engine.load_scene_json(R"({"objects": [{"name": "Plain", "children": [{"name": "Child"}]}]})",
                                 "Plain"),
          "a scene of bare objects loads");
    engine.tick(1.0 / 60);
    check(engine.find("Plain/Child") != nullptr, "its objects run and are found");

    std::fputs(failures.c_str(), stderr);
    // The exit code is the only result the parent test reads: 0 means that no check failed.
    std::exit(failures.empty() ? 0 : 1);
}

TEST(BareEngineDeathTest, NamesTheTypesNobodyRegisteredAndStillRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_bare_engine(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
