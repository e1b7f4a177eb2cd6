/*
 * Drives a run from the bobbing wait before it to its win or loss. Start loads the level and its
 * required score, StartTheGame releases the pieces and the player, and each tap seen by Update
 * adds a point and a jump. Enough points or an Over message lead to GameOver, which stops all
 * motion and then either schedules LevelLoss or sets up the win scene. The separately called
 * levelComplete saves the next level. The flags started and isOver decide when taps count.
 */
#include "levelgames/heartline/CircleMovement.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "kit/MyUtils.h"
#include "kit/SetActive.h"
#include "levelgames/Keys.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/heartline/CameraEffects.h"
#include "levelgames/heartline/Challenges.h"
#include "levelgames/heartline/MenuController.h"

namespace levelgames {

namespace {

using kit::set_active;
// One event name serves start, completion and failure; the second argument of log_event tells them
// apart.
const char* const kEvent = "LevelProgression_HeartLine";
const char* const kBest = levelgames::keys::HeartLineBest;
const char* const kRuns = levelgames::keys::HeartLineRuns;
}  // namespace

// An unassigned label costs a warning and nothing more, so the rules of the run do not depend on
// the labels being there.
void CircleMovement::show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text)
        text->text = value;
    else
        engine::log_warning("Varibles not assigned");
}

void CircleMovement::play(const engine::AudioClip& clip) {
    if (!audio_ || clip.empty()) {
        engine::log_warning("Please assign all the variables");
        return;
    }
    audio_->play_one_shot(clip);
}

void CircleMovement::Start() {
    levelgames::show_banner();
    _circleIntialPostion = transform().position();
    engine::log_info("Circle start position: " + std::to_string(_circleIntialPostion.x) + ", " +
                     std::to_string(_circleIntialPostion.y));
    // Both fields hold the same point: the bob before the start swings around defaultPosition, and
    // a win puts the player back at _circleIntialPostion.
    defaultPosition = _circleIntialPostion;
    // A missing component is logged but does not stop Start, which is why later code tests these
    // pointers before using them.
    rb_ = get_component<engine::Rigidbody2D>();
    animator_ = get_component<engine::Animator>();
    audio_ = get_component<engine::AudioSource>();
    if (!rb_)
        engine::log_error("No Rigidbody Found Please Assign one on " + game_object().name() + " Object");
    if (!animator_)
        engine::log_error("No Animator Found Please Assign one on " + game_object().name() + " Object");
    if (!audio_) engine::log_warning("No Audio Source found");
    show(startBest, std::to_string(kit::MyUtils::GetInt(kBest, 0)));
    _currentLevel = kit::MyUtils::GetInt(_level_No, 1);
    show(CurrentLevel, std::to_string(_currentLevel));
    // The extra speed is a flat 2 and does not grow with the level: from the default of 5, levels
    // 6 and 20 both scroll at 7.
    if (_currentLevel > 5 && myGenerator) myGenerator->scrollSpeed += 2;
    // Until a win has saved a requirement, the first level's score applies.
    _score_Required = kit::MyUtils::GetInt(_score_Required_Pref, _requiredFirstLevelScore);
    show(currentScore, std::to_string(score_));
    show(_requiredScoreText, "/ " + std::to_string(_score_Required));
}

void CircleMovement::Update() {
    if (!started) {
        // Swings 0.2 units either way, one full cycle in about 2.1 seconds. The offset is added to
        // the fixed defaultPosition, so the player does not creep away while waiting.
        float bob = 0.2f * std::sin(3 * engine::Time::time());
        transform().set_position({defaultPosition.x, defaultPosition.y + bob, defaultPosition.z});
    }
    if (started && !isOver && engine::Input::get_button_down("Fire1")) tap();
    bool tutorialDone = kit::MyUtils::GetString(HeartLineTutorial) == "Done";
    // A tap hides the hint on the press, and this brings it back on the release, until the
    // tutorial is stored as done.
    if (engine::Input::get_mouse_button_up(0) && started && TapToJump && !TapToJump->active_self() &&
        !tutorialDone)
        TapToJump->set_active(true);
}

void CircleMovement::StartTheGame() {
    levelgames::log_event(kEvent, "Started", std::to_string(_currentLevel));
    kit::MyUtils::SetInt(kRuns, kit::MyUtils::GetInt(kRuns, 0) + 1);
    set_active(StartPanal, false);
    // CollisionSensor ignores contacts unless the menu has this flag set, so crashes count from
    // here on.
    if (menuController) menuController->GameInPlay = true;
    // Guards against a second call enabling the generator again; the counting above and the
    // opening push below still run on each call.
    if (!started) {
        started = true;
        if (myGenerator)
            myGenerator->set_enabled(true);
        else
            engine::log_error("Please Assign all the variables");
    }
    if (currentScore) currentScore->game_object().set_active(true);
    if (_requiredScoreText) _requiredScoreText->game_object().set_active(true);
    if (Slider) {
        Slider->set_min_value(0);
        // A full bar means a won level: with 5 points required, 2 taps fill it to 40 percent.
        Slider->set_max_value(static_cast<float>(_score_Required));
        Slider->game_object().set_active(true);
    }
    play(jump);
    if (!rb_) return;
    // A player past the tutorial starts with full gravity and a free jump that adds no point.
    // Otherwise gravity is a fifth of that, so the fall is slow until the first tap sets it back
    // to 1.
    if (kit::MyUtils::GetString(HeartLineTutorial) == "Done") {
        rb_->set_gravity_scale(1);
        rb_->set_velocity({0, jumpForce});
    } else {
        rb_->set_gravity_scale(0.2f);
        set_active(TapToJump, true);
    }
}

void CircleMovement::tap() {
    // Without a body there is no jump, so the tap adds no point either.
    if (!rb_) return;
    if (TapToJump && TapToJump->active_self()) TapToJump->set_active(false);
    ++score_;
    if (_score_PlayITween) _score_PlayITween->set_enabled(true);
    if (Slider) Slider->set_value(static_cast<float>(score_));
    rb_->set_gravity_scale(1);
    // The velocity is replaced, not added to, so a jump starts equally strong however fast the
    // player was falling.
    rb_->set_velocity({0, jumpForce});
    show(currentScore, std::to_string(score_));
    play(jump);
    // With 5 required, the fifth tap wins at once. Only this branch stores the tutorial as done,
    // so a run lost earlier keeps the gentle start for the next one.
    if (score_ >= _score_Required) {
        kit::MyUtils::SetString(HeartLineTutorial, "Done");
        GameOver();
    }
}

// The entry for the message CollisionSensor sends; GameOver itself is not registered by name.
void CircleMovement::Over() {
    GameOver();
}

// Ends won and lost runs alike. No argument says which it was: the score against the requirement
// decides below.
void CircleMovement::GameOver() {
    if (menuController) menuController->GameInPlay = false;
    if (_bloodParticals) _bloodParticals->pause();
    engine::log_info("Over");
    if (myGenerator) myGenerator->set_enabled(false);
    if (rb_) {
        // Both are needed: without gravity alone, the body would keep drifting at its last speed.
        rb_->set_gravity_scale(0);
        rb_->set_velocity({0, 0});
    }
    isOver = true;
    // Saved before endBest is filled, so the label read back from the store already shows a new
    // record. An equal score writes nothing.
    if (score_ > kit::MyUtils::GetInt(kBest, 0)) kit::MyUtils::SetInt(kBest, score_);
    show(endBest, std::to_string(kit::MyUtils::GetInt(kBest, 0)));
    show(sessionScore, std::to_string(score_));
    play(crash);
    show(_levelComplete_currentScore, std::to_string(score_));
    show(_levelComplete__requiredScoreText, "/ " + std::to_string(_score_Required));

    if (score_ < _score_Required) {
        // The loss screen waits 0.6 so the crash can be seen first, and the return keeps a lost
        // run out of the win scene below. The name must match the one in register_type.
        invoke("LevelLoss", 0.6f);
        return;
    }
    // From here the level is won. The win panel does not open yet and nothing is saved, since both
    // are left to levelComplete.
    if (myGenerator) myGenerator->game_object().set_active(false);
    transform().set_position(_circleIntialPostion);
    // With the follow switched off, the camera no longer eases toward its target while the win
    // scene plays.
    if (_cameraController) _cameraController->set_enabled(false);
    set_active(_magnet, true);
    if (_bloodParticals) _bloodParticals->game_object().set_active(true);
    levelgames::vibrate();
}

void CircleMovement::levelComplete() {
    levelgames::log_event(kEvent, "Completed", std::to_string(_currentLevel));
    set_active(_next_Button, true);
    set_active(_Win_Text, true);
    set_active(_levelComplete_Panal, true);
    // The next level and its score are one write: a killed game never opens a level with the old score.
    kit::MyUtils::WriteTogether([&] {
        kit::MyUtils::SetInt(_level_No, _currentLevel + 1);
        _increaseInRequiredScore = engine::Random::range(_minIncreaseValue, _maxIncreaseValue);
        // The raise is added to the stored requirement, not to the field: 5 stored and a raise of
        // 2 make the next level need 7.
        _score_Required =
            kit::MyUtils::GetInt(_score_Required_Pref, _requiredFirstLevelScore) + _increaseInRequiredScore;
        kit::MyUtils::SetInt(_score_Required_Pref, _score_Required);
    });
}

// Saves nothing, so a retry meets the same level and the same required score.
void CircleMovement::LevelLoss() {
    levelgames::log_event(kEvent, "Failed", std::to_string(_currentLevel));
    set_active(_retry_Button, true);
    set_active(_Loss_Text, true);
    set_active(_levelComplete_Panal, true);
}

// Resumes the ended run with its score untouched, undoing what GameOver did to the generator, the
// gravity and isOver.
void CircleMovement::Revive() {
    if (menuController) menuController->HideRevvivvePanal();
    if (myGenerator) myGenerator->set_enabled(true);
    if (rb_) {
        rb_->set_gravity_scale(1);
        // UpCollion picks the way out: upward at 5 when it is set, otherwise a slow sink at 0.5.
        // Without a menu instance the player sinks.
        bool up = MenuController::Instance && MenuController::Instance->UpCollion;
        rb_->set_velocity(up ? engine::Vector2{0, 5} : engine::Vector2{0, -0.5f});
    }
    if (animator_) animator_->set_bool("Death", false);
    // Lets Update accept taps again.
    isOver = false;
}

void CircleMovement::EnableEndPanel() {
    if (menuController) menuController->HideRevvivvePanal();
    if (currentScore) currentScore->game_object().set_active(false);
}

// Refreshes only the field; the labels and the slider keep the numbers they were given before.
void CircleMovement::GetCurrentLevel_RequiredScore() {
    _score_Required = kit::MyUtils::GetInt(_score_Required_Pref, _requiredFirstLevelScore);
}

// LevelLoss is invoked and Over is messaged by these strings, so renaming either entry means
// changing its caller too.
void CircleMovement::register_type() {
    engine::Registry::instance()
        .add<CircleMovement>("CircleMovement")
        .field("menuController", &CircleMovement::menuController)
        .field("myGenerator", &CircleMovement::myGenerator)
        .field("startBest", &CircleMovement::startBest)
        .field("endBest", &CircleMovement::endBest)
        .field("sessionScore", &CircleMovement::sessionScore)
        .field("jumpForce", &CircleMovement::jumpForce)
        .field("started", &CircleMovement::started)
        .field("isOver", &CircleMovement::isOver)
        .field("jump", &CircleMovement::jump)
        .field("crash", &CircleMovement::crash)
        .field("_bloodParticals", &CircleMovement::_bloodParticals)
        .field("_score_PlayITween", &CircleMovement::_score_PlayITween)
        .field("CurrentLevel", &CircleMovement::CurrentLevel)
        .field("StartPanal", &CircleMovement::StartPanal)
        .field("_levelComplete_Panal", &CircleMovement::_levelComplete_Panal)
        .field("_next_Button", &CircleMovement::_next_Button)
        .field("_Win_Text", &CircleMovement::_Win_Text)
        .field("_retry_Button", &CircleMovement::_retry_Button)
        .field("_Loss_Text", &CircleMovement::_Loss_Text)
        .field("currentScore", &CircleMovement::currentScore)
        .field("_requiredScoreText", &CircleMovement::_requiredScoreText)
        .field("_levelComplete_currentScore", &CircleMovement::_levelComplete_currentScore)
        .field("_levelComplete__requiredScoreText", &CircleMovement::_levelComplete__requiredScoreText)
        .field("Slider", &CircleMovement::Slider)
        .field("_currentLevel", &CircleMovement::_currentLevel)
        .field("_score_Required", &CircleMovement::_score_Required)
        .field("_requiredFirstLevelScore", &CircleMovement::_requiredFirstLevelScore)
        .field("_increaseInRequiredScore", &CircleMovement::_increaseInRequiredScore)
        .field("_minIncreaseValue", &CircleMovement::_minIncreaseValue)
        .field("_maxIncreaseValue", &CircleMovement::_maxIncreaseValue)
        .field("_level_No", &CircleMovement::_level_No)
        .field("_score_Required_Pref", &CircleMovement::_score_Required_Pref)
        .field("_magnet", &CircleMovement::_magnet)
        .field("_cameraController", &CircleMovement::_cameraController)
        .field("TapToJump", &CircleMovement::TapToJump)
        .method("StartTheGame", &CircleMovement::StartTheGame)
        .method("Over", &CircleMovement::Over)
        .method("levelComplete", &CircleMovement::levelComplete)
        .method("LevelLoss", &CircleMovement::LevelLoss)
        .method("Revive", &CircleMovement::Revive)
        .method("EnableEndPanel", &CircleMovement::EnableEndPanel)
        .method("GetCurrentLevel_RequiredScore", &CircleMovement::GetCurrentLevel_RequiredScore);
}

}  // namespace levelgames
