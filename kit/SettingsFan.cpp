/*
 * Works out each fan button's destination, starts its tween and lets one callback report the end
 * of the whole movement. fan_buttons picks the button that arrives last, asks FanPlace::of for
 * each target and passes the result to move, which chooses between the two kinds of tween. The
 * gear's pop and the music switch are separate helpers that share no state with it.
 */
#include "kit/SettingsFan.h"

#include <utility>

#include "engine/Transform.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "kit/MenuSlide.h"

namespace kit {

namespace {

float axis(FanPlace::From from, float button, float gear) {
    switch (from) {
        case FanPlace::From::Button:
            return button;
        case FanPlace::From::Gear:
            return gear;
        case FanPlace::From::Origin:
            break;
    }
    return 0;
}

void move(engine::GameObject& button, const engine::Vector3& to, const FanMove& way, FanTween how,
          std::function<void()> arrived) {
    if (how == FanTween::Slide) {
        slide_button(button, to, way.time, way.delay, std::move(arrived));
        return;
    }
    engine::TweenArgs args{{"position", to}, {"time", way.time}, {"delay", way.delay}, {"islocal", true}};
    if (way.ease) args.set("easetype", *way.ease);
    if (arrived) args.set("oncomplete", engine::TweenValue(std::move(arrived)));
    engine::iTween::move_to(button, args);
}

}  // namespace

// Reads the local positions at the moment of the call, so a relative place depends on where the
// button stands right then; a null gear counts as standing at zero. Offset y -80 from a button at
// y 100 gives 20.
engine::Vector3 FanPlace::of(const engine::GameObject& button, const engine::GameObject* gear) const {
    engine::Vector3 b = button.transform().local_position();
    engine::Vector3 g = gear ? gear->transform().local_position() : engine::Vector3{};
    return {offset.x + axis(x, b.x, g.x), offset.y + axis(y, b.y, g.y), offset.z + axis(z, b.z, g.z)};
}

void fan_buttons(std::initializer_list<FanButton> buttons, FanTween how, bool opening,
                 const engine::GameObject* gear, std::function<void()> arrived) {
    const FanButton* last = nullptr;
    auto ends = [opening](const FanButton& b) {
        const FanMove& way = opening ? b.out : b.back;
        return way.delay + way.time;
    };
    // The last arrival has to be known before the first move starts. Ends at 0.2 and 0.3 s choose
    // the second button; if all buttons are null, last stays null and arrived never runs.
    for (const FanButton& b : buttons)
        if (b.button && (!last || ends(b) >= ends(*last))) last = &b;
    for (const FanButton& b : buttons) {
        if (!b.button) continue;
        const FanMove& way = opening ? b.out : b.back;
        move(*b.button, way.to.of(*b.button, gear), way, how, &b == last ? arrived : nullptr);
    }
}

void pop_gear(engine::GameObject& gear, const engine::Vector3& size) {
    engine::iTween::scale_to(gear, {{"scale", engine::Vector3{size.x + 0.1f, size.y + 0.1f, 1}},
                                    {"time", 0.2f},
                                    {"delay", 0.0f},
                                    {"easetype", engine::EaseType::EaseOutBack}});
    // Starts at 0.21 s, just after the 0.2 s growth ends, so the two tweens do not set the scale
    // together.
    engine::iTween::scale_to(gear, {{"scale", engine::Vector3{size.x, size.y, 1}},
                                    {"time", 0.1f},
                                    {"delay", 0.21f},
                                    {"easetype", engine::EaseType::Linear}});
}

void set_gear_usable(engine::GameObject* gear, bool usable) {
    if (!gear) return;
    if (auto* button = gear->get_component<engine::Button>()) button->interactable = usable;
}

void MusicSwitch::show(bool on) const {
    const engine::Sprite* picture = on ? onPicture : offPicture;
    if (image && picture) image->sprite = *picture;
}

bool MusicSwitch::flip(bool wasOn) const {
    bool on = !wasOn;
    const std::function<void()>& music = on ? sound : silence;
    // Under Bank, switching off makes on false and musicFirst true: silence, picture,
    // store(false). Switching on gives the picture, store(true), then sound.
    bool musicFirst = order == Order::MusicFirst || (order == Order::Bank && !on);
    if (musicFirst && music) music();
    show(on);
    if (store) store(on);
    if (!musicFirst && music) music();
    return on;
}

}  // namespace kit
