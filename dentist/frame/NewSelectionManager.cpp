/*
 * Runs the level selection from its start to the load of a level. Start sets up sound, clock,
 * banner and locks; the arrows move the strip one page at a time; a pick closes the paging, shows
 * the loading object and starts a timed sequence that asks for an interstitial before the scene
 * load. Two flags guard the strip: canSwipe for the length of a glide, characterSelected from a
 * pick onwards. SetGp stores the level number apart from the pick.
 */
#include "dentist/frame/NewSelectionManager.h"

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/Fade_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/InjectionSoundController.h"
#include "kit/LevelSelect.h"

namespace dentist {

void NewSelectionManager::Start() {
    if (auto* music = engine::find_object_of_type<Injection_Module::SoundController>())
        music->game_object().set_active(false);
    _scd = SoundController_Dentist::_instance;
    if (_scd) _scd->game_object().set_active(true);
    engine::Time::set_time_scale(1);
    dentist::show_top_banner();
    CheckLevelLock();
}

namespace {

// Eight levels on four pages of 800 units.
const kit::PageStrip kPages{800, 4};

}  // namespace

void NewSelectionManager::CheckLevelLock() {
    kit::LevelButtons{{"level_", "_unlock_Dentist", true}}.show(kit::objects_of(levels));
}

void NewSelectionManager::page(float step) {
    if (characterSelected || !canSwipe) return;
    float x = playerParent->transform().local_position().x;
    if (!kPages.may_step(x, step)) return;
    // Closed until MovingE has waited swipeTime, the length given to the glide itself. From 0, a
    // second tap halfway, at x = -400, would otherwise aim for -1200, between two pages.
    canSwipe = false;
    kit::glide_strip(*playerParent, x + step, swipeTime);
    start_sequence("MovingE");
}

void NewSelectionManager::Forward() {
    page(-kPages.width);
}

void NewSelectionManager::Backward() {
    page(kPages.width);
}

void NewSelectionManager::SetGp(int gp) {
    Constants_Dentist::GP_NO = gp;
}

void NewSelectionManager::SelectCharacterOfMain(int charIndex) {
    characterSelected = true;
    GameplayMainManager::currentLevelIndex = charIndex;
    // A level picked by hand takes the interstitial branch in LoadGameplayE: 1 s and then 2 s of
    // waiting, against 1 s with the flag set. LoadGameplay called on its own leaves the flag as it
    // is.
    FromNextButton_Dentist = false;
    LoadGameplay();
}

void NewSelectionManager::LoadGameplay() {
    frame::Exit_HeartInjection::LoadStarts();
    loadingGO->set_active(true);
    start_sequence("LoadGameplayE");
}

// The button's index is not used, and currentLevelIndex stays as it was.
void NewSelectionManager::SelectCharacterOfCommon(int /*charIndex*/) {
    characterSelected = true;
    LoadCommonGamePlay();
}

void NewSelectionManager::LoadCommonGamePlay() {
    frame::Exit_HeartInjection::LoadStarts();
    // The fade may be absent; loadingGO has to be set, as it is used untested.
    if (_fade) _fade->FadeIn();
    loadingGO->set_active(true);
    start_sequence("LoadGameplayCommon");
}

engine::Sequence NewSelectionManager::LoadGameplayE() {
    dentist::hide_banner();
    co_await engine::Wait{1};
    if (!FromNextButton_Dentist) {
        dentist::show_interstitial();
        co_await engine::Wait{2};
    }
    // GP_NO is read here, after the waits, so SetGp must have run by then.
    dentist::log_level_event("Started");
    engine::Engine::current().load_scene_async("GameplayMain_Dentist");
}

engine::Sequence NewSelectionManager::LoadGameplayCommon() {
    dentist::hide_banner();
    co_await engine::Wait{1};
    dentist::show_interstitial();
    co_await engine::Wait{3};
    engine::Engine::current().load_scene_async("GameplayCommon_Dentist");
}

engine::Sequence NewSelectionManager::MovingE() {
    co_await engine::Wait{swipeTime};
    canSwipe = true;
}

engine::Sequence NewSelectionManager::LockedM() {
    co_await engine::Wait{2};
    Locked->set_active(false);
}

void NewSelectionManager::register_type() {
    using N = NewSelectionManager;
    // start_sequence names MovingE and the two loading sequences by these strings, so a name
    // changed here must change at its call too.
    engine::Registry::instance()
        .add<N>("NewSelectionManager")
        .field("levels", &N::levels)
        .field("playerParent", &N::playerParent)
        .field("canSwipe", &N::canSwipe)
        .field("swipeTime", &N::swipeTime)
        .field("loadingGO", &N::loadingGO)
        .field("Locked", &N::Locked)
        .field("_fade", &N::_fade)
        .method("CheckLevelLock", &N::CheckLevelLock)
        .method("Forward", &N::Forward)
        .method("Backward", &N::Backward)
        .method("SetGp", &N::SetGp)
        .method("SelectCharacterOfMain", &N::SelectCharacterOfMain)
        .method("LoadGameplay", &N::LoadGameplay)
        .method("SelectCharacterOfCommon", &N::SelectCharacterOfCommon)
        .method("LoadCommonGamePlay", &N::LoadCommonGamePlay)
        .sequence("LoadGameplayE", &N::LoadGameplayE)
        .sequence("LoadGameplayCommon", &N::LoadGameplayCommon)
        .sequence("MovingE", &N::MovingE)
        .sequence("LockedM", &N::LockedM);
}

}  // namespace dentist
