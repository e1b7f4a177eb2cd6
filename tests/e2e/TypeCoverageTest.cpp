#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/KitTestSupport.h"

namespace {

// Registered only to be derived from: each is run through the types that derive from it.
const std::set<std::string> kBases = {
    "FootSurgery_Module.Dish",
    "GeneralHospital_Module.CamFocus2D",
    "GeneralHospital_Module.LastStep",
    "GeneralHospital_Module.Step",
    "dentist.DirtTray",
    "heart.HER_PressTool",
    "kit.SlowdownWarning",
};

// The engine's own types are the engine tests' concern, and the tests register helper types of their own
// (in a namespace ending in "test", or in none that has a name).
bool game_type(const engine::ClassInfo& c) {
    std::string mangled = c.type.name();
    if (mangled.rfind("N6engine", 0) == 0) return false;
    if (mangled.find("_GLOBAL__N") != std::string::npos) return false;
    size_t i = mangled[0] == 'N' ? 1 : 0;
    size_t len = 0;
    while (i < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[i])))
        len = len * 10 + static_cast<size_t>(mangled[i++] - '0');
    std::string first = mangled.substr(i, len);
    return !(first.size() >= 4 && first.compare(first.size() - 4, 4, "test") == 0);
}

void types_in_file(const engine::Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto c = j.find("components"); c != j.end() && c->is_array())
            for (auto& e : *c)
                if (e.is_object() && e.contains("type") && e["type"].is_string())
                    out.insert(e["type"].get<std::string>());
        for (auto& item : j.items())
            types_in_file(item.value(), out);
    } else if (j.is_array()) {
        for (auto& v : j)
            types_in_file(v, out);
    }
}

void types_built(const engine::GameObject& o, std::set<std::string>& out) {
    for (auto& c : o.components())
        if (auto* info = engine::Registry::instance().find(std::type_index(typeid(*c))))
            out.insert(info->name);
    for (engine::Transform* child : o.transform().children())
        types_built(child->game_object(), out);
}

// A registered game type runs somewhere: it is in a shipped scene or prefab, or a fixture a test loads
// builds it (the fixture is loaded here as its test loads it, so a fixture that no longer builds the type,
// or fails to load, does not count).
TEST(EveryRegisteredType, IsInAShippedSceneOrAFixtureATestLoads) {
    kittest::register_everything();  // the kit fixtures' listener too
    auto assets = game::load_assets(engine::Assets::default_root());
    std::set<std::string> shipped, byFixture;
    for (auto& n : assets->scene_names())
        types_in_file(engine::Json::parse(*assets->scene_text(n), nullptr, true, true), shipped);
    for (auto& n : assets->prefab_names())
        types_in_file(engine::Json::parse(*assets->prefab_text(n), nullptr, true, true), shipped);
    for (auto& [name, text] : kittest::fixtures()) {
        engine::testing::Sim sim{game::sim_options()};
        if (!sim.load_json(text, name)) {
            ADD_FAILURE() << "fixture " << name << " does not load";
            continue;
        }
        sim.frames(1);
        for (auto* root : sim.engine().scene_roots())
            types_built(*root, byFixture);
        for (auto* root : sim.engine().persistent_roots())
            types_built(*root, byFixture);
    }
    auto& registry = engine::Registry::instance();
    for (auto& name : registry.names()) {
        const engine::ClassInfo* info = registry.find(name);
        if (!info->create || !game_type(*info)) continue;
        if (kBases.count(name)) {
            bool derived = false;
            for (auto& other : registry.names())
                derived = derived || (other != name && registry.find(other)->is_a(info));
            EXPECT_TRUE(derived) << name << " is listed as a base, but nothing registered derives from it";
            continue;
        }
        bool runs = shipped.count(name) || byFixture.count(name);
        EXPECT_TRUE(runs) << name << " is in no shipped scene or prefab and in no fixture a test loads";
    }
}

}  // namespace
