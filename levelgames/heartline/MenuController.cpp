/*
 * Runs the heart line's menu and the logo screen that leads into it. The sound choice lives in the
 * stored kSound value: ChangeSound flips it, then SetSoundButton reads it back and applies it to
 * the listener volume and both button images, so the store is the single source for what is heard
 * and shown. Start calls SetSoundButton too, which restores the choice on each scene load. Replay
 * and the logo screen change scene through SceneFader, while GoHome loads its scene directly.
 */
#include "levelgames/heartline/MenuController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MyUtils.h"
#include "levelgames/Keys.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/SceneFader.h"

namespace levelgames {

namespace {
const char* const kSound = levelgames::keys::HeartLineSound;
}

void MenuController::Awake() {
    // The first controller to wake keeps the slot; a later one leaves it alone while it is still
    // set.
    if (!Instance) Instance = engine::Ref<MenuController>(this);
}

void MenuController::Start() {
    SetSoundButton();
}

// An unset key reads as 1, so sound starts on. The error above the work does not stop it: each
// image is tested again before its sprite is set, and the volume is applied either way.
void MenuController::SetSoundButton() {
    if (soundOn.empty() || soundOff.empty() || !soundButtonEnd || !soundButtonStart)
        engine::log_error("Please Assign all the variables");
    bool on = kit::MyUtils::GetInt(kSound, 1) == 1;
    engine::AudioListener::set_volume(on ? 1.0f : 0.0f);
    const engine::Sprite& sprite = on ? soundOn : soundOff;
    if (soundButtonStart) soundButtonStart->sprite = sprite;
    if (soundButtonEnd) soundButtonEnd->sprite = sprite;
}

void MenuController::ChangeSound() {
    int sound = kit::MyUtils::GetInt(kSound, 1);
    if (sound == 1)
        kit::MyUtils::SetInt(kSound, 0);
    else if (sound == 0)
        kit::MyUtils::SetInt(kSound, 1);
    // Must follow the write, since SetSoundButton takes its state from the store and not from an
    // argument.
    SetSoundButton();
}

void MenuController::Replay() {
    // Fading to the active scene's own name reloads it, which restarts the run.
    levelgames::SceneFader::Fade(game_object().engine().active_scene_name(), fadeColor, 2);
}

void MenuController::GoHome(std::string sceneName) {
    // The mute is the heart line's own: the rest of the app must not stay silent after it.
    engine::AudioListener::set_volume(1);
    // Only the volume was reset above; the stored choice is untouched, so a muted player is muted
    // again when SetSoundButton next runs.
    frame::Exit_HeartInjection::LoadStarts();
    game_object().engine().load_scene(sceneName);
    levelgames::show_interstitial();
}

void MenuController::Leaderboard() {
    engine::log_info("Leaderboard Goes here , Click to Open In IDE");
}

void MenuController::ShowRevvivvePanal() {
    if (RevivePanal) RevivePanal->set_active(true);
}

void MenuController::HideRevvivvePanal() {
    if (RevivePanal) RevivePanal->set_active(false);
}

void MenuController::register_type() {
    engine::Registry::instance()
        .add<MenuController>("MenuController")
        .field("UpCollion", &MenuController::UpCollion)
        .field("fadeColor", &MenuController::fadeColor)
        .field("soundButtonStart", &MenuController::soundButtonStart)
        .field("soundButtonEnd", &MenuController::soundButtonEnd)
        .field("soundOn", &MenuController::soundOn)
        .field("soundOff", &MenuController::soundOff)
        .field("RevivePanal", &MenuController::RevivePanal)
        .field("GameInPlay", &MenuController::GameInPlay)
        .method("SetSoundButton", &MenuController::SetSoundButton)
        .method("ChangeSound", &MenuController::ChangeSound)
        .method("Replay", &MenuController::Replay)
        .method("GoHome", &MenuController::GoHome)
        .method("Leaderboard", &MenuController::Leaderboard)
        .method("ShowRevvivvePanal", &MenuController::ShowRevvivvePanal)
        .method("HideRevvivvePanal", &MenuController::HideRevvivvePanal);
}

void LogoScene::Start() {
    // The string is the method name registered in register_type below; rename both together.
    invoke("StartGame", 1.5f);
}

void LogoScene::StartGame() {
    levelgames::SceneFader::Fade("Game", engine::Color(1, 0, 0, 1), 2);
}

void LogoScene::register_type() {
    engine::Registry::instance().add<LogoScene>("LogoScene").method("StartGame", &LogoScene::StartGame);
}

}  // namespace levelgames
