/*
 * Runs the start screen: buttons hop in one after another, taps start short sequences, and a quit
 * popup freezes game time. Start finds the sound bank and the play button's mover first, because
 * the sequences and handlers rely on them. Sounds are asked for by method name, so the screen
 * needs no concrete controller type. Leaving for the hub or for a named level goes through the
 * shared sequence leaveFor.
 */
#include "frame/MainScreen.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/PlayButtonMovingIn.h"
#include "frame/QuitBtn.h"
#include "frame/TweenHop.h"
#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace frame {

void MainScreen::Start() {
    // The bank may be missing, so each use tests it. It is made active before PlayBgMusic is
    // called on it.
    _soundcontroller = kit::SoundBank::serving("MainScreen");
    if (_soundcontroller) _soundcontroller->game_object().set_active(true);
    kit::SoundBank::switch_off_in("MainScreen");
    // Has to be set before ButtonsAnimations reaches its last step, which enables this component.
    _playButtonMovingIn = playButton->get_component<PlayButtonMovingIn>();
    start_sequence("ButtonsAnimations");
    if (_soundcontroller) _soundcontroller->call("PlayBgMusic");
    CallAd();
}

// The hops start at 0.5, 0.7 and 0.9 s, and the play button follows at 1.1 s. The hops are started
// and not awaited, so one can still be running when the next begins.
engine::Sequence MainScreen::ButtonsAnimations() {
    co_await engine::Wait{0.5f};
    start_sequence("ButtonsMoveIn", engine::ObjectRef(rateButton.get()));
    co_await engine::Wait{0.2f};
    start_sequence("ButtonsMoveIn", engine::ObjectRef(moreButton.get()));
    co_await engine::Wait{0.2f};
    start_sequence("ButtonsMoveIn", engine::ObjectRef(musicButton.get()));
    co_await engine::Wait{0.2f};
    _playButtonMovingIn->set_enabled(true);
}

engine::Sequence MainScreen::ButtonsMoveIn(engine::GameObject* button) {
    // The raw pointer goes into a Ref before the first wait, because the button has to be
    // reachable again after each suspension.
    engine::Ref<engine::GameObject> target(button);
    co_await engine::Wait{0.1f};
    // Named, not temporaries of the co_await: GCC 12 would destroy the handle copies in them twice.
    engine::Sequence up = frame::hop_axis(target, 1, 18, 0.1f);
    co_await up;
    co_await engine::Wait{0.01f};
    // The second hop goes to 0 on the same axis, undoing the move to 18.
    engine::Sequence down = frame::hop_axis(target, 1, 0, 0.1f);
    co_await down;
}

// The button is made non-interactable before the sequence starts, so a second tap during the wait
// cannot start a second load.
void MainScreen::PlayClicked(engine::GameObject* button) {
    if (_soundcontroller) _soundcontroller->call("PlayButtonTap");
    engine::Ref<engine::Button>(engine::Ref<engine::GameObject>(button)->get_component<engine::Button>())
        ->interactable = false;
    start_sequence("PlayClickedDelay");
}

// Takes any scene name, which OpenLevel_En passes on to leaveFor.
void MainScreen::OpenLevel(std::string sceneName) {
    start_sequence("OpenLevel_En", sceneName);
}

// Leaves in steps: a fade at 0 s, the loading screen at 0.7 s, a second fade at 1.2 s and the
// scene load at 1.9 s. The name is taken by value because the sequence still needs it after
// several suspensions, when a caller's string could be gone.
engine::Sequence MainScreen::leaveFor(std::string sceneName) {
    Exit_HeartInjection::LoadStarts();
    Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    loading_screen->set_active(true);
    if (engine::Ref<services::Tavrisk> tavrisk = services::Tavrisk::Instance()) tavrisk->hideBanner();
    // The flag stays true from 0.7 s to 1.9 s and is cleared just before the load, so it does not
    // carry over into the next scene.
    QuitBtn::Instance()->isLoading = true;
    co_await engine::Wait{0.5f};
    Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    QuitBtn::Instance()->isLoading = false;
    engine::load_scene(sceneName);
}

// Not a coroutine itself: it returns the sequence made by leaveFor, which gives that shared code a
// name start_sequence can use.
engine::Sequence MainScreen::PlayClickedDelay() {
    return leaveFor("ModeSelection");
}

engine::Sequence MainScreen::OpenLevel_En(std::string sceneName) {
    // The name is moved on, since this function has no further use for it.
    return leaveFor(std::move(sceneName));
}

void MainScreen::RateClicked(engine::GameObject* /*button*/) {
    if (_soundcontroller) _soundcontroller->call("PlayButtonTapSound");
    start_sequence("RateClickedDelay");
}

engine::Sequence MainScreen::RateClickedDelay() {
    co_await engine::Wait{0.3f};
}

void MainScreen::MoreClicked(engine::GameObject* /*button*/) {
    if (_soundcontroller) _soundcontroller->call("PlayButtonTapSound");
    start_sequence("MoreClickedDelay");
}

engine::Sequence MainScreen::MoreClickedDelay() {
    co_await engine::Wait{0.3f};
    if (_soundcontroller) _soundcontroller->call("PlayButtonTapSound");
    platform::Services::current().open_url().open("");
}

void MainScreen::MusicClicked(engine::GameObject* /*button*/) {
    if (_soundcontroller) _soundcontroller->call("StopBgMusic");
}

// Time scale is global, so each way out of the popup has to set it back to 1.
void MainScreen::QuitClicked() {
    QuitPopupGO->set_active(true);
    engine::Time::set_time_scale(0);
}

void MainScreen::QuitYesClicked() {
    // Restored before the quit request, so time runs normally if the app stays open for a while
    // after it.
    engine::Time::set_time_scale(1);
    engine::Application::quit();
}

void MainScreen::QuitNoClicked() {
    // Goes back to a fixed 1, not to the value held before the popup opened.
    engine::Time::set_time_scale(1);
    QuitPopupGO->set_active(false);
}

// Hides a banner that is already up before asking for the new one, so the method can be called
// again after Start.
void MainScreen::CallAd() {
    if (engine::Ref<services::Tavrisk> tavrisk = services::Tavrisk::Instance()) tavrisk->hideBanner();
    services::Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(),
                                              platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                              false, true);
}

// The strings given to start_sequence in this class must match the sequence names here.
// _soundcontroller and _playButtonMovingIn are not registered because Start fills them.
void MainScreen::register_type() {
    engine::Registry::instance()
        .add<MainScreen>("MainScreen")
        .field("rateButton", &MainScreen::rateButton)
        .field("moreButton", &MainScreen::moreButton)
        .field("musicButton", &MainScreen::musicButton)
        .field("playButton", &MainScreen::playButton)
        .field("QuitPopupGO", &MainScreen::QuitPopupGO)
        .field("loading_screen", &MainScreen::loading_screen)
        .method("PlayClicked", &MainScreen::PlayClicked)
        .method("OpenLevel", &MainScreen::OpenLevel)
        .method("RateClicked", &MainScreen::RateClicked)
        .method("MoreClicked", &MainScreen::MoreClicked)
        .method("MusicClicked", &MainScreen::MusicClicked)
        .method("PrivacyPolicyClicked", &MainScreen::PrivacyPolicyClicked)
        .method("MoreGames", &MainScreen::MoreGames)
        .method("RateUs", &MainScreen::RateUs)
        .method("QuitClicked", &MainScreen::QuitClicked)
        .method("QuitYesClicked", &MainScreen::QuitYesClicked)
        .method("QuitNoClicked", &MainScreen::QuitNoClicked)
        .method("CallAd", &MainScreen::CallAd)
        .sequence("ButtonsAnimations", &MainScreen::ButtonsAnimations)
        .sequence("ButtonsMoveIn", &MainScreen::ButtonsMoveIn)
        .sequence("PlayClickedDelay", &MainScreen::PlayClickedDelay)
        .sequence("OpenLevel_En", &MainScreen::OpenLevel_En)
        .sequence("RateClickedDelay", &MainScreen::RateClickedDelay)
        .sequence("MoreClickedDelay", &MainScreen::MoreClickedDelay);
}

}  // namespace frame
