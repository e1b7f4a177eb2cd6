#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/TweenPosition.h"
#include "heart/ToolSequencer.h"
#include "kit/LevelCompletePopup.h"
#include "kit/PlayITween.h"

namespace heart {

class HS_PopupManager;

// The transplant scene's sequencer: music, banner and the description popup at the start, then one tool at a
// time (each step names the next tool number) or, in levels 5 to 7, the sub-game popup; the level ends in the
// shared level-complete popup. Tool slots are by number; a slot's first child is the tool.
class HS_Tools : public ToolSequencer {
  public:
    engine::Ref<engine::GameObject> characterBody;
    engine::Ref<engine::GameObject> outsideColliders;
    engine::Ref<engine::GameObject> cutParent;
    std::string charBodyLoc;
    engine::Ref<HS_PopupManager> _PopupManager;
    engine::Ref<engine::GameObject> _blackShadowRUN;
    engine::Ref<engine::TweenPosition> _descriptionPopup_Potion;
    engine::Ref<PlayITween> _descriptionPopup_Scale;
    engine::Ref<engine::GameObject> _transparentBackLayer;
    engine::Ref<kit::LevelCompletePopup> _levelComplete;

    HS_Tools() : ToolSequencer({0.15f, 0.15f, 0.2f}, 0.15f) {}

    void Start() override;
    void ShowDescription();
    void HideDiscription();
    void OpenSurgery();
    void EnableTool(int tool_no);
    void Enable();
    void PlayFinishParticles(engine::GameObject* collider, engine::Vector3 pos);
    void ShowWellDonePopup();
    void DoneClick(bool home);
    // The next level's key when it is not set yet.
    static void UnlockGameplay(bool home);
    // The level end's interstitial. The popup asks for it 1.5 s after the click, once this scene is gone.
    void ShowAd();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void LoadNextGamePlay();
    void CharBody();

    static void register_type();

  private:
    engine::Sequence LoadNextGamePlayE();
};

}  // namespace heart
