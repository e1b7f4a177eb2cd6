/*
 * Builds leg-level scenes as JSON text and drives them through simulated input. The tool and
 * target builders each return one object, which a test joins with commas inside brackets and
 * passes to loadLevel, where level() wraps the lists in a whole scene. Drags, taps and lookups
 * then work by path, so a scene must be loaded first. Strings are joined without escaping, so each
 * piece must already be valid JSON.
 */
#include "legclinic/tests/LegTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace legtest {

// `leg` and `tray` must be complete arrays, "[]" when empty. `extraRoots` lands straight after the
// last root, so a non-empty one must begin with its own comma.
std::string level(const std::string& leg, const std::string& tray, const std::string& extraRoots) {
    return R"({"objects": [
        {"prefab": "LegSoundBank"},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographic_size": 5}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"prefab": "LegLevel", "overrides": {"Leg": {"children": )" +
           leg + R"(}, "Tray": {"children": )" + tray + R"(}}})" + extraRoots + "]}";
}

void LegTest::loadLevel(const std::string& leg, const std::string& tray, const std::string& extraRoots) {
    loadLevel(level(leg, tray, extraRoots));
}

void LegTest::loadLevel(const std::string& text) {
    // A failed assertion leaves only this function; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(sim.load_json(text, "LegFixture")) << (sim.log().empty() ? "" : sim.log().back().text);
    sim.run(0.1);
}

void LegTest::drag(const std::string& from, const std::string& to, float hold, float duration) {
    std::string error;
    ASSERT_TRUE(engine::testing::drag(sim, from, to, hold, duration, &error)) << error;
}

void LegTest::tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(engine::testing::tap(sim, path, &error)) << error;
}

float LegTest::alpha(const std::string& imagePath) {
    return component<engine::Image>(imagePath).color().a;
}

// Tries the scene's roots before the persistent ones, and passes over a root of the right name
// that lacks the rest of the path. "Canvas/Leg/View" looks for "Leg/View" under a root "Canvas".
engine::GameObject& LegTest::any(const std::string& path) {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    std::vector<engine::GameObject*> roots = sim.engine().scene_roots();
    for (engine::GameObject* r : sim.engine().persistent_roots())
        roots.push_back(r);
    for (engine::GameObject* r : roots) {
        if (r->name() != root) continue;
        // Must come before the substr below: without a slash, npos + 1 wraps to 0 and the root
        // would be searched for its own name.
        if (slash == std::string::npos) return *r;
        if (engine::Transform* t = r->transform().find(path.substr(slash + 1))) return t->game_object();
    }
    throw std::runtime_error("no object at " + path);
}

std::string tool(const std::string& name, const std::string& script, bool first, const std::string& next,
                 const std::string& children, int slotY) {
    // The slot is referenced by its full path, so the result belongs in the tray list: "Soap"
    // becomes Canvas/Tray/SoapSlot/Soap.
    std::string slot = "Canvas/Tray/" + name + "Slot";
    std::string o = R"({"name": ")" + name + R"(Slot", "rect_transform": {"anchored_position": [0, )" +
                    std::to_string(slotY) + R"(], "size": [160, 160]},
        "children": [{"prefab": "LegTool", "name": ")" +
                    name + "\"" + (first ? "" : R"(, "active": false)") + R"(, "components": [)";
    if (first) o += R"({"type": "TweenScale", "enabled": true}, )";
    o += R"({"type": "FootSurgery_Module.MoveTool_Controller", "GO_stationaryParent": {"ref": ")" + slot +
         R"("}, "GO_gameplayManager": {"ref": "Canvas/Managers"})" + (first ? R"(, "canMove": true)" : "") +
         "}";
    if (!next.empty())
        o += R"(, {"type": "FootSurgery_Module.NextToolScript", "nextTool": {"ref": ")" + next + "\"}}";
    if (!script.empty()) o += ", " + script;
    o += "]";
    if (!children.empty()) o += R"(, "children": )" + children;
    o += "}]}";
    return o;
}

// `extra` is one or more component objects without the enclosing brackets, which are added here.
std::string target(const std::string& name, const std::string& tag, int x, int y, float dirtAlpha,
                   const std::string& extra) {
    return R"({"prefab": "LegTarget", "name": ")" + name + R"(", "tag": ")" + tag +
           R"(", "rect_transform": {"anchored_position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "size": [130, 130]})" + (extra.empty() ? "" : ", \"components\": [" + extra + "]") +
           R"(, "overrides": {"Dirt": {"components": [{"type": "Image", "color": [1, 1, 1, )" +
           std::to_string(dirtAlpha) + "]}]}}}";
}

}  // namespace legtest
