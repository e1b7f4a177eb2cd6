/*
 * Takes the patient's hand through two taps, one before the blood draw and one after it. Arming
 * shows a pulsing marker and raises a direction flag; the tap uses up that flag, hides the marker
 * and starts the matching sequence. The stretched belt arms the first tap, which ends with the
 * vein hints, and the withdrawn syringe arms the second, which in scene 2 ends with the cotton
 * coming in. Picture and frames are chosen by the same patient number, so the two choices must
 * stay paired.
 */
#include "injection/blooddraw/VeinTools.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/FlipBook.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

engine::Image* TapOnHandScript::hand() const {
    switch (StaticVariables::CharacterSelect) {
        case 1:
            return CharacterImg1.get();
        case 2:
            return CharacterImg2.get();
        case 3:
            return CharacterImg3.get();
        case 4:
            return CharacterImg4.get();
        case 5:
            return CharacterImg5.get();
        default:
            return nullptr;
    }
}

// Null means an unknown patient number. An empty list still gives a valid pointer, and flip then
// changes nothing.
const std::vector<engine::Sprite>* TapOnHandScript::frames() const {
    switch (StaticVariables::CharacterSelect) {
        case 1:
            return &SprChar1;
        case 2:
            return &SprChar2;
        case 3:
            return &SprChar3;
        case 4:
            return &SprChar4;
        case 5:
            return &SprChar5;
        default:
            return nullptr;
    }
}

void TapOnHandScript::arm() {
    TapHere->set_active(true);
    // Stops a tween left from an earlier arming, so that two endless pulses never work on the
    // marker at once.
    engine::iTween::stop(*TapHere);
    pulse_scale(*TapHere, unit(1.4f), 0.2f);
    handPressEnable = true;
}

// Works once: forwardBoolAnim stays up after the first call and nothing in this class lowers it,
// so another call cannot bring the marker back.
void TapOnHandScript::TapOnHandEnable() {
    if (forwardBoolAnim) return;
    forwardBoolAnim = true;
    arm();
    handPressAnimForward = true;
}

// Has no such latch, so every call arms the hand again.
void TapOnHandScript::TapOnHandEnableReverse() {
    arm();
    handPressAnimReverse = true;
}

// Each arming is good for one tap, as handPressEnable goes down whichever branch ran. The forward
// direction is tested first, so it wins if both flags are up.
void TapOnHandScript::TapHandFunction() {
    if (!handPressEnable) return;
    if (handPressAnimForward) {
        handPressAnimForward = false;
        engine::iTween::stop(*TapHere);
        TapHere->set_active(false);
        start_sequence("HandPressAnimation");
    } else if (handPressAnimReverse) {
        sound(&SoundController::PlayHandTap);
        handPressAnimReverse = false;
        engine::iTween::stop(*TapHere);
        TapHere->set_active(false);
        if (veins) veins->cross_fade_alpha(0, 2, true);
        if (cottonMedicine) cottonMedicine->cross_fade_alpha(0, 2, true);
        // Outside scene 2 the second tap only plays its sound, hides the marker and fades the
        // images; the hand stays closed and no cotton is sent for.
        if (gamplayNum == 2) start_sequence("ReverseHandAnimation");
    }
    handPressEnable = false;
}

// Four frames 0.2 s apart after the 0.5 s pause put the last one up at about 1.1 s, and the hints
// follow at once. With an unknown patient the frames are left out but the hints still come, so
// play can go on.
engine::Sequence TapOnHandScript::HandPressAnimation() {
    co_await engine::Wait{0.5f};
    if (const auto* f = frames()) {
        engine::Sequence clench = flip(hand(), *f, {1, 2, 3, 4}, 0.2f);
        co_await clench;
    }
    circleHintForVeins->set_active(true);
    handHintForVeins->set_active(true);
    Tap7Times->set_active(true);
}

engine::Sequence TapOnHandScript::ReverseHandAnimation() {
    co_await engine::Wait{0.5f};
    if (const auto* f = frames()) {
        // Starts at 3 because the closing sequence left frame 4 on show, and ends on the open
        // hand, frame 0.
        engine::Sequence open = flip(hand(), *f, {3, 2, 1, 0}, 0.2f);
        co_await open;
    }
    co_await engine::Wait{0.2f};
    // The cotton is enabled through a message by name, so this class need not know its type. It
    // then slides to x 0 with y and z kept.
    cottonTool->send_message("canMoveEnable");
    if (cottonHint) cottonHint->set_active(true);
    engine::Vector3 p = cottonTool->transform().local_position();
    move_local(*cottonTool, {0, p.y, p.z}, 0.3f);
}

void TapOnHandScript::register_type() {
    using T = TapOnHandScript;
    // TapHandFunction starts both sequences by their strings, so the names registered here must
    // match the ones used there.
    engine::Registry::instance()
        .add<T>("Injection_Module.TapOnHandScript")
        .field("forwardBoolAnim", &T::forwardBoolAnim)
        .field("veins", &T::veins)
        .field("cottonMedicine", &T::cottonMedicine)
        .field("CharacterImg1", &T::CharacterImg1)
        .field("CharacterImg2", &T::CharacterImg2)
        .field("CharacterImg3", &T::CharacterImg3)
        .field("CharacterImg4", &T::CharacterImg4)
        .field("CharacterImg5", &T::CharacterImg5)
        .field("SprChar1", &T::SprChar1)
        .field("SprChar2", &T::SprChar2)
        .field("SprChar3", &T::SprChar3)
        .field("SprChar4", &T::SprChar4)
        .field("SprChar5", &T::SprChar5)
        .field("TapHere", &T::TapHere)
        .field("circleHintForVeins", &T::circleHintForVeins)
        .field("handHintForVeins", &T::handHintForVeins)
        .field("Tap7Times", &T::Tap7Times)
        .field("cottonTool", &T::cottonTool)
        .field("cottonHint", &T::cottonHint)
        // The vein scene (2) or the medicine scene (4).
        .field("gamplayNum", &T::gamplayNum)
        .range(2, 4)
        .method("TapOnHandEnable", &T::TapOnHandEnable)
        .method("TapOnHandEnableReverse", &T::TapOnHandEnableReverse)
        .method("TapHandFunction", &T::TapHandFunction)
        .sequence("HandPressAnimation", &T::HandPressAnimation)
        .sequence("ReverseHandAnimation", &T::ReverseHandAnimation);
}

}  // namespace Injection_Module
