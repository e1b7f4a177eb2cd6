/*
 * Runs the gear panel inside a level. Each gear click flips settingClick and slides the home and
 * music buttons out or back, and settigAnimFinish tidies up when the slide ends. Home leaves for
 * the mode choice, while the music button flips the stored KEY_SOUND setting that Start used to
 * pick its picture.
 */
#include "eye/frame/SettingButtonsScript_Eye.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MenuSlide.h"
#include "kit/SettingsFan.h"
#include "services/GameplayAds.h"

namespace eye {

void SettingButtonsScript_Eye::Start() {
    exit = engine::find_object_of_type<frame::Exit_HeartInjection>();
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    musicOnSprite = musicOn;
    musicOffSprite = musicOff;
    engine::log_info("Music on sprite: " + musicOnSprite.name());
    // musicBtn must be set and carry an Image; neither is tested here.
    imgMusicBtn = musicBtn->get_component<engine::Image>();
    imgMusicBtn->sprite = MyUtils_Eye::GetBool(MyConstants_Eye::KEY_SOUND) ? musicOnSprite : musicOffSprite;
}

void SettingButtonsScript_Eye::settingBtnClick() {
    // The flag is true while the panel is closed, so its old value tells whether this click opens
    // it. On the first click opening is true and settingClick becomes false.
    bool opening = settingClick;
    settingClick = !opening;
    engine::Ref<SettingButtonsScript_Eye> self(this);
    // The home button moves by -107 and the music button by -212, which leaves them 105 apart.
    // Going back, both head for the gear.
    kit::fan_buttons({{homeBtn.get(), {kit::fan_by(0, -107)}, {kit::fan_gear(), 0.2f, 0.2f}},
                      {musicBtn.get(), {kit::fan_by(0, -212), 0.2f, 0.2f}, {kit::fan_gear(), 0.2f, 0.4f}}},
                     kit::FanTween::Slide, opening, settingBtn.get(), [self] {
                         // The slide ends some time after the click, so the reference is tested
                         // before it is used.
                         if (self) self->settigAnimFinish();
                     });
    // The ad belongs to the opening click only; closing the panel shows none.
    if (opening) GameplayAds::show_interstitial();
}

// Makes the gear clickable again and ends the slides of both buttons. It relies on settingBtn,
// homeBtn and musicBtn all being set.
void SettingButtonsScript_Eye::settigAnimFinish() {
    if (auto* gear = settingBtn->get_component<engine::Button>()) gear->interactable = true;
    for (auto* button : {homeBtn.get(), musicBtn.get()})
        kit::end_slides(*button);
}

// The scene argument is ignored: whatever the button passes, "ModeSelection" is loaded.
void SettingButtonsScript_Eye::HomeButtonClick(std::string /*scene*/) {
    if (exit)
        exit->StopIEnum();
    else
        frame::Exit_HeartInjection::stopAtLoading = true;
    // Drops a pending jump, so that the next visit to the level choice waits for the player.
    SelectionScreen_Eye::FromNext_Eye = false;
    engine::load_scene("ModeSelection");
}

void SettingButtonsScript_Eye::MusicBtnClick() {
    // The callbacks capture this local reference to the bank, not the component itself.
    engine::Ref<SoundController_Eye> bank = _soundController;
    kit::MusicSwitch music{imgMusicBtn.get(),
                           &musicOnSprite,
                           &musicOffSprite,
                           [](bool on) { MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, on); },
                           [bank] {
                               if (!bank) return;
                               if (bank->_gameplayMusicSound) bank->_gameplayMusicSound->stop();
                               if (bank->_splashBackgroundMusicSound)
                                   bank->_splashBackgroundMusicSound->stop();
                           },
                           [bank] { eye::sound(bank, &SoundController_Eye::PLAY_GamePlayMusicSound); }};
    // Flips from the stored value, not from the picture. PLAY_GamePlayMusicSound reads KEY_SOUND
    // again, so the play callback is heard only if the new setting has been saved before it runs.
    music.flip(MyUtils_Eye::GetBool(MyConstants_Eye::KEY_SOUND));
}

void SettingButtonsScript_Eye::register_type() {
    using S = SettingButtonsScript_Eye;
    engine::Registry::instance()
        .add<S>("SettingButtonsScript_Eye")
        .field("settingBtn", &S::settingBtn)
        .field("homeBtn", &S::homeBtn)
        .field("musicBtn", &S::musicBtn)
        .field("musicOn", &S::musicOn)
        .field("musicOff", &S::musicOff)
        .method("settingBtnClick", &S::settingBtnClick)
        .method("settigAnimFinish", &S::settigAnimFinish)
        .method("HomeButtonClick", &S::HomeButtonClick)
        .method("MusicBtnClick", &S::MusicBtnClick);
}

}  // namespace eye
