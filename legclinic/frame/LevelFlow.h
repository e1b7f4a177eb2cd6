#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "kit/RunState.h"

namespace FootSurgery_Module {

// The leg level's manager: its number for the done key, the two legs with their tool sets, the swap from one
// leg to the other and the level end (the done key, the good-job sound, the completion event, the popup).
class ManagerLegsSwipe : public engine::Behaviour {
  public:
    enum class Orientation { Left = 0, Right = 1 };

    int level = 0;
    engine::Ref<engine::GameObject> leftLeg, rightLeg, leftLegTools, rightLegTools;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<ManagerLegsSwipe> _instance;
    };
    inline static engine::Ref<ManagerLegsSwipe>& _instance = kit::RunState::of<RunValues>()._instance;
    bool isRandom = false;
    engine::Ref<engine::GameObject> GO_DonePopUp;

    Orientation orientation() const { return orientation_; }
    bool moving() const { return moving_; }

    void LevelComplete(bool done);
    // A leg swap (bound in the scene).
    void Move() { LevelComplete(false); }
    engine::Sequence ChangeLeg(bool leftToRight, float time);

    void Awake() override;
    void Start() override;

    static void register_type();

  private:
    bool ChangeScene = true;
    Orientation orientation_ = Orientation::Left;
    bool moving_ = false;
    // A level end asked for during a swap, run when the swap ends.
    bool doneAfterSwap_ = false;
};

// The patients of a leg scene: which one plays, their faces and their voice lines (0 and 1 the women's, 2
// and 3 the men's).
class GamePlayManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> characters;
    int ch_no = 0;

    engine::GameObject* currentCharacter() const { return currentCharacter_.get(); }

    // The scene's first patient manager, or null.
    static GamePlayManager* first();

    void CharacterIsHappy() { face("Happy"); }
    void CharacterIsNormal() { face("Normal"); }
    void CharacterIsInPain() { face("Pain"); }
    void PlayLaser();
    void PlayInjection();
    void PlayTakingOutGerms();
    void PlayLevelComplete();
    void RandomChar();
    void GenerateRandomCharacter();

    static void register_type();

  private:
    void face(const char* message);
    engine::Ref<engine::GameObject> currentCharacter_;
};

// The one particle effect that celebrates each finished target, moved from target to target.
class FinishParticleController : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> thisParticle;
    engine::Vector3 defaultParticleScale = engine::Vector3::one();

    // The scene's controller, made when there is none.
    static FinishParticleController& FinishParticle();

    void EnableFinishParticle(const engine::Vector3& position, engine::GameObject* parent,
                              const engine::Vector3& scale);
    void DisableFinishParticle();

    void Awake() override;
    void Start() override;

    static void register_type();

  private:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<FinishParticleController> _finishParticle;
    };
    inline static engine::Ref<FinishParticleController>& _finishParticle =
        kit::RunState::of<RunValues>()._finishParticle;
};

// The finish particle on `target` (at its centre), at the controller's own scale or the one given.
void finish_particle_on(engine::GameObject& target);
void finish_particle_on(engine::GameObject& target, const engine::Vector3& scale);

// Slides the patient to the other half of the screen when the legs swap.
class SlideCharacter : public engine::Behaviour {
  public:
    void MoveCharacter(bool toRight, float time);
    static void register_type();
};

}  // namespace FootSurgery_Module
