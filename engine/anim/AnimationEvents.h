#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Animated.h"
#include "engine/anim/AnimationCallback.h"

namespace engine {

// An open/close animation of an element (a fade panel, a popup) that calls the methods bound in the scene
// when an animation ends. Each trigger switches the element active and plays its open animation when it is
// closed (or closing), its close animation when it is open (or opening), from where it stands. Kinds: "fade"
// sets the alpha of the element's tinted components to the progress, "scale" scales it from 0 to open_scale,
// "none" only keeps the time. A closed element is switched off after the close callbacks.
class AnimationEvents : public Behaviour, public Animated {
  public:
    Ref<GameObject> target;  // the element; this component's own object when empty
    std::string kind = "fade";
    float open_duration = 0.5f;
    float close_duration = 0.5f;
    Vector3 open_scale{1, 1, 1};
    bool start_open = false;
    bool deactivate_when_closed = true;
    bool unscaled_time = false;
    std::vector<AnimationCallback> on_open_end;
    std::vector<AnimationCallback> on_close_end;

    void trigger();
    void open();
    void close();
    // Open or opening.
    bool is_open() const { return open_; }
    bool is_animating() const { return direction_ != 0; }
    // 0 closed .. 1 open.
    float progress() const { return progress_; }

    void animate(const TimeState& time) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    GameObject& element();
    void apply(float progress);

    float progress_ = 0;
    int direction_ = 0;  // 1 opening, -1 closing
    bool open_ = false;
};

}  // namespace engine
