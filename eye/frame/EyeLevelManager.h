#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"
#include "kit/LevelEnd.h"

namespace frame {
class Exit_HeartInjection;
}

namespace eye {

class Fade_Eye;
class SoundController_Eye;

// How one eye level manager ends its level: what it unlocks, the skill bar's target, the speed of the bars
// and the waits of its two roads back to the hub. Every manager's values are one row of this table.
struct LevelEnd {
    // Where the skill bar climbs to.
    enum class Skill {
        FromScene,      // `_skillLevel` as the scene sets it
        DrawnAndKept,   // drawn from 3 to 7 when the popup opens, kept in `_skillLevel`
        DrawnEachFill,  // drawn from 4 to 7 at every fill
    };
    // A road back to the hub.
    using Road = kit::Road;

    // The eye levels this manager ends; the end of level n opens level n + 1.
    int firstLevel;
    int lastLevel;
    // The popup itself opens the next level, after the mark (the lens level's order).
    bool popupUnlocks;
    Skill skill;
    float skillStepWait;
    float dedicationStepWait;
    // Done waits 1 s, sounds "well done" and darkens the screen, and waits 1.5 s before its road.
    bool doneCelebrates;
    // Done asks the eye selection screen for the next level on its next opening.
    bool doneJumpsAhead;
    Road done;
    Road home;
};

// The level end that every eye level manager shares: the unlock of the next level, the level-path mark, the
// level-complete popup with its skill and dedication bars, and the Done and home roads to the hub.
//
// One level end per scene: the popup opens once, and the first Done or home press is the only one that
// moves the level path or starts a road back.
class EyeLevelManager : public engine::Behaviour {
  public:
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Ref<engine::GameObject> _completePopUp;
    engine::Ref<engine::Slider> _skillsSlider;
    engine::Ref<engine::Slider> _dedicationSlider;
    int _skillLevel = 0;
    engine::Ref<engine::TweenScale> _buttonTween;
    engine::Ref<engine::TweenScale> _buttonTween2;
    engine::Ref<engine::GameObject> Loading;
    int dedicaitonlevel = 0;

    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<Fade_Eye> _fade;

    // The unlock rule: the key of level GP_NO + 1, when GP_NO is one of this manager's levels and the key
    // does not read true yet.
    void UnlockLevel();
    // The level-path mark, the dedication target, the popup and the bar fill.
    void ShowLevelCompletePopup();
    void AnimateSkillBar();
    void AssigneDrSkill();
    void DonePressed();
    void GoHome();
    engine::Sequence Load__SelectionScreen();
    engine::Sequence Load_GoHome();
    void LoadMainmenu();

    engine::Sequence ShowSKillAnimation(int skills);

    const LevelEnd& values() const { return values_; }
    bool popupShown() const { return popupShown_; }

    static void register_type();

  protected:
    explicit EyeLevelManager(const LevelEnd& values) : values_(values) {}

    // Finds the bank and the fade, as every manager does when its scene starts.
    void findBankAndFade();
    // End of play: the back key is disarmed, the next level opened, the popup shown.
    void endLevel();
    // The next level's unlock and the level-path mark as one write, ahead of the popup (which then writes
    // no mark): a killed game keeps both or neither.
    void saveLevelEnd();
    // The popup and the bars without the level-path mark.
    void openPopup(int skillTarget);
    // Writes "level" + (path step + 1) = 1.
    static void markPathStep();
    void disarmBackKey();

  private:
    engine::Sequence returnToHub(LevelEnd::Road road, bool afterDone);
    // True the first time: the start of the only road back.
    bool startReturn();

    const LevelEnd& values_;
    bool popupShown_ = false;
    bool pathMarked_ = false;
    bool returning_ = false;
};

}  // namespace eye
