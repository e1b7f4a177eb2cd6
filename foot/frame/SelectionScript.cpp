/*
 * Runs the level selection: one component opens the level buttons from saved keys and loads the
 * tapped level, the other pages the strip that holds them. A tap goes from SurgeryClicked to a
 * sequence that covers the screen, asks for an ad and then leaves the scene. Paging keeps one
 * index; the arrows and the opening jump change it and then call ArrowsUpdate, which sets the
 * arrow states and glides the strip.
 */
#include "foot/frame/SelectionScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"
#include "foot/frame/MyConstants_FootSurgery.h"
#include "kit/LevelSelect.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

void SelectionScript::Start() {
    start_sequence("showBanner");
    CheckLevelLock();
}

engine::Sequence SelectionScript::showBanner() {
    co_await engine::WaitRealtime{0.1f};
    show_banner();
}

void SelectionScript::CheckLevelLock() {
    // Level 5's key is written before the buttons are read, so that level shows open even on a
    // first run.
    kit::MyUtils::SetBool(MyConstants_FootSurgery::LEVEL_5_UNLOCK, true);
    // Levels 2 to 12 are looked up by prefix, number and suffix, such as "level_7_unlock_Foot";
    // these parts must stay equal to the keys in MyConstants_FootSurgery. Level 1 has no key and
    // is left out.
    kit::LevelButtons{{"level_", "_unlock_Foot"}, 2, 12, 0, kit::LevelButtons::Look::OpenFace}.show(
        kit::objects_of(levels));
}

void SelectionScript::SurgeryClicked(std::string num) {
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
    start_sequence("LoadScene", num);
}

// The text is taken by value because the sequence runs on after the click handler has returned.
// The ad is asked for 0.7 s after the tap and the scene left at 1.3 s, with the loading panel up
// all the while.
engine::Sequence SelectionScript::LoadScene(std::string num) {
    loadingScene->set_active(true);
    co_await engine::Wait{0.7f};
    ask_interstitial();
    co_await engine::Wait{0.6f};
    // A level whose scene is missing is logged and the loading panel gives the screen back.
    leave_to(num);
    // The same text names the scene and the log entry: "3" leaves for scene "3" and logs "Level3".
    log_event("LevelProgression_FootHospital", "Started", "Level" + num);
}

void SelectionScript::register_type() {
    engine::Registry::instance()
        .add<SelectionScript>("FootSurgery_Module.SelectionScript")
        .field("levels", &SelectionScript::levels)
        .field("loadingScene", &SelectionScript::loadingScene)
        .method("SurgeryClicked", &SelectionScript::SurgeryClicked)
        .method("CheckLevelLock", &SelectionScript::CheckLevelLock)
        .sequence("showBanner", &SelectionScript::showBanner)
        .sequence("LoadScene", &SelectionScript::LoadScene);
}

void PanelNavigation::Start() {
    ArrowsUpdate();
    // Marks are counted, starting at level 2 since each mark means the level before it is done.
    // With twelve pages and levels 1 to 3 done, marks 2, 3 and 4 give index 3, the page of level
    // 4.
    int reached = 0;
    for (int k = 2; k <= static_cast<int>(positions.size()); ++k)
        if (kit::MyUtils::GetInt(MyConstants_FootSurgery::surgery_key(k)) == 1) ++reached;
    start_sequence("MoveTo", reached);
}

engine::Sequence PanelNavigation::MoveTo(int to) {
    co_await engine::Wait{0.6f};
    if (rehneDo) co_return;
    selectedIndex_ = to;
    co_await engine::Wait{0.1f};
    ArrowsUpdate();
}

void PanelNavigation::Right() {
    rehneDo = true;
    // The bound is the page count itself, so the index can reach one past the last page.
    if (selectedIndex_ < static_cast<int>(positions.size())) ++selectedIndex_;
    ArrowsUpdate();
}

void PanelNavigation::Left() {
    rehneDo = true;
    if (selectedIndex_ > 0) --selectedIndex_;
    ArrowsUpdate();
}

void PanelNavigation::ArrowsUpdate() {
    // Index 11 is the twelfth page. The number is fixed rather than taken from `positions`, so it
    // has to change along with the page count.
    if (selectedIndex_ == 11) {
        rightArrow->interactable = false;
        leftArrow->interactable = true;
    } else {
        leftArrow->interactable = selectedIndex_ != 0;
        rightArrow->interactable = true;
    }
    showPage();
}

void PanelNavigation::showPage() {
    // The empty check must come before the next line, where size() - 1 would wrap round to a huge
    // number. With twelve positions an index of 12 is cut to 11 and shows the last page.
    if (!GamePlayPanel || positions.empty()) return;
    size_t page = std::min(static_cast<size_t>(selectedIndex_), positions.size() - 1);
    kit::glide_strip(*GamePlayPanel, static_cast<float>(positions[page]), duration,
                     engine::EaseType::EaseOutQuad);
}

void PanelNavigation::register_type() {
    engine::Registry::instance()
        .add<PanelNavigation>("FootSurgery_Module.PanelNavigation")
        .field("positions", &PanelNavigation::positions)
        .field("rightArrow", &PanelNavigation::rightArrow)
        .field("leftArrow", &PanelNavigation::leftArrow)
        .field("GamePlayPanel", &PanelNavigation::GamePlayPanel)
        .field("duration", &PanelNavigation::duration)
        .method("Right", &PanelNavigation::Right)
        .method("Left", &PanelNavigation::Left)
        .method("ArrowsUpdate", &PanelNavigation::ArrowsUpdate)
        .sequence("MoveTo", &PanelNavigation::MoveTo);
}

}  // namespace FootSurgery_Module
