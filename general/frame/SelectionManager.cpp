/*
 * Opens the general hospital's levels and animates the panel shown while one loads. A press on a
 * level button goes through PlayClick, which shows the panel, stores the level's index and then
 * loads the scene by name. The index is kept in run-wide state rather than in the component, so it
 * is still there once the selection scene is gone.
 */
#include "general/frame/SelectionManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "general/frame/GeneralAds.h"
#include "kit/LevelSelect.h"

namespace GeneralHospital_Module {

void SelectionManager::Start() {
    ads::show_banner();
    CheckLevelLock();
    engine::log_info("Level No : " + std::to_string(_Levelno));
}

void SelectionManager::CheckLevelLock() {
    std::vector<engine::GameObject*> buttons;
    // A missing button still takes its slot as null, so the positions after it keep matching their
    // levels.
    for (const auto& b : surgery)
        buttons.push_back(b ? &b->game_object() : nullptr);
    kit::LevelButtons{{"Genrallevel_", "_unlock", true}, 2, 8, 0, kit::LevelButtons::Look::Open}.show(
        buttons);
}

// The index counts from 0: the fourth name gives 3. An unknown name leaves the previous index in
// place, and of two equal names the later one wins.
void SelectionManager::ProvideMeLevelNo(const std::string& name) {
    for (size_t i = 0; i < _levelNames.size(); ++i)
        if (_levelNames[i] == name) _Levelno = static_cast<int>(i);
}

void SelectionManager::PlayClick(std::string surgeryName) {
    if (loading) loading->set_active(true);
    ProvideMeLevelNo(surgeryName);
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene(surgeryName);
}

void SelectionManager::register_type() {
    engine::Registry::instance()
        .add<SelectionManager>("GeneralHospital_Module.SelectionManager")
        .field("surgery", &SelectionManager::surgery)
        .field("_levelNames", &SelectionManager::_levelNames)
        .field("loading", &SelectionManager::loading)
        .method("PlayClick", &SelectionManager::PlayClick)
        .method("CheckLevelLock", &SelectionManager::CheckLevelLock);
}

void LoadingScript::Start() {
    invoke_repeating("LoadingBar", 0.3f, 0.03f);
    start_sequence(Dots());
}

// Timed, not tied to real load progress: from an empty bar, 112 steps of 0.009 reach 1.008 after
// about 3.6 s, and the next call ends the repetition.
void LoadingScript::LoadingBar() {
    if (bar2->fill_amount() < 1) {
        bar2->set_fill_amount(bar2->fill_amount() + 0.009f);
        return;
    }
    cancel_invoke("LoadingBar");
}

engine::Sequence LoadingScript::Dots() {
    for (;;) {
        dot1->game_object().set_active(true);
        co_await engine::Wait{0.2f};
        dot2->game_object().set_active(true);
        co_await engine::Wait{0.2f};
        dot3->game_object().set_active(true);
        co_await engine::Wait{0.2f};
        dot1->game_object().set_active(false);
        dot2->game_object().set_active(false);
        // No wait follows, so the first dot is lit again at once and the cycle lasts 0.6 s.
        dot3->game_object().set_active(false);
    }
}

void LoadingScript::register_type() {
    engine::Registry::instance()
        .add<LoadingScript>("GeneralHospital_Module.LoadingScript")
        .field("bar2", &LoadingScript::bar2)
        .field("dot1", &LoadingScript::dot1)
        .field("dot2", &LoadingScript::dot2)
        .field("dot3", &LoadingScript::dot3)
        .method("LoadingBar", &LoadingScript::LoadingBar)
        .sequence("Dots", &LoadingScript::Dots);
}

}  // namespace GeneralHospital_Module
