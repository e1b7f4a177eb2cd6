/*
 * Turns move, rotate, scale, punch, shake, value and colour calls into Tween objects held by the
 * TweenSystem of the target's engine. Short overloads build a two-entry argument table and call
 * the table overload, which leads to launch() with a TweenKind; the from variants reuse the kind
 * of their to twin with a flag set. Fades go through the colour tween, and value_to checks its
 * callback first. No handle is returned, so tweens are reached later by object, type or name
 * through stop and count.
 */
#include "engine/tween/iTween.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// Hands the new tween to the system as a unique_ptr, so nothing here owns or tracks it afterwards.
// The from flag marks the variants that start on the given value and tween back.
void launch(TweenKind kind, GameObject& target, TweenArgs args, bool from = false) {
    TweenSystem::of(target.engine()).add(std::make_unique<Tween>(kind, target, std::move(args), from));
}

// Sets just the value and "time", so other settings keep their defaults: simple("amount", v, 2)
// gives {amount: v, time: 2}.
TweenArgs simple(std::string_view key, TweenValue value, float time) {
    return TweenArgs{{key, std::move(value)}, {"time", time}};
}

// FadeTo passes its alpha on as the colour tween's "a".
TweenArgs alpha_args(TweenArgs args) {
    // "alpha" wins over "amount" when both are present. With neither, the table goes on unchanged,
    // with the caller's own "a" if there is one.
    const TweenValue* alpha = args.get("alpha");
    if (!alpha) alpha = args.get("amount");
    if (alpha) args.set("a", *alpha);
    return args;
}

}  // namespace

void iTween::move_to(GameObject& target, TweenArgs args) {
    launch(TweenKind::MoveTo, target, std::move(args));
}
void iTween::move_to(GameObject& target, const Vector3& position, float time) {
    move_to(target, simple("position", position, time));
}
// Same kind as move_to; the flag alone makes the given value the start instead of the end.
void iTween::move_from(GameObject& target, TweenArgs args) {
    launch(TweenKind::MoveTo, target, std::move(args), true);
}
void iTween::move_from(GameObject& target, const Vector3& position, float time) {
    move_from(target, simple("position", position, time));
}
void iTween::move_add(GameObject& target, TweenArgs args) {
    launch(TweenKind::MoveAdd, target, std::move(args));
}
// The vector is an offset under "amount", not a destination under "position".
void iTween::move_add(GameObject& target, const Vector3& amount, float time) {
    move_add(target, simple("amount", amount, time));
}
// The short form builds the same table as move_add's, so the kind alone tells the two apart.
void iTween::move_by(GameObject& target, TweenArgs args) {
    launch(TweenKind::MoveBy, target, std::move(args));
}
void iTween::move_by(GameObject& target, const Vector3& amount, float time) {
    move_by(target, simple("amount", amount, time));
}

void iTween::rotate_to(GameObject& target, TweenArgs args) {
    launch(TweenKind::RotateTo, target, std::move(args));
}
void iTween::rotate_to(GameObject& target, const Vector3& rotation, float time) {
    rotate_to(target, simple("rotation", rotation, time));
}
// The given rotation is the start, and the one the object has now is the end.
void iTween::rotate_from(GameObject& target, TweenArgs args) {
    launch(TweenKind::RotateTo, target, std::move(args), true);
}
void iTween::rotate_from(GameObject& target, const Vector3& rotation, float time) {
    rotate_from(target, simple("rotation", rotation, time));
}
void iTween::rotate_add(GameObject& target, TweenArgs args) {
    launch(TweenKind::RotateAdd, target, std::move(args));
}
void iTween::rotate_add(GameObject& target, const Vector3& amount, float time) {
    rotate_add(target, simple("amount", amount, time));
}
// Counts in whole turns: an amount of (0, 0.25, 0) turns by 90 degrees, for which rotate_add needs
// (0, 90, 0).
void iTween::rotate_by(GameObject& target, TweenArgs args) {
    launch(TweenKind::RotateBy, target, std::move(args));
}
void iTween::rotate_by(GameObject& target, const Vector3& amount, float time) {
    rotate_by(target, simple("amount", amount, time));
}

void iTween::scale_to(GameObject& target, TweenArgs args) {
    launch(TweenKind::ScaleTo, target, std::move(args));
}
void iTween::scale_to(GameObject& target, const Vector3& scale, float time) {
    scale_to(target, simple("scale", scale, time));
}
// With a scale of (0, 0, 0) the object grows from nothing to its present size.
void iTween::scale_from(GameObject& target, TweenArgs args) {
    launch(TweenKind::ScaleTo, target, std::move(args), true);
}
void iTween::scale_from(GameObject& target, const Vector3& scale, float time) {
    scale_from(target, simple("scale", scale, time));
}
void iTween::scale_add(GameObject& target, TweenArgs args) {
    launch(TweenKind::ScaleAdd, target, std::move(args));
}
void iTween::scale_add(GameObject& target, const Vector3& amount, float time) {
    scale_add(target, simple("amount", amount, time));
}
// Multiplies where scale_add adds: from scale 2, an amount of 1.5 ends at 3 here and at 3.5 there.
void iTween::scale_by(GameObject& target, TweenArgs args) {
    launch(TweenKind::ScaleBy, target, std::move(args));
}
void iTween::scale_by(GameObject& target, const Vector3& amount, float time) {
    scale_by(target, simple("amount", amount, time));
}

// A punch comes back to its starting value by itself, so it is launched without the from flag.
void iTween::punch_position(GameObject& target, TweenArgs args) {
    launch(TweenKind::PunchPosition, target, std::move(args));
}
void iTween::punch_position(GameObject& target, const Vector3& amount, float time) {
    punch_position(target, simple("amount", amount, time));
}
void iTween::punch_rotation(GameObject& target, TweenArgs args) {
    launch(TweenKind::PunchRotation, target, std::move(args));
}
void iTween::punch_rotation(GameObject& target, const Vector3& amount, float time) {
    punch_rotation(target, simple("amount", amount, time));
}
void iTween::punch_scale(GameObject& target, TweenArgs args) {
    launch(TweenKind::PunchScale, target, std::move(args));
}
void iTween::punch_scale(GameObject& target, const Vector3& amount, float time) {
    punch_scale(target, simple("amount", amount, time));
}

// Here "amount" bounds the random offset and is not a destination; the object ends where it began.
void iTween::shake_position(GameObject& target, TweenArgs args) {
    launch(TweenKind::ShakePosition, target, std::move(args));
}
void iTween::shake_position(GameObject& target, const Vector3& amount, float time) {
    shake_position(target, simple("amount", amount, time));
}
void iTween::shake_rotation(GameObject& target, TweenArgs args) {
    launch(TweenKind::ShakeRotation, target, std::move(args));
}
void iTween::shake_rotation(GameObject& target, const Vector3& amount, float time) {
    shake_rotation(target, simple("amount", amount, time));
}
void iTween::shake_scale(GameObject& target, TweenArgs args) {
    launch(TweenKind::ShakeScale, target, std::move(args));
}
void iTween::shake_scale(GameObject& target, const Vector3& amount, float time) {
    shake_scale(target, simple("amount", amount, time));
}

// Launches nothing when the callback is unusable, since the tweened values would then have no
// receiver.
void iTween::value_to(GameObject& target, TweenArgs args) {
    const TweenValue* update = args.get("onupdate");
    // A function or a non-empty method name passes; a missing key, an empty name or a value of
    // another type is refused.
    if (!update || (!update->function() && (!update->text() || update->text()->empty()))) {
        log_error("iTween: value_to on " + target.name() + " needs an \"onupdate\" callback");
        return;
    }
    const TweenValue* from = args.get("from");
    // Concerns method names only, and the tween still starts after the warning. Just "from" is
    // inspected, so a table without it gets no warning.
    if (update->text() && from && (from->vector() || from->color()))
        log_warning("iTween: the values of value_to on " + target.name() + " reach \"" + *update->text() +
                    "\" without an argument: a message carries numbers, texts and objects only");
    launch(TweenKind::Value, target, std::move(args));
}

// Fades end up here as well, so a fade and a colour tween have the same kind.
void iTween::color_to(GameObject& target, TweenArgs args) {
    launch(TweenKind::Color, target, std::move(args));
}
void iTween::color_to(GameObject& target, const Color& color, float time) {
    color_to(target, simple("color", color, time));
}
void iTween::color_from(GameObject& target, TweenArgs args) {
    launch(TweenKind::Color, target, std::move(args), true);
}
void iTween::color_from(GameObject& target, const Color& color, float time) {
    color_from(target, simple("color", color, time));
}
void iTween::fade_to(GameObject& target, TweenArgs args) {
    color_to(target, alpha_args(std::move(args)));
}
// A call with alpha 0.5 and time 2 builds {alpha: 0.5, time: 2}, gains a = 0.5 in alpha_args() and
// launches as a Color tween.
void iTween::fade_to(GameObject& target, float alpha, float time) {
    fade_to(target, simple("alpha", alpha, time));
}
// Goes through color_from, which is where the from flag gets set.
void iTween::fade_from(GameObject& target, TweenArgs args) {
    color_from(target, alpha_args(std::move(args)));
}
void iTween::fade_from(GameObject& target, float alpha, float time) {
    fade_from(target, simple("alpha", alpha, time));
}

// No object names an engine here, so the current one is used; the overloads with a target use that
// object's own engine.
void iTween::stop() {
    TweenSystem::of(Engine::current()).stop_all();
}
void iTween::stop(GameObject& target) {
    TweenSystem::of(target.engine()).stop(target);
}
void iTween::stop(GameObject& target, std::string_view type) {
    TweenSystem::of(target.engine()).stop(target, type);
}
void iTween::stop_by_name(std::string_view name) {
    TweenSystem::of(Engine::current()).stop_by_name(name);
}
// Passes the target along to narrow the search, where the overload above selects by name alone.
void iTween::stop_by_name(GameObject& target, std::string_view name) {
    TweenSystem::of(target.engine()).stop_by_name(name, &target);
}
int iTween::count() {
    return TweenSystem::of(Engine::current()).count();
}
int iTween::count(GameObject& target) {
    return TweenSystem::of(target.engine()).count(target);
}
int iTween::count(GameObject& target, std::string_view type) {
    return TweenSystem::of(target.engine()).count(target, type);
}

}  // namespace engine
