/*
 * Describes the tween components to the reflection registry. The shared settings and playback
 * methods are registered on "Tweener", and each concrete type names it as base and adds its own
 * `from` and `to`.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

namespace engine {

namespace {
// T needs `from` and `to` members, whose type may differ per component. The builder is returned so
// a caller can append more fields, as TweenPosition does with world_space.
template <class T>
Registry::Builder<T> add_tween(const char* name) {
    auto b = Registry::instance().add<T>(name);
    b.template base<Tweener>().field("from", &T::from).field("to", &T::to);
    return b;
}
}  // namespace

void register_tween_types() {
    auto& r = Registry::instance();
    // "Tweener" stands for the whole set, so a second call leaves before registering anything
    // twice.
    if (r.find("Tweener")) return;
    r.add<Tweener>("Tweener")
        .field("duration", &Tweener::duration)
        .field("delay", &Tweener::delay)
        .field("style", &Tweener::style)
        .field("ease", &Tweener::ease)
        .field("ignore_time_scale", &Tweener::ignore_time_scale)
        .field("on_finished", &Tweener::on_finished)
        .method("PlayForward", &Tweener::play_forward)
        .method("PlayReverse", &Tweener::play_reverse)
        .method("ResetToBeginning", &Tweener::reset_to_beginning);
    add_tween<TweenPosition>("TweenPosition").field("world_space", &TweenPosition::world_space);
    add_tween<TweenRotation>("TweenRotation");
    add_tween<TweenScale>("TweenScale");
    add_tween<TweenAlpha>("TweenAlpha");
    add_tween<TweenColor>("TweenColor");
}

}  // namespace engine
