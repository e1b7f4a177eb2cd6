/*
 * Declares the player component that holds the state of one heart line run. Scene references and
 * level settings are public so that register_type can bind them by name, while the score and the
 * cached components stay private. A run passes through Start, StartTheGame and GameOver;
 * levelComplete or LevelLoss then closes it, or Revive reopens it.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/PlayITween.h"

namespace levelgames {

// Forward declarations are enough here because the class only keeps references to these types; the
// source file includes their headers.
class MenuController;
class ChallengeGenerator;
class CameraController;

// The heart line's player and the rules of a run: every tap jumps and scores, the required score wins the
// level, any obstacle ends the run.
class CircleMovement : public engine::Behaviour {
  public:
    engine::Ref<MenuController> menuController;
    engine::Ref<ChallengeGenerator> myGenerator;
    engine::Ref<engine::Text> startBest, endBest, sessionScore;
    float jumpForce = 5;
    // StartTheGame sets started and no method here clears it, while GameOver sets isOver and
    // Revive clears it. A run is live when the first is true and the second false, which
    // BackgroundMoveScript also checks.
    bool started = false;
    bool isOver = false;
    engine::AudioClip jump, crash;
    engine::Ref<engine::ParticleSystem> _bloodParticals;
    engine::Ref<kit::PlayITween> _score_PlayITween;
    engine::Ref<engine::Text> CurrentLevel;
    engine::Ref<engine::GameObject> StartPanal;
    engine::Ref<engine::GameObject> _levelComplete_Panal;
    engine::Ref<engine::GameObject> _next_Button, _Win_Text;
    engine::Ref<engine::GameObject> _retry_Button, _Loss_Text;
    engine::Ref<engine::Text> currentScore, _requiredScoreText;
    engine::Ref<engine::Text> _levelComplete_currentScore, _levelComplete__requiredScoreText;
    engine::Ref<engine::Slider> Slider;
    int _currentLevel = 0;
    int _score_Required = 0;
    int _requiredFirstLevelScore = 5;
    int _increaseInRequiredScore = 0;
    // Bounds for the random raise of the required score after a win.
    int _minIncreaseValue = 1;
    int _maxIncreaseValue = 4;
    // These two strings are keys of saved values. Changing one cuts the link to stored progress,
    // and Start falls back to level 1 or to _requiredFirstLevelScore.
    std::string _level_No = "Level_No";
    std::string _score_Required_Pref = "_score_Required";
    engine::Vector3 _circleIntialPostion;
    engine::Ref<engine::GameObject> _magnet;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<engine::GameObject> TapToJump;

    void Start() override;
    void Update() override;
    void StartTheGame();
    void Over();
    void GameOver();
    void levelComplete();
    void LevelLoss();
    void Revive();
    void EnableEndPanel();
    void GetCurrentLevel_RequiredScore();

    int score() const { return score_; }
    static void register_type();

  private:
    void tap();
    void play(const engine::AudioClip& clip);
    static void show(const engine::Ref<engine::Text>& text, const std::string& value);

    engine::Vector3 defaultPosition;
    // Grows by one per tap and is not reset by any method, so a revived run goes on counting.
    int score_ = 0;
    std::string HeartLineTutorial = "HeartLineTutorial";
    // Looked up on the same object in Start and not owned; each stays null if its component is
    // missing.
    engine::Rigidbody2D* rb_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::AudioSource* audio_ = nullptr;
    bool generatorStarted_ = false;
};

}  // namespace levelgames
