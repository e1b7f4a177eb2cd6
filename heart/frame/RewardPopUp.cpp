/*
 * Shows a gift, opens it on a tap and then changes the scene. Enabling the object starts the
 * pop-in; GiftClick starts the reward animations and the timed way out. The parts are found by
 * child position, so the order of the children in the scene matters.
 */
#include "heart/frame/RewardPopUp.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

// Child 1 has to carry the gift's Animation, and child 2 the reward text with its two tweens.
void RewardPopUp::Awake() {
    reward_text = &heart::child(game_object(), 2);
    gift_animation = heart::child(game_object(), 1).get_component<engine::Animation>();
    _soundController = engine::find_object_of_type<SoundController>();
}

void RewardPopUp::OnEnable() {
    start_sequence(ShowGift());
}

// The popup grows from 0.2 s to 0.5 s. The TweenScale component is enabled after that, so the two
// don't drive the scale at the same time.
engine::Sequence RewardPopUp::ShowGift() {
    co_await engine::Wait{0.2f};
    heart::scale_to(game_object(), {1, 1, 1}, 0.3f, engine::EaseType::Linear);
    co_await engine::Wait{0.3f};
    heart::need<engine::TweenScale>(game_object()).set_enabled(true);
}

// The button is switched off first, so a second tap can't start a second scene change. The popup's
// own TweenScale is removed before the reward text's tweens start.
void RewardPopUp::GiftClick() {
    heart::need<engine::Button>(game_object()).interactable = false;
    engine::destroy(get_component<engine::TweenScale>());
    heart::need<engine::TweenScale>(*reward_text).set_enabled(true);
    heart::need<engine::TweenPosition>(*reward_text).set_enabled(true);
    gift_animation->play_queued("GiftAnimation");
    ChangeScene();
}

void RewardPopUp::ChangeScene() {
    _soundController->StopBgMusic();
    start_sequence(ChangeScene_E());
}

// The 3 s leave time for the gift and its text, and 0.7 s more for the fade, so the scene loads
// about 3.7 s after the tap. The flag is set before the first wait.
engine::Sequence RewardPopUp::ChangeScene_E() {
    frame::Exit_HeartInjection::LoadStarts();
    Constans::OpenedNewSceane = true;
    co_await engine::Wait{3};
    frame::Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    engine::load_scene("GPSelectionScreen");
}

void RewardPopUp::register_type() {
    engine::Registry::instance()
        .add<RewardPopUp>("RewardPopUp")
        .method("GiftClick", &RewardPopUp::GiftClick)
        .method("ChangeScene", &RewardPopUp::ChangeScene)
        .sequence("ShowGift", &RewardPopUp::ShowGift)
        .sequence("ChangeScene_E", &RewardPopUp::ChangeScene_E);
}

}  // namespace heart
