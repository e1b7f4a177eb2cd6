/*
 * Restores the open characters from their saved keys, scrolls the strip to the newest one and
 * leads on to the level selection. A tap and the automatic path after a level both end in
 * CharacterClicked, which stores the choice in Constans before the scene changes. Characters are
 * numbered from 1 in the keys and in Constans, while the lists are indexed from 0. CheckCharLock
 * has to run before the strip is placed, because it finds the number that the strip goes to.
 */
#include "heart/frame/CharacterSelManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/tween/TweenPosition.h"
#include "frame/Exit_HeartInjection.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/Lookup.h"
#include "kit/MyUtils.h"

namespace heart {

namespace {

// Character 3 is stored under "char_unlock_3"; CheckCharLock and Unlock_E both build the key here,
// so reading and writing agree.
std::string char_key(int n) {
    return "char_unlock_" + std::to_string(n);
}

}  // namespace

// The time scale comes first: a scale of 0 left by a pause would hold up the timed steps below.
void CharacterSelManager::Start() {
    engine::Time::set_time_scale(1);
    CheckCharLock();
    _Fade = engine::find_object_of_type<frame::Fade>();
    _sc = engine::find_object_of_type<SoundController>();
    CallAd();
    engine::log_info("Character: " + std::to_string(Constans::CHAR_NO) +
                     " Level: " + std::to_string(Constans::GP_NO) +
                     " OpenedNewSceane: " + (Constans::OpenedNewSceane ? "True" : "False"));
    // With the flag set, the screen goes on by itself: FadeImage is raised and OpenGamePlay picks
    // the newest open character 1 s later. Otherwise the screen waits for a tap.
    if (Constans::OpenedNewSceane) {
        FadeImage->set_active(true);
        invoke("OpenGamePlay", 1);
    } else {
        frame::Fade::KeepFaded = false;
    }
    Assigne_Postion(CurrentCharacteNumber - 1);
}

// Goes upwards, so the last key found wins: with 1 and 3 set, both open and CurrentCharacteNumber
// becomes 3. With no key set it keeps its earlier value. The three lists need an entry for each
// open character, since at() throws beyond the end.
void CharacterSelManager::CheckCharLock() {
    for (int n = 1; n <= 5; ++n) {
        if (!kit::MyUtils::GetBool(char_key(n))) continue;
        auto i = static_cast<size_t>(n - 1);
        chars.at(i)->interactable = true;
        rewarded_buttons.at(i)->set_active(false);
        locked.at(i)->set_active(false);
        CurrentCharacteNumber = n;
    }
}

void CharacterSelManager::CallAd() {
    heart::show_top_banner();
}

// Changes just the x of the tween's end point, then enables the tween. The index counts from 0, so
// character 3 uses Postions[2].
void CharacterSelManager::Assigne_Postion(int index) {
    auto& strip = heart::need<engine::TweenPosition>(*Postion_Object);
    strip.to.x = Postions.at(static_cast<size_t>(index));
    strip.set_enabled(true);
}

void CharacterSelManager::OpenGamePlay() {
    CharacterClicked(CurrentCharacteNumber);
}

// The tag is the character number from 1. It is stored before the sequence starts, so the next
// scene can already read it.
void CharacterSelManager::CharacterClicked(int tag) {
    _sc->PlayButtonTap();
    Constans::CHAR_NO = tag;
    frame::Exit_HeartInjection::LoadStarts();
    // A plain FadeIn would leave the level selection dark and untouchable: the fade object outlives the
    // scene and nothing there clears it.
    _Fade->FadeInFadeOut();
    start_sequence(Changescene());
}

// The 1 s wait leaves time for the fade begun in CharacterClicked.
engine::Sequence CharacterSelManager::Changescene() {
    co_await engine::Wait{1};
    engine::load_scene("GPSelectionScreen");
}

void CharacterSelManager::UnlockCharacter(int ch_no) {
    start_sequence(Unlock_E(ch_no));
}

// Saves the key and then updates the same three widgets as CheckCharLock, so the screen matches
// what the next start will show. CurrentCharacteNumber and the strip stay as they are. ch_no has
// to be at least 1 and within the lists.
engine::Sequence CharacterSelManager::Unlock_E(int ch_no) {
    co_await engine::Wait{0.5f};
    kit::MyUtils::SetBool(char_key(ch_no), true);
    auto i = static_cast<size_t>(ch_no - 1);
    rewarded_buttons.at(i)->set_active(false);
    chars.at(i)->interactable = true;
    locked.at(i)->set_active(false);
}

void CharacterSelManager::register_type() {
    engine::Registry::instance()
        .add<CharacterSelManager>("CharacterSelManager")
        .field("chars", &CharacterSelManager::chars)
        .field("locked", &CharacterSelManager::locked)
        .field("rewarded_buttons", &CharacterSelManager::rewarded_buttons)
        .field("FadeImage", &CharacterSelManager::FadeImage)
        .field("Postion_Object", &CharacterSelManager::Postion_Object)
        .field("Postions", &CharacterSelManager::Postions)
        .field("CurrentCharacteNumber", &CharacterSelManager::CurrentCharacteNumber)
        .method("CheckCharLock", &CharacterSelManager::CheckCharLock)
        .method("CallAd", &CharacterSelManager::CallAd)
        .method("Assigne_Postion", &CharacterSelManager::Assigne_Postion)
        .method("CharacterClicked", &CharacterSelManager::CharacterClicked)
        .method("OpenGamePlay", &CharacterSelManager::OpenGamePlay)
        .method("UnlockCharacter", &CharacterSelManager::UnlockCharacter)
        .sequence("Unlock_E", &CharacterSelManager::Unlock_E)
        .sequence("Changescene", &CharacterSelManager::Changescene);
}

}  // namespace heart
