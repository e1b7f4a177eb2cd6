/*
 * Runs the game world: it owns the objects, brings components to life and takes them down, answers
 * lookups and advances the frame. A behaviour enters the frame lists through enlist, is woken and
 * enabled, gets Start from a queue, and from then on receives the calls its mask names. tick sets
 * the clock and runs the phases in order; end_of_frame closes it with destroys, a pending scene
 * load and rendering. Destroying an object is deferred: destroy records a request,
 * process_destroys runs the callbacks and marks it dead, and compact frees it once the frame lists
 * have let go.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Set by the constructor and again by every tick, so with several engines it names the one built
// or ticked last.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : assets_(std::make_shared<Assets>()) {
    // Every owner of a sequence or delayed call is a behaviour: only Behaviour starts them.
    scheduler_ = std::make_unique<Scheduler>(
        time_,
        [this](Object* owner, const char* what, const std::function<void()>& fn) {
            guarded(static_cast<Component*>(owner), what, fn);
        },
        [](Object& owner, const std::string& method) { static_cast<Component&>(owner).call(method); });
    // Engines nest: if A is current when B is built, B remembers A and hands the place back when
    // it is destroyed.
    previous_current_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Tear down without callbacks into a half-destroyed engine: end sequences first, then free objects.
    scheduler_->clear();
    systems_.clear();
    // Everything is marked dead before the first object is freed, so whatever still asks alive()
    // during the freeing gets false.
    for (auto& o : objects_) {
        for (auto& c : o->components_)
            c->mark_dead();
        o->mark_dead();
    }
    objects_.clear();
    // Another engine may have been built or ticked since; its place is then left alone.
    if (g_current == this) g_current = previous_current_;
}

Engine& Engine::current() {
    if (!g_current) {
        // Built on the first call with no engine around. Its constructor sets g_current, so later
        // calls return it through the ordinary path.
        static Engine fallback;
        return fallback;
    }
    return *g_current;
}

// Unlike current(), this never creates the fallback engine.
Engine* Engine::current_or_null() {
    return g_current;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::new_object(std::string name, bool rect_transform) {
    // Null stands for the plain transform, which is also what an unregistered RectTransform falls
    // back to after the error.
    const ClassInfo* type = nullptr;
    if (rect_transform) {
        // The object model knows the UI's transform only by its registered name.
        type = Registry::instance().find("RectTransform");
        if (!type)
            log_error("RectTransform is not registered (engine::register_core_types): " + name +
                      " gets a plain transform");
    }
    return new_object(std::move(name), type);
}

// The object is owned by objects_ but is neither a root nor a child yet. Until the caller attaches
// or registers it, tree walks and lookups do not reach it. Its address stays valid when objects_
// grows, because the vector holds pointers.
GameObject& Engine::new_object(std::string name, const ClassInfo* transform_type) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), transform_type)));
    return *objects_.back();
}

// Puts a ready-built tree's behaviours on the frame lists without waking them. enlist does not
// look for duplicates, so a tree must be adopted once.
void Engine::adopt(GameObject& root) {
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        for (auto& c : g.components_)
            if (auto* b = as_behaviour(c.get())) enlist(b);
        for (Transform* t : g.transform().children())
            visit(t->game_object());
    };
    visit(root);
}

// Frees a tree without OnDisable, OnDestroy or word to the systems. The objects are gone when this
// returns, so root must not be used afterwards.
void Engine::discard(GameObject& root) {
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        for (Transform* t : g.transform().children())
            visit(t->game_object());
        for (auto& c : g.components_)
            c->mark_dead();
        g.mark_dead();
    };
    if (root.transform().parent()) root.transform().detach_raw();
    visit(root);
    objects_dirty_ = true;
    compact();
}

GameObject& Engine::create_object(std::string name, Transform* parent, bool rect_transform) {
    GameObject& o = new_object(std::move(name), rect_transform);
    if (parent)
        parent->attach_child_raw(&o.transform());
    else
        register_root(o);
    return o;
}

// A root sits in one list, chosen by its persistent flag; listed_root_ keeps a second call from
// adding it twice.
void Engine::register_root(GameObject& o) {
    if (o.listed_root_) return;
    (o.persistent_ ? persistent_ : roots_).push_back(&o);
    o.listed_root_ = true;
}

void Engine::unregister_root(GameObject& o) {
    if (!o.listed_root_) return;
    // During an unload the pointer stays in roots_ and just this flag is cleared, which is why
    // scene_roots filters by it.
    o.listed_root_ = false;
    // A scene being unloaded forgets all its roots at once (unload_scene), not one by one.
    if (unloading_ && !o.persistent_) return;
    std::erase(roots_, &o);
    std::erase(persistent_, &o);
}

// Persistence belongs to whole trees: given a child, it marks everything from the topmost parent
// down.
void Engine::dont_destroy_on_load(GameObject& object) {
    GameObject& root = object.transform().root()->game_object();
    if (root.persistent_) return;
    // The order matters: unregister_root reads the old flag to handle the scene's list, and
    // register_root reads the new one to choose persistent_.
    unregister_root(root);
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
        g.persistent_ = true;
        for (Transform* c : g.transform().children())
            mark(c->game_object());
    };
    mark(root);
    register_root(root);
}

// ---------------------------------------------------------------- lifecycle
//
// Every way a component comes to life (added to an active object, its object activated, a behaviour enabled)
// runs the same steps: wake (Awake, once), then enable (OnEnable and a place in the Start queue). An object
// destroyed inside an Awake is hidden (see destroy) and goes no further; `awaking_` names it meanwhile.

void Engine::wake(Component& c) {
    if (c.awoken_) return;
    // Set before the callbacks, so an Awake that leads back here for the same component does not
    // run twice. A component that is no behaviour gets just this flag.
    c.awoken_ = true;
    auto* b = as_behaviour(&c);
    if (!b) return;
    GameObject* prev = awaking_;
    awaking_ = &c.game_object();
    guarded(b, "before Awake", [&] { b->before_awake(); });
    guarded(b, "Awake", [&] { b->Awake(); });
    // Wakes nest: an Awake that adds a component to another active object changes awaking_ for
    // that time, and the outer object must be named again afterwards.
    awaking_ = prev;
}

void Engine::enable(Behaviour& b) {
    if (!b.alive() || !b.enabled_ || b.enabled_seen_ || !b.game_object().active_in_hierarchy()) return;
    // Set before the call, so a behaviour that disables itself inside OnEnable still gets its
    // matching OnDisable.
    b.enabled_seen_ = true;
    guarded(&b, "OnEnable", [&] { b.OnEnable(); });
    // Start runs once in a lifetime. Switching a behaviour off and on before its Start must not
    // queue it twice, and after its Start it is not queued at all.
    if (!b.started_ && !b.start_pending_) {
        b.start_pending_ = true;
        start_queue_.push_back(&b);
    }
}

// Runs OnDisable just for a behaviour whose OnEnable ran, so the two stay paired however often
// this is called.
void Engine::disable(Behaviour& b) {
    if (!b.enabled_seen_) return;
    b.enabled_seen_ = false;
    guarded(&b, "OnDisable", [&] { b.OnDisable(); });
}

// Sequences and delayed calls end first, so none is left pending when OnDisable and OnDestroy run.
// A behaviour that never woke gets no OnDestroy.
void Engine::destroy_behaviour(Behaviour& b) {
    stop_all_sequences(b);
    cancel_invoke(b, std::nullopt);
    disable(b);
    if (b.awoken_) guarded(&b, "OnDestroy", [&] { b.OnDestroy(); });
}

void Engine::component_added(Component& c) {
    auto* b = as_behaviour(&c);
    // Listed even on an inactive object: later activation wakes and enables but does not enlist,
    // and run_updates passes over it until then.
    if (b) enlist(b);
    GameObject& o = c.game_object();
    if (!o.active_in_hierarchy()) return;
    wake(c);
    if (b && !o.hidden_) enable(*b);
}

void Engine::activate_subtree(GameObject& root) {
    // Depth first, each object before its children; the children are those it has once its own behaviours
    // woke, and one destroyed or moved elsewhere meanwhile is passed over.
    struct Pending {
        Ref<GameObject> child;
        // Used just for comparison and never followed, so it does no harm if that parent has gone
        // meanwhile.
        const Transform* parent;
    };
    std::vector<Pending> pending;
    auto visit = [&](GameObject& o) {
        if (!o.active_self_ || !o.alive()) return;
        GameObject* prev = awaking_;
        // Covers the whole loop, so an object destroyed from its own OnEnable during activation is
        // hidden too, not just one destroyed from Awake.
        awaking_ = &o;
        // By index, with the size read each time: an Awake may add components, which can move the
        // vector's storage.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            if (o.hidden_ || !o.active_in_hierarchy()) break;
            Component* c = o.components_[i].get();
            if (!c->alive()) continue;
            wake(*c);
            if (o.hidden_) break;
            if (auto* b = as_behaviour(c)) enable(*b);
        }
        awaking_ = prev;
        if (o.hidden_ || !o.active_in_hierarchy()) return;
        // Pushed in reverse because the stack pops from the back: children A, B, C go on as C, B,
        // A, and A is visited first with its whole subtree before B.
        const auto& children = o.transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back({Ref<GameObject>(&(*it)->game_object()), &o.transform()});
    };
    visit(root);
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        if (GameObject* k = next.child.get(); k && k->transform().parent() == next.parent) visit(*k);
    }
}

void Engine::deactivate_subtree(GameObject& root) {
    // Depth first, each object before its children; the children are those it has once its own behaviours
    // heard OnDisable, and one destroyed meanwhile is passed over.
    std::vector<Ref<GameObject>> pending;
    auto visit = [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            auto* b = as_behaviour(o.components_[i].get());
            if (!b || !b->alive()) continue;
            // Sequences stop even on a behaviour that is already disabled, whereas disabling a
            // behaviour alone leaves them running. Delayed calls are not cancelled here;
            // destroy_behaviour does that.
            stop_all_sequences(*b);
            disable(*b);
        }
        const auto& children = o.transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(&(*it)->game_object());
    };
    visit(root);
    while (!pending.empty()) {
        Ref<GameObject> next = std::move(pending.back());
        pending.pop_back();
        // A child switched off by itself was already inactive with everything below it, so its
        // subtree has nothing to hear.
        if (GameObject* o = next.get(); o && o->active_self_) visit(*o);
    }
}

void Engine::behaviour_enabled_changed(Behaviour& b, bool on) {
    GameObject& o = b.game_object();
    // On an inactive object nothing happens now; activate_subtree reads the enabled flag when the
    // object comes to life.
    if (!o.active_in_hierarchy()) return;
    if (!on) return disable(b);
    wake(b);
    if (!o.hidden_) enable(b);
}

// Just queues the request; the object stays alive until process_destroys finds it due. The delay
// counts in game time: asked at 10 with delay 2.5 it is due at 12.5, and a negative delay counts
// as 0.
void Engine::destroy(GameObject* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay <= 0) {
        object->destroy_requested_ = true;
        // Destroyed inside its own Awake: it never starts and no lookup finds it.
        if (awaking_ && (awaking_ == object || awaking_->transform().is_child_of(&object->transform())))
            object->hidden_ = true;
    }
    destroys_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void Engine::destroy(Component* component, float delay) {
    if (!component || !component->alive()) return;
    // The object model relies on each object having its transform, so it can go only together with
    // the object.
    if (dynamic_cast<Transform*>(component) == &component->game_object().transform()) {
        log_error("Destroying the transform of " + component->name() +
                  " is not allowed; destroy the object instead");
        return;
    }
    destroys_.push_back({Ref<Object>(component), time_.time + std::max(0.0f, delay)});
}

void Engine::process_destroys() {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_)
        (d.due <= time_.time + TimeState::epsilon ? due : later).push_back(std::move(d));
    // Stored before any callback runs: an OnDestroy that destroys something else adds to this list
    // and not to the one being walked, and that request waits for the next call.
    destroys_ = std::move(later);
    for (auto& d : due) {
        Object* o = d.target.get();
        // A null target is skipped. An object that already died in this batch, say as a child of
        // an earlier target, is also turned away by destroy_now.
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o))
            destroy_now(*g);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroy_component_now(*c);
    }
    compact();
}

void Engine::destroy_component_now(Component& c) {
    GameObject& o = c.game_object();
    if (auto* b = as_behaviour(&c)) {
        destroy_behaviour(*b);
        behaviours_dirty_ = true;
        // The component is freed below, so its pointers must go now. They become null instead of
        // being erased because run_updates may be walking a list by index, and erasing would shift
        // the next behaviour out of its turn.
        for (auto* list : {&behaviours_, &updates_, &fixed_updates_, &late_updates_, &start_queue_})
            std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
    }
    c.mark_dead();
    auto& list = o.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
}

void Engine::destroy_now(GameObject& root) {
    if (!root.alive()) return;
    // Comes before the tree is collected, so that the list reflects what OnDisable did to the
    // hierarchy.
    if (root.active_in_hierarchy()) deactivate_subtree(root);
    std::vector<GameObject*> all;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        all.push_back(&g);
        for (Transform* t : g.transform().children())
            collect(t->game_object());
    };
    collect(root);
    // Systems hear of every object while the whole tree is still alive and before any OnDestroy.
    for (size_t i = 0; i < systems_.size(); ++i)
        for (GameObject* g : all)
            systems_[i].second->on_object_destroyed(*this, *g);
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            if (auto* b = as_behaviour(c.get()); b && b->alive()) destroy_behaviour(*b);
        }
    }
    // The root leaves its parent or the root list before it is marked dead, so later walks no
    // longer meet it.
    if (root.transform().parent())
        root.transform().detach_raw();
    else
        unregister_root(root);
    // The frame lists drop dead behaviours in compact(), before their memory goes.
    for (GameObject* g : all) {
        for (auto& c : g->components_)
            c->mark_dead();
        g->mark_dead();
    }
    behaviours_dirty_ = true;
    objects_dirty_ = true;
}

void Engine::compact() {
    // The frame lists go first: the test reads each behaviour's alive flag, and that memory
    // belongs to the objects freed in the next step.
    if (behaviours_dirty_) {
        auto dead = [](Behaviour* b) { return !b || !b->alive(); };
        for (auto* list : {&behaviours_, &updates_, &fixed_updates_, &late_updates_, &start_queue_})
            std::erase_if(*list, dead);
        behaviours_dirty_ = false;
    }
    if (objects_dirty_) {
        objects_dirty_ = false;
        std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
    }
    scheduler_->compact();
}

// ---------------------------------------------------------------- lookups

GameObject* Engine::find(std::string_view path) const {
    bool absolute = !path.empty() && path[0] == '/';
    if (absolute) path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/A/B/C" gives head "A" and rest "B/C"; a plain "A" has no slash, so head is the whole name
    // and rest is empty.
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto match = [&](GameObject* r) -> GameObject* {
        if (!r->alive() || r->hidden() || !r->active_self() || r->name() != head) return nullptr;
        if (rest.empty()) return r;
        // Walk the rest, skipping inactive objects on the way.
        Transform* cur = &r->transform();
        std::string_view p = rest;
        while (!p.empty() && cur) {
            size_t s = p.find('/');
            std::string_view part = p.substr(0, s);
            Transform* next = nullptr;
            // The first active child with the name is taken, and the walk does not come back to
            // try a later one of the same name.
            for (Transform* c : cur->children())
                if (c->game_object().alive() && c->game_object().active_self() &&
                    c->game_object().name() == part) {
                    next = c;
                    break;
                }
            cur = next;
            // "B/C" becomes "C" and then empty, which ends the walk with cur at the last part; a
            // part without a match leaves cur null.
            p = s == std::string_view::npos ? std::string_view{} : p.substr(s + 1);
        }
        return cur ? &cur->game_object() : nullptr;
    };
    for (GameObject* r : roots_)
        if (auto* g = match(r)) return g;
    for (GameObject* r : persistent_)
        if (auto* g = match(r)) return g;
    if (absolute || slash != std::string_view::npos) {
        // A path may also start below a root, as the game's lookups of "Panel/Button" do.
        GameObject* found = nullptr;
        for_each_object(
            [&](GameObject& g) {
                // for_each_object cannot be stopped early, so once something is found the
                // remaining visits do nothing.
                if (found || !g.active_in_hierarchy() || g.hidden()) return;
                if (g.name() != head) return;
                if (Transform* t = g.transform().find(rest); t && t->game_object().active_in_hierarchy())
                    found = &t->game_object();
            },
            false);
        return found;
    }
    // A plain name matches any active object in the hierarchy.
    GameObject* found = nullptr;
    for_each_object(
        [&](GameObject& g) {
            if (!found && !g.hidden() && g.name() == head && g.active_in_hierarchy()) found = &g;
        },
        false);
    return found;
}

// With several matches the first in walking order wins: scene roots before persistent ones,
// parents before children.
GameObject* Engine::find_with_tag(std::string_view tag) const {
    GameObject* found = nullptr;
    for_each_object(
        [&](GameObject& g) {
            if (!found && !g.hidden() && g.tag() == tag && g.active_in_hierarchy()) found = &g;
        },
        false);
    return found;
}

// Results come in walking order, and the vector is empty when nothing matches.
std::vector<GameObject*> Engine::find_objects_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for_each_object(
        [&](GameObject& g) {
            if (!g.hidden() && g.tag() == tag && g.active_in_hierarchy()) out.push_back(&g);
        },
        false);
    return out;
}

std::vector<GameObject*> Engine::scene_roots() const {
    if (!unloading_) return roots_;
    std::vector<GameObject*> out;
    // While a scene unloads, roots_ still holds roots that were already unregistered; the flag
    // tells which still count.
    for (GameObject* r : roots_)
        if (r->listed_root_) out.push_back(r);
    return out;
}
std::vector<GameObject*> Engine::persistent_roots() const {
    return persistent_;
}

namespace {
// Depth first, the object before its children; lookups by path and tag walk every object each time.
template <class F>
void visit_tree(GameObject& g, bool include_inactive, const F& fn) {
    if (!g.alive()) return;
    // An inactive object cuts off its whole subtree, so active children below it are not visited
    // either.
    if (!include_inactive && !g.active_self()) return;
    fn(g);
    for (Transform* t : g.transform().children())
        visit_tree(t->game_object(), include_inactive, fn);
}
}  // namespace

void Engine::for_each_object(const std::function<void(GameObject&)>& fn, bool include_inactive) const {
    auto visit = [&](GameObject& g) { visit_tree(g, include_inactive, fn); };
    // Walks a copy, so fn may add or remove roots; a root added meanwhile is not visited in this
    // walk.
    auto roots = roots_;
    for (GameObject* r : roots)
        visit(*r);
    auto pers = persistent_;
    for (GameObject* r : pers)
        visit(*r);
}
// ---------------------------------------------------------------- scheduler

SequenceHandle Engine::start_sequence(Behaviour& owner, Sequence seq, std::string name, bool by_name) {
    // An empty sequence or an inactive object yields an empty handle. A disabled behaviour on an
    // active object may still start one.
    if (!seq) return {};
    if (!owner.game_object().active_in_hierarchy()) {
        log_warning("Coroutine couldn't be started because the the game object '" + owner.name() +
                    "' is inactive!");
        return {};
    }
    return scheduler_->start(owner, std::move(seq), std::move(name), by_name);
}
void Engine::stop_sequences(Behaviour& owner, std::string_view name) {
    scheduler_->stop(owner, name);
}
void Engine::stop_sequence(Behaviour& owner, SequenceHandle handle) {
    scheduler_->stop(owner, handle);
}
void Engine::stop_all_sequences(Behaviour& owner) {
    scheduler_->stop_all(owner);
}
int Engine::running_sequence_count() const {
    return scheduler_->running_count();
}
void Engine::invoke(Behaviour& owner, std::string_view method, float delay, float period) {
    scheduler_->invoke(owner, method, delay, period);
}
void Engine::cancel_invoke(Behaviour& owner, std::optional<std::string_view> method) {
    scheduler_->cancel_invoke(owner, method);
}
bool Engine::is_invoking(const Behaviour& owner, std::optional<std::string_view> method) const {
    return scheduler_->is_invoking(owner, method);
}

// ---------------------------------------------------------------- the frame

void Engine::report_escape(Component* c, const char* what, const std::exception& e) {
    // The callback may have destroyed its own component before throwing, so names are read just
    // from a living one. A Start on "Door" of type "Gate" throwing "bad" is logged as "Exception:
    // bad [Start of Door (Gate)]".
    std::string who =
        c && c->alive() ? c->name() + " (" + c->type_name() + ")" : std::string("a destroyed object");
    std::string text = dynamic_cast<const MissingReference*>(&e) ? std::string(e.what())
                                                                 : std::string("Exception: ") + e.what();
    log_error(text + " [" + what + " of " + who + "]");
}

void Engine::tick(double dt) {
    // The negated test also catches NaN, which fails every comparison; infinity is caught by
    // isfinite. Either would spoil the running clocks for good.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    g_current = this;
    time_.frame_count++;
    time_.unscaled_delta_time = static_cast<float>(dt);
    time_.unscaled_time += dt;
    // Game time is capped before scaling, real time is not: with dt 0.5, a maximum of 0.1 and
    // scale 2, game time gains 0.2 and unscaled time 0.5.
    double scaled = std::min<double>(dt, time_.maximum_delta_time) * time_.time_scale;
    time_.delta_time = static_cast<float>(scaled);
    time_.time += scaled;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_input(*this);
    // Runs before the fixed steps, so a new behaviour is started before its first FixedUpdate. The
    // second run picks up those enabled during the steps, so that they can still update in this
    // frame.
    run_starts();
    fixed_steps();
    run_starts();
    run_updates(updates_, &Behaviour::Update, "Update");
    scheduler_->run_delayed_calls();
    scheduler_->run_sequences(WaitKind::None);
    // Animation comes after Update and the sequences and before LateUpdate, which therefore sees
    // the animated state.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_animate(*this);
    run_updates(late_updates_, &Behaviour::LateUpdate, "LateUpdate");
    end_of_frame();
}

void Engine::run_starts() {
    // The size is read each time, so a behaviour enabled inside some Start gets its own Start in
    // the same pass.
    for (size_t i = 0; i < start_queue_.size(); ++i) {
        Behaviour* b = start_queue_[i];
        if (!b || !b->alive()) continue;
        // Cleared even when Start is skipped, so a behaviour that is disabled now is queued again
        // by its next enable.
        b->start_pending_ = false;
        if (b->started_ || !b->enabled_ || !b->game_object().active_in_hierarchy()) continue;
        b->started_ = true;
        guarded(b, "Start", [&] { b->Start(); });
    }
    start_queue_.clear();
}

void Engine::fixed_steps() {
    const double step = time_.fixed_delta_time;
    if (time_.time_scale <= 0 || step <= 0) return;
    // Catches up with game time in whole steps: from fixed time 1.00 with step 0.02 and time 1.05
    // it runs 1.02 and 1.04, and the remaining 0.01 carries over. The cap on frame time in tick
    // also bounds the number of steps after a long stall.
    while (time_.fixed_time + step <= time_.time + TimeState::epsilon) {
        time_.fixed_time += step;
        time_.in_fixed_step = true;
        run_updates(fixed_updates_, &Behaviour::FixedUpdate, "FixedUpdate");
        // Systems step after every FixedUpdate, so they see what those calls set, and sequences
        // waiting for a fixed step resume after both.
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->on_fixed_step(*this, static_cast<float>(step));
        scheduler_->run_sequences(WaitKind::FixedStep);
        time_.in_fixed_step = false;
    }
}

void Engine::enlist(Behaviour* b) {
    behaviours_.push_back(b);
    // The mask picks the lists: 5 is kUpdate plus kLateUpdate, so such a behaviour never costs a
    // visit in the fixed steps. behaviours_ holds it whatever the mask.
    uint16_t callbacks = b->frame_callbacks();
    if (callbacks & Behaviour::kUpdate) updates_.push_back(b);
    if (callbacks & Behaviour::kFixedUpdate) fixed_updates_.push_back(b);
    if (callbacks & Behaviour::kLateUpdate) late_updates_.push_back(b);
}

void Engine::run_updates(const std::vector<Behaviour*>& list, void (Behaviour::*fn)(), const char* what) {
    // Behaviours added during the pass wait for the next frame.
    size_t n = list.size();
    // The second bound guards against a list that shrinks during the pass.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        // Null marks a component destroyed during play. State is tested for each behaviour just
        // before its call, so one that an earlier callback disabled or killed is passed over in
        // the same pass.
        if (!b || !b->started_ || !b->enabled_ || !b->alive()) continue;
        if (!b->game_object().active_in_hierarchy()) continue;
        guarded(b, what, [&] { (b->*fn)(); });
    }
}

void Engine::end_of_frame() {
    scheduler_->run_sequences(WaitKind::EndOfFrame);
    // Destroys come before the load and the rendering, so an object due this frame is not drawn
    // again.
    process_destroys();
    if (pending_load_) {
        // Copied and cleared before loading, so a load requested while this one runs is kept for
        // the next frame. The async operations are moved out for the same reason.
        SceneLoadRequest req = *pending_load_;
        pending_load_.reset();
        auto ops = std::move(async_loads_);
        async_loads_.clear();
        do_scene_load(req);
        // Reported as done after the load has returned, so whoever polls an operation finds the
        // new scene in place.
        for (auto& op : ops) {
            op->done = true;
            op->progress = 1.0f;
        }
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_render(*this);
    // A second time, for what died after process_destroys, such as during the scene load.
    compact();
}

void Engine::send_application_pause(bool paused) {
    // A copy, because a callback may add behaviours and so move the list's storage. Disabled
    // behaviours hear this too, as long as their object is active.
    auto list = behaviours_;
    for (Behaviour* b : list)
        if (b && b->alive() && b->game_object().active_in_hierarchy())
            guarded(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Engine::send_application_focus(bool focused) {
    auto list = behaviours_;
    for (Behaviour* b : list)
        if (b && b->alive() && b->game_object().active_in_hierarchy())
            guarded(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

// Reaches behaviours on inactive objects as well, unlike pause and focus, so each living one can
// finish its work.
void Engine::send_application_quit() {
    auto list = behaviours_;
    for (Behaviour* b : list)
        if (b && b->alive()) guarded(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

}  // namespace engine
