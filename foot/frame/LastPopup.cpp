/*
 * Closes a level: it opens the next level's key, shows the finish panel after a delay and leaves
 * for the selection screen on OK. A tool's last step triggers it through LastPopUpScaleUp, and
 * each stage logs progress under the level number that Start stored.
 */
#include "foot/frame/LastPopup.h"

#include <string>

#include "engine/Reflection.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"
#include "foot/frame/MyConstants_FootSurgery.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

void LastPopup::Start() {
    // The events name the level the popup belongs to; the selection screen's scene number they were once
    // derived from is never set and would make every level "Level-3".
    currentLevel_ = level;
    logProgress("Started");
}

void LastPopup::logProgress(const char* parameter) {
    log_event("LevelProgression", parameter, "Level" + std::to_string(currentLevel_));
}

void LastPopup::CheckLevelLock() {
    if (unlocked_) return;
    unlocked_ = true;
    // Level 3 opens the key for 4. Level 12 has no successor, and an unset level of 0 opens
    // nothing.
    if (level >= 1 && level <= 11)
        kit::MyUtils::SetBool(MyConstants_FootSurgery::unlock_key(level + 1), true);
}

void LastPopup::LastPopUpScaleUp() {
    // Saved before the delayed panel starts, so quitting during the wait does not lose the unlock.
    CheckLevelLock();
    start_sequence("PopUpScaleUp");
    logProgress("Completed");
}

engine::Sequence LastPopup::PopUpScaleUp() {
    co_await engine::Wait{1.2f};
    FinishPop->set_active(true);
    if (auto* bank = SoundController_Foot::live()) bank->GoodJobSound();
    co_await engine::Wait{0.02f};
}

void LastPopup::OkClicked(bool /*yes*/) {
    show_banner();
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
    leave_to("SelectionScene_FootSurgery");
    // Still runs after leave_to because the scene changes only at the end of the frame.
    logProgress("Next");
}

void LastPopup::register_type() {
    engine::Registry::instance()
        .add<LastPopup>("FootSurgery_Module.LastPopup")
        .field("level", &LastPopup::level)
        .range(1, 12)
        .field("FinishPop", &LastPopup::FinishPop)
        .method("LastPopUpScaleUp", &LastPopup::LastPopUpScaleUp)
        .method("OkClicked", &LastPopup::OkClicked)
        .method("CheckLevelLock", &LastPopup::CheckLevelLock)
        .sequence("PopUpScaleUp", &LastPopup::PopUpScaleUp);
}

}  // namespace FootSurgery_Module
