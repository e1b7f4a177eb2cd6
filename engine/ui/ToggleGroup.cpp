/*
 * Tracks a group's toggles through weakly checked references and switches the others off when one
 * comes on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::any_toggles_on() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->is_on(); });
}

void ToggleGroup::notify_toggle_on(Toggle& on, bool send_callback) {
    // Walks a copy, since a callback may enable or disable toggles and so change toggles_.
    auto others = toggles_;
    for (auto& r : others) {
        Toggle* t = r.get();
        if (!t || t == &on) continue;
        if (send_callback)
            t->set_is_on(false);
        else
            t->set_is_on_without_notify(false);
    }
}

void ToggleGroup::register_toggle(Toggle& t) {
    // Removing an existing entry first keeps a toggle registered twice from being listed twice.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
    toggles_.emplace_back(&t);
}

void ToggleGroup::unregister_toggle(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

}  // namespace engine
