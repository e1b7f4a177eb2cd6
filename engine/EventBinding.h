#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace engine {

// One call bound in scene data: a method by name on a target object, with an optional constant argument.
// Scene form: {"target": {"ref": "Popup", "component": "Type"?}, "method": "Open", "int": 3} with at most
// one of "int", "float", "string", "bool" or "object" ({"ref": ...} or null). Without a component the first
// component that has the method takes the call; "SetActive" with a bool switches the target object itself.
struct EventBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Arg argument;  // empty: the event's own value (if any) is passed

    // Calls the method; an empty target is skipped, as a destroyed target is.
    void invoke(const Arg& value) const;
};

template <>
struct FieldCodec<EventBinding> {
    static void read(const Json& j, EventBinding& out, FieldContext& ctx);
    static void remap(EventBinding& b, const RemapFn& fn);
};

}  // namespace engine
