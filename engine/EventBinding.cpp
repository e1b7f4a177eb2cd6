/*
 * Turns scene JSON into a stored method call and later carries that call out. Reading fills in the
 * method and constant argument at once but defers object references, whose callbacks write into
 * the same binding afterwards. Invoking then looks up the receiver by name each time, so
 * components added or removed since loading count. Copying an object passes its bindings through
 * the remap step, which points references at the copies.
 */
#include "engine/EventBinding.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// With a component named, "SetActive" is an ordinary method looked up on that component.
bool is_set_active(const EventBinding& b) {
    return b.component.empty() && b.method == "SetActive";
}

// A named component is binding: if it lacks the method the result is null, with no search of the
// others. Otherwise the first live component in list order that has the method wins.
Component* receiver(GameObject& target, const std::string& component, const std::string& method) {
    if (!component.empty()) {
        Component* c = component_by_name(&target, component);
        return c && c->has_method(method) ? c : nullptr;
    }
    for (auto& c : target.components())
        if (c->alive() && c->has_method(method)) return c.get();
    return nullptr;
}
}  // namespace

void EventBinding::invoke(const Arg& value) const {
    GameObject* go = target.get();
    if (!go) return;
    // The constant wins over the event's value: a binding with 3 fired with 7 passes 3, and one
    // without a constant passes 7.
    const Arg& arg = arg_empty(argument) ? value : argument;
    if (is_set_active(*this)) {
        // An argument that yields no bool counts as false and switches the object off.
        go->set_active(arg_as<bool>(arg).value_or(false));
        return;
    }
    Component* c = receiver(*go, component, method);
    if (!c) {
        log_error("Event binding: " + go->name() + " has no method " + method);
        return;
    }
    go->engine().guarded(c, "event binding", [&] { c->call(method, arg); });
}

void FieldCodec<EventBinding>::read(const Json& j, EventBinding& out, FieldContext& ctx) {
    // Starts from a blank binding, so an early return leaves no target and invoke() does nothing.
    out = EventBinding{};
    if (!j.is_object()) return ctx.error("an event binding must be an object");
    static const char* kArgKeys[] = {"int", "float", "string", "bool", "object"};
    int args = 0;
    for (auto& [key, value] : j.items()) {
        bool known = key == "target" || key == "method";
        for (const char* k : kArgKeys)
            known = known || key == k;
        if (!known) ctx.error("event binding: unknown key \"" + key + "\"");
        for (const char* k : kArgKeys)
            args += key == k ? 1 : 0;
    }
    // Reported without stopping; the chain below then takes the first key in its own order, so
    // "int" beats "float" whatever their order in the file.
    if (args > 1) ctx.error("event binding: give at most one constant argument");
    if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
        return ctx.error("event binding: \"method\" must name a method");
    out.method = j["method"].get<std::string>();
    if (j.contains("int")) {
        if (j["int"].is_number_integer())
            out.argument = j["int"].get<int>();
        else
            ctx.error("event binding: \"int\" expects a whole number");
    } else if (j.contains("float")) {
        if (j["float"].is_number())
            out.argument = j["float"].get<float>();
        else
            ctx.error("event binding: \"float\" expects a number");
    } else if (j.contains("string")) {
        if (j["string"].is_string())
            out.argument = j["string"].get<std::string>();
        else
            ctx.error("event binding: \"string\" expects a text");
    } else if (j.contains("bool")) {
        if (j["bool"].is_boolean())
            out.argument = j["bool"].get<bool>();
        else
            ctx.error("event binding: \"bool\" expects true or false");
    } else if (j.contains("object")) {
        out.argument = ObjectRef{};
        if (!j["object"].is_null()) {
            // The callback keeps this address, so the binding must not move before the reference
            // is resolved.
            EventBinding* slot = &out;
            ctx.defer_ref(j["object"], [slot](GameObject* target, const Json& value) -> std::string {
                Object* o = target;
                if (value.contains("component"))
                    o = component_by_name(target, value["component"].get<std::string>());
                slot->argument = ObjectRef(o);
                return {};
            });
        }
    }
    if (!j.contains("target") || j["target"].is_null())
        return ctx.error("event binding: \"target\" is missing");
    EventBinding* slot = &out;
    ctx.defer_ref(j["target"], [slot](GameObject* target, const Json& value) -> std::string {
        // The method was stored before deferring and the component is set just above the check,
        // since the receiver search needs both.
        slot->target.reset(target);
        if (value.contains("component")) slot->component = value["component"].get<std::string>();
        if (is_set_active(*slot) || receiver(*target, slot->component, slot->method)) return {};
        return "\"" + target->name() + "\" has no component with a method " + slot->method;
    });
}

void FieldCodec<EventBinding>::remap(EventBinding& b, const RemapFn& fn) {
    // Empty references stay empty. The cast is needed because the mapping returns a plain Object.
    if (GameObject* t = b.target.get()) b.target.reset(dynamic_cast<GameObject*>(fn(t)));
    if (auto* o = std::get_if<ObjectRef>(&b.argument))
        if (Object* p = o->get()) o->reset(fn(p));
}

}  // namespace engine
