#pragma once

#include <functional>
#include <vector>

#include "engine/Arg.h"
#include "engine/EventBinding.h"
#include "engine/Reflection.h"

namespace engine {

// An event's listeners: the calls bound in scene data, then the listeners code added at run time, in the
// order they were added. Copying (instantiate) copies the bound calls only.
class Callbacks {
  public:
    Callbacks() = default;
    Callbacks(const Callbacks& other) : bindings(other.bindings) {}
    Callbacks& operator=(const Callbacks& other) {
        bindings = other.bindings;
        return *this;
    }

    std::vector<EventBinding> bindings;

    // Returns an id for remove_listener.
    int add_listener(std::function<void()> fn);
    // Gets the event's value (a slider's value, a toggle's state; empty for plain events).
    int add_listener(std::function<void(const Arg&)> fn);
    void remove_listener(int id);
    // Run-time listeners only; the bound calls stay.
    void remove_all_listeners();
    int listener_count() const { return static_cast<int>(listeners_.size()); }

    // A listener that reaches through an empty reference is logged and the rest still run.
    void invoke(const Arg& value = {}) const;

  private:
    struct Listener {
        int id;
        std::function<void(const Arg&)> fn;
    };
    std::vector<Listener> listeners_;
    int next_id_ = 1;
};

template <>
struct FieldCodec<Callbacks> {
    static void read(const Json& j, Callbacks& out, FieldContext& ctx) {
        FieldCodec<std::vector<EventBinding>>::read(j, out.bindings, ctx);
    }
    static void remap(Callbacks& c, const RemapFn& fn) {
        FieldCodec<std::vector<EventBinding>>::remap(c.bindings, fn);
    }
};

}  // namespace engine
