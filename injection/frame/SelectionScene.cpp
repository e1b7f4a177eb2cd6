/*
 * Runs the patient selection and the detail card that follows it. A tapped patient, or the next
 * one chosen by Start after Done, goes through CharacterSelected, which records the level, and
 * LevelStart, which shows the loading panel, flips the variant and hands over to SwitchNextScene.
 * StaticVariables carries the choice to later scenes: CharacterSelect may be renumbered for the
 * blood-draw chain, while CharacterSelectAsli keeps the patient's own number. The stored level
 * outlives the scene, and the level-complete popup reads it to find what to unlock.
 */
#include "injection/frame/SelectionScene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/InjectionMyUtils.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/StaticVariables.h"
#include "kit/LevelSelect.h"

namespace Injection_Module {

namespace {

const char* const kCurrentLevel = "Current_Inj_Level";

// Gives null for an index outside the list, so callers can pass CharacterSelect - 1 and skip the
// figure when there is none.
engine::GameObject* entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].get();
}

}  // namespace

void SelectionScene::Start() {
    StaticVariables::cameAfterLevelEnd = false;
    StaticVariables::CharacterSelect = 1;
    StaticVariables::CharacterSelectAsli = 1;
    StaticVariables::isFinalScreen = false;
    StaticVariables::GameType = 1;
    show_banner();
    lockCheck();
    if (!FromNextButton) {
        // Arriving by another way than Done forgets the last level and leaves the choice to the
        // child.
        MyUtils::SetInt(kCurrentLevel, 0);
        return;
    }
    int n = MyUtils::GetInt(kCurrentLevel);
    if (n > 8) return;
    // The stored level is the one just finished: 3 leads to 4, while 8 has no successor and gives
    // a random pick.
    LoadNextLevel = n <= 7 ? n + 1 : engine::Random::range(1, 9);
    CharacterSelected(LoadNextLevel);
}

void SelectionScene::lockCheck() {
    kit::LevelButtons{{"Injectionlevel_", "_unlock"}}.show(kit::objects_of(levels));
}

void SelectionScene::CharacterSelected(int p) {
    exit->StopIEnum();
    sound(&SoundController::PlayButtonTapSound);
    StaticVariables::CharacterSelect = p;
    StaticVariables::CharacterSelectAsli = p;
    // The finish popup reads this entry when the level ends, to log the level and unlock the next.
    MyUtils::SetInt(kCurrentLevel, p);
    log_event("LevelProgression_InjectionHospital", "Started",
              "Level" + std::to_string(MyUtils::GetInt(kCurrentLevel)));
    start_sequence(LevelStart());
}

void SelectionScene::LoadScene() {
    start_sequence(LevelStart());
}

engine::Sequence SelectionScene::LevelStart() {
    loading->set_active(true);
    co_await engine::Wait{0.5f};
    // A tapped patient waits 2.5 s in all, with the interstitial asked for after 1 s; after Done
    // only the first 0.5 s applies and no ad is asked for here.
    if (!FromNextButton) {
        hide_banner();
        co_await engine::Wait{0.5f};
        show_interstitial();
        co_await engine::Wait{1.5f};
    }
    FromNextButton = false;
    // Each start flips the variant, so two levels in a row use different scenes where there is one
    // for each variant.
    StaticVariables::sceneTypeBool = !StaticVariables::sceneTypeBool;
    std::string character = "LevelsCharacter" + std::to_string(StaticVariables::CharacterSelectAsli);
    engine::log_info("LevelProgression ___ Started ___ " + character);
    log_event("LevelProgression", "Started", character);
    // Patients 6 to 8 play the blood-draw chain under the numbers 1 to 3: patient 7 becomes
    // CharacterSelect 2, while CharacterSelectAsli stays 7.
    if (StaticVariables::CharacterSelect >= 6) {
        StaticVariables::CharacterSelect -= 5;
        _switchNextScene->switchtoGP1Scene_BloodDraw();
    } else {
        _switchNextScene->switchtoDetailScene();
    }
}

void SelectionScene::RightArrow(engine::GameObject* arrow) {
    // isClick is false while the figures slide, so a second press can't start an overlapping move.
    if (StaticVariables::CharacterSelect >= 8 || !isClick) return;
    moveCarousel(arrow, 1);
}

void SelectionScene::LeftArrow(engine::GameObject* arrow) {
    if (StaticVariables::CharacterSelect <= 1 || !isClick) return;
    moveCarousel(arrow, -1);
}

// A step of 1 sends the shown figure to x -900 from 0.3 to 0.6 s, then brings the next one to 0
// from 0.7 to 1 s; a step of -1 sends it to 900 instead. Height and depth are kept.
void SelectionScene::moveCarousel(engine::GameObject* arrow, int step) {
    sound(&SoundController::PlayButtonTapSound);
    if (arrow) {
        pulse_scale(*arrow, unit(1.2f), 0.1f);
        if (auto* b = arrow->get_component<engine::Button>()) b->interactable = false;
    }
    isClick = false;
    if (engine::GameObject* current = entry(cutomer, StaticVariables::CharacterSelect - 1)) {
        engine::Vector3 p = current->transform().local_position();
        engine::iTween::move_to(*current,
                                {{"position", engine::Vector3{step > 0 ? -900.0f : 900.0f, p.y, p.z}},
                                 {"delay", 0.3f},
                                 {"time", 0.3f},
                                 {"easetype", engine::EaseType::Linear},
                                 {"islocal", true}});
    }
    // Changed between the two lookups, so that entry() below finds the arriving figure.
    StaticVariables::CharacterSelect += step;
    StaticVariables::CharacterSelectAsli = StaticVariables::CharacterSelect;
    if (engine::GameObject* next = entry(cutomer, StaticVariables::CharacterSelect - 1)) {
        engine::Vector3 p = next->transform().local_position();
        engine::iTween::move_to(*next, {{"position", engine::Vector3{0, p.y, p.z}},
                                        {"delay", 0.7f},
                                        {"time", 0.3f},
                                        {"easetype", engine::EaseType::Linear},
                                        {"islocal", true}});
    }
    start_sequence(ButtonTouchEnable(arrow));
}

// The carousel takes the next press once both figures have arrived; the arrow stops pulsing then.
engine::Sequence SelectionScene::ButtonTouchEnable(engine::GameObject* arrow) {
    engine::Ref<engine::GameObject> pressed(arrow);
    co_await engine::Wait{1.0f};
    // Set before the arrow check, so that the carousel is usable again even when it was moved
    // without an arrow.
    isClick = true;
    if (!pressed) co_return;
    engine::iTween::stop(*pressed, "scale");
    // The pulse can be stopped at any size, so the scale is put back.
    pressed->transform().set_local_scale({1, 1, 1});
    if (auto* b = pressed->get_component<engine::Button>()) b->interactable = true;
}

void SelectionScene::backButton() {
    exit->StopIEnum();
    sound(&SoundController::PlayButtonTapSound);
    engine::load_scene("ModeSelection");
}

void SelectionScene::register_type() {
    using S = SelectionScene;
    engine::Registry::instance()
        .add<S>("Injection_Module.SelectionScene")
        .field("levels", &S::levels)
        .field("cutomer", &S::cutomer)
        .field("_switchNextScene", &S::_switchNextScene)
        .field("LoadNextLevel", &S::LoadNextLevel)
        .field("exit", &S::exit)
        .field("isClick", &S::isClick)
        .field("loading", &S::loading)
        .method("CharacterSelected", &S::CharacterSelected)
        .method("LoadScene", &S::LoadScene)
        .method("LeftArrow", &S::LeftArrow)
        .method("RightArrow", &S::RightArrow)
        .method("backButton", &S::backButton)
        .sequence("LevelStart", &S::LevelStart)
        .sequence("ButtonTouchEnable", &S::ButtonTouchEnable);
}

void DetailSceneManager::Start() {
    int p = StaticVariables::CharacterSelect;
    if (engine::GameObject* figure = entry(Characters, p - 1)) figure->set_active(true);
    // Patient 1 gets no detail card; for the others the variant picks one of the two.
    if (p != 1) {
        if (StaticVariables::sceneTypeBool)
            Detail1->set_active(true);
        else
            Detail2->set_active(true);
    }
    start_sequence(PopupOpen());
    show_banner();
}

engine::Sequence DetailSceneManager::PopupOpen() {
    co_await engine::Wait{1};
    sound(&SoundController::PlayBook);
    Popup->set_active(true);
}

void DetailSceneManager::nextScene() {
    sound(&SoundController::NextButton);
    _switchNextScene->switchtoGP1Scene();
}

void DetailSceneManager::register_type() {
    using D = DetailSceneManager;
    engine::Registry::instance()
        .add<D>("Injection_Module.DetailSceneManager")
        .field("Characters", &D::Characters)
        .field("Detail1", &D::Detail1)
        .field("Detail2", &D::Detail2)
        .field("Popup", &D::Popup)
        .field("_switchNextScene", &D::_switchNextScene)
        .method("nextScene", &D::nextScene)
        .sequence("PopupOpen", &D::PopupOpen);
}

}  // namespace Injection_Module
