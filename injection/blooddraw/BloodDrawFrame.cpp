/*
 * Gives the blood-draw screens their shared scene helpers, two timed pulse sequences, and the
 * corner menu with its music switch and settings fan. Helpers that take an object pointer or a
 * name do nothing when the object or the component is absent, so callers need no checks of their
 * own. A screen runs start_frame to open the fade, find the effect player and set the music
 * picture; its button handlers then hand that player to CornerMenu. A tap on the settings button
 * locks it, and the end of the fan unlocks it through a call by registered name.
 */
#include "injection/blooddraw/BloodDrawFrame.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionMyConstants.h"
#include "injection/frame/InjectionMyUtils.h"
#include "injection/frame/SmallComponents.h"
#include "kit/MenuSlide.h"
#include "kit/SettingsFan.h"

namespace Injection_Module::blood_draw {

void show_image(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* image = o->get_component<engine::Image>()) image->set_enabled(on);
}

void show_image(std::string_view name, bool on) {
    show_image(engine::find(name), on);
}

// Changes a copy of the colour and writes it back whole, so the image keeps its red, green and
// blue.
void set_image_alpha(engine::GameObject* o, float alpha) {
    if (!o) return;
    if (auto* image = o->get_component<engine::Image>()) {
        engine::Color c = image->color();
        c.a = alpha;
        image->set_color(c);
    }
}

void show_sprite(engine::GameObject* o, const std::string& path) {
    if (!o) return;
    if (auto* image = o->get_component<engine::Image>()) image->sprite = engine::Sprites::load(path);
}

// Library tweens and tween components are stopped separately. The components are only disabled, so
// they keep their settings and can be switched on again.
void stop_tweens(engine::GameObject& o) {
    engine::iTween::stop(o);
    for (auto* t : o.get_components<engine::Tweener>())
        t->set_enabled(false);
}

// Only the end points change here, with z set to 0; the tween is neither enabled nor rewound. A
// duration of 0 keeps the one it has. A hidden hint needs its image switched on again, for
// instance by show_hint(true).
void aim_hint(const engine::Vector2& a, const engine::Vector2& b, bool hide, float duration) {
    engine::GameObject* hint = engine::find("HandHint");
    if (!hint) return;
    if (hide) show_image(hint, false);
    if (auto* tween = hint->get_component<engine::TweenPosition>()) {
        tween->from = {a.x, a.y, 0};
        tween->to = {b.x, b.y, 0};
        if (duration > 0) tween->duration = duration;
    }
}

void show_hint(bool on) {
    show_image("HandHint", on);
}

void set_box_collider(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* box = o->get_component<engine::BoxCollider2D>()) box->set_enabled(on);
}

void remove_box_collider(engine::GameObject* o) {
    if (!o) return;
    if (auto* box = o->get_component<engine::BoxCollider2D>()) {
        // Off at once: the removal itself waits for the frame's end, and the step must not run twice.
        box->set_enabled(false);
        engine::destroy(box);
    }
}

// The guard is true while a pulse may start. It is read after the first wait, so of several calls
// made together the first to resume takes it and the others end. The bool behind the pointer must
// outlive the sequence.
engine::Sequence pulse_once(engine::Ref<engine::GameObject> obj, bool* guard) {
    co_await engine::Wait{0.02f};
    if (!obj) co_return;
    if (guard) {
        if (!*guard) co_return;
        *guard = false;
    }
    engine::Ref<engine::TweenScale> pulse(&obj->add_component<engine::TweenScale>());
    // Kept off while the range and duration are filled in, so it cannot run with unset values.
    pulse->set_enabled(false);
    pulse->from = {1, 1, 0};
    pulse->to = {1.2f, 1.2f, 0};
    pulse->duration = 0.1f;
    pulse->set_enabled(true);
    co_await engine::Wait{0.1f};
    if (pulse) pulse->play_reverse();
    co_await engine::Wait{0.1f};
    if (pulse) engine::destroy(pulse.get());
    // Reached even when the object died during the pulse; otherwise the guard would stay false and
    // block every later pulse.
    if (guard) *guard = true;
}

// The object is checked again after each wait because the scene may have destroyed it meanwhile.
// The pulse goes on after this sequence has ended; whoever uses the tool has to stop it.
engine::Sequence release_next(engine::Ref<engine::GameObject> obj, engine::EaseType ease) {
    co_await engine::Wait{0};
    if (!obj) co_return;
    pulse_scale(*obj, unit(1.2f), 0.2f, ease);
    co_await engine::Wait{0.5f};
    if (!obj) co_return;
    obj->set_tag("Untagged");
    if (auto* image = obj->get_component<engine::Image>()) image->set_color({1, 1, 1, 1});
}

namespace {

void set_music_picture(bool on) {
    show_sprite(engine::find("SoundButton"), on ? "UI/sound_on" : "UI/sound_off");
}

void set_interactable(std::string_view name, bool on) {
    if (engine::GameObject* o = engine::find(name))
        if (auto* button = o->get_component<engine::Button>()) button->interactable = on;
}

void remove_slides(std::string_view name) {
    if (engine::GameObject* o = engine::find(name)) kit::end_slides(*o);
}

}  // namespace

void CornerMenu::show_music_state() {
    // Only 0 and 1 are handled; another stored value leaves the picture and the music as they are.
    int music = MyUtils::GetInt(MyConstants::MUSIC);
    if (music == 0) set_music_picture(true);
    if (music == 1) {
        set_music_picture(false);
        // Music switched off in one scene stays off in the next, as its button says.
        if (engine::GameObject* o = engine::find("BackgroundMusic"))
            if (auto* source = o->get_component<engine::AudioSource>()) source->pause();
    }
}

void CornerMenu::musicButton(SoundEffectPlay* effects) {
    if (effects) effects->audioClipSound(0, 0);
    engine::log_info("Music");
    engine::AudioSource* music = nullptr;
    if (engine::GameObject* o = engine::find("BackgroundMusic"))
        music = o->get_component<engine::AudioSource>();
    // The key is inverted: 0 means on and 1 means off. With 0 stored, flip receives true, and what
    // it returns picks the new picture.
    kit::MusicSwitch button{nullptr,
                            nullptr,
                            nullptr,
                            [](bool on) { MyUtils::SetInt(MyConstants::MUSIC, on ? 0 : 1); },
                            [music] {
                                if (music) music->pause();
                            },
                            [music] {
                                if (music) music->play();
                            },
                            kit::MusicSwitch::Order::MusicFirst};
    set_music_picture(button.flip(MyUtils::GetInt(MyConstants::MUSIC) == 0));
}

void CornerMenu::settingBtnClick(SoundEffectPlay* effects, engine::Behaviour& owner) {
    if (effects) effects->audioClipSound(0, 0);
    set_interactable("SettingButton", false);
    // settingClick is true while the menu is closed. The first tap finds true, so it opens the fan
    // and stores false; closed() therefore changes at the tap, not when the slide ends.
    bool opening = settingClick;
    settingClick = !opening;
    // The fan ends later, when the screen may be gone, so the callback holds a Ref and tests it.
    engine::Ref<engine::Behaviour> self(&owner);
    kit::fan_buttons(
        {{engine::find("HomeButton"), {kit::fan_at({0, -125, 0})}, {kit::fan_gear(), 0.2f, 0.4f}},
         {engine::find("SoundButton"),
          {kit::fan_at({0, -250, 0}), 0.2f, 0.4f},
          {kit::fan_gear(), 0.2f, 0.2f}}},
        kit::FanTween::Slide, opening, engine::find("SettingButton"), [self] {
            if (self) self->call("settigAnimFinish");
        });
}

// Counterpart of settingBtnClick: without it the settings button would stay locked after one tap.
// The finished slides are taken off both buttons before the next fan adds new ones.
void CornerMenu::settigAnimFinish() {
    set_interactable("SettingButton", true);
    remove_slides("HomeButton");
    remove_slides("SoundButton");
}

}  // namespace Injection_Module::blood_draw

namespace Injection_Module {

void BloodDrawScreen::start_frame() {
    if (FadeObj)
        if (auto* fade = FadeObj->get_component<engine::AnimationEvents>()) fade->trigger();
    // Without a "SoundEffects" object MSState stays empty, and the buttons work silently.
    if (engine::GameObject* effects = engine::find("SoundEffects"))
        MSState = effects->get_component<SoundEffectPlay>();
    menu.show_music_state();
}

void BloodDrawScreen::buttonSound() {
    if (MSState) MSState->audioClipSound(0, 0);
}

void BloodDrawScreen::musicButton(engine::GameObject*) {
    menu.musicButton(MSState.get());
}

void BloodDrawScreen::settingBtnClick() {
    menu.settingBtnClick(MSState.get(), *this);
}

void BloodDrawScreen::settigAnimFinish() {
    menu.settigAnimFinish();
}

void BloodDrawScreen::register_type() {
    using B = BloodDrawScreen;
    // The string "settigAnimFinish" must match the one CornerMenu calls when the fan ends, odd
    // spelling included.
    engine::Registry::instance()
        .add<B>("Injection_Module.BloodDrawScreen")
        .field("FadeObj", &B::FadeObj)
        .method("musicButton", &B::musicButton)
        .method("settingBtnClick", &B::settingBtnClick)
        .method("settigAnimFinish", &B::settigAnimFinish);
}

}  // namespace Injection_Module
