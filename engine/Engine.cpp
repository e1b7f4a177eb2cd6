#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/CoreTypes.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Engine::RunningSequence {
    int id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<Lifeline> owner_life;
    std::string name;
    bool by_name = false;
    std::vector<Sequence::Handle> stack;
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    std::function<bool()> predicate;
    double start_time = 0;
    double start_unscaled = 0;
    int start_frame = 0;
    uint64_t order = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

struct Engine::DelayedCall {
    Behaviour* owner = nullptr;
    std::shared_ptr<Lifeline> owner_life;
    std::string method;
    double due = 0;
    float period = -1;
    uint64_t order = 0;
    bool cancelled = false;
};

Engine::Engine() : assets_(std::make_shared<Assets>()) {
    register_core_types();
    previous_current_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Tear down without callbacks into a half-destroyed engine: end sequences first, then free objects.
    for (auto& rs : sequences_) {
        for (auto it = rs->stack.rbegin(); it != rs->stack.rend(); ++it)
            it->destroy();
        rs->stack.clear();
    }
    sequences_.clear();
    delayed_.clear();
    systems_.clear();
    for (auto& o : objects_) {
        for (auto& c : o->components_)
            c->mark_dead();
        o->mark_dead();
    }
    objects_.clear();
    if (g_current == this) g_current = previous_current_;
}

Engine& Engine::current() {
    if (!g_current) {
        static Engine fallback;
        return fallback;
    }
    return *g_current;
}

Engine* Engine::current_or_null() {
    return g_current;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::new_object(std::string name, bool rect_transform) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rect_transform)));
    return *objects_.back();
}

void Engine::adopt(GameObject& root) {
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        for (auto& c : g.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.push_back(b);
        for (Transform* t : g.transform().children())
            visit(t->game_object());
    };
    visit(root);
}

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

void Engine::register_root(GameObject& o) {
    auto& list = o.persistent_ ? persistent_ : roots_;
    if (std::find(list.begin(), list.end(), &o) == list.end()) list.push_back(&o);
}

void Engine::unregister_root(GameObject& o) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
    persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), &o), persistent_.end());
}

void Engine::dont_destroy_on_load(GameObject& object) {
    GameObject& root = object.transform().root()->game_object();
    if (root.persistent_) return;
    unregister_root(root);
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
        g.persistent_ = true;
        for (Transform* c : g.transform().children())
            mark(c->game_object());
    };
    mark(root);
    register_root(root);
}

void Engine::component_added(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    GameObject& o = c.game_object();
    if (!o.active_in_hierarchy()) return;
    c.awoken_ = true;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    GameObject* prev = awaking_;
    awaking_ = &o;
    guarded(b, "Awake", [&] { b->Awake(); });
    awaking_ = prev;
    if (o.hidden_ || !b->alive()) return;
    if (b->enabled_ && o.active_in_hierarchy() && !b->enabled_seen_) {
        b->enabled_seen_ = true;
        guarded(b, "OnEnable", [&] { b->OnEnable(); });
        if (!b->started_ && !b->start_pending_) {
            b->start_pending_ = true;
            start_queue_.push_back(b);
        }
    }
}

void Engine::activate_subtree(GameObject& root) {
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.active_self_ || !o.alive()) return;
        GameObject* prev = awaking_;
        awaking_ = &o;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            if (o.hidden_ || !o.active_in_hierarchy()) break;
            Component* c = o.components_[i].get();
            if (!c->alive()) continue;
            auto* b = dynamic_cast<Behaviour*>(c);
            if (!c->awoken_) {
                c->awoken_ = true;
                if (b) guarded(b, "Awake", [&] { b->Awake(); });
            }
            if (o.hidden_) break;
            if (b && b->alive() && b->enabled_ && !b->enabled_seen_ && o.active_in_hierarchy()) {
                b->enabled_seen_ = true;
                guarded(b, "OnEnable", [&] { b->OnEnable(); });
                if (!b->started_ && !b->start_pending_) {
                    b->start_pending_ = true;
                    start_queue_.push_back(b);
                }
            }
        }
        awaking_ = prev;
        if (o.hidden_ || !o.active_in_hierarchy()) return;
        std::vector<Ref<GameObject>> kids;
        for (Transform* t : o.transform().children())
            kids.emplace_back(&t->game_object());
        for (auto& k : kids)
            if (k && k->transform().parent() == &o.transform()) visit(*k);
    };
    visit(root);
}

void Engine::deactivate_subtree(GameObject& root) {
    std::function<void(GameObject&, bool)> visit = [&](GameObject& o, bool is_root) {
        if (!is_root && !o.active_self_) return;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
            if (!b || !b->alive()) continue;
            stop_all_sequences(*b);
            if (b->enabled_seen_) {
                b->enabled_seen_ = false;
                guarded(b, "OnDisable", [&] { b->OnDisable(); });
            }
        }
        std::vector<Ref<GameObject>> kids;
        for (Transform* t : o.transform().children())
            kids.emplace_back(&t->game_object());
        for (auto& k : kids)
            if (k) visit(*k, false);
    };
    visit(root, true);
}

void Engine::behaviour_enabled_changed(Behaviour& b, bool on) {
    GameObject& o = b.game_object();
    if (!o.active_in_hierarchy()) return;
    if (on) {
        if (!b.awoken_) {
            b.awoken_ = true;
            guarded(&b, "Awake", [&] { b.Awake(); });
        }
        if (!b.enabled_seen_ && b.enabled_) {
            b.enabled_seen_ = true;
            guarded(&b, "OnEnable", [&] { b.OnEnable(); });
            if (!b.started_ && !b.start_pending_) {
                b.start_pending_ = true;
                start_queue_.push_back(&b);
            }
        }
    } else if (b.enabled_seen_) {
        b.enabled_seen_ = false;
        guarded(&b, "OnDisable", [&] { b.OnDisable(); });
    }
}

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
        (d.due <= time_.time + kTimeEpsilon ? due : later).push_back(std::move(d));
    destroys_ = std::move(later);
    for (auto& d : due) {
        Object* o = d.target.get();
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
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        stop_all_sequences(*b);
        cancel_invoke(*b, std::nullopt);
        if (b->enabled_seen_) {
            b->enabled_seen_ = false;
            guarded(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->awoken_) guarded(b, "OnDestroy", [&] { b->OnDestroy(); });
        behaviours_dirty_ = true;
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        std::replace(start_queue_.begin(), start_queue_.end(), b, static_cast<Behaviour*>(nullptr));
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
    if (root.active_in_hierarchy()) deactivate_subtree(root);
    std::vector<GameObject*> all;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        all.push_back(&g);
        for (Transform* t : g.transform().children())
            collect(t->game_object());
    };
    collect(root);
    for (size_t i = 0; i < systems_.size(); ++i)
        for (GameObject* g : all)
            systems_[i].second->on_object_destroyed(*this, *g);
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->alive()) continue;
            stop_all_sequences(*b);
            cancel_invoke(*b, std::nullopt);
            if (b->awoken_) guarded(b, "OnDestroy", [&] { b->OnDestroy(); });
        }
    }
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
}

void Engine::compact() {
    if (behaviours_dirty_) {
        auto dead = [](Behaviour* b) { return !b || !b->alive(); };
        behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
        start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(), dead),
                           start_queue_.end());
        behaviours_dirty_ = false;
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
        objects_.end());
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const auto& s) { return s->finished && !s->running; }),
                     sequences_.end());
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const auto& d) { return d->cancelled; }),
        delayed_.end());
}

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject* Engine::instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    std::unordered_map<Object*, Object*> map;
    std::vector<std::pair<Component*, const Component*>> copies;
    bool ok = true;
    std::function<GameObject&(const GameObject&, Transform*)> clone = [&](const GameObject& src,
                                                                          Transform* into) -> GameObject& {
        bool rect = dynamic_cast<const RectTransform*>(&src.transform()) != nullptr;
        GameObject& dst = new_object(src.name(), rect);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.active_self_ = src.active_self_;
        map[const_cast<GameObject*>(&src)] = &dst;
        map[&src.transform()] = &dst.transform();
        const Transform& st = src.transform();
        Transform& dt = dst.transform();
        dt.set_local_position(st.local_position());
        dt.set_local_rotation(st.local_rotation());
        dt.set_local_scale(st.local_scale());
        if (rect) {
            auto& sr = static_cast<const RectTransform&>(st);
            auto& dr = static_cast<RectTransform&>(dt);
            dr.set_size_delta(sr.size_delta());
            dr.set_anchor_min(sr.anchor_min());
            dr.set_anchor_max(sr.anchor_max());
            dr.set_pivot(sr.pivot());
        }
        if (into) into->attach_child_raw(&dt);
        for (size_t i = 1; i < src.components_.size(); ++i) {
            const Component* sc = src.components_[i].get();
            if (!sc->alive()) continue;
            const ClassInfo* info = sc->class_info_;
            if (!info || !info->create) {
                log_error("Instantiate: " + src.name() +
                          " holds an unregistered component that cannot be copied");
                ok = false;
                continue;
            }
            auto c = info->create();
            c->game_object_ = &dst;
            c->class_info_ = info;
            for (const ClassInfo* k = info; k; k = k->base)
                for (auto& f : k->fields)
                    f.copy(*c, *sc);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->enabled_ = static_cast<const Behaviour*>(sc)->enabled_;
                behaviours_.push_back(b);
            }
            map[const_cast<Component*>(sc)] = c.get();
            copies.emplace_back(c.get(), sc);
            dst.components_.push_back(std::move(c));
        }
        for (Transform* child : st.children())
            clone(child->game_object(), &dt);
        return dst;
    };
    GameObject& copy = clone(original, nullptr);
    copy.set_name(original.name() + "(Clone)");
    RemapFn remap = [&](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    for (auto& [c, sc] : copies)
        for (const ClassInfo* k = c->class_info_; k; k = k->base)
            for (auto& f : k->fields)
                f.remap(*c, remap);
    if (parent)
        parent->attach_child_raw(&copy.transform());
    else
        register_root(copy);
    copy.transform().set_position(position);
    copy.transform().set_rotation(rotation);
    if (!ok) log_warning("Instantiate: the copy of " + original.name() + " is missing components");
    if (copy.active_in_hierarchy()) activate_subtree(copy);
    return &copy;
}

GameObject* Engine::instantiate_prefab(std::string_view name, Transform* parent) {
    SceneLoader loader(*this);
    GameObject* o = loader.build_prefab(name, parent);
    if (!o) return nullptr;
    if (!parent) register_root(*o);
    if (o->active_in_hierarchy()) activate_subtree(*o);
    return o;
}

// ---------------------------------------------------------------- lookups

GameObject* Engine::find(std::string_view path) const {
    bool absolute = !path.empty() && path[0] == '/';
    if (absolute) path.remove_prefix(1);
    size_t slash = path.find('/');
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
            for (Transform* c : cur->children())
                if (c->game_object().alive() && c->game_object().active_self() &&
                    c->game_object().name() == part) {
                    next = c;
                    break;
                }
            cur = next;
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

GameObject* Engine::find_with_tag(std::string_view tag) const {
    GameObject* found = nullptr;
    for_each_object(
        [&](GameObject& g) {
            if (!found && !g.hidden() && g.tag() == tag && g.active_in_hierarchy()) found = &g;
        },
        false);
    return found;
}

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
    return roots_;
}
std::vector<GameObject*> Engine::persistent_roots() const {
    return persistent_;
}

void Engine::for_each_object(const std::function<void(GameObject&)>& fn, bool include_inactive) const {
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        if (!g.alive()) return;
        if (!include_inactive && !g.active_self()) return;
        fn(g);
        for (Transform* t : g.transform().children())
            visit(t->game_object());
    };
    auto roots = roots_;
    for (GameObject* r : roots)
        visit(*r);
    auto pers = persistent_;
    for (GameObject* r : pers)
        visit(*r);
}

// ---------------------------------------------------------------- scenes

void Engine::set_assets(std::shared_ptr<Assets> assets) {
    assets_ = std::move(assets);
}

void Engine::load_scene(std::string_view name) {
    pending_load_ = SceneLoadRequest{std::string(name), -1, false};
}

void Engine::load_scene(int build_index) {
    pending_load_ = SceneLoadRequest{{}, build_index, false};
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(std::string_view name) {
    load_scene(name);
    pending_load_->async = true;
    auto op = std::make_shared<AsyncLoad>();
    async_loads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(int build_index) {
    load_scene(build_index);
    pending_load_->async = true;
    auto op = std::make_shared<AsyncLoad>();
    async_loads_.push_back(op);
    return op;
}

bool Engine::load_scene_now(std::string_view name) {
    SceneLoadRequest req{std::string(name), -1, false};
    std::string before = scene_name_;
    int index_before = scene_index_;
    do_scene_load(req);
    return scene_name_ != before || scene_index_ != index_before ||
           (assets_->canonical_scene_name(name) && *assets_->canonical_scene_name(name) == scene_name_);
}

bool Engine::load_scene_json(const std::string& text, const std::string& label) {
    SceneLoader loader(*this);
    auto result = loader.build_scene_text(text, label);
    if (!result.ok) {
        for (auto& e : result.errors)
            log_error(e);
        return false;
    }
    unload_scene();
    scene_name_ = label;
    scene_index_ = assets_->build_index(label);
    time_.level_load_time = time_.time;
    if (result.frame_rate) set_target_frame_rate(*result.frame_rate);
    for (GameObject* r : result.roots)
        register_root(*r);
    for (GameObject* r : result.roots)
        activate_subtree(*r);
    auto listeners = scene_listeners_;
    for (auto& [id, fn] : listeners)
        fn(scene_name_);
    return true;
}

void Engine::unload_scene() {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_scene_unloading(*this);
    auto roots = roots_;
    for (GameObject* r : roots)
        destroy_now(*r);
    roots_.clear();
    destroys_.erase(
        std::remove_if(destroys_.begin(), destroys_.end(), [](const PendingDestroy& d) { return !d.target; }),
        destroys_.end());
    compact();
}

void Engine::do_scene_load(const SceneLoadRequest& req) {
    std::string name = req.name;
    if (req.build_index >= 0 || name.empty()) {
        auto n = assets_->scene_at(req.build_index);
        if (!n) {
            log_error("Scene with build index " + std::to_string(req.build_index) +
                      " couldn't be loaded because it is not in the build list");
            return;
        }
        name = *n;
    }
    auto canonical = assets_->canonical_scene_name(name);
    if (!canonical) {
        log_error("Scene '" + name +
                  "' couldn't be loaded because it has not been added to the build settings or "
                  "the scene file is missing");
        return;
    }
    auto text = assets_->scene_text(*canonical);
    if (!text) {
        log_error("Scene '" + *canonical + "' couldn't be loaded: its file cannot be read");
        return;
    }
    std::string label = assets_->scene_path(*canonical).value_or(*canonical);
    SceneLoader loader(*this);
    auto result = loader.build_scene_text(*text, label);
    if (!result.ok) {
        for (auto& e : result.errors)
            log_error(e);
        log_error("Scene '" + *canonical + "' was not loaded; the running scene stays");
        return;
    }
    unload_scene();
    scene_name_ = *canonical;
    scene_index_ = assets_->build_index(*canonical);
    time_.level_load_time = time_.time;
    if (result.frame_rate) set_target_frame_rate(*result.frame_rate);
    for (GameObject* r : result.roots)
        register_root(*r);
    for (GameObject* r : result.roots)
        if (r->alive()) activate_subtree(*r);
    log_info("Loaded scene " + scene_name_);
    auto listeners = scene_listeners_;
    for (auto& [id, fn] : listeners)
        fn(scene_name_);
}

int Engine::add_scene_loaded_listener(std::function<void(const std::string&)> fn) {
    int id = next_listener_id_++;
    scene_listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::remove_scene_loaded_listener(int id) {
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(),
                                          [id](const auto& p) { return p.first == id; }),
                           scene_listeners_.end());
}

void Engine::set_target_frame_rate(int fps) {
    target_frame_rate_ = fps;
    if (fps > 0) frame_time_ = 1.0 / fps;
}

// ---------------------------------------------------------------- the frame

bool Engine::guarded(Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const MissingReference& e) {
        std::string who =
            c && c->alive() ? c->name() + " (" + c->type_name() + ")" : std::string("a destroyed object");
        log_error(std::string(e.what()) + " [" + what + " of " + who + "]");
    } catch (const std::exception& e) {
        std::string who =
            c && c->alive() ? c->name() + " (" + c->type_name() + ")" : std::string("a destroyed object");
        log_error(std::string("Exception: ") + e.what() + " [" + what + " of " + who + "]");
    }
    return false;
}

void Engine::tick(double dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    g_current = this;
    time_.frame_count++;
    time_.unscaled_delta_time = static_cast<float>(dt);
    time_.unscaled_time += dt;
    double scaled = std::min<double>(dt, time_.maximum_delta_time) * time_.time_scale;
    time_.delta_time = static_cast<float>(scaled);
    time_.time += scaled;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_input(*this);
    run_starts();
    fixed_steps();
    run_starts();
    run_updates(&Behaviour::Update, "Update");
    run_delayed_calls();
    run_sequences(WaitKind::None);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_animate(*this);
    run_updates(&Behaviour::LateUpdate, "LateUpdate");
    end_of_frame();
}

void Engine::run_starts() {
    for (size_t i = 0; i < start_queue_.size(); ++i) {
        Behaviour* b = start_queue_[i];
        if (!b || !b->alive()) continue;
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
    while (time_.fixed_time + step <= time_.time + kTimeEpsilon) {
        time_.fixed_time += step;
        time_.in_fixed_step = true;
        run_updates(&Behaviour::FixedUpdate, "FixedUpdate");
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->on_fixed_step(*this, static_cast<float>(step));
        run_sequences(WaitKind::FixedStep);
        time_.in_fixed_step = false;
    }
}

void Engine::run_updates(void (Behaviour::*fn)(), const char* what) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enabled_ || !b->alive()) continue;
        if (!b->game_object().active_in_hierarchy()) continue;
        guarded(b, what, [&] { (b->*fn)(); });
    }
}

void Engine::invoke(Behaviour& owner, std::string_view method, float delay, float period) {
    auto d = std::make_unique<DelayedCall>();
    d->owner = &owner;
    d->owner_life = owner.lifeline();
    d->method = std::string(method);
    d->due = time_.time + std::max(0.0f, delay);
    d->period = period;
    d->order = next_order_++;
    delayed_.push_back(std::move(d));
}

void Engine::cancel_invoke(Behaviour& owner, std::optional<std::string_view> method) {
    for (auto& d : delayed_)
        if (d->owner == &owner && (!method || d->method == *method)) d->cancelled = true;
}

bool Engine::is_invoking(const Behaviour& owner, std::optional<std::string_view> method) const {
    for (auto& d : delayed_)
        if (!d->cancelled && d->owner == &owner && d->owner_life->alive && (!method || d->method == *method))
            return true;
    return false;
}

void Engine::run_delayed_calls() {
    if (delayed_.empty()) return;
    uint64_t horizon = next_order_;
    std::vector<DelayedCall*> due;
    for (auto& d : delayed_)
        if (!d->cancelled && d->order < horizon && d->due <= time_.time + kTimeEpsilon)
            due.push_back(d.get());
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (DelayedCall* d : due) {
        if (d->cancelled) continue;
        if (!d->owner_life->alive) {
            d->cancelled = true;
            continue;
        }
        if (d->period > 0) {
            d->due += d->period;
            d->order = next_order_++;
        } else if (d->period == 0) {
            d->due = time_.time;
            d->order = next_order_++;
        } else {
            d->cancelled = true;
        }
        Behaviour* b = d->owner;
        std::string method = d->method;
        guarded(b, "delayed call", [&] { b->call(method); });
    }
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const auto& d) { return d->cancelled; }),
        delayed_.end());
}

SequenceHandle Engine::start_sequence(Behaviour& owner, Sequence seq, std::string name, bool by_name) {
    if (!seq) return {};
    if (!owner.game_object().active_in_hierarchy()) {
        log_warning("Coroutine couldn't be started because the the game object '" + owner.name() +
                    "' is inactive!");
        return {};
    }
    auto rs = std::make_unique<RunningSequence>();
    rs->id = next_sequence_id_++;
    rs->owner = &owner;
    rs->owner_life = owner.lifeline();
    rs->name = std::move(name);
    rs->by_name = by_name;
    rs->stack.push_back(seq.release());
    RunningSequence& ref = *rs;
    sequences_.push_back(std::move(rs));
    int id = ref.id;
    resume(ref);
    return SequenceHandle{id};
}

void Engine::end_sequence(RunningSequence& rs) {
    if (rs.running) {
        rs.cancelled = true;
        return;
    }
    for (auto it = rs.stack.rbegin(); it != rs.stack.rend(); ++it)
        it->destroy();
    rs.stack.clear();
    rs.finished = true;
}

void Engine::stop_sequences(Behaviour& owner, std::string_view name) {
    for (auto& rs : sequences_)
        if (rs->owner == &owner && !rs->finished && rs->by_name && rs->name == name) end_sequence(*rs);
}

void Engine::stop_sequence(Behaviour& owner, SequenceHandle handle) {
    for (auto& rs : sequences_)
        if (rs->owner == &owner && rs->id == handle.id && !rs->finished) end_sequence(*rs);
}

void Engine::stop_all_sequences(Behaviour& owner) {
    for (auto& rs : sequences_)
        if (rs->owner == &owner && !rs->finished) end_sequence(*rs);
}

int Engine::running_sequence_count() const {
    int n = 0;
    for (auto& rs : sequences_)
        if (!rs->finished) ++n;
    return n;
}

// Runs the sequence until its next wait. Returns false once it has ended.
bool Engine::resume(RunningSequence& rs) {
    rs.running = true;
    for (;;) {
        if (rs.cancelled || !rs.owner_life->alive) break;
        Sequence::Handle h = rs.stack.back();
        auto& p = h.promise();
        p.kind = WaitKind::None;
        try {
            h.resume();
        } catch (...) {
            p.error = std::current_exception();
        }
        if (p.error) {
            std::exception_ptr err = p.error;
            Behaviour* owner = rs.owner_life->alive ? rs.owner : nullptr;
            guarded(owner, "sequence", [&] { std::rethrow_exception(err); });
            rs.cancelled = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            rs.stack.pop_back();
            if (rs.stack.empty()) break;
            continue;  // the parent goes on at once
        }
        if (p.kind == WaitKind::Child) {
            if (p.child) rs.stack.push_back(std::exchange(p.child, {}));
            continue;
        }
        rs.kind = p.kind;
        rs.seconds = p.seconds;
        rs.predicate = std::move(p.predicate);
        rs.start_time = time_.time;
        rs.start_unscaled = time_.unscaled_time;
        rs.start_frame = time_.frame_count;
        rs.order = next_order_++;
        rs.running = false;
        return true;
    }
    rs.running = false;
    for (auto it = rs.stack.rbegin(); it != rs.stack.rend(); ++it)
        it->destroy();
    rs.stack.clear();
    rs.finished = true;
    return false;
}

bool Engine::sequence_ready(const RunningSequence& rs, WaitKind phase) const {
    switch (rs.kind) {
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        default:
            break;
    }
    if (phase != WaitKind::None || time_.frame_count <= rs.start_frame) return false;
    switch (rs.kind) {
        case WaitKind::Seconds:
            return time_.time - rs.start_time + kTimeEpsilon >= rs.seconds;
        case WaitKind::Realtime:
            return time_.unscaled_time - rs.start_unscaled + kTimeEpsilon >= rs.seconds;
        case WaitKind::Until:
            return !rs.predicate || rs.predicate();
        default:
            return true;
    }
}

void Engine::run_sequences(WaitKind phase) {
    if (sequences_.empty()) return;
    uint64_t horizon = next_order_;
    std::vector<RunningSequence*> due;
    for (auto& rs : sequences_) {
        if (rs->finished || rs->running || rs->order >= horizon) continue;
        if (!rs->owner_life->alive) {
            end_sequence(*rs);
            continue;
        }
        if (rs->kind == WaitKind::Until) {
            if (phase != WaitKind::None || time_.frame_count <= rs->start_frame) continue;
            bool ready = false;
            guarded(rs->owner, "sequence condition", [&] { ready = !rs->predicate || rs->predicate(); });
            if (ready) due.push_back(rs.get());
            continue;
        }
        if (sequence_ready(*rs, phase)) due.push_back(rs.get());
    }
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (RunningSequence* rs : due)
        if (!rs->finished && !rs->cancelled) resume(*rs);
}

void Engine::end_of_frame() {
    run_sequences(WaitKind::EndOfFrame);
    process_destroys();
    if (pending_load_) {
        SceneLoadRequest req = *pending_load_;
        pending_load_.reset();
        auto ops = std::move(async_loads_);
        async_loads_.clear();
        do_scene_load(req);
        for (auto& op : ops) {
            op->done = true;
            op->progress = 1.0f;
        }
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_render(*this);
    compact();
}

void Engine::send_application_pause(bool paused) {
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

void Engine::send_application_quit() {
    auto list = behaviours_;
    for (Behaviour* b : list)
        if (b && b->alive()) guarded(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- Time

float Time::time() {
    auto& t = Engine::current().time();
    return static_cast<float>(t.in_fixed_step ? t.fixed_time : t.time);
}
float Time::delta_time() {
    auto& t = Engine::current().time();
    return t.in_fixed_step ? t.fixed_delta_time : t.delta_time;
}
float Time::unscaled_time() {
    return static_cast<float>(Engine::current().time().unscaled_time);
}
float Time::unscaled_delta_time() {
    return Engine::current().time().unscaled_delta_time;
}
float Time::time_scale() {
    return Engine::current().time().time_scale;
}
void Time::set_time_scale(float s) {
    Engine::current().time().time_scale = std::max(0.0f, std::isfinite(s) ? s : 1.0f);
}
float Time::fixed_delta_time() {
    return Engine::current().time().fixed_delta_time;
}
float Time::fixed_time() {
    return static_cast<float>(Engine::current().time().fixed_time);
}
int Time::frame_count() {
    return Engine::current().time().frame_count;
}
float Time::time_since_level_load() {
    auto& t = Engine::current().time();
    return static_cast<float>(t.time - t.level_load_time);
}

}  // namespace engine
