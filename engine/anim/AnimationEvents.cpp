/*
 * Moves progress_ between 0 and 1 and shows it on the element as alpha or scale. The open and
 * close methods only set the direction and switch the element on; animate, called by the
 * AnimationSystem while this is enabled, does the moving. At the end it clears the direction,
 * calls the bound callbacks and, after a close, may switch the element off.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/Colorable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

GameObject& AnimationEvents::element() {
    return target ? *target : game_object();
}

// The scale is worked out from open_scale and replaces the element's own. An unknown kind changes
// nothing here, but its time and callbacks still run.
void AnimationEvents::apply(float progress) {
    GameObject& e = element();
    if (kind == "fade") {
        for (auto& c : e.components())
            if (auto* tinted = dynamic_cast<Colorable*>(c.get())) {
                Color col = tinted->color();
                col.a = progress;
                tinted->set_color(col);
            }
    } else if (kind == "scale") {
        e.transform().set_local_scale(open_scale * progress);
    }
}

// The element gets its starting look without callbacks and without being switched on or off.
void AnimationEvents::Awake() {
    if (kind != "fade" && kind != "scale" && kind != "none")
        log_warning("AnimationEvents on " + name() + ": unknown kind \"" + kind + "\" (fade, scale or none)");
    open_ = start_open;
    progress_ = start_open ? 1.0f : 0.0f;
    apply(progress_);
}

void AnimationEvents::trigger() {
    if (open_)
        close();
    else
        open();
}

// progress_ is kept, so a half-closed element turns back from where it is. Opening one already
// open ends at the next animate and calls on_open_end again.
void AnimationEvents::open() {
    open_ = true;
    direction_ = 1;
    element().set_active(true);
}

void AnimationEvents::close() {
    open_ = false;
    direction_ = -1;
    element().set_active(true);
}

void AnimationEvents::animate(const TimeState& time) {
    if (direction_ == 0) return;
    float dt = unscaled_time ? time.unscaled_delta_time : time.delta_time;
    float duration = direction_ > 0 ? open_duration : close_duration;
    // With 0.5 seconds to open, a frame of 0.1 adds 0.2. A duration of 0 or less jumps to the end,
    // which also avoids the division.
    progress_ = duration > 0 ? mathf::clamp01(progress_ + direction_ * dt / duration)
                             : (direction_ > 0 ? 1.0f : 0.0f);
    apply(progress_);
    bool done = direction_ > 0 ? progress_ >= 1.0f : progress_ <= 0.0f;
    if (!done) return;
    bool opened = direction_ > 0;
    // Cleared before the callbacks, since one of them may call open or close, and clearing it
    // later would cancel that.
    direction_ = 0;
    Engine& engine = game_object().engine();
    for (const AnimationCallback& cb : opened ? on_open_end : on_close_end)
        engine.guarded(this, "animation end", [&] { cb.call(game_object()); });
    // A callback may have started the next animation already.
    if (!opened && !open_ && direction_ == 0 && deactivate_when_closed) element().set_active(false);
}

void AnimationEvents::OnEnable() {
    AnimationSystem::ensure(game_object().engine()).add(*this, *this);
}

void AnimationEvents::OnDisable() {
    if (auto* s = game_object().engine().system<AnimationSystem>()) s->remove(*this);
}

void AnimationEvents::register_type() {
    Registry::instance()
        .add<AnimationEvents>("AnimationEvents")
        .field("target", &AnimationEvents::target)
        .field("kind", &AnimationEvents::kind)
        .field("open_duration", &AnimationEvents::open_duration)
        .field("close_duration", &AnimationEvents::close_duration)
        .field("open_scale", &AnimationEvents::open_scale)
        .field("start_open", &AnimationEvents::start_open)
        .field("deactivate_when_closed", &AnimationEvents::deactivate_when_closed)
        .field("unscaled_time", &AnimationEvents::unscaled_time)
        .field("on_open_end", &AnimationEvents::on_open_end)
        .field("on_close_end", &AnimationEvents::on_close_end)
        .method("Trigger", &AnimationEvents::trigger)
        .method("Open", &AnimationEvents::open)
        .method("Close", &AnimationEvents::close);
}

}  // namespace engine
