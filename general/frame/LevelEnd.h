#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Slider.h"
#include "general/Step.h"

namespace GeneralHospital_Module {

// The step that ends a level: its finish burst leads into the completion sequence (popup and good-job
// voice, the sign, a stamp, three bursts of confetti).
class LastStep : public Step {
  public:
    engine::Ref<engine::GameObject> completePopup;
    engine::Ref<engine::TweenPosition> sign;
    engine::Ref<engine::GameObject> stamp1, stamp2;
    engine::Ref<engine::ParticleSystem> completeParticle1, completeParticle2, completeParticle3;

    // The finish burst under `target`, then the completion sequence.
    void ParticleEnable(engine::GameObject* target);
    // `firstWait`: 1.5 s in every level but the knee's, whose popup comes at once.
    engine::Sequence SurgeryComplete(float firstWait);
    void StampAnim();

    static void register_base();

  protected:
    void finish_level(engine::GameObject& target, float firstWait = 1.5f);
    // The level's unlock key and the popup's level-path mark as one write, ahead of the popup (which then
    // writes no mark): a killed game keeps both or neither.
    void save_level_end(const std::string& unlockKey);
};

// The level-path popup: marks the next path level open, fills two bars and goes back to the hub, asking it to
// open the next path level (Done) or not (home).
class FinishPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _completePopUp;
    engine::Ref<engine::Slider> _skillsSlider;
    engine::Ref<engine::Slider> _dedicationSlider;
    int _skillLevel = 0;
    engine::Ref<engine::GameObject> Loading;

    void OnEnable() override;
    void ShowLevelCompletePopup();
    void AnimateSkillBar();
    engine::Sequence FillBars();
    void DonePressed();
    void GoHome();
    void LoadMainmenu();
    engine::Sequence Load__SelectionScreen();
    void UnlockLevel();
    // "level" + (path step + 1) = 1, written once a level.
    void markPath();

    int dedication_target() const { return dedicaitonlevel; }

    static void register_type();

  private:
    int dedicaitonlevel = 0;
    bool leaving_ = false;
    bool marked_ = false;
};

}  // namespace GeneralHospital_Module
