/*
 * Keeps the enabled animated components in order and advances them in on_animate. An entry pairs a
 * reference to the owner, which tells whether to call it, with the interface to call. Removing
 * only empties the reference; the entry is erased after the pass, so indices hold while components
 * are enabled or disabled by the code being run.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/anim/Animated.h"

namespace engine {

AnimationSystem& AnimationSystem::ensure(Engine& engine) {
    if (auto* s = engine.system<AnimationSystem>()) return *s;
    return engine.add_system(std::make_unique<AnimationSystem>());
}

// Removing first leaves one live entry per owner, at the end of the order.
void AnimationSystem::add(Behaviour& owner, Animated& animated) {
    remove(owner);
    entries_.push_back({Ref<Behaviour>(owner), &animated});
}

void AnimationSystem::remove(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e.owner.get() == &owner) e.owner.reset();
}

// Enabled components count even when idle; emptied entries awaiting the sweep do not.
bool AnimationSystem::animating() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.owner.empty(); });
}

void AnimationSystem::on_animate(Engine& engine) {
    // Entries added while animating wait for the next frame; removed ones are skipped and swept afterwards.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* owner = entries_[i].owner.get();
        if (!owner) continue;
        // Copied out of the entry, as an add during the call may reallocate entries_.
        Animated* a = entries_[i].animated;
        engine.guarded(owner, "animation", [&] { a->animate(engine.time()); });
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner.empty(); }),
        entries_.end());
}

}  // namespace engine
