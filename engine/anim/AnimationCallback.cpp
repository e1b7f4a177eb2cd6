/*
 * Reads a callback from scene data, as a bare method name or an object, and later sends it as a
 * message to the bound target or, without one, to the caller's object.
 */
#include "engine/anim/AnimationCallback.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvent.h"

namespace engine {

void AnimationCallback::call(GameObject& self) const {
    GameObject& to = has_target ? *target : self;
    to.send_message(method, arg, true);
}

void FieldCodec<AnimationCallback>::read(const Json& j, AnimationCallback& out, FieldContext& ctx) {
    if (j.is_string()) {
        out.method = j.get<std::string>();
        return;
    }
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
        return ctx.error(
            "expected a method name or {\"target\": {\"ref\": ...}, \"method\": ..., \"arg\": ...}");
    out.method = j["method"].get<std::string>();
    if (j.contains("arg")) {
        if (!arg_from_json(j["arg"], out.arg)) return ctx.error("arg must be a number, true/false or a text");
    }
    // A null target counts as none. Otherwise has_target is set whether or not the reference
    // resolves, so a bad one does not turn into the own object.
    if (j.contains("target") && !j["target"].is_null()) {
        out.has_target = true;
        FieldCodec<Ref<GameObject>>::read(j["target"], out.target, ctx);
    }
}

}  // namespace engine
