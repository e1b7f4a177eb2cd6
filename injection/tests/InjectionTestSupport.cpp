/*
 * Gives the injection tests their common steps: load a scene and let it settle, tap or drag by
 * object path, read a saved key and list what was traced. A failed load or input is a fatal
 * assertion inside a void helper, which ends the helper but not the calling test. Clearing the
 * trace also empties what events and scenesAskedFor return.
 */
#include "injection/tests/InjectionTestSupport.h"

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"

namespace injectiontest {

void InjectionScene::open(const std::string& scene, float settle) {
    ASSERT_TRUE(sim.load(scene)) << scene;
    sim.run(settle);
}

std::vector<std::string> InjectionScene::events(const std::string& name, const std::string& parameter) {
    std::vector<std::string> values;
    // Each parameter is a name and value pair, and the values come back in the order logged.
    for (auto& e : sim.trace().find("analytics", name))
        for (auto& p : e.data["params"])
            if (p[0] == parameter) values.push_back(p[1].get<std::string>());
    return values;
}

std::vector<std::string> InjectionScene::scenesAskedFor() {
    std::vector<std::string> names;
    for (auto& e : sim.trace().entries())
        if (e.kind == "scene" || e.kind == "scene_load_failed") names.push_back(e.name);
    return names;
}

void InjectionScene::tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(engine::testing::tap(sim, path, &error)) << error;
}

void InjectionScene::drag(const std::string& from, const std::string& to, float hold, float duration) {
    std::string error;
    ASSERT_TRUE(engine::testing::drag(sim, from, to, hold, duration, &error)) << error;
}

int InjectionScene::key(const std::string& name) {
    // A missing key reads as 0, the same as a stored 0.
    return engine::Prefs::current().get_int(name, 0);
}

void InjectionScene::breakScene(const std::string& name) {
    sim.assets().add_scene_text(name,
                                R"({"objects": [{"name": "X", "components": [{"type": "NoSuchPart"}]}]})");
}

}  // namespace injectiontest
