#pragma once

#include "engine/BindWeak.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/LevelCompletePopup.h"

namespace dentist {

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
