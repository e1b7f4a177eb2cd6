#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Arg.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/System.h"
#include "engine/TimeState.h"

namespace engine {

class Scheduler;
namespace internal {
struct World;
}

struct SceneLoadRequest {
    std::string name;
    int build_index = -1;
    bool async = false;
};

// The progress of an asynchronous scene load.
struct AsyncLoad {
    bool done = false;
    float progress = 0;
};

// One game world: objects, the frame loop, the scheduler of sequences and delayed calls, scene loading.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that static helpers (Time, lookups) talk to: the most recently created one still alive.
    static Engine& current();
    static Engine* current_or_null();

    // ---- objects
    // A new active object in the running scene; components added to it get Awake/OnEnable at once.
    GameObject& create_object(std::string name, Transform* parent = nullptr, bool rect_transform = false);
    // Destroys at the end of the frame, or `delay` seconds of game time later. A component destroy removes
    // only it.
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component, float delay = 0);
    // Copies an object and its children, components and field values; references inside the copy point to the
    // copy.
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // From assets/prefabs (or an area's prefabs); null with a logged error when unknown.
    GameObject* instantiate_prefab(std::string_view name, Transform* parent = nullptr);
    void dont_destroy_on_load(GameObject& object);

    // ---- lookups (active objects only, unless stated)
    // A root name, or a path "Root/Child/Grandchild" (inactive children on the path are skipped).
    GameObject* find(std::string_view name_or_path) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_objects_with_tag(std::string_view tag) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
    // The running scene's roots, then the persistent roots, in order.
    std::vector<GameObject*> scene_roots() const;
    std::vector<GameObject*> persistent_roots() const;
    // Every object, depth first, scene then persistent.
    void for_each_object(const std::function<void(GameObject&)>& fn, bool include_inactive = true) const;

    // ---- scenes
    void set_assets(std::shared_ptr<Assets> assets);
    Assets& assets() const { return *assets_; }
    // Takes effect at the end of the frame; the last request of a frame wins. Names ignore letter case.
    void load_scene(std::string_view name);
    void load_scene(int build_index);
    std::shared_ptr<AsyncLoad> load_scene_async(std::string_view name);
    std::shared_ptr<AsyncLoad> load_scene_async(int build_index);
    // Loads at once (start-up, tests). False with a logged error when the scene cannot be loaded.
    bool load_scene_now(std::string_view name);
    // A scene from JSON text (fixtures); `label` names it in errors.
    bool load_scene_json(const std::string& text, const std::string& label);
    const std::string& active_scene_name() const { return scene_name_; }
    int active_scene_index() const { return scene_index_; }
    bool scene_load_pending() const { return pending_load_.has_value(); }
    // Called after each scene load with the scene's name.
    int add_scene_loaded_listener(std::function<void(const std::string&)> fn);
    void remove_scene_loaded_listener(int id);
    // Called when a requested scene cannot be loaded and the running scene stays, with the name asked for
    // ("build index N" for an index): loading panels and fades listen, to give the screen back.
    int add_scene_load_failed_listener(std::function<void(const std::string&)> fn);
    void remove_scene_load_failed_listener(int id);

    // ---- the frame
    // One frame of `dt` real seconds.
    void tick(double dt);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Headless frame length; a scene may ask for a frame rate.
    double frame_time() const { return frame_time_; }
    void set_frame_time(double seconds) { frame_time_ = seconds; }
    int target_frame_rate() const { return target_frame_rate_; }
    void set_target_frame_rate(int fps);
    // Real seconds until a frame has timed work of its own (a sequence, delayed call or destroy falling
    // due; infinity for none), or 0 while work waits for the next frame: a start, a scene load, a sequence
    // waiting a frame. A window showing a still screen may sleep this long.
    double seconds_to_due() const;

    // App pause/focus/quit, delivered to every behaviour.
    void send_application_pause(bool paused);
    void send_application_focus(bool focused);
    void send_application_quit();

    // ---- systems
    template <class T>
    T* system() const;
    template <class T>
    T& add_system(std::unique_ptr<T> s);

    // ---- scheduler (used by Behaviour)
    SequenceHandle start_sequence(Behaviour& owner, Sequence seq, std::string name, bool by_name);
    void stop_sequences(Behaviour& owner, std::string_view name);
    void stop_sequence(Behaviour& owner, SequenceHandle handle);
    void stop_all_sequences(Behaviour& owner);
    int running_sequence_count() const;
    void invoke(Behaviour& owner, std::string_view method, float delay, float period);
    void cancel_invoke(Behaviour& owner, std::optional<std::string_view> method);
    bool is_invoking(const Behaviour& owner, std::optional<std::string_view> method) const;

    // Runs fn, catching and logging a missing reference (and any other escape) against the component.
    template <class F>
    bool guarded(Component* c, const char* what, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report_escape(c, what, e);
        }
        return false;
    }
    void report_escape(Component* c, const char* what, const std::exception& e);

  private:
    // The engine's own files reach these through internal::World (engine/internal/World.h).
    friend struct internal::World;

    GameObject& new_object(std::string name, bool rect_transform);
    // With a transform of the given registered class (a copy takes its original's); plain when null.
    GameObject& new_object(std::string name, const ClassInfo* transform_type);
    void register_root(GameObject& object);
    void unregister_root(GameObject& object);
    // Objects built by the scene loader join the frame (adopt) or are thrown away unborn (discard).
    void adopt(GameObject& root);
    void discard(GameObject& root);
    void activate_subtree(GameObject& root);
    void deactivate_subtree(GameObject& root);
    void component_added(Component& c);
    void behaviour_enabled_changed(Behaviour& b, bool on);

    // The lifecycle transitions, one function each, whichever way an object or component gets there.
    void wake(Component& c);
    void enable(Behaviour& b);
    void disable(Behaviour& b);
    void destroy_behaviour(Behaviour& b);

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void run_starts();
    void fixed_steps();
    void enlist(Behaviour* b);
    void run_updates(const std::vector<Behaviour*>& list, void (Behaviour::*fn)(), const char* what);
    void end_of_frame();
    void process_destroys();
    void destroy_now(GameObject& o);
    void destroy_component_now(Component& c);
    void do_scene_load(const SceneLoadRequest& req);
    void scene_load_failed(const std::string& requested);
    void unload_scene();
    void compact();

    std::shared_ptr<Assets> assets_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // owner of every object
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> persistent_;
    std::vector<Behaviour*> behaviours_;  // update order
    // The same order, only those whose type overrides the pass's callback.
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> fixed_updates_;
    std::vector<Behaviour*> late_updates_;
    std::vector<Behaviour*> start_queue_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> scene_listeners_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> failed_load_listeners_;
    std::vector<std::shared_ptr<AsyncLoad>> async_loads_;
    std::optional<SceneLoadRequest> pending_load_;
    std::string scene_name_;
    int scene_index_ = -1;
    TimeState time_;
    double frame_time_ = 1.0 / 60.0;
    int target_frame_rate_ = -1;
    int next_listener_id_ = 1;
    bool behaviours_dirty_ = false;
    bool unloading_ = false;
    bool objects_dirty_ = false;  // an object died since the last compact()
    GameObject* awaking_ = nullptr;
    Engine* previous_current_ = nullptr;
};

// ---- templates

template <class T>
T* Engine::find_object_of_type(bool include_inactive) const {
    T* found = nullptr;
    auto visit = [&](auto&& self, GameObject& o) -> void {
        if (found || o.hidden() || !o.alive()) return;
        if (!include_inactive && !o.active_self()) return;
        if (auto* c = o.get_component<T>()) {
            found = c;
            return;
        }
        for (Transform* child : o.transform().children())
            self(self, child->game_object());
    };
    for (GameObject* r : roots_)
        visit(visit, *r);
    for (GameObject* r : persistent_)
        visit(visit, *r);
    return found;
}

template <class T>
std::vector<T*> Engine::find_objects_of_type(bool include_inactive) const {
    std::vector<T*> out;
    auto visit = [&](auto&& self, GameObject& o) -> void {
        if (o.hidden() || !o.alive()) return;
        if (!include_inactive && !o.active_self()) return;
        for (auto* c : o.get_components<T>())
            out.push_back(c);
        for (Transform* child : o.transform().children())
            self(self, child->game_object());
    };
    for (GameObject* r : roots_)
        visit(visit, *r);
    for (GameObject* r : persistent_)
        visit(visit, *r);
    return out;
}

template <class T>
T* Engine::system() const {
    for (auto& [type, s] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

template <class T>
T& Engine::add_system(std::unique_ptr<T> s) {
    T& ref = *s;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(s));
    return ref;
}

// Short forms for game code, on the current engine.
inline GameObject* find(std::string_view name_or_path) {
    return Engine::current().find(name_or_path);
}
template <class T>
T* find_object_of_type(bool include_inactive = false) {
    return Engine::current().find_object_of_type<T>(include_inactive);
}
template <class T>
std::vector<T*> find_objects_of_type(bool include_inactive = false) {
    return Engine::current().find_objects_of_type<T>(include_inactive);
}
inline void destroy(GameObject* o, float delay = 0) {
    Engine::current().destroy(o, delay);
}
inline void destroy(Component* c, float delay = 0) {
    Engine::current().destroy(c, delay);
}
inline void dont_destroy_on_load(GameObject& o) {
    Engine::current().dont_destroy_on_load(o);
}
inline void load_scene(std::string_view name) {
    Engine::current().load_scene(name);
}
inline void load_scene(int index) {
    Engine::current().load_scene(index);
}

}  // namespace engine
