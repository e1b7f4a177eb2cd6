#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

// The settings fan every hospital's scenes carry: a gear that slides its buttons out and back, and a music
// button that flips a stored switch. A variant keeps its own fields, methods and registered name and says,
// as data, where each button goes on opening and on closing and how it travels; what its home and rate
// buttons do, its sounds and its interstitial stay its own.
namespace kit {

// Where a button goes, worked out when the gear is pressed: `offset` plus, axis by axis, where the button
// itself or the gear stands then (or nothing: the offset is the place).
struct FanPlace {
    enum class From : unsigned char { Origin, Button, Gear };
    engine::Vector3 offset{};
    From x = From::Origin, y = From::Origin, z = From::Origin;

    FanPlace(const engine::Vector3& offset = {}, From x = From::Origin, From y = From::Origin,
             From z = From::Origin)
        : offset(offset), x(x), y(y), z(z) {}

    engine::Vector3 of(const engine::GameObject& button, const engine::GameObject* gear) const;
};

// A fixed local place.
inline FanPlace fan_at(const engine::Vector3& place) {
    return FanPlace(place);
}
// So far from where the button stands; its depth kept or zero.
inline FanPlace fan_by(float dx, float dy, bool keepDepth = false) {
    using F = FanPlace::From;
    return {{dx, dy, 0}, F::Button, F::Button, keepDepth ? F::Button : F::Origin};
}
// Where the gear stands.
inline FanPlace fan_gear() {
    using F = FanPlace::From;
    return {{}, F::Gear, F::Gear, F::Gear};
}

// How a button travels: `time` seconds after `delay`, with `ease` (the library's default when none).
struct FanMove {
    FanPlace to;
    float time = 0.2f;
    float delay = 0;
    std::optional<engine::EaseType> ease;

    FanMove(const FanPlace& to, float time = 0.2f, float delay = 0, std::optional<engine::EaseType> ease = {})
        : to(to), time(time), delay(delay), ease(ease) {}
};

// One button of a fan and its ways out and back. A missing button is skipped.
struct FanButton {
    engine::GameObject* button = nullptr;
    FanMove out;
    FanMove back;
};

// The buttons' own position tweens (removed with `end_slides` once the fan has moved) or the tween library's.
enum class FanTween { Slide, Library };

// Moves every button out (`opening`) or back, in the order given; `arrived` runs when the one that arrives
// last is there (the greatest delay plus time, the later of equals).
void fan_buttons(std::initializer_list<FanButton> buttons, FanTween how, bool opening,
                 const engine::GameObject* gear, std::function<void()> arrived = {});

// The gear's press: a little bigger than `size`, then back to (size.x, size.y, 1).
void pop_gear(engine::GameObject& gear, const engine::Vector3& size);

// The gear's button usable or not; a gear without a button is left as it is.
void set_gear_usable(engine::GameObject* gear, bool usable);

// A fan's music button: its picture, the stored switch and what turns the music off and on. `flip` takes
// the switch as stored and returns it as it now is.
struct MusicSwitch {
    // When the music changes against the store. `Bank`: silenced before the off is stored, sounded after the
    // on is (a bank reads the switch before it plays); `KeyFirst`: after the store both ways; `MusicFirst`:
    // before it both ways (the music plays on its source, whatever is stored).
    enum class Order : unsigned char { Bank, KeyFirst, MusicFirst };

    engine::Image* image = nullptr;
    const engine::Sprite* onPicture = nullptr;
    const engine::Sprite* offPicture = nullptr;
    std::function<void(bool)> store;
    std::function<void()> silence;
    std::function<void()> sound;
    Order order = Order::Bank;

    MusicSwitch(engine::Image* image = nullptr, const engine::Sprite* onPicture = nullptr,
                const engine::Sprite* offPicture = nullptr, std::function<void(bool)> store = {},
                std::function<void()> silence = {}, std::function<void()> sound = {},
                Order order = Order::Bank)
        : image(image),
          onPicture(onPicture),
          offPicture(offPicture),
          store(std::move(store)),
          silence(std::move(silence)),
          sound(std::move(sound)),
          order(order) {}

    // The picture for `on` (no image: nothing).
    void show(bool on) const;
    bool flip(bool wasOn) const;
};

}  // namespace kit
