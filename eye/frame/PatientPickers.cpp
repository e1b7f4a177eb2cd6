/*
 * Lets the player pick a patient and carries that choice into the level. A card writes its number
 * under SELECTED_CHARACTER, fades the screen and loads "GamePlayCommon"; the figure and eye
 * components read the same stored number in their Start and show the matching picture. That stored
 * number is the only link between the two sides, so it has to be written before the scene changes.
 * The carousel only switches front and back objects and stores nothing.
 */
#include "eye/frame/PatientPickers.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/SetActive.h"

namespace eye {

namespace {

using kit::set_active;

}  // namespace

void SelectionManager_Eye::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    if (!_soundController) return;
    _soundController->STOP_GamePlayMusicSound();
    // Menu music that is already playing is left to run on instead of being played again. A
    // missing source counts as not playing.
    auto& menu = _soundController->_splashBackgroundMusicSound;
    if (!menu || !menu->is_playing()) _soundController->PLAY_SplashBackgroundMusicSound();
}

// Steps back through indexes 0 to 3 and wraps: 2 becomes 1, while 0 or less becomes 3. The four is
// fixed here and does not follow the list lengths.
void SelectionManager_Eye::LeftButton() {
    selectedCharacterIndex = selectedCharacterIndex <= 0 ? 3 : selectedCharacterIndex - 1;
    show();
}

// The mirror of LeftButton: 1 becomes 2, while 3 or more becomes 0.
void SelectionManager_Eye::RightButton() {
    selectedCharacterIndex = selectedCharacterIndex >= 3 ? 0 : selectedCharacterIndex + 1;
    show();
}

// Resets every card to its back state first, so it need not know which one was in front. With
// index 2, backs 0, 1 and 3 end up on and front 2 is the only front showing.
void SelectionManager_Eye::show() {
    for (auto& f : frontCharacters)
        set_active(f, false);
    for (auto& b : backCharacters)
        set_active(b, true);
    // A negative index turns into a huge unsigned value and fails both bounds checks, as does one
    // past the end. The lists are checked separately because their lengths may differ.
    auto i = static_cast<size_t>(selectedCharacterIndex);
    if (i < backCharacters.size()) set_active(backCharacters[i], false);
    if (i < frontCharacters.size()) set_active(frontCharacters[i], true);
}

void CharacterSelect_Eye::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _fade = engine::find_object_of_type<Fade_Eye>();
}

// Slides to the local origin in one second from wherever the card stands, which after a disable is
// the place OnDisable left it.
void CharacterSelect_Eye::OnEnable() {
    engine::iTween::move_to(game_object(),
                            {{"position", engine::Vector3{0, 0, 0}}, {"time", 1.0f}, {"islocal", true}});
}

// Parks the card 1083 units to the left, so that the next OnEnable has a distance to slide.
// Without this only the first showing would move.
void CharacterSelect_Eye::OnDisable() {
    engine::log_info("Disabled " + game_object().name());
    transform().set_local_position({-1083, 0, 0});
}

void CharacterSelect_Eye::ObjectPointerDown() {
    // Without a popup reference to stop, the shared flag is set directly.
    if (exit)
        exit->StopIEnum();
    else
        frame::Exit_HeartInjection::stopAtLoading = true;
    // Stored before the sequence starts, since the components of the next scene read it as they
    // start.
    MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, characterPrefKey);
    start_sequence(LoadCheckUp());
}

// Takes 3.5 seconds in all: one for the fade, then 2.5 with the loading object showing. A missing
// fade or loading object is skipped, but the waits stay the same.
engine::Sequence CharacterSelect_Eye::LoadCheckUp() {
    if (_fade) _fade->FadeIn();
    co_await engine::Wait{1};
    if (loading) loading->set_active(true);
    co_await engine::Wait{1.5f};
    co_await engine::Wait{1};
    engine::load_scene("GamePlayCommon");
}

void CharacterSelectOfGameplay1::Start() {
    character = MyUtils_Eye::GetInt(MyConstants_Eye::SELECTED_CHARACTER);
    engine::Ref<engine::GameObject> figures[] = {character1, character2, character3, character4};
    for (auto& f : figures)
        set_active(f, false);
    // Patients count from 1 and the array from 0, so patient 3 shows figures[2]. A stored number
    // outside 1 to 4 leaves all four hidden.
    if (character >= 1 && character <= 4) set_active(figures[character - 1], true);
}

void EyeSelect::Start() {
    imgOfEye = get_component<engine::Image>();
    character = MyUtils_Eye::GetInt(MyConstants_Eye::SELECTED_CHARACTER);
    // The stored number becomes part of the picture's name: patient 2 loads "Eyes/ch-eye-2".
    spriteOfEye = engine::Sprites::load("Eyes/ch-eye-" + std::to_string(character));
    if (imgOfEye) imgOfEye->sprite = spriteOfEye;
}

void SelectionManager_Eye::register_type() {
    engine::Registry::instance()
        .add<SelectionManager_Eye>("SelectionManager_Eye")
        .field("frontCharacters", &SelectionManager_Eye::frontCharacters)
        .field("backCharacters", &SelectionManager_Eye::backCharacters)
        .field("selectedCharacterIndex", &SelectionManager_Eye::selectedCharacterIndex)
        .method("LeftButton", &SelectionManager_Eye::LeftButton)
        .method("RightButton", &SelectionManager_Eye::RightButton);
}

// LoadCheckUp is registered through sequence() because it returns an engine::Sequence; the touch
// handler is a plain method.
void CharacterSelect_Eye::register_type() {
    engine::Registry::instance()
        .add<CharacterSelect_Eye>("CharacterSelect_Eye")
        .field("characterPrefKey", &CharacterSelect_Eye::characterPrefKey)
        .field("exit", &CharacterSelect_Eye::exit)
        .field("loading", &CharacterSelect_Eye::loading)
        .method("ObjectPointerDown", &CharacterSelect_Eye::ObjectPointerDown)
        .sequence("LoadCheckUp", &CharacterSelect_Eye::LoadCheckUp);
}

void CharacterSelectOfGameplay1::register_type() {
    engine::Registry::instance()
        .add<CharacterSelectOfGameplay1>("CharacterSelectOfGameplay1")
        .field("character1", &CharacterSelectOfGameplay1::character1)
        .field("character2", &CharacterSelectOfGameplay1::character2)
        .field("character3", &CharacterSelectOfGameplay1::character3)
        .field("character4", &CharacterSelectOfGameplay1::character4);
}

void EyeSelect::register_type() {
    engine::Registry::instance().add<EyeSelect>("EyeSelect");
}

}  // namespace eye
