#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace engine {

// A method bound in scene data, called by name when an animation ends: a message to `target` (the animating
// component's own object when empty) with a constant argument.
struct AnimationCallback {
    Ref<GameObject> target;
    bool has_target = false;  // a destroyed target reads as a missing reference, not as the own object
    std::string method;
    Arg arg;

    // Delivers the message; a missing receiver is an error in the log.
    void call(GameObject& self) const;
};

// Scene data: "MethodName", or {"target": {"ref": "Path"}, "method": "MethodName", "arg": constant}.
template <>
struct FieldCodec<AnimationCallback> {
    static void read(const Json& j, AnimationCallback& out, FieldContext& ctx);
    static void remap(AnimationCallback& c, const RemapFn& fn) {
        FieldCodec<Ref<GameObject>>::remap(c.target, fn);
    }
};

}  // namespace engine
