#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/tween/TweenArgs.h"

namespace engine {

// The tween library, driven by parameter tables as the game calls it. Keys: "position" / "rotation" / "scale"
// / "amount" (or "x", "y", "z"), "time" or "speed", "delay", "easetype", "looptype", "islocal", "space",
// "ignoretimescale", "name", and "onstart" / "onupdate" / "oncomplete" (a method name, delivered as a message
// to the tweened object, or a function) with "...target" and "...params". Defaults: out-expo, 1 s, world
// values
// ("islocal" false), self space for add, by and punch, no loop. A tween begins after its delay; then it
// replaces a running tween of its kind on the object.
class iTween {
  public:
    iTween() = delete;

    static void move_to(GameObject& target, TweenArgs args);
    static void move_to(GameObject& target, const Vector3& position, float time);
    // Puts the object on the given value at once and tweens it back to where it stood.
    static void move_from(GameObject& target, TweenArgs args);
    static void move_from(GameObject& target, const Vector3& position, float time);
    static void move_add(GameObject& target, TweenArgs args);
    static void move_add(GameObject& target, const Vector3& amount, float time);
    static void move_by(GameObject& target, TweenArgs args);
    static void move_by(GameObject& target, const Vector3& amount, float time);

    static void rotate_to(GameObject& target, TweenArgs args);
    static void rotate_to(GameObject& target, const Vector3& rotation, float time);
    static void rotate_from(GameObject& target, TweenArgs args);
    static void rotate_from(GameObject& target, const Vector3& rotation, float time);
    // Turns by "amount" degrees.
    static void rotate_add(GameObject& target, TweenArgs args);
    static void rotate_add(GameObject& target, const Vector3& amount, float time);
    // Turns by "amount" whole turns.
    static void rotate_by(GameObject& target, TweenArgs args);
    static void rotate_by(GameObject& target, const Vector3& amount, float time);

    static void scale_to(GameObject& target, TweenArgs args);
    static void scale_to(GameObject& target, const Vector3& scale, float time);
    static void scale_from(GameObject& target, TweenArgs args);
    static void scale_from(GameObject& target, const Vector3& scale, float time);
    static void scale_add(GameObject& target, TweenArgs args);
    static void scale_add(GameObject& target, const Vector3& amount, float time);
    // Multiplies the scale by "amount".
    static void scale_by(GameObject& target, TweenArgs args);
    static void scale_by(GameObject& target, const Vector3& amount, float time);

    // A wobble by "amount" that ends where it began; the ease is not used.
    static void punch_position(GameObject& target, TweenArgs args);
    static void punch_position(GameObject& target, const Vector3& amount, float time);
    static void punch_rotation(GameObject& target, TweenArgs args);
    static void punch_rotation(GameObject& target, const Vector3& amount, float time);
    static void punch_scale(GameObject& target, TweenArgs args);
    static void punch_scale(GameObject& target, const Vector3& amount, float time);

    // Random offsets up to "amount", fading to none; the ease is not used.
    static void shake_position(GameObject& target, TweenArgs args);
    static void shake_position(GameObject& target, const Vector3& amount, float time);
    static void shake_rotation(GameObject& target, TweenArgs args);
    static void shake_rotation(GameObject& target, const Vector3& amount, float time);
    static void shake_scale(GameObject& target, TweenArgs args);
    static void shake_scale(GameObject& target, const Vector3& amount, float time);

    // Tweens "from" to "to" (numbers, Vector3 or colours) and hands each value to "onupdate", which is
    // required.
    static void value_to(GameObject& target, TweenArgs args);

    // The colour of every engine::Colorable on the object (and below it unless "includechildren" is false):
    // "color", or single channels "r", "g", "b", "a".
    static void color_to(GameObject& target, TweenArgs args);
    static void color_to(GameObject& target, const Color& color, float time);
    static void color_from(GameObject& target, TweenArgs args);
    static void color_from(GameObject& target, const Color& color, float time);
    // The alpha only: "alpha" or "amount".
    static void fade_to(GameObject& target, TweenArgs args);
    static void fade_to(GameObject& target, float alpha, float time);
    static void fade_from(GameObject& target, TweenArgs args);
    static void fade_from(GameObject& target, float alpha, float time);

    // Ends tweens without callbacks, begun or still waiting. `type` is a prefix of the library's type and
    // method ("move", "scaleto", "punchscale"), letter case ignored.
    static void stop();
    static void stop(GameObject& target);
    static void stop(GameObject& target, std::string_view type);
    static void stop_by_name(std::string_view name);
    static void stop_by_name(GameObject& target, std::string_view name);
    static int count();
    static int count(GameObject& target);
    static int count(GameObject& target, std::string_view type);
};

}  // namespace engine
