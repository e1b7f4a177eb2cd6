/*
 * Reads trigger entries from JSON and, when one of the pointer handlers calls in, invokes the
 * callbacks of the entries listening for that event. Entries run in list order, and several may
 * share a type.
 */
#include "engine/ui/EventTrigger.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace {
struct Named {
    const char* name;
    EventTrigger::Type type;
};
constexpr Named kTypes[] = {
    {"PointerEnter", EventTrigger::Type::PointerEnter}, {"PointerExit", EventTrigger::Type::PointerExit},
    {"PointerDown", EventTrigger::Type::PointerDown},   {"PointerUp", EventTrigger::Type::PointerUp},
    {"PointerClick", EventTrigger::Type::PointerClick}, {"Drag", EventTrigger::Type::Drag},
    {"BeginDrag", EventTrigger::Type::BeginDrag},       {"EndDrag", EventTrigger::Type::EndDrag},
};
}  // namespace

void EventTrigger::fire(Type type) {
    // By index: a call may add or remove entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].event_id == type) triggers[i].callback.invoke();
}

// A bad key or event id does not by itself end the reading here, so the callback is still read. An
// entry without a known id keeps the event_id it came with, PointerClick for a fresh one.
void FieldCodec<EventTrigger::Entry>::read(const Json& j, EventTrigger::Entry& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("an event trigger entry must be an object");
    for (auto& [key, value] : j.items())
        if (key != "event_id" && key != "callback")
            ctx.error("event trigger entry: unknown key \"" + key + "\"");
    bool known = false;
    if (j.contains("event_id")) {
        const Json& id = j["event_id"];
        // The name must match exactly, and a number must be one of the enum's values: "BeginDrag"
        // and 13 pick the same type, while 6 matches nothing because the numbering has gaps.
        for (const Named& n : kTypes)
            if ((id.is_string() && id.get<std::string>() == n.name) ||
                (id.is_number_integer() && id.get<int>() == static_cast<int>(n.type))) {
                out.event_id = n.type;
                known = true;
            }
    }
    if (!known)
        ctx.error(
            "event trigger entry: \"event_id\" must be PointerEnter, PointerExit, PointerDown, PointerUp, "
            "PointerClick, BeginDrag, Drag or EndDrag");
    if (j.contains("callback")) FieldCodec<Callbacks>::read(j["callback"], out.callback, ctx);
}

}  // namespace engine
