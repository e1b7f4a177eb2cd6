/*
 * Owns the library's tweens, steps them and the registered tween components in on_animate, and
 * answers stop and count requests. Ending a tween only marks it done; compact() frees it after
 * both loops, so the raw pointers in the per-object index stay valid while callbacks add or stop
 * tweens. Tween components are not owned: each slot pairs a handle with a registration number, and
 * counts only while the component still carries that number.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tweener.h"

namespace engine {

TweenSystem& TweenSystem::of(Engine& engine) {
    if (auto* s = engine.system<TweenSystem>()) return *s;
    return engine.add_system(std::make_unique<TweenSystem>());
}

// A tween without a target gets no index entry and is ended by the next on_animate. The returned
// reference survives later additions, because growing the list moves the owning pointers and not
// the tweens, but it dies once the tween is done and compact() runs.
Tween& TweenSystem::add(std::unique_ptr<Tween> tween) {
    Tween& t = *tween;
    if (GameObject* o = t.target()) {
        t.created_frame_ = o->engine().time().frame_count;
        by_object_[o].push_back(&t);
    }
    tweens_.push_back(std::move(tween));
    return t;
}

void TweenSystem::on_animate(Engine& engine) {
    const TimeState& time = engine.time();
    // Tweens started by callbacks join this pass; they get no time in the frame they were made.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // Fetched by index on each turn, since a callback that adds a tween may reallocate the
        // list; the Tween itself stays where it is.
        Tween* t = tweens_[i].get();
        if (t->done()) continue;
        GameObject* o = t->target();
        if (!o) {
            t->end();
            dirty_ = true;
            continue;
        }
        if (!o->active_in_hierarchy()) continue;
        float dt = t->created_frame_ == time.frame_count
                       ? 0
                       : (t->real_time() ? time.unscaled_delta_time : time.delta_time);
        t->frame(dt, *this);
        if (t->done()) dirty_ = true;
    }
    for (size_t i = 0; i < tweeners_.size(); ++i) {
        // No copy of the handle: its shared count would be touched twice per tweener per frame.
        Tweener* tw = tweeners_[i].tweener.get();
        // A component removed and added again has two slots until compaction. Only the newer
        // number matches, so it advances once per frame.
        if (tw && tw->registration_ == tweeners_[i].registration) tw->advance(time);
    }
    if (dirty_) compact();
}

void TweenSystem::on_object_destroyed(Engine&, GameObject& object) {
    if (auto* list = tweens_of(object)) {
        // The tweens are only marked here; the index entry and the tweens themselves go in the
        // next compact().
        for (Tween* t : *list)
            t->end();
        dirty_ = true;
    }
}

const std::vector<Tween*>* TweenSystem::tweens_of(const GameObject& object) const {
    auto it = by_object_.find(&object);
    return it == by_object_.end() ? nullptr : &it->second;
}

void TweenSystem::resolve_conflicts(Tween& tween) {
    if (tween.kind() == TweenKind::Value || !tween.target()) return;
    const std::vector<Tween*>* list = tweens_of(*tween.target());
    if (!list) return;
    std::vector<Tween*> others = *list;
    for (Tween* other : others) {
        // A MoveTo that begins while another MoveTo runs ends that one if their parameters differ;
        // one still waiting out its delay is passed over.
        if (other == &tween || !other->running() || other->kind() != tween.kind()) continue;
        dirty_ = true;
        if (other->args() == tween.args()) {
            tween.end();
            return;
        }
        other->end();
    }
}

void TweenSystem::stop_all() {
    for (auto& t : tweens_)
        t->end();
    dirty_ = true;
}

// An empty type stops every tween on the object, while "move" stops MoveTo, MoveAdd and MoveBy
// alike.
void TweenSystem::stop(const GameObject& object, std::string_view type) {
    if (auto* list = tweens_of(object))
        for (Tween* t : *list)
            if (type.empty() || t->matches(type)) {
                t->end();
                dirty_ = true;
            }
}

// Names are not indexed, so this walks the whole list; a null object matches the name on any
// target.
void TweenSystem::stop_by_name(std::string_view name, const GameObject* object) {
    for (auto& t : tweens_)
        if (t->name() == name && (!object || t->target() == object)) {
            t->end();
            dirty_ = true;
        }
}

int TweenSystem::count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->done(); }));
}

int TweenSystem::count(const GameObject& object, std::string_view type) const {
    int n = 0;
    if (auto* list = tweens_of(object))
        for (Tween* t : *list)
            if (!t->done() && (type.empty() || t->matches(type))) ++n;
    return n;
}

bool TweenSystem::animating() const {
    for (auto& t : tweens_)
        if (!t->done() && t->target() && t->target()->active_in_hierarchy()) return true;
    for (const Slot& s : tweeners_)
        if (Tweener* tw = s.tweener.get(); tw && tw->registration_ == s.registration && !tw->finished_)
            return true;
    return false;
}

void TweenSystem::add_tweener(Tweener& tweener) {
    // A fresh number makes any older slot of the same component stale.
    tweener.registration_ = next_registration_++;
    tweeners_.push_back({Ref<Tweener>(&tweener), tweener.registration_});
}

void TweenSystem::remove_tweener(Tweener& tweener) {
    // Numbers start at 1, so zero matches no slot. The slot stays in place until compact(), which
    // keeps the indices steady if this is called during on_animate.
    tweener.registration_ = 0;
    dirty_ = true;
}

void TweenSystem::compact() {
    dirty_ = false;
    // The index goes first: its predicate reads the tweens through raw pointers, which would
    // dangle if the owning list were erased before it.
    for (auto it = by_object_.begin(); it != by_object_.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](Tween* t) { return t->done(); }), list.end());
        it = list.empty() ? by_object_.erase(it) : std::next(it);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->done(); }),
                  tweens_.end());
    tweeners_.erase(std::remove_if(tweeners_.begin(), tweeners_.end(),
                                   [](const Slot& s) {
                                       Tweener* tw = s.tweener.get();
                                       return !tw || tw->registration_ != s.registration;
                                   }),
                    tweeners_.end());
}

}  // namespace engine
