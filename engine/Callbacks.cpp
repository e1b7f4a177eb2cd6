/*
 * Keeps run-time listeners in one list, wrapping those that take no value, and delivers an event
 * to the bound calls before them. Delivery works on copies, and a standard exception from a
 * listener is logged without stopping the others.
 */
#include "engine/Callbacks.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/MissingReference.h"

namespace engine {

int Callbacks::add_listener(std::function<void()> fn) {
    return add_listener([fn = std::move(fn)](const Arg&) { fn(); });
}

int Callbacks::add_listener(std::function<void(const Arg&)> fn) {
    listeners_.push_back({next_id_, std::move(fn)});
    // Ids only rise, even after remove_all_listeners(), so an old id cannot remove a newer
    // listener.
    return next_id_++;
}

void Callbacks::remove_listener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Callbacks::remove_all_listeners() {
    listeners_.clear();
}

void Callbacks::invoke(const Arg& value) const {
    // Copies, so that a listener may add or remove listeners (or destroy this event's owner) while it runs.
    std::vector<EventBinding> calls = bindings;
    // A listener removed during this round still runs in it; one added waits for the next invoke.
    std::vector<Listener> listeners = listeners_;
    for (auto& b : calls)
        b.invoke(value);
    for (auto& l : listeners) {
        try {
            l.fn(value);
        } catch (const MissingReference& e) {
            log_error(std::string(e.what()) + " [event listener]");
        } catch (const std::exception& e) {
            log_error(std::string("Exception: ") + e.what() + " [event listener]");
        }
    }
}

}  // namespace engine
