// Scene management: load requests, the switch at the end of the frame, and the listeners of loaded and
// failed loads.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace engine {

void Engine::set_assets(std::shared_ptr<Assets> assets) {
    assets_ = std::move(assets);
}

// Only records the request; nothing is loaded inside this call. There is a single pending_load_
// slot, so a second call before the request is served replaces the first. The index -1 tells
// do_scene_load to go by name.
void Engine::load_scene(std::string_view name) {
    pending_load_ = SceneLoadRequest{std::string(name), -1, false};
}

// The empty name sends do_scene_load down its index branch whatever the number is, so a negative
// index is also put to scene_at and never taken for a load by name.
void Engine::load_scene(int build_index) {
    pending_load_ = SceneLoadRequest{{}, build_index, false};
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(std::string_view name) {
    // load_scene fills pending_load_ first, which is what makes the dereference on the next line
    // valid. The AsyncLoad is shared with async_loads_, so it lives on there even if the caller
    // drops it.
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

// Does the switch inside this call instead of leaving a request in pending_load_; a request
// already waiting there is not touched by this function itself.
bool Engine::load_scene_now(std::string_view name) {
    SceneLoadRequest req{std::string(name), -1, false};
    std::string before = scene_name_;
    int index_before = scene_index_;
    do_scene_load(req);
    return scene_name_ != before || scene_index_ != index_before ||
           (assets_->canonical_scene_name(name) && *assets_->canonical_scene_name(name) == scene_name_);
}

// The label serves both as the file name in error texts and as the name of the new scene. A failed
// build is logged and returns false before anything is unloaded; the failed-load listeners are not
// told.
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
    // Walks by index because a system's handler may add to systems_, which would invalidate an
    // iterator.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->on_scene_unloading(*this);
    // Destroying a root can change roots_, so the loop works on a copy.
    auto roots = roots_;
    unloading_ = true;
    for (GameObject* r : roots)
        destroy_now(*r);
    unloading_ = false;
    // Roots still listed at this point lose their flag together with the list; a flag left set
    // would claim a place in a list that no longer holds them.
    for (GameObject* r : roots_)
        r->listed_root_ = false;
    roots_.clear();
    // Pending destroys whose target went away with the scene have nothing left to do.
    destroys_.erase(
        std::remove_if(destroys_.begin(), destroys_.end(), [](const PendingDestroy& d) { return !d.target; }),
        destroys_.end());
    compact();
}

void Engine::do_scene_load(const SceneLoadRequest& req) {
    std::string name = req.name;
    // An index of zero or more wins over a name. From here on both kinds of request go by name, so
    // the failure reports below carry the name from the build list.
    if (req.build_index >= 0 || name.empty()) {
        auto n = assets_->scene_at(req.build_index);
        if (!n) {
            log_error("Scene with build index " + std::to_string(req.build_index) +
                      " couldn't be loaded because it is not in the build list");
            scene_load_failed("build index " + std::to_string(req.build_index));
            return;
        }
        name = *n;
    }
    auto canonical = assets_->canonical_scene_name(name);
    if (!canonical) {
        log_error("Scene '" + name +
                  "' couldn't be loaded because it has not been added to the build settings or "
                  "the scene file is missing");
        scene_load_failed(name);
        return;
    }
    auto text = assets_->scene_text(*canonical);
    if (!text) {
        log_error("Scene '" + *canonical + "' couldn't be loaded: its file cannot be read");
        scene_load_failed(name);
        return;
    }
    std::string label = assets_->scene_path(*canonical).value_or(*canonical);
    SceneLoader loader(*this);
    auto result = loader.build_scene_text(*text, label);
    if (!result.ok) {
        for (auto& e : result.errors)
            log_error(e);
        log_error("Scene '" + *canonical + "' was not loaded; the running scene stays");
        scene_load_failed(name);
        return;
    }
    // The point of no return: each failure above leaves the running scene as it was. The new
    // objects are already built but join roots_ only through register_root, so unloading does not
    // reach them.
    unload_scene();
    scene_name_ = *canonical;
    scene_index_ = assets_->build_index(*canonical);
    time_.level_load_time = time_.time;
    if (result.frame_rate) set_target_frame_rate(*result.frame_rate);
    // All roots are registered before the first is activated, so code run by an activation finds
    // the whole scene listed. An activation may also destroy a later root, which the second loop
    // then skips.
    for (GameObject* r : result.roots)
        register_root(*r);
    for (GameObject* r : result.roots)
        if (r->alive()) activate_subtree(*r);
    log_info("Loaded scene " + scene_name_);
    // Iterates over a copy, so a listener may add or remove listeners during the call; one added
    // now first hears of the next load.
    auto listeners = scene_listeners_;
    for (auto& [id, fn] : listeners)
        fn(scene_name_);
}

int Engine::add_scene_loaded_listener(std::function<void(const std::string&)> fn) {
    // Both listener lists draw from the same counter, so an id names at most one listener across
    // the two.
    int id = next_listener_id_++;
    scene_listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::remove_scene_loaded_listener(int id) {
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(),
                                          [id](const auto& p) { return p.first == id; }),
                           scene_listeners_.end());
}

int Engine::add_scene_load_failed_listener(std::function<void(const std::string&)> fn) {
    int id = next_listener_id_++;
    failed_load_listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::remove_scene_load_failed_listener(int id) {
    std::erase_if(failed_load_listeners_, [id](const auto& p) { return p.first == id; });
}

void Engine::scene_load_failed(const std::string& requested) {
    // A listener may remove itself or another (a panel that hides stops listening): each is asked only while
    // it is still registered.
    auto listeners = failed_load_listeners_;
    for (auto& [id, fn] : listeners) {
        bool registered = std::any_of(failed_load_listeners_.begin(), failed_load_listeners_.end(),
                                      [id = id](const auto& p) { return p.first == id; });
        if (registered) fn(requested);
    }
}

void Engine::set_target_frame_rate(int fps) {
    // 50 gives a frame time of 0.02 seconds. Zero or a negative value is stored as the target but
    // leaves frame_time_ at its last value, which also avoids a division by zero.
    target_frame_rate_ = fps;
    if (fps > 0) frame_time_ = 1.0 / fps;
}

}  // namespace engine
