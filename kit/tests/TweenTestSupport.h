#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/iTween.h"
#include "kit/TweenPlayer.h"
#include "kit/tests/KitTestSupport.h"

namespace kittest {

using Json = nlohmann::json;

// A scene with "Parent" at (10, 0, 0), its child "Mover" at local (1, 0, 0) carrying the given components,
// and listeners "L1" and "L2".
inline std::string tween_scene(Json components) {
    // `{component}` is that one component for clang and a list of it for GCC: both mean the list.
    if (components.is_object()) components = Json::array({std::move(components)});
    Json mover = {{"name", "Mover"}, {"transform", {{"position", {1, 0, 0}}}}, {"components", components}};
    Json s = {{"objects",
               {{{"name", "Parent"}, {"transform", {{"position", {10, 0, 0}}}}, {"children", {mover}}},
                {{"name", "L1"}, {"components", {{{"type", "KitTest.Counter"}}}}},
                {{"name", "L2"}, {"components", {{{"type", "KitTest.Counter"}}}}}}}};
    return s.dump();
}

inline Json player(const char* type, Json fields) {
    fields["type"] = type;
    return fields;
}

inline Json listeners(const char* target) {
    return Json::array({{{"target", {{"ref", target}}}, {"method", "Hit"}}});
}

inline bool near(const engine::Vector3& a, const engine::Vector3& b, float eps = 0.01f) {
    return (a - b).magnitude() < eps;
}

// The tween players of every hospital on the scene above.
class TweenPlayers : public KitTest {
  protected:
    engine::Transform& mover() { return object("Parent/Mover").transform(); }
    int tweens() { return engine::iTween::count(object("Parent/Mover")); }
    kit::TweenPlayer& first_player() { return *object("Parent/Mover").get_component<kit::TweenPlayer>(); }

    struct Restored {
        bool position, rotation, scale;
    };
    // Which values a player that played once from its initial values puts back when enabled again.
    Restored restored_on_enable(const char* type, int tweenType) {
        EXPECT_TRUE(sim.load_json(tween_scene({player(type, {{"callType", 1},
                                                             {"playFromInitialValues", true},
                                                             {"tweenType", tweenType},
                                                             {"tweenValue", {0, 0, 0}},
                                                             {"duration", 0.1}})})));
        sim.run(0.3);
        kit::TweenPlayer& p = first_player();
        p.set_enabled(false);
        mover().set_local_position({4, 4, 0});
        mover().set_local_euler_angles({0, 0, 45});
        mover().set_local_scale({3, 3, 3});
        p.set_enabled(true);
        return {near(mover().local_position(), {1, 0, 0}), std::fabs(mover().local_euler_angles().z) < 0.01f,
                near(mover().local_scale(), {1, 1, 1})};
    }

    // Calls of "L1" after a forward play of the scene's only player, and after its reverse.
    std::pair<int, int> hits_forward_and_reverse(Json the_player) {
        EXPECT_TRUE(sim.load_json(tween_scene({the_player})));
        kit::TweenPlayer& p = first_player();
        p.PlayTween();
        sim.run(0.5);
        int forward = hits("L1");
        p.PlayTweenReverse();
        sim.run(0.5);
        return {forward, hits("L1") - forward};
    }
};

}  // namespace kittest
