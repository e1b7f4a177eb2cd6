#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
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
    // Asked for every component of an object that hears a contact, so it is a flag rather than a virtual
    // call.
    bool is_behaviour() const { return behaviour_; }

    // Calls a method or starts a sequence registered under `name`; false when this component has none.
    bool call(std::string_view name, const Arg& arg = {});
    bool has_method(std::string_view name) const;

    // A small number naming the concrete type, the same for every component of that type.
    uint32_t type_slot() const { return type_slot_ ? type_slot_ : assign_type_slot(); }

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    friend class Behaviour;
    uint32_t assign_type_slot() const;
    GameObject* game_object_ = nullptr;
    const ClassInfo* class_info_ = nullptr;
    mutable uint32_t type_slot_ = 0;
    bool awoken_ = false;
    bool behaviour_ = false;
};

// dynamic_cast answered once per concrete type: lookups run every frame, and a failed dynamic_cast compares
// type names all the way up. The offset of a T inside a component is fixed by the component's concrete type.
template <class T>
T* component_cast(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
        constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::max();
        static std::vector<std::ptrdiff_t> offsets;
        uint32_t slot = c->type_slot();
        if (slot >= offsets.size()) offsets.resize(slot + 1, kUnknown);
        std::ptrdiff_t& off = offsets[slot];
        if (off == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            off = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
        }
        return off == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
    }
}
template <class T>
const T* component_cast(const Component* c) {
    return component_cast<const T>(const_cast<Component*>(c));
}

// A component with an enabled flag and the frame callbacks. Game components derive from it.
class Behaviour : public Component {
  public:
    Behaviour() { behaviour_ = true; }

    // The callbacks of every frame and every physics step a type overrides; only those are called.
    enum FrameCallback : uint16_t {
        kUpdate = 1,
        kFixedUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,  // then Stay and Exit, in the order of the contact phases
        kTriggerStay = 16,
        kTriggerExit = 32,
        kCollisionEnter = 64,
        kCollisionStay = 128,
        kCollisionExit = 256,
        kAllFrameCallbacks = 511
    };
    template <class T>
    static constexpr uint16_t frame_callbacks_of();
    uint16_t frame_callbacks() const { return frame_callbacks_; }
    // Set where the concrete type is known (the registry, add_component); unknown types get every call.
    void set_frame_callbacks(uint16_t mask);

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

  protected:
    // Once, just before Awake: a base class that sets itself up whatever its subclasses' Awake does.
    virtual void before_awake() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    bool enabled_ = true;
    uint16_t frame_callbacks_ = kAllFrameCallbacks;
    bool started_ = false;
    bool start_pending_ = false;
    bool enabled_seen_ = false;  // OnEnable ran and OnDisable has not
};

namespace detail {
// True unless `&T::member` names Behaviour's own do-nothing callback; an override that cannot be named from
// here (not public, ambiguous) counts as one.
#define ENGINE_OVERRIDES(member)                                                     \
    template <class T>                                                               \
    constexpr bool overrides_##member = !requires {                                  \
        requires std::is_same_v<decltype(&T::member), decltype(&Behaviour::member)>; \
    };
ENGINE_OVERRIDES(Update)
ENGINE_OVERRIDES(FixedUpdate)
ENGINE_OVERRIDES(LateUpdate)
ENGINE_OVERRIDES(OnTriggerEnter2D)
ENGINE_OVERRIDES(OnTriggerStay2D)
ENGINE_OVERRIDES(OnTriggerExit2D)
ENGINE_OVERRIDES(OnCollisionEnter2D)
ENGINE_OVERRIDES(OnCollisionStay2D)
ENGINE_OVERRIDES(OnCollisionExit2D)
#undef ENGINE_OVERRIDES
}  // namespace detail

template <class T>
constexpr uint16_t Behaviour::frame_callbacks_of() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        return (detail::overrides_Update<T> ? kUpdate : 0) |
               (detail::overrides_FixedUpdate<T> ? kFixedUpdate : 0) |
               (detail::overrides_LateUpdate<T> ? kLateUpdate : 0) |
               (detail::overrides_OnTriggerEnter2D<T> ? kTriggerEnter : 0) |
               (detail::overrides_OnTriggerStay2D<T> ? kTriggerStay : 0) |
               (detail::overrides_OnTriggerExit2D<T> ? kTriggerExit : 0) |
               (detail::overrides_OnCollisionEnter2D<T> ? kCollisionEnter : 0) |
               (detail::overrides_OnCollisionStay2D<T> ? kCollisionStay : 0) |
               (detail::overrides_OnCollisionExit2D<T> ? kCollisionExit : 0);
    }
}

// The component as a behaviour, or null; cheaper than dynamic_cast.
inline Behaviour* as_behaviour(Component* c) {
    return c && c->is_behaviour() ? static_cast<Behaviour*>(c) : nullptr;
}
inline const Behaviour* as_behaviour(const Component* c) {
    return c && c->is_behaviour() ? static_cast<const Behaviour*>(c) : nullptr;
}

}  // namespace engine
