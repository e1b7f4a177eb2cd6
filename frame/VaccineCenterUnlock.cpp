/*
 * Plays the unlock animation as a chain of timed steps and, on a second button, leads on to the
 * injection game. Each step waits for the duration of the tween it has just started, so changing a
 * tween's duration in the scene shifts all that follows. The public methods only start the
 * sequences by name, apart from Cross, which hides the completion object.
 */
#include "frame/VaccineCenterUnlock.h"

#include "engine/Reflection.h"
#include "frame/Gameplay_Selection.h"

namespace frame {

void VaccineCenterUnlock::unlockAnimation() {
    start_sequence("_Animation");
}

void VaccineCenterUnlock::Playnow() {
    start_sequence("_PlayNowAnimate");
}

void VaccineCenterUnlock::Cross() {
    _UnlockComplete->set_active(false);
}

// With durations of 0.5 s for the first ribbon, 1 s for the rotation, 0.5 s for the position and
// 0.3 s for the scale, Play-now appears after 0.5 + 2 + 0.5 + 0.5 = 3.5 s.
engine::Sequence VaccineCenterUnlock::_Animation() {
    _UnlockButton->set_active(false);
    for (auto& ribbon : RiboonTween)
        ribbon->PlayTween();
    // The ribbons start together and the first one sets the wait, so the list needs at least one
    // entry: at(0) throws on an empty one.
    co_await engine::Wait{RiboonTween.at(0)->duration};
    _GlassBoxRotation->set_enabled(true);
    co_await engine::Wait{_GlassBoxRotation->duration + 1};
    _GlassBoxPostion->set_enabled(true);
    co_await engine::Wait{_GlassBoxPostion->duration};
    _ParticalPlay->play();
    // The rotation has been enabled since the earlier step, so it is switched off first to make
    // the next line a new enable.
    _GlassBoxRotation->set_enabled(false);
    _GlassBoxRotation->set_enabled(true);
    _GlassBoxScale->PlayTween();
    co_await engine::Wait{_GlassBoxScale->duration + 0.2f};
    _PlayNow->set_active(true);
}

engine::Sequence VaccineCenterUnlock::_PlayNowAnimate() {
    // Hidden before the wait, so the button cannot be tapped again meanwhile.
    _PlayNow->set_active(false);
    co_await engine::Wait{_Building->duration};
    _SelectionManager->PlayInjection();
}

void VaccineCenterUnlock::register_type() {
    engine::Registry::instance()
        .add<VaccineCenterUnlock>("VaccineCenterUnlock")
        .field("_UnlockComplete", &VaccineCenterUnlock::_UnlockComplete)
        .field("RiboonTween", &VaccineCenterUnlock::RiboonTween)
        .field("_GlassBoxRotation", &VaccineCenterUnlock::_GlassBoxRotation)
        .field("_GlassBoxPostion", &VaccineCenterUnlock::_GlassBoxPostion)
        .field("_GlassBoxScale", &VaccineCenterUnlock::_GlassBoxScale)
        .field("_Building", &VaccineCenterUnlock::_Building)
        .field("_UnlockButton", &VaccineCenterUnlock::_UnlockButton)
        .field("_PlayNow", &VaccineCenterUnlock::_PlayNow)
        .field("_ParticalPlay", &VaccineCenterUnlock::_ParticalPlay)
        .field("_SelectionManager", &VaccineCenterUnlock::_SelectionManager)
        .method("unlockAnimation", &VaccineCenterUnlock::unlockAnimation)
        .method("Playnow", &VaccineCenterUnlock::Playnow)
        .method("Cross", &VaccineCenterUnlock::Cross)
        .sequence("_Animation", &VaccineCenterUnlock::_Animation)
        .sequence("_PlayNowAnimate", &VaccineCenterUnlock::_PlayNowAnimate);
}

}  // namespace frame
