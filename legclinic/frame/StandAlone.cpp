/*
 * Carries the player from a finished level to the next one and runs two kinds of settings menu.
 * LoadSceneScript chooses the next scene, stores its name under Constants::SELECTED and loads
 * "_MainSelection"; there SelectionScreenManager either consumes that name and moves straight on,
 * or opens the level buttons the player has reached. The stored name is therefore the only link
 * between the two scenes and must be written before the load. Both settings menus read and flip
 * the same stored music switch through shared helpers, but they differ in how their buttons move.
 */
#include "legclinic/frame/StandAlone.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MenuSlide.h"
#include "kit/MyUtils.h"
#include "kit/SettingsFan.h"
#include "legclinic/frame/Fade.h"
#include "legclinic/frame/LegClinicKeys.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/MoveToolController.h"
#include "platform/Services.h"

namespace FootSurgery_Module {

using engine::Vector3;

namespace {

// The back key waits for the next scene.
void leave_to(const std::string& scene) {
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene(scene);
}

}  // namespace

// ---- SelectionScreenManager

void SelectionScreenManager::Start() {
    // A stored name is good for one trip: it is deleted before the sequence starts, so the next
    // visit without a new name shows the buttons. This path starts ChangeScene directly, without
    // the tap sound and first fade of LoadScene.
    if (Prefs::HasKey(Constants::SELECTED)) {
        std::string next = Prefs::GetString(Constants::SELECTED);
        Prefs::DeleteKey(Constants::SELECTED);
        start_sequence(ChangeScene(next));
        return;
    }
    level = Prefs::GetInt(Constants::LEVEL);
    // std::clamp needs its upper bound to be no lower than its lower one, and an empty array would
    // make it -1. With eight buttons, a stored 3 opens buttons 0 to 3 and a stored 20 gives 7,
    // which opens all eight.
    if (levelButtonArray.empty()) return;
    // A stored level past the buttons opens them all; a negative one opens the first.
    int last = std::clamp(level, 0, static_cast<int>(levelButtonArray.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (levelButtonArray[static_cast<size_t>(i)])
            levelButtonArray[static_cast<size_t>(i)]->interactable = true;
    if (last >= 0 && selectionParticles && levelButtonArray[static_cast<size_t>(last)]) {
        // The button becomes the parent first, because the position set next is local to it. A
        // button without an entry in particlePosition skips that second step.
        selectionParticles->transform().set_parent(&levelButtonArray[static_cast<size_t>(last)]->transform(),
                                                   true);
        if (static_cast<size_t>(last) < particlePosition.size())
            selectionParticles->transform().set_local_position(particlePosition[static_cast<size_t>(last)]);
    }
}

// Despite its name, index is a scene name, passed on unchanged to ChangeScene.
void SelectionScreenManager::LoadScene(std::string index) {
    leg_sound(LegSound::ButtonTap);
    if (Fade::_instance) Fade::_instance->FadeIn();
    frame::Exit_HeartInjection::stopAtLoading = true;
    start_sequence(ChangeScene(std::move(index)));
}

// Shows the loading object, then asks for the scene after 1 + 0.5 seconds, with the fast fade
// starting between the two waits.
engine::Sequence SelectionScreenManager::ChangeScene(std::string index) {
    if (GO_Loading) GO_Loading->set_active(true);
    co_await engine::Wait{1};
    if (Fade::_instance) Fade::_instance->FadeInFast();
    co_await engine::Wait{0.5f};
    // A name that loads nothing gives the screen back.
    engine::Ref<engine::GameObject> loading = GO_Loading;
    // The listener goes on before the load is asked for, so a failure reported during that call is
    // heard too, and it stays one frame longer for a late report. It holds its own copy of the
    // loading reference and does not touch this component.
    int id = engine::Engine::current().add_scene_load_failed_listener([loading](const std::string&) {
        if (loading) loading->set_active(false);
    });
    leave_to(index);
    co_await engine::NextFrame{};
    engine::Engine::current().remove_scene_load_failed_listener(id);
}

// The pop-up is shrunk to nothing over 0.2 seconds and stays active at zero scale, while trans is
// switched off at once.
void SelectionScreenManager::AdPopUpCrossClicked() {
    if (trans) trans->set_active(false);
    if (adPopUp)
        engine::iTween::scale_to(*adPopUp, {{"scale", Vector3{0, 0, 0}},
                                            {"time", 0.2f},
                                            {"easetype", engine::EaseType::Linear},
                                            {"islocal", true}});
}

// Scene data finds the type, its fields and its methods by these strings, so they must stay in
// step with the scenes even when a C++ member is renamed.
void SelectionScreenManager::register_type() {
    using T = SelectionScreenManager;
    engine::Registry::instance()
        .add<T>("FootSurgery_Module.SelectionScreenManager")
        .field("selectionParticles", &T::selectionParticles)
        .field("GO_Loading", &T::GO_Loading)
        .field("adPopUp", &T::adPopUp)
        .field("trans", &T::trans)
        .field("levelButtonArray", &T::levelButtonArray)
        .field("particlePosition", &T::particlePosition)
        .method("LoadScene", &T::LoadScene)
        .method("AdPopUpCrossClicked", &T::AdPopUpCrossClicked)
        .sequence("ChangeScene", &T::ChangeScene);
}

// ---- LoadSceneScript

const std::vector<std::string>& LoadSceneScript::levelOrder() {
    static const std::vector<std::string> order{
        "1-GermsGameplay",      "2-FingerBreakGameplay", "3-PhoraGameplay", "4-KanchGameplay",
        "5-ThumbBreakGameplay", "6-PedicureGameplay",    "7-PinGameplay",   "8-BoneBreakGameplay"};
    return order;
}

// Draws a character from 0 to 3 until it differs from the manager's current one: if that is 2, the
// result is 0, 1 or 3. Without a manager the comparison is with -1, so the first draw stands.
void LoadSceneScript::Start() {
    GamePlayManager* manager = GamePlayManager::first();
    int current = manager ? manager->ch_no : -1;
    do {
        ch_no_ = engine::Random::range(0, 4);
    } while (ch_no_ == current);
    Prefs::SetInt(Constants::Character, ch_no_);
}

// Here index names the level just played. While the stored level is below 8, the order decides:
// "3-PhoraGameplay" leads to "4-KanchGameplay", and the last level or an unknown name leads to
// "_Main". From 8 on, the choice is random.
void LoadSceneScript::LoadScene(std::string index) {
    const auto& order = levelOrder();
    std::string next = "_Main";
    if (Prefs::GetInt(Constants::LEVEL) < 8) {
        auto it = std::find(order.begin(), order.end(), index);
        if (it != order.end() && it + 1 != order.end()) next = *(it + 1);
    } else {
        next = RandomSelection(index);
    }
    Prefs::SetString(Constants::SELECTED, next);
    leave_to("_MainSelection");
}

// Leaving out the level just played prevents an immediate repeat. A known name leaves seven
// candidates and an unknown one all eight, so the list is never empty and the drawn index is
// valid.
std::string LoadSceneScript::RandomSelection(std::string index) {
    std::vector<std::string> others;
    for (const auto& s : levelOrder())
        if (s != index) others.push_back(s);
    return others[static_cast<size_t>(engine::Random::range(0, static_cast<int>(others.size())))];
}

void LoadSceneScript::register_type() {
    engine::Registry::instance()
        .add<LoadSceneScript>("FootSurgery_Module.LoadSceneScript")
        .method("LoadScene", &LoadSceneScript::LoadScene);
}

// ---- KeyToCheck

void KeyToCheck::Start() {
    // The key is read once, so one switched on later leaves the icon up until Start runs again.
    if (kit::MyUtils::GetBool(keyToCheck) && videoLockIcon) videoLockIcon->set_active(false);
}

void KeyToCheck::register_type() {
    engine::Registry::instance()
        .add<KeyToCheck>("FootSurgery_Module.KeyToCheck")
        .field("videoLockIcon", &KeyToCheck::videoLockIcon)
        .field("keyToCheck", &KeyToCheck::keyToCheck)
        .method("KeyCheck", &KeyToCheck::KeyCheck);
}

// ---- settings buttons

namespace {

// Sets the button's picture from the stored switch and returns the image for later flips. The
// result is null when the button is missing or has no Image.
engine::Ref<engine::Image> music_image(const engine::Ref<engine::GameObject>& musicBtn,
                                       const engine::Sprite& on, const engine::Sprite& off) {
    engine::Ref<engine::Image> img = musicBtn ? musicBtn->get_component<engine::Image>() : nullptr;
    if (img) img->sprite = Prefs::GetBool(Constants::KEY_BGSOUND) ? on : off;
    return img;
}

void set_interactable(const engine::Ref<engine::GameObject>& o, bool on) {
    kit::set_gear_usable(o.get(), on);
}

// Flips the leg clinic's music switch; true when the music is now on.
bool flip_music(engine::Image* img, const engine::Sprite& on, const engine::Sprite& off) {
    // No bank may be live, so both callbacks check for it; the choice is stored either way.
    auto* bank = SoundControllerScript::live();
    kit::MusicSwitch music{img,
                           &on,
                           &off,
                           [](bool on) { Prefs::SetBool(Constants::KEY_BGSOUND, on); },
                           [bank] {
                               if (bank) bank->Stop_BG();
                           },
                           [bank] {
                               // In spite of its name, this is the call that starts the background
                               // music.
                               if (bank) bank->Play_Laser_Tool();
                           }};
    return music.flip(Prefs::GetBool(Constants::KEY_BGSOUND));
}

void unfan(const engine::Ref<engine::GameObject>& o) {
    if (o) kit::end_slides(*o);
}

}  // namespace

void SettingButtonsScript_New::Start() {
    imgMusicBtn = music_image(musicBtn, musicOnSprite, musicOffSprite);
}

void SettingButtonsScript_New::SettingClicked() {
    start_sequence(SettingRoutine());
}

// settingClick is true while the bar is away, so the first click brings it in. The settings button
// is unusable while the routine waits, which keeps a second click from starting an opposing slide
// early. Opening frees it after 0.4 seconds, slightly before the 0.5 second move is over; closing
// waits the full 0.5 so that the bar is not hidden halfway.
engine::Sequence SettingButtonsScript_New::SettingRoutine() {
    set_interactable(settingBtn, false);
    if (settingClick) {
        settingClick = false;
        if (bar) {
            bar->set_active(true);
            move_local(*bar, barMoveInPosition, 0.5f);
        }
        co_await engine::Wait{0.4f};
    } else {
        settingClick = true;
        if (bar) move_local(*bar, barMoveOutPosition, 0.5f);
        co_await engine::Wait{0.5f};
        if (bar) bar->set_active(false);
    }
    set_interactable(settingBtn, true);
}

void SettingButtonsScript_New::HomeButtonClick(std::string scene) {
    engine::load_scene(scene);
}

void SettingButtonsScript_New::MusicBtnClick() {
    flip_music(imgMusicBtn.get(), musicOnSprite, musicOffSprite);
}

void SettingButtonsScript_New::RateBtnClick() {
    auto& services = platform::Services::current();
    services.open_url().open(services.ids().store_app_details + services.ids().package_id);
}

void SettingButtonsScript_New::register_type() {
    using T = SettingButtonsScript_New;
    engine::Registry::instance()
        .add<T>("FootSurgery_Module.SettingButtonsScript_New")
        .field("settingBtn", &T::settingBtn)
        .field("homeBtn", &T::homeBtn)
        .field("musicBtn", &T::musicBtn)
        .field("rateBtn", &T::rateBtn)
        .field("musicOnSprite", &T::musicOnSprite)
        .field("musicOffSprite", &T::musicOffSprite)
        .field("bar", &T::bar)
        .field("barMoveInPosition", &T::barMoveInPosition)
        .field("barMoveOutPosition", &T::barMoveOutPosition)
        .method("SettingClicked", &T::SettingClicked)
        .method("HomeButtonClick", &T::HomeButtonClick)
        .method("MusicBtnClick", &T::MusicBtnClick)
        .method("RateBtnClick", &T::RateBtnClick);
}

void SettingButtonsScript2::Start() {
    imgMusicBtn = music_image(musicBtn, musicOnSprite, musicOffSprite);
}

// The flag is flipped before the fan is built, so its negation tells whether to open: the first
// tap turns true into false and passes true. The outward offsets (0, -125), (90, -92) and (123, 0)
// all lie between 123 and 129 units from the centre, forming a quarter circle. Home has a folded
// place of its own, while music and rate share the gear's.
void SettingButtonsScript2::settingBtnClick() {
    set_interactable(settingBtn, false);
    settingClick = !settingClick;
    using F = kit::FanPlace::From;
    const kit::FanPlace homeBack{{-6, 0, 0}, F::Origin, F::Gear, F::Origin};
    kit::fan_buttons({{homeBtn.get(), {kit::fan_by(0, -125)}, {homeBack}},
                      {musicBtn.get(), {kit::fan_by(90, -92)}, {kit::fan_gear()}},
                      {rateBtn.get(), {kit::fan_by(123, 0)}, {kit::fan_gear()}}},
                     kit::FanTween::Slide, !settingClick, settingBtn.get());
    start_sequence(FanRoutine());
}

engine::Sequence SettingButtonsScript2::FanRoutine() {
    co_await engine::Wait{0.2f};
    settigAnimFinish();
}

// Runs 0.2 seconds after each tap through FanRoutine, and can also be called by its registered
// name. It makes the gear usable again and ends the slides of the three buttons.
void SettingButtonsScript2::settigAnimFinish() {
    set_interactable(settingBtn, true);
    unfan(homeBtn);
    unfan(musicBtn);
    unfan(rateBtn);
}

void SettingButtonsScript2::HomeButtonClick(std::string scene) {
    frame::Exit_HeartInjection::stopAtLoading = true;
    engine::load_scene(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
    bool on = flip_music(imgMusicBtn.get(), musicOnSprite, musicOffSprite);
    // This one also sets the app's overall volume.
    engine::AudioListener::set_volume(on ? 1.0f : 0.0f);
}

void SettingButtonsScript2::RateButtonClick() {
    platform::Services::current().open_url().open(Constants::RATE_APP_URL);
}

// The spelling settigAnimFinish is part of the registered name, so a binding to it has to use the
// same letters.
void SettingButtonsScript2::register_type() {
    using T = SettingButtonsScript2;
    engine::Registry::instance()
        .add<T>("FootSurgery_Module.SettingButtonsScript2")
        .field("settingBtn", &T::settingBtn)
        .field("homeBtn", &T::homeBtn)
        .field("musicBtn", &T::musicBtn)
        .field("rateBtn", &T::rateBtn)
        .field("musicOnSprite", &T::musicOnSprite)
        .field("musicOffSprite", &T::musicOffSprite)
        .method("settingBtnClick", &T::settingBtnClick)
        .method("settigAnimFinish", &T::settigAnimFinish)
        .method("HomeButtonClick", &T::HomeButtonClick)
        .method("MusicBtnClick", &T::MusicBtnClick)
        .method("RateButtonClick", &T::RateButtonClick);
}

}  // namespace FootSurgery_Module
