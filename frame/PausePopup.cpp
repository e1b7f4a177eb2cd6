/*
 * Scales a popup in and then freezes time, or unfreezes and scales it out, keeping both running
 * sequences so that a late step of one can be cancelled by the other.
 */
#include "frame/PausePopup.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/PopupTweens.h"

namespace frame {

void PausePopup::open() {
    transform().set_as_last_sibling();
    // Otherwise a hide still pending from a recent close would switch the reopened popup off.
    stop_sequence(closing_);
    pausePopupParent->set_active(true);
    stop_sequence(opening_);
    opening_ = start_sequence(scaleInAndFreeze());
}

engine::Sequence PausePopup::scaleInAndFreeze() {
    scale_panel(*popup, 1, 0.2f);
    co_await engine::Wait{0.2f};
    engine::Time::set_time_scale(0);
}

void PausePopup::close() {
    // Stops a freeze that hasn't happened yet from landing after the close.
    stop_sequence(opening_);
    engine::Time::set_time_scale(1);
    scale_panel(*popup, 0, 0.2f);
    closing_ = start_sequence(hideLater());
}

engine::Sequence PausePopup::hideLater() {
    co_await engine::Wait{0.5f};
    pausePopupParent->set_active(false);
}

void PausePopup::unfreeze_to_leave() {
    stop_sequence(opening_);
    engine::Time::set_time_scale(1);
}

void PausePopup::register_type() {
    engine::Registry::instance()
        .add<PausePopup>("frame.PausePopup")
        .field("pausePopupParent", &PausePopup::pausePopupParent)
        .field("popup", &PausePopup::popup);
}

}  // namespace frame
