#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct ClassInfo;
class Engine;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& game_object() const { return *game_object_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compare_tag(std::string_view tag) const;

    template <class T>
    T* get_component() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;

    // The registered type name (the game's own, e.g. "Mother_Module.SoundControlPanel"), or the C++ name.
    std::string type_name() const;
    const ClassInfo* class_info() const { return class_info_; }
    virtual bool is_behaviour() const { return false; }

    // Calls a method or starts a sequence registered under `name`; false when this component has none.
    bool call(std::string_view name, const Arg& arg = {});
    bool has_method(std::string_view name) const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* game_object_ = nullptr;
    const ClassInfo* class_info_ = nullptr;
    bool awoken_ = false;
};

// A component with an enabled flag and the frame callbacks. Game components derive from it.
class Behaviour : public Component {
  public:
    bool is_behaviour() const override { return true; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const;

    // Frame and lifecycle callbacks, named as the game names them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
    // Pointer over this object's collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed sequences owned by this component. Starting runs the sequence at once up to its first wait.
    SequenceHandle start_sequence(Sequence seq);
    // By registered name, with at most one argument; only these can be stopped by name.
    SequenceHandle start_sequence(std::string_view name, const Arg& arg = {});
    void stop_sequence(std::string_view name);
    void stop_sequence(SequenceHandle handle);
    void stop_all_sequences();

    // Delayed calls by method name, in game time.
    void invoke(std::string_view method, float delay);
    void invoke_repeating(std::string_view method, float first_delay, float period);
    void cancel_invoke();
    void cancel_invoke(std::string_view method);
    bool is_invoking() const;
    bool is_invoking(std::string_view method) const;

    // Messages to this component's own object.
    void send_message(std::string_view method, const Arg& arg = {}, bool require_receiver = false);

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    bool enabled_ = true;
    bool started_ = false;
    bool start_pending_ = false;
    bool enabled_seen_ = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
