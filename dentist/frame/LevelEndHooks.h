#pragma once

#include "dentist/frame/Constants_Dentist.h"
#include "engine/BindWeak.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/LevelCompletePopup.h"

namespace dentist {

// The doctor's skill the bar climbs to, from the unlock keys as they stand and the key this level opens.
inline void assign_skill(kit::LevelCompletePopup& popup, const std::vector<std::string>& opens) {
    popup._skillLevel = doctor_skill(popup._skillLevel, opens.empty() ? "" : opens[0]);
}

inline void animate_skill(kit::LevelCompletePopup& popup) {
    popup.start_sequence(popup.ShowSKillAnimation(popup._skillLevel));
}

// The popup starts the manager's own skill bar and leaving sequences, so that each runs under its name.
template <class Manager>
void hand_over(Manager& manager, kit::LevelCompletePopup& popup) {
    popup.animateSkillBar = engine::bind_weak(&manager, &Manager::AnimateSkillBar);
    popup.leaving = [self = engine::Ref<Manager>(&manager),
                     host = engine::Ref<kit::LevelCompletePopup>(&popup)](bool home) -> engine::Sequence {
        if (self) return home ? self->Load_GoHome() : self->Load__SelectionScreen();
        return host->Leave(home ? host->homeScene : host->doneScene);
    };
}

}  // namespace dentist
