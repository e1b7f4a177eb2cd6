/*
 * Shows which heart levels are open and takes a tapped level to its gameplay scene. Start unlocks
 * the buttons and clears the flags that steer an automatic start. A tap stores the level in
 * Constans::GP_NO and runs LoadGameplay, which covers the change with a loading screen, an
 * interstitial and two fades. The buttons and strip positions are indexed from 0, while the levels
 * in GP_NO count from 1.
 */
#include "heart/frame/SelectionManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/QuitBtn.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/Lookup.h"
#include "kit/LevelSelect.h"
#include "kit/PlayITween.h"
#include "services/Tavrisk.h"

namespace heart {

// CheckLevelLock comes before the log line, so the LoadLevel written there already includes this
// start.
void SelectionManager::Start() {
    CheckLevelLock();
    _sc = engine::find_object_of_type<SoundController>();
    heart::show_top_banner();
    engine::log_info("Character: " + std::to_string(Constans::CHAR_NO) + " Level: " +
                     std::to_string(Constans::GP_NO) + " LoadLevel: " + std::to_string(LoadLevel));
    // Cleared on arrival, so a screen that reads this flag later doesn't go on by itself because
    // of an earlier level end.
    Constans::OpenedNewSceane = false;
    frame::Fade::KeepFaded = false;
}

void SelectionManager::CheckLevelLock() {
    // Level n is button n - 1; `index` follows the newest open button.
    int open = kit::LevelButtons{{"level_", "_unlock", true}}.show(kit::objects_of(levels));
    // With 4 as the newest open level, index becomes 3. A result of 0 or 1 leaves index at its
    // scene value, which is 0 by default.
    if (open >= 2) index = open - 1;
    // LoadLevel lives in the run's state and not in this object, so it keeps counting when the
    // screen is built again, until Assigne_LoadLevel overwrites it.
    ++LoadLevel;
}

// GP_NO is set before the sequence starts, because LoadGameplay logs the level from there while it
// picks the scene from the tag.
void SelectionManager::GamePlayClicked(int tag) {
    frame::Exit_HeartInjection::LoadStarts();
    _sc->PlayButtonTap();
    Constans::GP_NO = tag;
    engine::log_info("Level selected: " + std::to_string(Constans::GP_NO));
    start_sequence(LoadGameplay(tag));
    if (services::Tavrisk::Instance()) services::Tavrisk::Instance()->hideBanner();
    frame::Fade::KeepFaded = false;
}

// Counted from the tap: fade at 0 s, loading screen at 0.7 s, interstitial at 2.2 s, second fade
// at 3.7 s and scene load at 4.4 s. QuitBtn's isLoading is true from the loading screen until just
// before the new scene, so it has to be cleared on the way out.
engine::Sequence SelectionManager::LoadGameplay(int tag) {
    frame::Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    loading_screen->set_active(true);
    if (services::Tavrisk::Instance()) services::Tavrisk::Instance()->hideBanner();
    frame::QuitBtn::Instance()->isLoading = true;
    co_await engine::Wait{1.5f};
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    co_await engine::Wait{1.5f};
    frame::Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    frame::QuitBtn::Instance()->isLoading = false;
    Constans::OpenedNewSceane = false;
    heart::log_level_event("Started", Constans::GP_NO);
    // Level 2 with character 4 loads "Angina_Char4"; a tag outside 1 to 3 loads the transplant
    // scene, whoever the character is.
    if (tag >= 1 && tag <= 3)
        engine::load_scene("Angina_Char" + std::to_string(Constans::CHAR_NO));
    else
        engine::load_scene("5_HeartTransplant");
}

// Uses the index that CheckLevelLock left behind, so it has to run after it to reach the newest
// open level.
void SelectionManager::SetScrollerPosition() {
    engine::log_info("Scroller index: " + std::to_string(index));
    Assigne_Postion(index);
}

// Moves the strip and also starts the highlight of the button it stops at. Both Postions and
// levels need an entry at this index, since at() throws beyond the end.
void SelectionManager::Assigne_Postion(int buttonIndex) {
    auto& strip = heart::need<engine::TweenPosition>(*Postion_Object);
    strip.to.x = Postions.at(static_cast<size_t>(buttonIndex));
    strip.set_enabled(true);
    heart::need<kit::PlayITween>(*levels.at(static_cast<size_t>(buttonIndex))).set_enabled(true);
}

void SelectionManager::Assigne_LoadLevel(int levelClicked) {
    LoadLevel = levelClicked;
}

// Picks one of the numbers 1 to 5 other than the given one: for 2 the choice is among 1, 3, 4 and
// 5. A number outside 1 to 5 removes nothing. The upper bound of range has to be exclusive, as an
// index equal to the size would lie past the end.
int SelectionManager::RandomSelection(int character) {
    std::vector<int> left = {1, 2, 3, 4, 5};
    left.erase(std::remove(left.begin(), left.end(), character), left.end());
    return left[static_cast<size_t>(engine::Random::range(0, static_cast<int>(left.size())))];
}

void SelectionManager::register_type() {
    engine::Registry::instance()
        .add<SelectionManager>("SelectionManager")
        .field("levels", &SelectionManager::levels)
        .field("loading_screen", &SelectionManager::loading_screen)
        .field("index", &SelectionManager::index)
        .field("Postion_Object", &SelectionManager::Postion_Object)
        .field("Postions", &SelectionManager::Postions)
        .method("CheckLevelLock", &SelectionManager::CheckLevelLock)
        .method("GamePlayClicked", &SelectionManager::GamePlayClicked)
        .method("SetScrollerPosition", &SelectionManager::SetScrollerPosition)
        .method("Assigne_Postion", &SelectionManager::Assigne_Postion)
        .method("Assigne_LoadLevel", &SelectionManager::Assigne_LoadLevel)
        .sequence("LoadGameplay", &SelectionManager::LoadGameplay);
}

}  // namespace heart
