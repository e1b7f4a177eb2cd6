/*
 * Runs the catheter step of the heart level and the level-complete popup that follows it. Once the
 * dragged rod meets its target it is pinned there; ShowStuntPopUp then opens a close-up in which
 * repeated calls to StrechGandagi widen the balloon and the stent together. At full width the
 * chain runs by itself through PumpScaleDown, CompressGandagi, MoveBackRod and MoveBackPopup to
 * ShowLevelCompletePopup. That method pays the coins and unlocks the next level first, then plays
 * the counter and the two bars, and the buttons' tweens start last. The steps hand over through
 * timed sequences, so their waits have to fit the tweens they follow.
 */
#include "heart/ANG_rod.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"
#include "services/VideoUnavailablePresenter.h"

using engine::EaseType;

namespace {

engine::TweenPosition& position_tween(engine::GameObject& go) {
    return heart::need<engine::TweenPosition>(go);
}

void add_scale_x(engine::GameObject& go, float dx) {
    engine::Vector3 s = go.transform().local_scale();
    go.transform().set_local_scale({s.x + dx, s.y, s.z});
}

// Writes the key only while it is unset, so replaying a finished level leaves the stored unlock
// untouched.
void unlock_once(const std::string& key) {
    if (!MyUtils::GetBool(key)) MyUtils::SetBool(key, true);
}

// A bar climbs to its target; a target past the bar's end would never be reached, so it stops there.
float reachable(const engine::Slider& slider, float target) {
    return std::min(target, slider.max_value());
}

}  // namespace

ANG_rod::ANG_rod() {
    followOffset = {70, 150};
    targetName = "RodCollider";
}

void ANG_rod::Start() {
    findParts();
    _Fade = engine::find_object_of_type<Fade>();
}

void ANG_rod::BeginDrag() {
    StationTool::BeginDrag();
    // Also on the placed catheter, whose drag is ignored.
    heart::move_local(game_object(), {4, -77, 0}, 0.02f, EaseType::Linear);
    // Visible while the drag lasts. on_target hides it too, because the contact can come before
    // the finger lifts.
    HintObject->set_active(true);
}

void ANG_rod::EndDrag() {
    HintObject->set_active(false);
    kit::DragTool::EndDrag();
}

// The tween's goal is a local position, so attachTo comes first: the numbers are meant relative to
// the target the rod now belongs to.
void ANG_rod::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    heart::move_local(game_object(), {4, -85, 0}, 0.2f, EaseType::Linear);
    _bicepInjectionPoint->set_active(true);
    rod_collider = &other.game_object();
    _manager->DisbaleHint(5);
    _sc->PlayLVL1Injection();
    _injectionLagaDo->set_enabled(true);
    HintObject->set_active(false);
}

void ANG_rod::ShowStuntPopUp() {
    start_sequence(EnablePopup());
}

// Counted from the call, the popup starts to scale up at 0 s, the rod slides in at 0.4 s and the
// pump follows at 2.4 s, so the pump arrives after the rod has had 2 s to move.
engine::Sequence ANG_rod::EnablePopup() {
    heart::need<engine::TweenScale>(*rodPopup).set_enabled(true);
    _sc->PlayLvl1Pop();
    co_await engine::Wait{0.4f};
    _bicepInjectionPoint->set_active(false);
    jaali->transform().set_local_position({20, 8, 0});
    baloon->transform().set_local_position({17, 6, 0});
    position_tween(*rod).set_enabled(true);
    _sc->PlayLvl1PipeIn();
    co_await engine::Wait{2};
    position_tween(*pumpObj).set_enabled(true);
}

// One call is one stroke. Width is tested before it grows, so the stroke that reaches 1 still
// stretches and the one after it ends the pumping: from 0.52, ten strokes give 1.02 and the
// eleventh takes the branch below.
void ANG_rod::StrechGandagi() {
    if (jaali->transform().local_scale().x >= 1) {
        // The width stays at or above 1 from here on, so a further call would enter this branch
        // again and start a second PumpScaleDown. Turning the button off comes first for that
        // reason.
        heart::need<engine::Button>(*pumpCover).interactable = false;
        position_tween(*pumpObj).play_reverse();
        start_sequence(PumpScaleDown());
        return;
    }
    add_scale_x(*jaali, 0.05f);
    add_scale_x(*baloon, 0.05f);
    _sc->BlowBalloon();
    // These two flatten while the balloon widens. Each is checked on its own, so one that has no
    // height left stays as it is while the other goes on shrinking.
    for (engine::GameObject* charbi : {charbi1.get(), charbi2.get()}) {
        engine::Vector3 s = charbi->transform().local_scale();
        if (s.y > 0) charbi->transform().set_local_scale({s.x, s.y - 0.085f, s.z});
    }
    if (pumpCover) engine::iTween::punch_scale(*pump, {0, -0.3f, 0}, 3);
}

// The wait gives the reversed pump tween 0.7 s to be seen before the pump is scaled to nothing.
engine::Sequence ANG_rod::PumpScaleDown() {
    co_await engine::Wait{0.7f};
    pumpObj->transform().set_local_scale({0, 0, 0});
    CompressGandagi();
}

void ANG_rod::CompressGandagi() {
    heart::need<engine::Image>(*okButton).set_enabled(false);
    _sc->ReleaseBalloon();
    // Only the balloon narrows; the stent keeps the width that the strokes gave it.
    heart::scale_to(*baloon, {0.29f, 1, 1}, 1, EaseType::Linear);
    // The stent stays where it opened when the balloon leaves.
    jaali->transform().set_parent(&heart::parent(heart::parent(*baloon)).transform());
    // The delay outlasts the balloon's 1 s tween by 0.4 s, so the rod leaves after the balloon has
    // shrunk. The string has to match the name given in register_type.
    invoke("MoveBackRod", 1.4f);
}

void ANG_rod::MoveBackRod() {
    SoundController::_sc->PlayLvl1PipeOut();
    position_tween(*rod).play_reverse();
    start_sequence(MoveBackPopup());
}

// The close-up arrived by its scale tween and leaves by its position tween. The level-complete
// popup follows 0.3 s after that starts, about 2.3 s into the sequence.
engine::Sequence ANG_rod::MoveBackPopup() {
    co_await engine::NextFrame{};
    heart::need<engine::ParticleSystem>(*bloodParticle).play();
    co_await engine::Wait{2};
    position_tween(*rodPopup).set_enabled(true);
    co_await engine::Wait{0.3f};
    _sc->PlayPopupWooshSound();
    TransParentLayer->set_active(true);
    ShowLevelCompletePopup();
}

void ANG_rod::ShowLevelCompletePopup() {
    dedicaitonlevel = engine::Random::range(4, 8);
    _transparentBackLayer->set_active(true);
    _completePopUp->set_active(true);
    // Rated before UnlockLevel runs, so the skill reflects what was open before this win: a first
    // finish of level 2, with only level 2 unlocked, gives 1 and not 2.
    AssigneDrSkill();
    heart::log_level_event("Completed", Constans::GP_NO);
    // The reward and the next level are saved as one: a killed game keeps both or neither.
    engine::Prefs::current().write_together([this] {
        // The full 100 is stored before the counter starts. TextCounter only animates the number,
        // so leaving during the animation costs no coins.
        MyUtils::SetInt(MyConstants::TotalCoins, MyUtils::GetInt(MyConstants::TotalCoins) + 100);
        UnlockLevel();
    });
    start_sequence(TextCounter());
}

// Tested from the highest unlock down, so the furthest one decides. With no unlock stored, and
// outside level 8, _skillLevel keeps the value it already had.
void ANG_rod::AssigneDrSkill() {
    if (Constans::GP_NO == 8 || MyUtils::GetBool(MyConstants::LEVEL_8_UNLOCK))
        _skillLevel = 7;
    else if (MyUtils::GetBool(MyConstants::LEVEL_7_UNLOCK))
        _skillLevel = 6;
    else if (MyUtils::GetBool(MyConstants::LEVEL_6_UNLOCK))
        _skillLevel = 5;
    else if (MyUtils::GetBool(MyConstants::LEVEL_5_UNLOCK))
        _skillLevel = 4;
    else if (MyUtils::GetBool(MyConstants::LEVEL_4_UNLOCK))
        _skillLevel = 3;
    else if (MyUtils::GetBool(MyConstants::LEVEL_3_UNLOCK))
        _skillLevel = 2;
    else if (MyUtils::GetBool(MyConstants::LEVEL_2_UNLOCK))
        _skillLevel = 1;
}

// Fifty rounds of 2 make the 100 coins just paid. The cap stops the shown number at 100 even if it
// did not start from 0, and the bars wait until the rounds are over.
engine::Sequence ANG_rod::TextCounter() {
    _coins_particals->set_active(true);
    for (int i = 0; i < 50; ++i) {
        if (temp_number < 100) {
            temp_number += 2;
            _coinText->text = std::to_string(temp_number);
        }
        co_await engine::Wait{0.0001f};
    }
    _coins_particals->set_active(false);
    start_sequence(ShowSKillAnimation(_skillLevel));
}

engine::Sequence ANG_rod::ShowSKillAnimation(int skills) {
    float skill = reachable(*_skillsSlider, static_cast<float>(skills));
    while (_skillsSlider->value() < skill) {
        _skillsSlider->set_value(_skillsSlider->value() + 0.1f);
        co_await engine::Wait{0.001f};
    }
    float dedication = reachable(*_dedicationSlider, static_cast<float>(dedicaitonlevel));
    while (_dedicationSlider->value() < dedication) {
        _dedicationSlider->set_value(_dedicationSlider->value() + 0.22f);
        co_await engine::Wait{0.001f};
    }
    _buttonTween->set_enabled(true);
    _buttonTween2->set_enabled(true);
}

// Finishing level 1, 2 or 3 opens the one after it; other level numbers store nothing here.
void ANG_rod::UnlockLevel() {
    switch (Constans::GP_NO) {
        case 1:
            unlock_once(MyConstants::LEVEL_2_UNLOCK);
            break;
        case 2:
            unlock_once(MyConstants::LEVEL_3_UNLOCK);
            break;
        case 3:
            unlock_once(MyConstants::LEVEL_4_UNLOCK);
            break;
        default:
            break;
    }
}

void ANG_rod::DoneClick(bool GoHome) {
    _gohome = GoHome;
    start_sequence(ChangeScene());
}

// Leaves by the same route as DoneClick but does not touch _gohome, so the destination is whatever
// that flag already holds.
void ANG_rod::levelCompleted() {
    start_sequence(ChangeScene());
}

// The ad is requested 1 s in, after the fade and the loading screen have started, and the scene
// changes 1 s later. _gohome is read only then, so its latest value picks the scene.
engine::Sequence ANG_rod::ChangeScene() {
    Exit_HeartInjection::LoadStarts();
    Constans::OpenedNewSceane = true;
    Fade::_Fade->FadeInFadeOut();
    Loading->set_active(true);
    if (Tavrisk::Instance()) Tavrisk::Instance()->hideBanner();
    co_await engine::Wait{1};
    ShowAd();
    co_await engine::Wait{1};
    engine::load_scene(_gohome ? "ModeSelection" : "GPSelectionScreen");
}

void ANG_rod::ShowAd() {
    if (DateChecker::Instance()->isAhead) Tavrisk::Instance()->ShowInterestitial("Gameplay");
}

// Nothing is paid by this call itself: the coins come when the first callback runs, while the
// second shows the popup saying that no video is available.
void ANG_rod::ShowRewardVedio() {
    engine::Ref<ANG_rod> self(this);
    Tavrisk::Instance()->showRewardedVideoAds(
        "Gameplay", [self] { self->Give_VedioReward(); },
        [] { VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup(); });
}

void ANG_rod::RewardedVideoComplete() {
    Give_VedioReward();
}

void ANG_rod::Give_VedioReward() {
    MyUtils::SetInt(MyConstants::TotalCoins, MyUtils::GetInt(MyConstants::TotalCoins) + 100);
    start_sequence(Vedio_Reward());
}

// Has no cap, unlike TextCounter, because it counts on from the number already shown: after the
// level's own 100 it climbs to 200.
engine::Sequence ANG_rod::Vedio_Reward() {
    _coins_particals->set_active(true);
    for (int i = 0; i < 50; ++i) {
        temp_number += 2;
        _coinText->text = std::to_string(temp_number);
        co_await engine::Wait{0.0001f};
    }
    _coins_particals->set_active(false);
}

// The strings are what data and by-name calls refer to, so a member can be renamed in C++ as long
// as its string stays. Registering temp_number and _skillLevel as fields lets a scene set their
// starting values.
void ANG_rod::register_type() {
    engine::Registry::instance()
        .add<ANG_rod>("ANG_rod")
        .base<StationTool>()
        .field("_bicepInjectionPoint", &ANG_rod::_bicepInjectionPoint)
        .field("_injectionLagaDo", &ANG_rod::_injectionLagaDo)
        .field("rodPopup", &ANG_rod::rodPopup)
        .field("rod", &ANG_rod::rod)
        .field("jaali", &ANG_rod::jaali)
        .field("baloon", &ANG_rod::baloon)
        .field("charbi1", &ANG_rod::charbi1)
        .field("charbi2", &ANG_rod::charbi2)
        .field("pumpObj", &ANG_rod::pumpObj)
        .field("pumpCover", &ANG_rod::pumpCover)
        .field("pump", &ANG_rod::pump)
        .field("okButton", &ANG_rod::okButton)
        .field("bloodParticle", &ANG_rod::bloodParticle)
        .field("TransParentLayer", &ANG_rod::TransParentLayer)
        .field("_transparentBackLayer", &ANG_rod::_transparentBackLayer)
        .field("_completePopUp", &ANG_rod::_completePopUp)
        .field("_coinText", &ANG_rod::_coinText)
        .field("_coins_particals", &ANG_rod::_coins_particals)
        .field("temp_number", &ANG_rod::temp_number)
        .field("_skillsSlider", &ANG_rod::_skillsSlider)
        .field("_dedicationSlider", &ANG_rod::_dedicationSlider)
        .field("_skillLevel", &ANG_rod::_skillLevel)
        .field("_buttonTween", &ANG_rod::_buttonTween)
        .field("_buttonTween2", &ANG_rod::_buttonTween2)
        .field("Loading", &ANG_rod::Loading)
        .method("ShowStuntPopUp", &ANG_rod::ShowStuntPopUp)
        .method("StrechGandagi", &ANG_rod::StrechGandagi)
        .method("CompressGandagi", &ANG_rod::CompressGandagi)
        .method("MoveBackRod", &ANG_rod::MoveBackRod)
        .method("ShowLevelCompletePopup", &ANG_rod::ShowLevelCompletePopup)
        .method("AssigneDrSkill", &ANG_rod::AssigneDrSkill)
        .method("UnlockLevel", &ANG_rod::UnlockLevel)
        .method("DoneClick", &ANG_rod::DoneClick)
        .method("levelCompleted", &ANG_rod::levelCompleted)
        .method("ShowAd", &ANG_rod::ShowAd)
        .method("ShowRewardVedio", &ANG_rod::ShowRewardVedio)
        .method("RewardedVideoComplete", &ANG_rod::RewardedVideoComplete)
        .method("Give_VedioReward", &ANG_rod::Give_VedioReward)
        .sequence("EnablePopup", &ANG_rod::EnablePopup)
        .sequence("PumpScaleDown", &ANG_rod::PumpScaleDown)
        .sequence("MoveBackPopup", &ANG_rod::MoveBackPopup)
        .sequence("TextCounter", &ANG_rod::TextCounter)
        .sequence("ShowSKillAnimation", &ANG_rod::ShowSKillAnimation)
        .sequence("ChangeScene", &ANG_rod::ChangeScene)
        .sequence("Vedio_Reward", &ANG_rod::Vedio_Reward);
}
